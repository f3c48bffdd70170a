// The steps and answers that the player's and the computer's on-summon passes share.
#include "duel/summoning/on_summon_pass.h"

#include <utility>

#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/on_summon_shapes.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::summoning {

void RunSummonPass(SummonPass& c, std::span<const SummonPassStep> steps) {
    for (SummonPassStep step : steps) {
        // A decided duel ends the pass: no further answer, window or effect.
        if (c.stop) break;
        step(c);
    }
    UseUpSummonMarkers(c.cardNo);
}

bool HasMonsterRoom(int side) {
    return CountMonsters(side) < 5;
}

void ReseedStep(SummonPass&) {
    game().rng.Randomize();
}

void OtherSideWindowStep(SummonPass& c) {
    CheckTrapResponse(OtherSide(c.side), kRespondToMonster, kNoSummon);
    // The windows of the pass wrote their own event over the one an arm reads (1077).
    Duel().ResponseEvent = c.responseEvent;
}

void NegatedStep(SummonPass& c) {
    const DuelState& d = Duel();
    if (d.EffectNegated == 0) return;
    if (d.DestroyNegatedCard == -1 && c.Holds()) DestroyMonster(c.side, c.slot);
    c.stop = true;
}

void OwnEffectStep(SummonPass& c) {
    const int code = Card(c.cardNo).EffectCode;
    if (auto arm = OnSummonTable().For(c.side, code)) {
        OnSummonCall call{.side = c.side,
                          .slot = c.slot,
                          .cardNo = c.cardNo,
                          .summonKind = c.summonKind,
                          .id = c.id};
        arm(call);
    }
}

void NormalSummonCountStep(SummonPass& c) {
    if (c.summonKind == kSummonNormal) CountNormalSummon(c.side, c.cardNo);
}

void ReverseSummonStep(SummonPass& c) {
    if (c.summonKind == kSummonReverse) ReverseSummonTriggers(c.side, c.cardNo);
}

bool Fits376(int handCard, const MagicTrapSlot& trap) {
    const CardRecord& r = Card(handCard);
    return handCard > 0 && r.Class == kClassMonster && r.MainType == trap.Param2 &&
           r.Level <= trap.Param1;
}

bool Field900Triggered(const SummonPass& c) {
    const FieldCardSlot& f = Duel().FieldCard;
    if (!c.KindIn({kSummonNormal, kSummonByEffect}) || f.CardNo <= 0 || f.EffectCode != 900_fx)
        return false;
    const int rules = Card(c.cardNo).RulesName;
    const auto names = [&](int value) {
        return value > 0 && (c.cardNo == value || rules == value);
    };
    if (!names(f.Param1) && !names(f.Param2)) return false;
    Announce(f.CardNo, "This card's effect is triggered!", "Triggered Effect");
    ShowCard(0);
    return true;
}

void Answer147Step(SummonPass& c) {
    if (c.summonKind != kSummonSet || !c.Holds() || c.Monster().FaceDown <= 0) return;
    // The new monster itself: the card's window may bring another into its zone.
    const SummonPass summoned = c;
    AnswerWithSetCards(OtherSide(summoned.side), {
                                                     .code = 147_fx,
                                                     .apply =
                                                         [summoned](int, const MagicTrapSlot&) {
                                                             if (summoned.Holds()) {
                                                                 MonsterSlot& m =
                                                                     summoned.Monster();
                                                                 m.Position = kAttackPosition;
                                                                 m.FaceDown = 0;
                                                                 RefreshBoard();
                                                             }
                                                             return false;
                                                         },
                                                     .announcement = kActivatesThis,
                                                 });
}

void Answer214Step(SummonPass& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    const int summoner = c.side;
    const int answering = OtherSide(summoner);
    AnswerWithSetCards(answering, {
                                      .code = 214_fx,
                                      .apply =
                                          [summoner, answering](int, const MagicTrapSlot&) {
                                              Duel().ActingSide = answering;
                                              int sides = 0;
                                              ResolveMassDestruction(sides, 0, answering);
                                              Duel().ActingSide = summoner;
                                              return false;
                                          },
                                  });
}

