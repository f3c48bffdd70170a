#pragma once
// The effect-code tables of the card texts and card values: data, not code. A text row points to
// its template and a value row to its term, so codes that share one point to the same row. Texts
// and values have no sides: a row names its data in the first column and leaves the second
// empty. Each table is assembled in text_tables.cpp from the range files listed there.
#include "cards/effect_codes.h"

namespace vantor::card_texts {

// An effect-text template; its segments come with the card-text builder.
struct TextTemplate {};
using TextRow = const TextTemplate*;

// --- GetCardDescription: the templates of codes 1-800 -------------------------------------------
FxRange<TextRow> TextCodes0001To0800();  // text_codes_0001_0800.cpp
const FxTable<TextRow>& DescriptionTable();

// --- GetCardDescription2: the templates of codes 801-1568 ---------------------------------------
FxRange<TextRow> TextCodes0801To1568();  // text_codes_0801_1568.cpp
const FxTable<TextRow>& Description2Table();

// --- CalculateCardCost: the value term of an effect code ----------------------------------------
// The ordered steps of a term come with the value formula.
struct ValueTerm {};
using ValueRow = const ValueTerm*;
FxRange<ValueRow> ValueCodes();  // value_codes.cpp
const FxTable<ValueRow>& ValueTable();

}  // namespace vantor::card_texts
