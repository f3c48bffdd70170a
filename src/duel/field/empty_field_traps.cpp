// The Set trap that answers a direct attack on an empty field with monsters from the deck whose
// names hold its keyword.
#include <algorithm>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor {
namespace {

// The test for an empty card number comes first, so the card table is read only for a real card.
bool Legal(int side, int card, const std::string& keyword) {
    return card > 0 && Card(card).Class == kClassMonster && CanSpecialSummon(side, card) &&
           NameContains(Card(card), keyword);
}

// Counts cards, not names: three copies of one legal monster count as three. Pile positions run
// from 1 to Count().
int CountLegal(int side, const std::string& keyword) {
    const PileRef deck = DeckPile(side);
    int n = 0;
    for (int i = 1; i <= deck.Count(); ++i) {
        if (Legal(side, deck[i], keyword)) ++n;
    }
    return n;
}

// Gives the other side its chance to respond, then reads the outcome from the duel's shared
// EffectNegated flag, so the flag must be read straight after the call.
bool Negated(int side, int card) {
    CheckTrapResponse(OtherSide(side), Card(card).Class, 0);
    return Duel().EffectNegated != 0;
}

void PlayerCard(int zone) {
    const MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
    // z refers to the live zone, so its values are copied before the question and the responses,
    // which may change what lies there.
    const int card = z.CardNumber, most = z.Param1;
    const std::string keyword = z.TextParam1;
    if (!AskYesNo(card, "Would you like to activate this card?")) return;
    // The card itself: an answer may take it away and bring another card into its zone.
    const HeldMagicTrap trap = HoldMagicTrap(kPlayer, zone);
    // A negated trap is still used up, but the deck is neither searched nor shuffled.
    if (Negated(kPlayer, card)) {
        DestroyHeldMagicTrap(trap);
        return;
    }
    // Counted after the response, so the number fits the deck as the answer left it.
    const int legal = CountLegal(kPlayer, keyword);
    if (legal == 0) {
        Announce(0, "You don't have any legal cards in your deck.", "Can't");
    } else {
        Duel().Play.PickKeyword = keyword;
        // With 3 legal cards and a limit of 2 the form opens twice; with 1 legal card, once.
        for (int i = 0; i < std::min(legal, most); ++i) {
            if (CountMonsters(kPlayer) >= 5) continue;
            // Lives to the end of this pass, so it spans the whole modal form.
            const OwnCodeArmed armed(1157_fx);
            ShowDeckFormModal();
        }
    }
    ShuffleDeck(kPlayer);
    DestroyHeldMagicTrap(trap);
}

void OpponentCard(int zone) {
    const MagicTrapSlot& z = MagicTrapAt(kOpponent, zone);
    const int card = z.CardNumber, most = z.Param1;
    const std::string keyword = z.TextParam1;
    // Checked before anything is announced: without a legal card this trap stays Set, whereas the
    // player's is used up.
    const int legal = CountLegal(kOpponent, keyword);
    if (legal == 0) return;
    Announce(card, "Your opponent activates this card!", "Card Activation");
    const HeldMagicTrap trap = HoldMagicTrap(kOpponent, zone);
    if (Negated(kOpponent, card)) {
        DestroyHeldMagicTrap(trap);
        return;
    }
    Duel().Play.PickKeyword = keyword;
    // The deck is searched again from position 1 on each pass, because a summon shifts the
    // positions; the first legal card is taken.
    for (int i = 0; i < std::min(legal, most) && CountMonsters(kOpponent) < 5; ++i) {
        const PileRef deck = DeckPile(kOpponent);
        int at = 0;
        for (int p = 1; p <= deck.Count() && at == 0; ++p) {
            if (Legal(kOpponent, deck[p], keyword)) at = p;
        }
        // An earlier summon can leave fewer legal cards than were counted.
        if (at == 0) break;
        const HeldCard monster = HoldCard({kOpponent, PileKind::Deck, at});
        Announce(monster.card, "Your opponent Special Summons this card!", "Special Summon");
        PlaceFrom(kOpponent, monster, {.position = ChooseDefenseMode(kOpponent, monster.card)});
    }
    ShuffleDeck(kOpponent);
    DestroyHeldMagicTrap(trap);
}

}  // namespace

// The empty field is tested again for each zone. If the trap in zone 1 brings out a monster, one
// in zone 3 stays Set; if the first was negated, the second may still answer.
void EmptyFieldTraps(int side, int effectCode) {
    if (!IsSide(side) || effectCode != 1157_fx) return;
    for (int zone = 1; zone <= 5; ++zone) {
        const MagicTrapSlot& z = MagicTrapAt(side, zone);
        if (z.CardNumber <= 0 || z.FaceDown != 1 || z.EffectCode != 1157_fx ||
            CountMonsters(side) != 0)
            continue;
        if (side == kPlayer) {
            PlayerCard(zone);
        } else {
            OpponentCard(zone);
        }
    }
}

}  // namespace vantor
