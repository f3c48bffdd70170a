/*
 * Shows message and question boxes with their card on display, and turns typed answers into
 * numbers. Yes/No questions, including those of the offer loops, pass through AskYesNo to
 * AskButtons, which shows the card, waits for the click and unloads the card window again. The
 * caller's site is handed down the whole way, so the duel-open check gets the outer caller's
 * place. AnswerValue stands apart and touches no board state.
 */
#include "board/screen/announce.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "board/screen/duel_screen.h"
#include "platform/ui.h"

namespace vantor {

void Announce(int card, std::string_view text, std::string_view title, int icon, RoadSite site) {
    ExpectDuelOpen("A box", text, site);
    if (card != 0) ShowCard(card);
    platform::ui().MsgBox(text, platform::vbOKOnly | icon, title);
    // With card 0 neither call runs, so a card window already open is left alone.
    if (card != 0) ShowCard(0);
}

int AnswerValue(const std::string& text) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    const size_t start = i;
    auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        return i > from;
    };
    if (text[i] == '+' || text[i] == '-') ++i;
    bool any = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        // digits() must come first because it moves i: with the operands swapped, "1.5" would skip
        // the fraction and read as 1.
        any = digits() || any;
    }
    if (!any) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent mark without digits is given back, so "3e+" reads as 3.
        if (!digits()) i = mark;
    }
    double v = std::strtod(text.substr(start, i - start).c_str(), nullptr);
    // Overflow to infinity gives 0, not the limit: "1e999" is 0, while "40000" becomes 32767.
    if (!std::isfinite(v)) return 0;
    if (v > 32767) v = 32767;
    if (v < -32768) v = -32768;
    return static_cast<int>(std::nearbyint(v));
}

bool AskYesNo(int card, std::string_view text, std::string_view title, int icon, RoadSite site) {
    return AskButtons(card, text, platform::vbYesNo | icon, title, site) == platform::vbYes;
}

int AskButtons(int card, std::string_view text, int buttons, std::string_view title,
               RoadSite site) {
    ExpectDuelOpen("A question", text, site);
    if (card != 0) ShowCard(card);
    const int answer = platform::ui().MsgBox(text, buttons, title);
    if (card != 0) ShowCard(0);
    return answer;
}

int OfferUntilAccepted(const Offer& offer, RoadSite site) {
    for (;;) {
        bool offered = false;
        for (int i = 1; i <= offer.count; ++i) {
            if (!offer.candidate(i)) continue;
            offered = true;
            if (AskYesNo(offer.shown(i), offer.question(i), offer.title, offer.icon, site))
                return i;
        }
        if (!offered) return 0;
    }
}

int OfferEach(const Offer& offer, const std::function<void(int)>& onYes, RoadSite site) {
    int asked = 0;
    for (int i = 1; i <= offer.count; ++i) {
        if (!offer.candidate(i)) continue;
        // Counted before the answer, so a No counts too; a position that an earlier onYes
        // disqualified does not.
        ++asked;
        if (AskYesNo(offer.shown(i), offer.question(i), offer.title, offer.icon, site)) onYes(i);
    }
    return asked;
}

bool OfferActivation(int side, int card, const std::string& oppTitle, RoadSite site) {
    if (side == kPlayer)
        return AskYesNo(card, "Would you like to activate this card?", "Confirmation", 0, site);
    Announce(card, "Your opponent activates this card!", oppTitle, 0, site);
    return true;
}

}  // namespace vantor
