// The effect-text templates of codes 1-800.
#include "effects/texts/text_tables.h"

namespace vantor::card_texts {

FxRange<TextRow> TextCodes0001To0800() {
    return {"text templates 1-800", {}};
}

}  // namespace vantor::card_texts
