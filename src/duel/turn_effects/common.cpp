/*
 * Gives the turn-end and Standby routines their shared name test, Life Point text, win-rule ending
 * and the player's choice of a copy to Special Summon.
 */
#include "duel/turn_effects/common.h"

#include "board/moves.h"
#include "board/predicates.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"

namespace vantor::turn_effects {

// The range test guards the card lookup, so an empty zone's 0 simply gives false.
bool NameHas(int card, const std::string& keyword) {
    return card > 0 && card <= kCardCount && NameContains(Card(card), keyword);
}

std::string GainsText(int side, long long amount) {
    return SideText(side, "You gain ", "Your opponent gains ") + std::to_string(amount) +
           " Life Points!";
}

bool EndDuelByEffect(int result) {
    // A duel ends once: a second winning rule in the same step finds it decided already.
    if (!CloseDecidedDuel(result)) return false;
    BookDecidedDuel();
    // This call does not return, so code after EndDuelByEffect runs only when the duel was decided
    // already.
    EndDecidingRoad();
}

void PlayerSummonCopy(int card, const std::string& handQuestion, const std::string& deckQuestion) {
    for (;;) {
        int fromHand = 0, fromDeck = 0;
        for (int i = 1; i <= HandCount(kPlayer) && !fromHand; ++i)
            if (HandPile(kPlayer)[i] == card && AskYesNo(card, handQuestion)) fromHand = i;
        for (int i = 1; i <= DeckCount(kPlayer) && !fromHand && !fromDeck; ++i)
            if (DeckPile(kPlayer)[i] == card && AskYesNo(card, deckQuestion)) fromDeck = i;
        // Refusing every copy starts the offers again from the first hand card. Without a copy in
        // either pile the loop would never end.
        if (!fromHand && !fromDeck) continue;
        PlaceFrom(kPlayer, card,
                  fromHand ? InPile{kPlayer, PileKind::Hand, fromHand}
                           : InPile{kPlayer, PileKind::Deck, fromDeck},
                  {.position = ChooseDefenseMode(kPlayer, 0), .summonKind = kSummonOther});
        return;
    }
}

}  // namespace vantor::turn_effects
