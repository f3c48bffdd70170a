// The dispatch lists of the card texts and values: which range files make up each table.
#include "effects/texts/text_tables.h"

namespace vantor::card_texts {

const FxTable<TextRow>& DescriptionTable() {
    static const FxTable<TextRow> table{TextCodes0001To0800()};
    return table;
}

const FxTable<TextRow>& Description2Table() {
    static const FxTable<TextRow> table{TextCodes0801To1568()};
    return table;
}

const FxTable<ValueRow>& ValueTable() {
    static const FxTable<ValueRow> table{ValueCodes()};
    return table;
}

}  // namespace vantor::card_texts
