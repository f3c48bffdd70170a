// What the computer's summon sets off: the player's answering cards, the computer's hand card
// 734 and the field card 900, the player's window on the monster's effect, the monster's own
// effect by its code, and the counters and damage that follow. Numbered steps in one list.
#include <iterator>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/on_summon_shapes.h"
#include "duel/summoning/summon_rule_arms.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {

using summoning::OnSummonCall;
using summoning::SetCardAnswer;

namespace {

// One pass over the computer's new monster.
struct OppSummonCall {
    int slot = 0;
    int cardNo = 0;
    int summonKind = 0;
    int responseEvent = 0;  // the event whose window led to the summon
    bool stop = false;      // the pass skips to its last step
    MonsterSlot& Monster() const { return MonsterAt(kOpponent, slot); }
    bool Holds() const { return slot >= 1 && slot <= 5 && Occupied(Monster()); }
    bool KindIn(std::initializer_list<int> kinds) const {
        for (int k : kinds)
            if (summonKind == k) return true;
        return false;
    }
};

// A trap that places a monster on the player's side needs a free zone; five counted zones
// (blocked ones included) leave none.
bool PlayerHasRoom() {
    return CountMonsters(kPlayer) < 5;
}

void Step1Reseed(OppSummonCall&) {
    game().rng.Randomize();
}

void Answer254(OppSummonCall& c) {
    if (c.summonKind <= 0 || !c.Holds() || CountMonsters(kOpponent) <= CountMonsters(kPlayer))
        return;
    summoning::AnswerWithSetCards(
        kPlayer, {
                     .code = 254_fx,
                     .cost = [](int k) { return Card(MagicTrapAt(kPlayer, k).CardNumber).Param1; },
                     .apply =
                         [](int) {
                             const int n = CountMonsters(kOpponent) - CountMonsters(kPlayer);
                             for (int i = 0; i < n && !DuelIsOver(); ++i) {
                                 const int zone = summoning::WeakestByAtkDef(kOpponent);
                                 if (zone == 0) break;
                                 DestroyMonster(kOpponent, zone, 0);
                             }
                             return false;
                         },
                 });
}

void Answer259(OppSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonSacrifice}) || !c.Holds() || !PlayerHasRoom()) return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(
        kPlayer,
        {
            .code = 259_fx,
            .cost = [](int k) { return MagicTrapAt(kPlayer, k).Param1; },
            .before =
                [slot](int) { game().effects.PickResult1 = MonsterAt(kOpponent, slot).CardNumber; },
            .apply =
                [](int k) {
                    const int card = MagicTrapAt(kPlayer, k).CardNumber;
                    Duel().PendingEffect.ArmedCode = 259_fx;
                    PlaceMonster(kPlayer, card, {.usesNormalSummon = true});
                    // A placement the computer negated leaves the copy unarmed all the same.
                    if (Duel().PendingEffect.ArmedCode == 259_fx)
                        Duel().PendingEffect.ArmedCode = 0;
                    // The trap became the monster (or went to the Cemetery when negated): its zone
                    // is emptied, not destroyed. A duel decided before the placement keeps it.
                    if (!DuelIsOver() || IsMonsterOnField(kPlayer, card, 1)) {
                        ClearMagicTrapSlot(kPlayer, k);
                        RefreshBoard(0, 1);
                        return true;
                    }
                    return false;
                },
        });
}

void Answer549(OppSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse}) || !c.Holds() || !PlayerHasRoom()) return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(kPlayer, {
                                               .code = 549_fx,
                                               .apply =
                                                   [slot](int k) {
                                                       Duel().PendingEffect.ArmedCode = 549_fx;
                                                       game().effects.PickResult1 = slot;
                                                       PlaceMonster(kPlayer,
                                                                    MagicTrapAt(kPlayer, k).Param1,
                                                                    {.usesNormalSummon = true});
                                                       // The placement reads the code but leaves it
                                                       // armed: a later one would copy a zone that
                                                       // has changed since.
                                                       Duel().PendingEffect.ArmedCode = 0;
                                                       return false;
                                                   },
                                           });
}

void Answer147(OppSummonCall& c) {
    if (c.summonKind != kSummonSet || !c.Holds() || c.Monster().FaceDown <= 0) return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(kPlayer, {
                                               .code = 147_fx,
                                               .apply =
                                                   [slot](int) {
                                                       MonsterSlot& m = MonsterAt(kOpponent, slot);
                                                       if (Occupied(m)) {
                                                           m.Position = kAttackPosition;
                                                           m.FaceDown = 0;
                                                           RefreshBoard(1, 0);
                                                       }
                                                       return false;
                                                   },
                                           });
}

