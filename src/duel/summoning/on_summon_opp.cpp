// What the computer's summon sets off: the player's answering cards, the computer's hand card
// 734 and the field card 900, the player's window on the monster's effect, the monster's own
// effect by its code, and the counters and damage that follow. Numbered steps in one list.
#include <iterator>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/on_summon_pass.h"
#include "duel/summoning/on_summon_shapes.h"
#include "duel/summoning/summon_rule_arms.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "state/game.h"

namespace vantor {

using summoning::Fits376;
using summoning::HasMonsterRoom;
using summoning::SummonPass;

namespace {

// Destroys as many computer monsters as the computer has beyond the player's count. With 4 against
// 2 the card takes the two weakest; with equal numbers, or fewer on the computer's side, it is not
// offered at all.
void Answer254(SummonPass& c) {
    if (c.summonKind <= 0 || !c.Holds() || CountMonsters(kOpponent) <= CountMonsters(kPlayer))
        return;
    summoning::AnswerWithSetCards(
        kPlayer, {
                     .code = 254_fx,
                     .cost = [](int k) { return Card(MagicTrapAt(kPlayer, k).CardNumber).Param1; },
                     .apply =
                         [](int, const MagicTrapSlot&) {
                             // The surplus is counted once, before anything falls, so the loop's
                             // length does not shift as monsters leave. It is worked out here and
                             // not at the top because the window before this point may have
                             // changed either count.
                             const int n = CountMonsters(kOpponent) - CountMonsters(kPlayer);
                             for (int i = 0; i < n; ++i) {
                                 // The weakest is looked up again on each turn, since the last one
                                 // found has just been destroyed. Zone 0 means no monster was
                                 // found, and the loop ends short of n.
                                 const int zone = summoning::WeakestByAtkDef(kOpponent);
                                 if (zone == 0) break;
                                 DestroyMonster(kOpponent, zone);
                             }
                             return false;
                         },
                 });
}

// The trap itself becomes a monster copying the new one, which is why the player needs a free
// monster zone. The empty function passed on means this side adds no condition of its own on the
// trap.
void Answer259(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonSacrifice}) || !c.Holds() || !HasMonsterRoom(kPlayer))
        return;
    summoning::AnswerWith259(c, {});
}

// Needs a free zone because the shared answer places the monster named by the trap's Param1 on the
// player's side.
void Answer549(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse}) || !c.Holds() || !HasMonsterRoom(kPlayer))
        return;
    summoning::AnswerWith549(c);
}

// The shared answer destroys the new monster if its attack is at least the trap's Param1, and
// tests that it is still the same monster before doing so.
void Answer366(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse, kSummonSacrifice}) || !c.FaceUpHeld()) return;
    summoning::AnswerWith366(c);
}

void Answer109(SummonPass& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    // The new monster itself: the card's window may take it away and bring another into its
    // zone, whose copies are not the ones named.
    const SummonPass summoned = c;
    summoning::AnswerWithSetCards(
        kPlayer, {
                     .code = 109_fx,
                     .fits =
                         [summoned](int k) {
                             // The limit is inclusive: with Param1 at 1500, an attack of 1500 fits
                             // and 1501 does not. Holds comes first so that the attack is read
                             // only while the summoned monster is still in its zone.
                             return summoned.Holds() && summoned.Monster().CurrentAttack <=
                                                            MagicTrapAt(kPlayer, k).Param1;
                         },
                     .apply =
                         [summoned](int, const MagicTrapSlot&) {
                             // Tested again although the fit was checked earlier, because the
                             // monster may have left during the window in between. Its card number
                             // could then no longer be read from the zone.
                             if (!summoned.Holds()) return false;
                             summoning::RemoveCopies(
                                 kOpponent, summoned.Monster().CardNumber,
                                 "A copy of the card is removed from your opponent's hand!",
                                 "A copy of the card is removed from your opponent's deck!");
                             return false;
                         },
                 });
}

