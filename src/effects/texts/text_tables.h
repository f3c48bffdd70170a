#pragma once
// The effect-code tables of the card texts and card values: data, not code. A text row points to
// its template and a value row to its term, so codes that share one point to the same row. Texts
// and values have no sides: a row names its data in the first column and leaves the second
// empty. Each table is assembled in text_tables.cpp from the range files listed there.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/effect_codes.h"

namespace vantor::card_texts {

// --- Effect-text templates ----------------------------------------------------------------------

// What a placeholder or a condition reads.
enum class Field {
    Param1,
    Param2,
    Param3,
    Param4,
    TextParam1,
    Name,
    Level,
    Attack,
    Defense,
    MainType,
    SubType,
};

// Whose field: the described card, the card whose number one of its parameters holds, or a card
// whose number the template itself fixes.
struct Source {
    Field field = Field::Param1;
    int namedBy = 0;    // 1-4: the card that Param1-Param4 of the described card holds
    int fixedCard = 0;  // above 0: this card (namedBy then plays no part)
};

enum class Rendering {
    Number,        // decimal digits, a minus sign for a negative value
    Half,          // the value halved, in its shortest decimal form (1001 gives 500.5)
    Text,          // a text field as stored
    TrimmedText,   // the same without leading and trailing blanks
    MainTypeName,  // "Earth" .. "God"
    SubTypeName,   // "Dragon" .. "Illusionary Beast"
    ClassName,     // "Monster", "Magic", "Trap"
    SubKindName,   // the sub-kind as the rules texts name it
    Ordinal,       // 1st, 2nd, ...
    CardName,      // the name of the card whose number the value is
};

enum class Compare { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };

// One piece of a template. Rendering appends the segments' output left to right.
struct Segment {
    enum class Kind { Literal, Placeholder, Conditional, Phrases };
    Kind kind = Kind::Literal;
    std::string text;                                  // Literal
    Source source;                                     // Placeholder, Conditional, Phrases
    Rendering rendering = Rendering::Number;           // Placeholder
    Compare compare = Compare::Equal;                  // Conditional: source <compare> constant
    int constant = 0;                                  //
    std::vector<Segment> then, otherwise;              // Conditional
    std::vector<std::pair<int, std::string>> phrases;  // Phrases: value and its words
};

// An effect-text template; an empty list is a template without words.
struct TextTemplate {
    std::vector<Segment> segments;
};
using TextRow = const TextTemplate*;

// Shorthands for templates written in code.
inline const Source kP1{Field::Param1};
inline const Source kP2{Field::Param2};
inline const Source kP3{Field::Param3};
inline const Source kP4{Field::Param4};
inline Segment Lit(std::string text) {
    Segment s;
    s.text = std::move(text);
    return s;
}
inline Segment Put(Source source, Rendering rendering = Rendering::Number) {
    Segment s;
    s.kind = Segment::Kind::Placeholder;
    s.source = source;
    s.rendering = rendering;
    return s;
}
inline Segment If(Source source, Compare compare, int constant, std::vector<Segment> then,
                  std::vector<Segment> otherwise = {}) {
    Segment s;
    s.kind = Segment::Kind::Conditional;
    s.source = source;
    s.compare = compare;
    s.constant = constant;
    s.then = std::move(then);
    s.otherwise = std::move(otherwise);
    return s;
}
inline Segment Phrases(Source source, std::vector<std::pair<int, std::string>> phrases) {
    Segment s;
    s.kind = Segment::Kind::Phrases;
    s.source = source;
    s.phrases = std::move(phrases);
    return s;
}

// --- The template notation (docs/card_texts.md describes it) ------------------------------------

// One row of a template file: the template and the codes that carry it.
struct TemplateLine {
    TextTemplate text;
    std::vector<int> codes;
    int line = 0;  // in its file, for messages
};
struct ParsedTemplates {
    std::vector<TemplateLine> rows;
    std::vector<std::string> problems;  // "<file> line <n>: <what>"; the row is left out
};
// Reads a template file whose codes must lie within first..last. A row that does not parse, or
// that names a code an earlier row has, is left out with a problem, so its codes keep the
// default text.
ParsedTemplates ParseTemplates(std::string_view file, std::string_view text, int first, int last);

// The compiled-in template files, each read once.
const ParsedTemplates& TemplateFile0001To0800();  // resources/texts/effect_texts_0001_0800.txt
const ParsedTemplates& TemplateFile0801To1568();  // resources/texts/effect_texts_0801_1568.txt
// Every problem of the template files; empty when the data is sound.
std::vector<std::string> TemplateProblems();

// --- GetCardDescription: the templates of codes 1-800 -------------------------------------------
FxRange<TextRow> TextCodes0001To0800();
const FxTable<TextRow>& DescriptionTable();

// --- GetCardDescription2: the templates of codes 801-1568 ---------------------------------------
FxRange<TextRow> TextCodes0801To1568();
const FxTable<TextRow>& Description2Table();

// --- CalculateCardCost: the value term of an effect code ----------------------------------------

// An integer expression of a card's numbers: a constant, a parameter, the Attack or Defense of a
// card, a sum or a product.
struct ValueExpr {
    enum class Kind { Constant, Param, Attack, Defense, Sum, Product };
    Kind kind = Kind::Constant;
    long long constant = 0;  // Constant
    int param = 0;           // Param: 1-4; Attack, Defense: the parameter naming the card, 0 self
    std::vector<ValueExpr> parts;  // Sum: the terms; Product: the factors
    std::vector<int> signs;        // Sum: +1 or -1 for each term
};

// One step applied to the running value. With a divisor above 1 the quotient is added exactly
// and the whole running value is rounded to the nearest integer, a half to the even one.
struct ValueStep {
    int sign = 1;
    ValueExpr amount;
    long long divisor = 1;
};

// A bonus applied when a parameter lies within low..high.
struct ValueCondition {
    int param = 1;
    long long low = 0, high = 0;
    ValueStep step;
};

struct ValueTerm {
    std::vector<ValueStep> steps;
    // Applied after the steps, in order; within one chain only the first condition that holds.
    std::vector<std::vector<ValueCondition>> chains;
    std::string notation;  // the row as the data writes it, for messages
};
using ValueRow = const ValueTerm*;

// One row of the term data: the term and the codes that carry it.
struct ValueTermLine {
    ValueTerm term;
    std::vector<int> codes;
};
// Reads the term notation (resources/values/value_terms.txt describes it); a malformed line throws
// std::logic_error naming its line.
std::vector<ValueTermLine> ParseValueTerms(std::string_view text);

FxRange<ValueRow> ValueCodes();  // value_codes.cpp
const FxTable<ValueRow>& ValueTable();

}  // namespace vantor::card_texts
