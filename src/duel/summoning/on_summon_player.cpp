// What the player's summon sets off: an unlock of the campaign, the computer's answering cards
// and monsters, the player's own answers 214, 734 and 900, the computer's window on the
// monster's effect, the monster's own effect by its code, and the counters and damage that
// follow. Numbered steps in one list.
#include <iterator>
#include <string>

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
#include "platform/ui.h"
#include "state/game.h"
#include "state/save_format.h"

namespace vantor {

using summoning::Fits376;
using summoning::HasMonsterRoom;
using summoning::kActivatesThis;
using summoning::SummonPass;

namespace {

const char* const kOppMonsterTriggered = "Your opponent's Monster's effect is triggered!";

// A campaign unlock: the 38th opponent met by card 470 in attack position within the first
// three turns, while the save holds the word of the earlier unlock.
void Step4Unlock(SummonPass& c) {
    const DuelState& d = Duel();
    PlayerProfile& p = game().profile;
    if (game().world.CurrentOpponent != 38 || d.PlayerTurnCount + d.OppTurnCount > 3 ||
        c.cardNo != 470 || !c.Holds() || c.Monster().Position != kAttackPosition ||
        p.UnlockMarkers[5] != kMarkerWord14)
        return;
    p.ProgressFlags[15] = 1;
    p.UnlockMarkers[5] = kMarkerWord15;
}

void Answer254(SummonPass& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    summoning::AnswerWithSetCards(
        kOpponent,
        {
            .code = 254_fx,
            .fits =
                [](int k) {
                    return CountMonsters(kPlayer) > CountMonsters(kOpponent) &&
                           Duel().OppLP > Card(MagicTrapAt(kOpponent, k).CardNumber).Param1;
                },
            .cost = [](int k) { return Card(MagicTrapAt(kOpponent, k).CardNumber).Param1; },
            .apply =
                [](int, const MagicTrapSlot&) {
                    const int n = CountMonsters(kPlayer) - CountMonsters(kOpponent);
                    for (int i = 0; i < n; ++i) {
                        // Zones blocked by 852 count without holding a monster: once no
                        // monster is left to give up, the choice ends.
                        const int zone = OfferUntilAccepted({
                            .candidate = [](int z) { return Occupied(MonsterAt(kPlayer, z)); },
                            .shown = [](int z) { return MonsterAt(kPlayer, z).CardNumber; },
                            .question =
                                [](int z) {
                                    return "Sacrifice this Monster? (Monster Slot " +
                                           std::to_string(z) + ")";
                                },
                            .icon = platform::vbDefaultButton2,
                        });
                        if (zone == 0) break;
                        DestroyMonster(kPlayer, zone);
                    }
                    return false;
                },
            .announcement = kActivatesThis,
        });
}

void Answer259(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonSacrifice}) || !c.Holds() ||
        c.Monster().CurrentAttack <= 1000 || !HasMonsterRoom(kOpponent))
        return;
    summoning::AnswerWith259(c,
                             [](int k) { return Duel().OppLP > MagicTrapAt(kOpponent, k).Param1; });
}

void Answer549(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse, kSummonSacrifice}) || !c.Holds() ||
        !HasMonsterRoom(kOpponent))
        return;
    summoning::AnswerWith549(c);
}

void Answer366(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse, kSummonSacrifice}) || !c.FaceUpHeld()) return;
    summoning::AnswerWith366(c);
}

void Answer214Own(SummonPass& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    summoning::AnswerWithSetCards(kPlayer, {
                                               .code = 214_fx,
                                               .apply =
                                                   [](int, const MagicTrapSlot&) {
                                                       int sides = 0;
                                                       ResolveMassDestruction(sides, 0, kPlayer);
                                                       return false;
                                                   },
                                               .defaultNo = true,
                                           });
}

void Answer109(SummonPass& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    // The new monster itself: the windows may take it away and bring another into its zone,
    // whose copies are not the ones named.
    const SummonPass summoned = c;
    summoning::AnswerWithSetCards(
        kOpponent,
        {
            .code = 109_fx,
            .fits =
                [summoned](int k) {
                    return summoned.Holds() &&
                           summoned.Monster().CurrentAttack <= MagicTrapAt(kOpponent, k).Param1;
                },
            .apply =
                [summoned](int, const MagicTrapSlot&) {
                    // The computer's own window follows the player's.
                    CheckTrapResponse(kOpponent, kRespondToTrap, 0);
                    if (Duel().EffectNegated != 0 || !summoned.Holds()) return false;
                    summoning::RemoveCopies(kPlayer, summoned.Monster().CardNumber,
                                            "A copy of the card is removed from your hand!",
                                            "A copy of the card is removed from your deck!");
                    return false;
                },
        });
}