// Lets the player bring a monster from the hand, matched by the trap's Param2 type and a level no
// higher than its Param1. The new monster is never looked at, so there is no test that it still
// stands.
void Answer376(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse})) return;
    summoning::AnswerWithSetCards(
        kPlayer,
        {
            .code = 376_fx,
            .fits =
                [](int k) {
                    if (!HasMonsterRoom(kPlayer)) return false;
                    const PileRef hand = HandPile(kPlayer);
                    for (int i = 1; i <= hand.Count(); ++i)
                        if (Fits376(hand[i], MagicTrapAt(kPlayer, k))) return true;
                    return false;
                },
            .apply =
                [](int k, const MagicTrapSlot& stood) {
                    // The fit is judged by the slot handed in, not by zone k, which is 0 when the
                    // trap has already left its zone.
                    const MagicTrapSlot& trap = stood;
                    // The offers go round until one is taken, or end once no card fits any more.
                    const int chosen = OfferUntilAccepted({
                        .count = HandCount(kPlayer),
                        .candidate = [&](int i) { return Fits376(Duel().PlayerHand[i], trap); },
                        .shown = [](int i) { return Duel().PlayerHand[i]; },
                        .question = [](int) { return std::string("Choose this card?"); },
                    });
                    // The card chosen is held across the trap's going.
                    const HeldCard card = HoldCard({kPlayer, PileKind::Hand, chosen});
                    // With k at 0 the trap is already gone and there is nothing to destroy.
                    if (k != 0) DestroyMagicTrap(kPlayer, k);
                    // No card may have been chosen, and the room seen when the trap was offered
                    // may be filled by now, so both are tested just before placing.
                    if (card.card > 0 && HasMonsterRoom(kPlayer)) {
                        const int position = ChooseDefenseMode(kPlayer, 0);
                        PlaceFrom(kPlayer, card, {.position = position});
                    }
                    return true;
                },
            .everyCard = true,
            .setOnly = true,
        });
}

// Answers only monsters that IsNoSpecialSummonCard accepts; the player then draws the trap's
// Param2 cards.
void Answer662(SummonPass& c) {
    if (c.summonKind <= 0 || !c.Holds() || !IsNoSpecialSummonCard(c.Monster().CardNumber)) return;
    summoning::AnswerWith662(c, {});
}

void Answer60(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse}) || !FaceUp(c.Monster())) return;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& own = MonsterAt(kPlayer, z);
        // Holds is tested on each turn of the loop, so once one monster has destroyed the newcomer
        // the later ones do nothing. A defense equal to Param1 is still destroyed.
        if (!FaceUpMonster(kPlayer, z, 60_fx) || !c.Holds() ||
            c.Monster().CurrentDefense > own.Param1)
            continue;
        Announce(own.CardNumber, "Your Monster's effect is triggered!", "Triggered Effect");
        ShowCard(0);
        Duel().ActingSide = kOpponent;
        DestroyMonster(kOpponent, c.slot);
        Duel().ActingSide = Duel().TurnSide;
    }
}

void Answer1220(SummonPass& c) {
    if (c.summonKind != kSummonNormal) return;
    // Each face-up 1220 monster may bring its own token, with room counted afresh each time. Two
    // of them among four monsters give one token, as the first fills the fifth zone.
    for (int z = 1; z <= 5; ++z) {
        if (!FaceUp(c.Monster()) || !FaceUpMonster(kPlayer, z, 1220_fx) || !HasMonsterRoom(kPlayer))
            continue;
        // Read before the computer's window, which may remove the monster that names the token.
        const int token = MonsterAt(kPlayer, z).Param3;
        Announce(MonsterAt(kPlayer, z).CardNumber, "Your Monster's effect is triggered!",
                 "Triggered Effect");
        ShowCard(0);
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        // A negated effect costs only this monster's token; the scan goes on to the next zone.
        if (Duel().EffectNegated != 0) continue;
        const int position = ChooseDefenseMode(kPlayer, 0);
        PlaceMonster(kPlayer, token, {.position = position});
    }
}

