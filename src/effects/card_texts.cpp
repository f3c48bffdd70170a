// The simple form of the rules texts until the templates are written: no effect gives the
// empty text, every other effect says that its text is not there yet.
#include "effects/card_texts.h"

#include "app/game.h"

namespace vantor {

void GetCardDescription(int card) {
    std::string& text = game().effects.DescriptionText;
    if (Card(card).EffectCode <= 0) {
        text.clear();
    } else {
        text = "<This card effect has not yet been programmed.>";
    }
}

}  // namespace vantor
