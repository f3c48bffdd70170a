// The player's cards that answer a destroyed monster by fetching or calling another card: the
// 498 cards from the hand or a Magic/Trap zone, the 736 traps and the 611 field card.
#include <algorithm>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/responses/leave_field_walks.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor {

namespace {

bool Negated() {
    return Duel().EffectNegated == 1;
}
// A face-up 769 monster of the computer's stops the player's callers.
bool CallersStopped() {
    return IsEffectOnField(kOpponent, 769_fx, kZoneMonsters);
}
bool ReachesLevel(int level) {
    return level <= Duel().PlayerHighestDestroyedLevel;
}
// Answers the hand position the called copy left, 0 for none.
int CallNamedCopy(int wanted) {
    int taken = 0;
    if (!responses::SummonCopyFromHandOrDeck(wanted, &taken))
        Announce(0, "You don't have any legal targets in your hand or deck.", "Can't");
    return taken;
}

// The 498 hand cards: sent to the Cemetery to call their named monster; a negated one lets the
// next hand card be examined. Each copy is examined once, by its identity: the answers and the
// call move the hand, and a position read before them names another card after them.
void HandCallers() {
    if (Duel().TurnSide != 1) return;
    const PileRef hand = HandPile(kPlayer);
    std::vector<int> examined;
    const auto nextCaller = [&hand, &examined] {
        for (int i = 1; i <= hand.Count(); ++i) {
            const int card = hand[i];
            if (card <= 0 || Card(card).EffectCode != 498_fx || !ReachesLevel(Card(card).Param1))
                continue;
            const HeldCard held = HoldCard({kPlayer, PileKind::Hand, i});
            if (std::find(examined.begin(), examined.end(), held.id) == examined.end()) return held;
        }
        return HeldCard{};
    };
    for (HeldCard caller = nextCaller(); caller.card > 0; caller = nextCaller()) {
        if (CallersStopped() || CountMonsters(kPlayer) > 4) return;
        examined.push_back(caller.id);
        if (!AskYesNo(caller.card, "Would you like to activate this card from your hand?"))
            continue;
        MoveCard(caller, {kPlayer, Landing::Cemetery});
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        if (!Negated()) CallNamedCopy(Card(caller.card).Param2);
    }
}

// The 498 Magic/Trap cards: destroyed to call their named monster.
void ZoneCallers() {
    if (CountMagicTraps(kPlayer) <= 0) return;
    for (int z = 1; z <= 5; ++z) {
        if (CountMonsters(kPlayer) > 4 || CallersStopped()) return;
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (mt.CardNumber <= 0 || mt.EffectCode != 498_fx || !ReachesLevel(mt.Param1)) continue;
        if (!AskYesNo(mt.CardNumber, "Would you like to activate this card?")) continue;
        const int wanted = mt.Param2;
        DestroyMagicTrap(kPlayer, z);
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        if (!Negated()) CallNamedCopy(wanted);
    }
}

// The 736 traps: paid for with Life Points, they call a monster of their Level from the deck
// through the deck picker.
void LevelCallers() {
    for (int z = 1; z <= 5; ++z) {
        if (CallersStopped()) return;
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (mt.CardNumber <= 0 || mt.EffectCode != 736_fx || mt.Param1 >= Duel().PlayerLP) continue;
        const int card = mt.CardNumber, cost = mt.Param1, level = mt.Param2;
        if (!AskYesNo(card,
                      "You have a " + Card(card).Name + " placed.  Would you like to activate it?"))
            continue;
        // The card activated, not one the answers brought into its zone (a copy among them).
        const HeldMagicTrap activated = HoldMagicTrap(kPlayer, z);
        PayLifeCost(kPlayer, cost);
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        if (!Negated()) {
            bool any = false;
            const PileRef deck = DeckPile(kPlayer);
            for (int i = 1; i <= deck.Count() && !any; ++i) {
                const CardRecord& r = Card(deck[i]);
                any = deck[i] > 0 && r.Class == kClassMonster && r.Level == level &&
                      CanSpecialSummon(kPlayer, deck[i]);
            }
            if (any && CountMonsters(kPlayer) < 5) {
                const OwnCodeArmed armed(736_fx);
                game().effects.PickResult2 = level;
                game().effects.PickResult1 = 0;
                ShowDeckFormModal();
                armed.Disarm();
                const int at = game().effects.PickResult1;
                if (at > 0 && at <= deck.Count() && deck[at] > 0) {
                    // Out of the deck before it lands, so that nothing its arrival sets off
                    // finds it there too.
                    const HeldCard picked = HoldCard({kPlayer, PileKind::Deck, at});
                    PlaceFrom(kPlayer, picked,
                              {.position = ChooseDefenseMode(kPlayer, 0),
                               .usesNormalSummon = true,
                               .summonKind = kSummonSet});
                }
            } else {
                Announce(0, "You have no legal cards in your deck.", "Can't");
            }
        }
        DestroyHeldMagicTrap(activated);
    }
}

// The 611 field card hands the player a lower monster of its keyword from the deck.
void FieldFetch(const DestroyedMonster& gone) {
    const FieldCardSlot& field = Duel().FieldCard;
    if (gone.byBattle != 0 || field.CardNo <= 0 || field.EffectCode != 611_fx) return;
    if (!AskYesNo(field.CardNo, "Would you like to activate this card's effect?")) return;
    const std::string keyword = field.TextParam1;
    const int level = Card(gone.card).Level;
    const auto legal = [&keyword, level](int card) {
        const CardRecord& r = Card(card);
        return IsKeywordMonster(r, keyword) && r.Level < level;
    };
    if (!NameContains(Card(gone.card), keyword)) {
        Announce(0, "You don't have any legal Monsters in your deck.", "Can't");
    } else if (gone.owned) {
        bool any = false;
        const PileRef deck = DeckPile(kPlayer);
        for (int i = 1; i <= deck.Count() && !any; ++i) any = deck[i] > 0 && legal(deck[i]);
        if (any) {
            MoveCard(responses::DeckCycle(legal, "Choose this card?", ""),
                     {kPlayer, Landing::Hand});
        }
    }
    ShuffleDeck(kPlayer);
}

}  // namespace

void PlayerSearchReaction(int effectCode, bool fromHand, const DestroyedMonster& gone) {
    if (effectCode == 498_fx && fromHand) HandCallers();
    if (effectCode == 498_fx && !fromHand) ZoneCallers();
    if (effectCode == 736_fx) LevelCallers();
    if (effectCode == 611_fx) FieldFetch(gone);
}

}  // namespace vantor