// On its own turn the computer spends this hand card and the monster just summoned by effect to
// bring out the card named by Param2. The monster's SubType must equal Param1, and only the first
// matching hand card is used.
void Answer734(SummonPass& c) {
    if (!c.Holds() || c.summonKind != kSummonByEffect || Duel().TurnSide != kOpponent) return;
    const PileRef hand = HandPile(kOpponent);
    for (int h = 1; h <= hand.Count(); ++h) {
        if (IsEffectOnField(kPlayer, 769_fx, kZoneMonsters)) return;
        const CardRecord& r = Card(hand[h]);
        if (r.EffectCode != 734_fx || c.Monster().SubType != r.Param1) continue;
        const HeldCard held = HoldCard({kOpponent, PileKind::Hand, h});
        Announce(held.card, "Your opponent activates this card!", "Card Activation");
        ShowCard(0);
        const int target = r.Param2;
        // The hand card is paid first; if it cannot be moved, the monster is not given up.
        if (!MoveCard(held, {kOpponent, Landing::Cemetery})) return;
        // Stored before the destruction, after which the zone no longer holds this attack value.
        Duel().Summoning.SacrificeAtkSum = c.Monster().CurrentAttack;
        DestroyMonsterByEffect(kOpponent, c.slot, Cause::SacrificeSummon);
        // Every copy on the field or out of the game: nothing is summoned.
        const summoning::Found found = summoning::FindInHandDeckCemetery(kOpponent, target);
        // Room is counted after the monster has gone, so a full field of five drops to four and
        // still admits the new one. Ending here does not give back the two cards already spent.
        if (found.pile == summoning::Pile::None || CountMonsters(kOpponent) >= 5) return;
        const HeldCard copy = HoldCard(summoning::Where(kOpponent, found));
        const char* where = found.pile == summoning::Pile::Hand   ? "hand"
                            : found.pile == summoning::Pile::Deck ? "deck"
                                                                  : "Cemetery";
        Announce(
            target,
            std::string("Your opponent Special Summons this card from his or her ") + where + "!",
            "Special Summon");
        ShowCard(0);
        PlaceFrom(kOpponent, copy, {.summonKind = kSummonOther});
        return;
    }
}

void Answer900(SummonPass& c) {
    // More than a test: when it returns true it has already announced and shown the field card, so
    // it must be called once per pass.
    if (!summoning::Field900Triggered(c)) return;
    const FieldCardSlot& f = Duel().FieldCard;
    int side = kOpponent;
    // This value doubles as "nothing found yet" for both searches. The lowest occupied zone of the
    // player is taken first, then the computer's own lowest, and if neither exists the field card
    // destroys itself.
    int zone = kFieldCardSlot;
    for (int z = 1; z <= 5 && zone == kFieldCardSlot; ++z)
        if (Occupied(MagicTrapAt(kPlayer, z))) side = kPlayer, zone = z;
    if (side == kPlayer) {
        Announce(MagicTrapAt(kPlayer, zone).CardNumber,
                 "Your opponent chooses this card of yours.");
    } else {
        for (int z = 1; z <= 5 && zone == kFieldCardSlot; ++z)
            if (Occupied(MagicTrapAt(kOpponent, z))) zone = z;
        if (zone != kFieldCardSlot) {
            Announce(summoning::ShownMagicTrap(kOpponent, zone),
                     "Your opponent chooses this card on his or her Field.");
        } else {
            Announce(f.CardNo, "Your opponent chooses this Field card.");
        }
    }
    ShowCard(0);
    DestroyMagicTrap(side, zone);
}

// Steps 1 to 7 in order; the answers of step 3 in the order of their rows.
constexpr summoning::SummonPassStep kSteps[] = {
    summoning::ReseedStep,
    Answer254,
    Answer259,
    Answer549,
    summoning::Answer147Step,
    Answer366,
    summoning::Answer214Step,
    Answer109,
    Answer376,
    Answer662,
    Answer60,
    Answer1220,
    Answer734,
    Answer900,
    summoning::OtherSideWindowStep,
    summoning::NegatedStep,
    summoning::OwnEffectStep,
    summoning::NormalSummonCountStep,
    summoning::ReverseSummonStep,
};
// Adding or dropping a step stops the build until this number is changed too. It does not guard
// the order of the rows.
static_assert(std::size(kSteps) == 19);

}  // namespace

// Runs the steps until one sets stop, as a negated summon does, which skips the monster's own
// effect and the counting after it. The response event is saved at the start because the windows
// overwrite it, and is put back before the own effect reads it. A slot outside 1 to 5 gets id 0
// without reading a zone.
void OnSummonEffectsOpp(int slot, int card, int summonKind) {
    SummonPass call{.side = kOpponent,
                    .slot = slot,
                    .cardNo = card,
                    .summonKind = summonKind,
                    .responseEvent = Duel().ResponseEvent,
                    .id = slot >= 1 && slot <= 5 ? MonsterAt(kOpponent, slot).Id : 0};
    summoning::RunSummonPass(call, kSteps);
}

}  // namespace vantor
