// The effect-text templates of codes 801-1568.
#include "effects/texts/text_tables.h"

namespace vantor::card_texts {

FxRange<TextRow> TextCodes0801To1568() {
    return {"text templates 801-1568", {}};
}

}  // namespace vantor::card_texts
