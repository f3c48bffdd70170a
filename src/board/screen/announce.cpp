#include "board/screen/announce.h"

#include "board/screen/duel_screen.h"
#include "platform/ui.h"

namespace vantor {

void Announce(int card, const std::string& text, const std::string& title, int icon) {
    if (card != 0) ShowCard(card);
    platform::ui().MsgBox(text, platform::vbOKOnly | icon, title);
    if (card != 0) ShowCard(0);
}

bool AskYesNo(int card, const std::string& text, const std::string& title, int icon) {
    if (card != 0) ShowCard(card);
    const int answer = platform::ui().MsgBox(text, platform::vbYesNo | icon, title);
    if (card != 0) ShowCard(0);
    return answer == platform::vbYes;
}

int OfferUntilAccepted(const Offer& offer) {
    for (;;) {
        bool offered = false;
        for (int i = 1; i <= offer.count; ++i) {
            if (!offer.candidate(i)) continue;
            offered = true;
            if (AskYesNo(offer.shown(i), offer.question(i), offer.title)) return i;
        }
        if (!offered) return 0;
    }
}

int OfferEach(const Offer& offer, const std::function<void(int)>& onYes) {
    int asked = 0;
    for (int i = 1; i <= offer.count; ++i) {
        if (!offer.candidate(i)) continue;
        ++asked;
        if (AskYesNo(offer.shown(i), offer.question(i), offer.title)) onYes(i);
    }
    return asked;
}

bool OfferActivation(int side, int card, const std::string& oppTitle) {
    if (side == 1) return AskYesNo(card, "Would you like to activate this card?");
    Announce(card, "Your opponent activates this card!", oppTitle);
    return true;
}

}  // namespace vantor