int First376Card(const MagicTrapSlot& trap) {
    const PileRef hand = HandPile(kOpponent);
    for (int i = 1; i <= hand.Count(); ++i)
        if (Fits376(hand[i], trap)) return i;
    return 0;
}

void Answer376(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse})) return;
    summoning::AnswerWithSetCards(
        kOpponent,
        {
            .code = 376_fx,
            .fits =
                [](int k) {
                    return HasMonsterRoom(kOpponent) && First376Card(MagicTrapAt(kOpponent, k));
                },
            .apply =
                [](int k, const MagicTrapSlot& stood) {
                    // The window may have emptied the hand of every fitting card: then
                    // the trap goes without a summon.
                    // The card chosen is held across the trap's going.
                    const HeldCard chosen =
                        HoldCard({kOpponent, PileKind::Hand, First376Card(stood)});
                    if (k != 0) DestroyMagicTrap(kOpponent, k);
                    if (chosen.card == 0 || !HasMonsterRoom(kOpponent)) return true;
                    Announce(chosen.card, "Your opponent chooses this card!", "Selection");
                    PlaceFrom(kOpponent, chosen);
                    return true;
                },
            .everyCard = true,
            .setOnly = true,
            .announcement = kActivatesThis,
            .title = "Card Actvation",
        });
}

void Answer662(SummonPass& c) {
    if (c.summonKind <= 0 || !c.Holds() || !IsNoSpecialSummonCard(c.Monster().CardNumber)) return;
    summoning::AnswerWith662(
        c, [](int k) { return DeckCount(kOpponent) >= MagicTrapAt(kOpponent, k).Param2; });
}

void Answer60(SummonPass& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse})) return;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& own = MonsterAt(kOpponent, z);
        if (!FaceUpMonster(kOpponent, z, 60_fx) || !c.FaceUpHeld() ||
            c.Monster().CurrentDefense > own.Param1)
            continue;
        Announce(own.CardNumber, kOppMonsterTriggered, "Triggered Effect");
        ShowCard(0);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        // The new monster itself: the window may bring another into its zone.
        if (Duel().EffectNegated != 0 || !c.Holds()) continue;
        Duel().ActingSide = kPlayer;
        DestroyMonster(kPlayer, c.slot);
        Duel().ActingSide = Duel().TurnSide;
    }
}

void Answer1220(SummonPass& c) {
    if (c.summonKind != kSummonNormal) return;
    for (int z = 1; z <= 5; ++z) {
        if (!c.FaceUpHeld() || !FaceUpMonster(kOpponent, z, 1220_fx) || !HasMonsterRoom(kOpponent))
            continue;
        const int token = MonsterAt(kOpponent, z).Param3;
        // Announced over the card just summoned, as the computer's triggers after the dispatch.
        Announce(c.cardNo, kOppMonsterTriggered, "Triggered Effect");
        ShowCard(0);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        if (Duel().EffectNegated != 0 || !HasMonsterRoom(kOpponent)) continue;
        const int position = ChooseDefenseMode(kOpponent, token);
        PlaceMonster(kOpponent, token, {.position = position});
    }
}

// The new monster goes to the Cemetery and the card named by the answer takes its place from
// the hand, the deck or the Cemetery, as the player chooses.
void Replace734(SummonPass& c, int target) {
    Duel().Summoning.SacrificeAtkSum = c.Monster().CurrentAttack;
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::SacrificeSummon);
    struct Source {
        PileRef pile;
        const char* question;
    };
    const Source sources[] = {
        {HandPile(kPlayer), "Special Summon this card from your hand?"},
        {DeckPile(kPlayer), "Special Summon this card from your deck?"},
        {CemeteryPile(kPlayer), "Special Summon this card from your Cemetery?"},
    };
    // Every copy in a pile is asked in turn, not only the first: a No leaves that copy where
    // it lies and the next copy of the same pile is asked. The choice goes round until one copy
    // is taken; with no copy in any pile it ends.
    for (;;) {
        bool offered = false;
        for (int s = 0; s < 3; ++s) {
            const PileRef& pile = sources[s].pile;
            for (int i = 1; i <= pile.Count(); ++i) {
                if (pile[i] != target) continue;
                offered = true;
                const summoning::Found found{s == 0   ? summoning::Pile::Hand
                                             : s == 1 ? summoning::Pile::Deck
                                                      : summoning::Pile::Cemetery,
                                             i};
                const HeldCard asked = HoldCard(summoning::Where(kPlayer, found));
                if (!AskYesNo(target, sources[s].question)) continue;
                if (FindFreeMonsterSlot(kPlayer) == 0) return;
                PlaceFrom(kPlayer, asked, {.summonKind = kSummonOther});
                return;
            }
        }
        if (!offered) return;
    }
}