void AnswerWith259(const SummonPass& c, std::function<bool(int zone)> fits) {
    const int summoner = c.side;
    const int answering = OtherSide(summoner);
    const int slot = c.slot;
    // The card to copy is read before the cost, and handed to the placement only under the
    // answer's own code: a play waiting for its click keeps its picks.
    int copied = 0;
    AnswerWithSetCards(
        answering, {
                       .code = 259_fx,
                       .fits = std::move(fits),
                       .cost = [answering](int k) { return MagicTrapAt(answering, k).Param1; },
                       .before = [summoner, slot,
                                  &copied](int) { copied = MonsterAt(summoner, slot).CardNumber; },
                       .apply =
                           [answering, &copied](int k, const MagicTrapSlot& stood) {
                               // A trap gone from its zone in the window has nothing left to
                               // become.
                               if (k == 0) return true;
                               const int card = stood.CardNumber;
                               // The trap becomes the monster (or goes to the Cemetery when
                               // negated): out of its zone first, emptied, not destroyed.
                               ClearMagicTrapSlot(answering, k);
                               {
                                   // A placement the other side negated leaves the copy unarmed
                                   // all the same.
                                   const OwnCodeArmed armed(259_fx);
                                   game().effects.PickResult1 = copied;
                                   PlaceMonster(answering, card, {.usesNormalSummon = true});
                               }
                               RefreshBoard(Redraw::MagicTrapZones);
                               return true;
                           },
                   });
}

void AnswerWith366(const SummonPass& c) {
    const int summoner = c.side;
    const int answering = OtherSide(summoner);
    // The new monster itself: the answers to the card may take it away and bring another into
    // its zone, which was never summoned.
    const SummonPass summoned = c;
    AnswerWithSetCards(answering, {
                                      .code = 366_fx,
                                      .fits =
                                          [summoned, answering](int k) {
                                              return summoned.Holds() &&
                                                     summoned.Monster().CurrentAttack >=
                                                         MagicTrapAt(answering, k).Param1;
                                          },
                                      .apply =
                                          [summoned, answering](int, const MagicTrapSlot&) {
                                              if (!summoned.Holds()) return false;
                                              Duel().ActingSide = answering;
                                              DestroyMonster(summoned.side, summoned.slot);
                                              Duel().ActingSide = summoned.side;
                                              return false;
                                          },
                                  });
}

void AnswerWith549(const SummonPass& c) {
    const int answering = OtherSide(c.side);
    // The new monster itself: one its answers brought into its zone is not copied.
    const SummonPass summoned = c;
    AnswerWithSetCards(
        answering, {
                       .code = 549_fx,
                       .apply =
                           [answering, summoned](int, const MagicTrapSlot& stood) {
                               // The placement reads the code and the zone but
                               // leaves the code armed: a later one would copy a
                               // zone that has changed since. A play that waited
                               // for its click gets both back. A new monster gone
                               // leaves nothing to copy.
                               const OwnCodeArmed armed(549_fx);
                               game().effects.PickResult1 = summoned.Holds() ? summoned.slot : 0;
                               PlaceMonster(answering, stood.Param1, {.usesNormalSummon = true});
                               return false;
                           },
                       .announcement = kActivatesThis,
                   });
}

void AnswerWith662(const SummonPass& c, std::function<bool(int zone)> fits) {
    const int answering = OtherSide(c.side);
    AnswerWithSetCards(
        answering,
        {
            .code = 662_fx,
            .fits = std::move(fits),
            .apply =
                [answering](int, const MagicTrapSlot& stood) {
                    DrawCards(answering, stood.Param2);
                    return false;
                },
            .window =
                [answering](int k) { return Card(MagicTrapAt(answering, k).CardNumber).Class; },
            .question = "Would you like to activate this card's second effect?",
            .everyCard = true,
            .announcement = "Your opponent activates this card's second effect.",
            .title = "Card Activation",
        });
}

}  // namespace vantor::summoning