void Answer366(OppSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse, kSummonSacrifice}) || !FaceUp(c.Monster()))
        return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(kPlayer,
                                  {
                                      .code = 366_fx,
                                      .fits =
                                          [slot](int k) {
                                              return MonsterAt(kOpponent, slot).CurrentAttack >=
                                                     MagicTrapAt(kPlayer, k).Param1;
                                          },
                                      .apply =
                                          [slot](int) {
                                              if (!Occupied(MonsterAt(kOpponent, slot)))
                                                  return false;
                                              Duel().ActingSide = kPlayer;
                                              DestroyMonster(kOpponent, slot, 0);
                                              Duel().ActingSide = kOpponent;
                                              return false;
                                          },
                                  });
}

void Answer214(OppSummonCall& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    summoning::AnswerWithSetCards(kPlayer, {
                                               .code = 214_fx,
                                               .apply =
                                                   [](int) {
                                                       Duel().ActingSide = kPlayer;
                                                       int sides = 0;
                                                       ResolveMassDestruction(sides, 0, kPlayer);
                                                       Duel().ActingSide = kOpponent;
                                                       return false;
                                                   },
                                           });
}

void Answer109(OppSummonCall& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(
        kPlayer, {
                     .code = 109_fx,
                     .fits =
                         [slot](int k) {
                             return MonsterAt(kOpponent, slot).CurrentAttack <=
                                    MagicTrapAt(kPlayer, k).Param1;
                         },
                     .apply =
                         [slot](int) {
                             summoning::RemoveCopies(
                                 kOpponent, MonsterAt(kOpponent, slot).CardNumber,
                                 "A copy of the card is removed from your opponent's hand!",
                                 "A copy of the card is removed from your opponent's deck!");
                             return false;
                         },
                 });
}

bool Fits376(int handCard, const MagicTrapSlot& trap) {
    const CardRecord& r = Card(handCard);
    return handCard > 0 && r.Class == kClassMonster && r.MainType == trap.Param2 &&
           r.Level <= trap.Param1;
}

void Answer376(OppSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse})) return;
    summoning::AnswerWithSetCards(
        kPlayer,
        {
            .code = 376_fx,
            .fits =
                [](int k) {
                    if (!PlayerHasRoom()) return false;
                    const PileRef hand = HandPile(kPlayer);
                    for (int i = 1; i <= hand.Count(); ++i)
                        if (Fits376(hand[i], MagicTrapAt(kPlayer, k))) return true;
                    return false;
                },
            .apply =
                [](int k) {
                    const MagicTrapSlot trap = MagicTrapAt(kPlayer, k);
                    // The offers go round until one is taken, or end once no card fits any more.
                    const int chosen = OfferUntilAccepted({
                        .count = HandCount(kPlayer),
                        .candidate = [&](int i) { return Fits376(Duel().PlayerHand[i], trap); },
                        .shown = [](int i) { return Duel().PlayerHand[i]; },
                        .question = [](int) { return std::string("Choose this card?"); },
                    });
                    const int card = chosen > 0 ? Duel().PlayerHand[chosen] : 0;
                    DestroyMagicTrap(kPlayer, k);
                    if (card > 0 && PlayerHasRoom() && !DuelIsOver()) {
                        const int position = ChooseDefenseMode(kPlayer, 0);
                        PlaceOutOf(kPlayer, card, {.position = position},
                                   [card] { summoning::TakeOutOfHand(card); });
                    }
                    return true;
                },
            .everyCard = true,
        });
}

void Answer662(OppSummonCall& c) {
    if (c.summonKind <= 0 || !c.Holds() || !IsNoSpecialSummonCard(c.Monster().CardNumber)) return;
    summoning::AnswerWithSetCards(
        kPlayer, {
                     .code = 662_fx,
                     .apply =
                         [](int k) {
                             DrawCards(kPlayer, MagicTrapAt(kPlayer, k).Param2);
                             return false;
                         },
                     .window = [](int k) { return Card(MagicTrapAt(kPlayer, k).CardNumber).Class; },
                     .question = "Would you like to activate this card's second effect?",
                     .everyCard = true,
                 });
}

void Answer60(OppSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse}) || !FaceUp(c.Monster())) return;
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z) {
        const MonsterSlot& own = MonsterAt(kPlayer, z);
        if (!FaceUpMonster(kPlayer, z, 60_fx) || !c.Holds() ||
            c.Monster().CurrentDefense > own.Param1)
            continue;
        Announce(own.CardNumber, "Your Monster's effect is triggered!", "Triggered Effect");
        ShowCard(0);
        Duel().ActingSide = kOpponent;
        DestroyMonster(kOpponent, c.slot, 0);
        Duel().ActingSide = Duel().TurnSide;
    }
}

void Answer1220(OppSummonCall& c) {
    if (c.summonKind != kSummonNormal) return;
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z) {
        if (!FaceUp(c.Monster()) || !FaceUpMonster(kPlayer, z, 1220_fx) || !PlayerHasRoom())
            continue;
        const int token = MonsterAt(kPlayer, z).Param3;
        Announce(MonsterAt(kPlayer, z).CardNumber, "Your Monster's effect is triggered!",
                 "Triggered Effect");
        ShowCard(0);
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        if (Duel().EffectNegated != 0 || DuelIsOver()) continue;
        const int position = ChooseDefenseMode(kPlayer, 0);
        PlaceMonster(kPlayer, token, {.position = position});
    }
}