bool Fits734(const SummonPass& c, int card) {
    const CardRecord& r = Card(card);
    return card > 0 && r.EffectCode == 734_fx && r.Param1 == c.Monster().SubType;
}

void Answer734(SummonPass& c) {
    if (c.summonKind != kSummonByEffect || !c.Holds()) return;
    const PileRef hand = HandPile(kPlayer);
    // From the hand only in his own turn; a Set one answers in either turn.
    for (int h = 1; h <= hand.Count() && Duel().TurnSide == kPlayer; ++h) {
        if (IsEffectOnField(kOpponent, 769_fx, kZoneMonsters)) break;
        if (!Fits734(c, hand[h])) continue;
        const HeldCard held = HoldCard({kPlayer, PileKind::Hand, h});
        const int card = held.card;
        if (!AskYesNo(card, "Would you like to activate this card from your hand?")) break;
        // A copy taken from the hand while he was asked leaves nothing to send: no answer.
        if (!MoveCard(held, {kPlayer, Landing::Cemetery})) return;
        Replace734(c, Card(card).Param2);
        return;
    }
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (IsEffectOnField(kOpponent, 769_fx, kZoneMonsters) || mt.EffectCode != 734_fx ||
            !Fits734(c, mt.CardNumber) || !CanActivateCard(kPlayer, Card(mt.CardNumber).Class, z))
            continue;
        const int card = mt.CardNumber;
        if (AskYesNo(card, "Would you like to activate this card?")) {
            DestroyMagicTrap(kPlayer, z);
            Replace734(c, Card(card).Param2);
        }
        return;
    }
}

void Answer900(SummonPass& c) {
    if (!summoning::Field900Triggered(c)) return;
    // Codes: the computer's zone n as n, the player's as n + 5, the field card as 11.
    const int chosen = OfferUntilAccepted({
        .count = 11,
        .candidate =
            [](int k) {
                if (k <= 5) return Occupied(MagicTrapAt(kOpponent, k));
                if (k <= 10) return Occupied(MagicTrapAt(kPlayer, k - 5));
                return Duel().FieldCard.CardNo > 0;
            },
        .shown =
            [](int k) {
                if (k <= 5) return summoning::ShownMagicTrap(kOpponent, k);
                if (k <= 10) return MagicTrapAt(kPlayer, k - 5).CardNumber;
                return Duel().FieldCard.CardNo;
            },
        .question = [](int k) -> std::string {
            if (k <= 5)
                return "Choose this card of your opponent's? (Opponent's slot " +
                       std::to_string(k) + ")";
            if (k <= 10) return "Choose this card of yours?";
            return "Choose this Field card?";
        },
    });
    if (chosen == 0) return;
    if (chosen <= 5) {
        DestroyMagicTrap(kOpponent, chosen);
    } else if (chosen <= 10) {
        DestroyMagicTrap(kPlayer, chosen - 5);
    } else {
        DestroyMagicTrap(kPlayer, kFieldCardSlot);
    }
}

// Steps 2 to 9 in order; the answers of step 5 in the order of their rows, then the player's
// own of step 6.
constexpr summoning::SummonPassStep kSteps[] = {
    summoning::ReseedStep,
    Step4Unlock,
    Answer254,
    Answer259,
    Answer549,
    summoning::Answer147Step,
    Answer366,
    summoning::Answer214Step,
    Answer214Own,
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
static_assert(std::size(kSteps) == 21);

}  // namespace

void OnSummonEffects(int side, int slot, int card, int summonKind) {
    if (side == kOpponent) {
        OnSummonEffectsOpp(slot, card, summonKind);
        return;
    }
    if (side != kPlayer) {
        // No answer and no effect for a side that is neither, but the pass still ends as every
        // pass does: the generator reseeded, the optional summon rule forgotten.
        game().rng.Randomize();
        Duel().Summoning.AltSummonFlag = 0;
        return;
    }
    SummonPass call{.side = kPlayer,
                    .slot = slot,
                    .cardNo = card,
                    .summonKind = summonKind,
                    .responseEvent = Duel().ResponseEvent,
                    .id = slot >= 1 && slot <= 5 ? MonsterAt(kPlayer, slot).Id : 0};
    summoning::RunSummonPass(call, kSteps);
}

}  // namespace vantor
