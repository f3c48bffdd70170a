// The Reverse effects that run even when a card stops Reverse effects.
#include <optional>
#include <string>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/field/reverse_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_arms.h"
#include "state/game.h"

namespace vantor::field_actions {
namespace {

void AnnounceActivated(const ReverseCall& c) {
    Announce(c.card, Whose(c) + c.name + "'s effect is activated!", "Effect");
}

// A monster of Sub-Type Param2 from the player's Cemetery is Special Summoned.
void ReviveBySubType(ReverseCall& c) {
    const PileRef cemetery = CemeteryPile(kPlayer);
    const auto candidate = [&](int i) { return Card(cemetery[i]).SubType == c.param2; };
    bool any = false;
    for (int i = 1; i <= cemetery.Count(); ++i) any = any || candidate(i);
    // A full field has no zone for it: the card stays where it is.
    if (!any || FindFreeMonsterSlot(kPlayer) == 0) return;
    if (!AskYesNo(c.card, "Would you like to activate this card's effect?", "Effect")) return;
    if (IsCemeteryRemovalBlocked(kPlayer, 400_fx)) return;
    // The copy answered Yes, held from its question: another copy is another card.
    const HeldCard chosen = play_effects::PileWalk(
        kPlayer, PileKind::Cemetery, [&](int i) -> std::optional<play_effects::WalkQuestion> {
            if (!candidate(i)) return std::nullopt;
            return play_effects::WalkQuestion{cemetery[i], "Special Summon this card?"};
        });
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, chosen, {.position = position});
}

// Every other face-up monster on the field is destroyed; the Special Summons the destructions
// allow are offered afterwards, the player's first.
void DestroyOtherFaceUpMonsters(ReverseCall& c) {
    const int other = OtherOf(c);
    AnnounceActivated(c);
    for (int i = 1; i <= 5; ++i) {
        Duel().ActingSide = c.side;
        const MonsterSlot& own = MonsterAt(c.side, i);
        if (FaceUp(own) && i != c.slot) {
            OfferSummonFromHandOrDeck(c.side, own.EffectCode, Pairs::Count);
            DestroyMonster(c.side, i);
        }
        const MonsterSlot& theirs = MonsterAt(other, i);
        if (FaceUp(theirs)) {
            OfferSummonFromHandOrDeck(other, theirs.EffectCode, Pairs::Count);
            DestroyMonster(other, i);
        }
    }
    // Handed back to the turn's side as every other arm does: left at this monster's side, a
    // computer's 518 flipped in the player's turn would make the player's later effects read as
    // the computer's own (1153's shield, the answers to an effect of the other side).
    Duel().ActingSide = Duel().TurnSide;
    OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

// Param1 monsters of the other side go back to the hand.
void ReturnOtherMonsters(ReverseCall& c) {
    const int other = OtherOf(c);
    const auto candidate = [&](int i) {
        const MonsterSlot& m = MonsterAt(other, i);
        return Occupied(m) &&
               (m.FaceDown != 0 || CanTargetMonster(other, i, kClassMonster, c.side));
    };
    const auto first = [&] {
        for (int i = 1; i <= 5; ++i)
            if (candidate(i)) return i;
        return 0;
    };
    if (first() == 0) return;
    AnnounceActivated(c);
    // Fewer candidates than Param1 end the returns when the last is gone.
    for (int n = 1; n <= c.param1 && first() != 0; ++n) {
        int chosen = 0;
        if (PlayersHalf(c)) {
            while (chosen == 0) {
                for (int i = 1; i <= 5 && chosen == 0; ++i) {
                    if (!candidate(i)) continue;
                    const MonsterSlot& m = MonsterAt(other, i);
                    const bool yes =
                        m.FaceDown != 0
                            ? AskYesNo(-1, "Choose this card? (Opponent's Monster Slot " +
                                               std::to_string(i) + ")")
                            : AskYesNo(m.CardNumber, "Choose this card?");
                    if (yes) chosen = i;
                }
            }
        } else {
            chosen = first();
            Announce(MonsterAt(other, chosen).CardNumber, "Your opponent chooses this card.",
                     "Effect");
        }
        ReturnMonsterToHand(other, chosen);
    }
}

}  // namespace

FxRange<ReverseHandler> ReverseAheadCodes() {
    return {"Reverse effects ahead of the stop check",
            1_fx,
            1568_fx,
            {{400_fx, &ReviveBySubType, nullptr},
             {518_fx, &DestroyOtherFaceUpMonsters, &DestroyOtherFaceUpMonsters},
             {884_fx, &ReturnOtherMonsters, &ReturnOtherMonsters}}};
}

}  // namespace vantor::field_actions