void Answer734(OppSummonCall& c) {
    if (!c.Holds() || c.summonKind != kSummonByEffect || Duel().TurnSide != kOpponent) return;
    const PileRef hand = HandPile(kOpponent);
    for (int h = 1; h <= hand.Count(); ++h) {
        if (IsEffectOnField(kPlayer, 769_fx, kZoneMonsters)) return;
        const CardRecord& r = Card(hand[h]);
        if (r.EffectCode != 734_fx || c.Monster().SubType != r.Param1) continue;
        Announce(hand[h], "Your opponent activates this card!", "Card Activation");
        ShowCard(0);
        const int target = r.Param2;
        SendHandCardToCemetery(kOpponent, h);
        Duel().Summoning.SacrificeAtkSum = c.Monster().CurrentAttack;
        DestroyMonsterByEffect(kOpponent, c.slot, 1);
        // Every copy on the field or out of the game: nothing is summoned.
        const summoning::Found found = summoning::FindInHandDeckCemetery(kOpponent, target);
        if (found.pile == summoning::Pile::None || DuelIsOver() || CountMonsters(kOpponent) >= 5)
            return;
        const char* where = found.pile == summoning::Pile::Hand   ? "hand"
                            : found.pile == summoning::Pile::Deck ? "deck"
                                                                  : "Cemetery";
        Announce(
            target,
            std::string("Your opponent Special Summons this card from his or her ") + where + "!",
            "Special Summon");
        ShowCard(0);
        summoning::TakeOut(kOpponent, found);
        PlaceMonster(kOpponent, target, {.summonKind = kSummonOther});
        return;
    }
}

void Answer900(OppSummonCall& c) {
    const FieldCardSlot& f = Duel().FieldCard;
    if (!c.KindIn({kSummonNormal, kSummonByEffect}) || f.CardNo <= 0 || f.EffectCode != 900_fx)
        return;
    const int rules = Card(c.cardNo).RulesName;
    const auto names = [&](int value) {
        return value > 0 && (c.cardNo == value || rules == value);
    };
    if (!names(f.Param1) && !names(f.Param2)) return;
    Announce(f.CardNo, "This card's effect is triggered!", "Triggered Effect");
    ShowCard(0);
    int side = kOpponent;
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

void Step4Window(OppSummonCall& c) {
    CheckTrapResponse(kPlayer, kRespondToMonster, kNoSummon);
    // The windows of the pass wrote their own event over the one an arm reads (1077).
    Duel().ResponseEvent = c.responseEvent;
}

void Step5Negated(OppSummonCall& c) {
    const DuelState& d = Duel();
    if (d.EffectNegated == 0) return;
    if (d.DestroyNegatedCard == -1 && c.Holds()) DestroyMonster(kOpponent, c.slot, 0);
    c.stop = true;
}

void Step6Dispatch(OppSummonCall& c) {
    const int code = Card(c.cardNo).EffectCode;
    if (auto arm = summoning::OnSummonTable().For(kOpponent, code)) {
        OnSummonCall call{
            .side = kOpponent, .slot = c.slot, .cardNo = c.cardNo, .summonKind = c.summonKind};
        arm(call);
    }
}

void Step71Counters(OppSummonCall& c) {
    if (c.summonKind == kSummonNormal) summoning::CountNormalSummon(kOpponent);
}

void Step72Reverse(OppSummonCall& c) {
    if (c.summonKind == kSummonReverse)
        summoning::ReverseSummonTriggers(kOpponent, Card(c.cardNo).MainType);
}

using OppSummonStep = void (*)(OppSummonCall&);

// Steps 1 to 7 in order; the answers of step 3 in the order of their rows.
constexpr OppSummonStep kSteps[] = {
    Step1Reseed, Answer254,    Answer259,     Answer549,      Answer147,    Answer366, Answer214,
    Answer109,   Answer376,    Answer662,     Answer60,       Answer1220,   Answer734, Answer900,
    Step4Window, Step5Negated, Step6Dispatch, Step71Counters, Step72Reverse};
static_assert(std::size(kSteps) == 19);

}  // namespace

void OnSummonEffectsOpp(int slot, int card, int summonKind) {
    OppSummonCall call{.slot = slot,
                       .cardNo = card,
                       .summonKind = summonKind,
                       .responseEvent = Duel().ResponseEvent};
    for (OppSummonStep step : kSteps) {
        // A decided duel ends the pass: no further answer, window or effect.
        if (call.stop || DuelIsOver()) break;
        step(call);
    }
    summoning::UseUpSummonMarkers(call.cardNo);
}

}  // namespace vantor
