// The card-value terms of the effect codes.
#include "effects/texts/text_tables.h"

namespace vantor::card_texts {

FxRange<ValueRow> ValueCodes() {
    return {"value terms 1-1568", {}};
}

}  // namespace vantor::card_texts
