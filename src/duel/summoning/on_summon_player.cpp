// What the player's summon sets off: an unlock of the campaign, the computer's answering cards
// and monsters, the player's own answers 214, 734 and 900, the computer's window on the
// monster's effect, the monster's own effect by its code, and the counters and damage that
// follow. Numbered steps in one list.
#include <iterator>
#include <string>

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
#include "platform/ui.h"
#include "state/game.h"
#include "state/save_format.h"

namespace vantor {

namespace {

// One pass over the player's new monster.
struct PlayerSummonCall {
    int slot = 0;
    int cardNo = 0;
    int summonKind = 0;
    int responseEvent = 0;  // the event whose window led to the summon
    bool stop = false;      // the pass skips to its exit
    MonsterSlot& Monster() const { return MonsterAt(kPlayer, slot >= 1 && slot <= 5 ? slot : 1); }
    bool Holds() const { return slot >= 1 && slot <= 5 && Occupied(Monster()); }
    bool FaceUpHeld() const { return Holds() && FaceUp(Monster()); }
    bool KindIn(std::initializer_list<int> kinds) const {
        for (int k : kinds)
            if (summonKind == k) return true;
        return false;
    }
};

// An answer that places a monster on the computer's side needs a free zone there; five counted
// zones (blocked ones included) leave none, and the card or Token would be lost.
bool OpponentHasRoom() {
    return CountMonsters(kOpponent) < 5;
}

const char* const kActivatesThis = "Your opponent activates this card!";
const char* const kOppMonsterTriggered = "Your opponent's Monster's effect is triggered!";

void Step2Reseed(PlayerSummonCall&) {
    game().rng.Randomize();
}

// A campaign unlock: the 38th opponent met by card 470 in attack position within the first
// three turns, while the save holds the word of the earlier unlock.
void Step4Unlock(PlayerSummonCall& c) {
    const DuelState& d = Duel();
    PlayerProfile& p = game().profile;
    if (game().world.CurrentOpponent != 38 || d.PlayerTurnCount + d.OppTurnCount > 3 ||
        c.cardNo != 470 || !c.Holds() || c.Monster().Position != kAttackPosition ||
        p.UnlockMarkers[5] != kMarkerWord14)
        return;
    p.ProgressFlags[15] = 1;
    p.UnlockMarkers[5] = kMarkerWord15;
}

void Answer254(PlayerSummonCall& c) {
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
                [](int) {
                    const int n = CountMonsters(kPlayer) - CountMonsters(kOpponent);
                    for (int i = 0; i < n && !DuelIsOver(); ++i) {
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
                        DestroyMonster(kPlayer, zone, 0);
                    }
                    return false;
                },
            .announcement = kActivatesThis,
        });
}

void Answer259(PlayerSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonSacrifice}) || !c.Holds() ||
        c.Monster().CurrentAttack <= 1000 || !OpponentHasRoom())
        return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(
        kOpponent,
        {
            .code = 259_fx,
            .fits = [](int k) { return Duel().OppLP > MagicTrapAt(kOpponent, k).Param1; },
            .cost = [](int k) { return MagicTrapAt(kOpponent, k).Param1; },
            .before =
                [slot](int) { game().effects.PickResult1 = MonsterAt(kPlayer, slot).CardNumber; },
            .apply =
                [](int k) {
                    const int card = MagicTrapAt(kOpponent, k).CardNumber;
                    Duel().PendingEffect.ArmedCode = 259_fx;
                    PlaceMonster(kOpponent, card, {.usesNormalSummon = true});
                    if (Duel().PendingEffect.ArmedCode == 259_fx)
                        Duel().PendingEffect.ArmedCode = 0;
                    // The trap became the monster: its zone is emptied, not destroyed.
                    if (!DuelIsOver() || IsMonsterOnField(kOpponent, card, 1)) {
                        ClearMagicTrapSlot(kOpponent, k);
                        RefreshBoard(0, 1);
                        return true;
                    }
                    return false;
                },
        });
}

void Answer549(PlayerSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse, kSummonSacrifice}) || !c.Holds() ||
        !OpponentHasRoom())
        return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(
        kOpponent, {
                       .code = 549_fx,
                       .apply =
                           [slot](int k) {
                               Duel().PendingEffect.ArmedCode = 549_fx;
                               game().effects.PickResult1 = slot;
                               PlaceMonster(kOpponent, MagicTrapAt(kOpponent, k).Param1,
                                            {.usesNormalSummon = true});
                               // Left armed, a later placement would copy a
                               // zone that has changed since.
                               Duel().PendingEffect.ArmedCode = 0;
                               return false;
                           },
                       .announcement = kActivatesThis,
                   });
}

void Answer147(PlayerSummonCall& c) {
    if (c.summonKind != kSummonSet || !c.Holds() || c.Monster().FaceDown <= 0) return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(kOpponent, {
                                                 .code = 147_fx,
                                                 .apply =
                                                     [slot](int) {
                                                         MonsterSlot& m = MonsterAt(kPlayer, slot);
                                                         if (Occupied(m)) {
                                                             m.Position = kAttackPosition;
                                                             m.FaceDown = 0;
                                                             RefreshBoard(1, 0);
                                                         }
                                                         return false;
                                                     },
                                                 .announcement = kActivatesThis,
                                             });
}

void Answer366(PlayerSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse, kSummonSacrifice}) || !c.FaceUpHeld()) return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(kOpponent,
                                  {
                                      .code = 366_fx,
                                      .fits =
                                          [slot](int k) {
                                              return MonsterAt(kPlayer, slot).CurrentAttack >=
                                                     MagicTrapAt(kOpponent, k).Param1;
                                          },
                                      .apply =
                                          [slot](int) {
                                              if (!Occupied(MonsterAt(kPlayer, slot))) return false;
                                              Duel().ActingSide = kOpponent;
                                              DestroyMonster(kPlayer, slot, 0);
                                              Duel().ActingSide = kPlayer;
                                              return false;
                                          },
                                  });
}

void Answer214Opp(PlayerSummonCall& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    summoning::AnswerWithSetCards(kOpponent, {
                                                 .code = 214_fx,
                                                 .apply =
                                                     [](int) {
                                                         Duel().ActingSide = kOpponent;
                                                         int sides = 0;
                                                         ResolveMassDestruction(sides, 0,
                                                                                kOpponent);
                                                         Duel().ActingSide = kPlayer;
                                                         return false;
                                                     },
                                             });
}

void Answer214Own(PlayerSummonCall& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    summoning::AnswerWithSetCards(kPlayer, {
                                               .code = 214_fx,
                                               .apply =
                                                   [](int) {
                                                       int sides = 0;
                                                       ResolveMassDestruction(sides, 0, kPlayer);
                                                       return false;
                                                   },
                                               .defaultNo = true,
                                           });
}

void Answer109(PlayerSummonCall& c) {
    if (c.summonKind <= 0 || !c.Holds()) return;
    const int slot = c.slot;
    summoning::AnswerWithSetCards(kOpponent,
                                  {
                                      .code = 109_fx,
                                      .fits =
                                          [slot](int k) {
                                              return MonsterAt(kPlayer, slot).CurrentAttack <=
                                                     MagicTrapAt(kOpponent, k).Param1;
                                          },
                                      .apply =
                                          [slot](int) {
                                              // The computer's own window follows the player's.
                                              CheckTrapResponse(kOpponent, kRespondToTrap, 0);
                                              if (Duel().EffectNegated != 0 || DuelIsOver())
                                                  return false;
                                              summoning::RemoveCopies(
                                                  kPlayer, MonsterAt(kPlayer, slot).CardNumber,
                                                  "A copy of the card is removed from your hand!",
                                                  "A copy of the card is removed from your deck!");
                                              return false;
                                          },
                                  });
}

bool Fits376(int handCard, const MagicTrapSlot& trap) {
    const CardRecord& r = Card(handCard);
    return handCard > 0 && r.Class == kClassMonster && r.MainType == trap.Param2 &&
           r.Level <= trap.Param1;
}

int First376Card(const MagicTrapSlot& trap) {
    const PileRef hand = HandPile(kOpponent);
    for (int i = 1; i <= hand.Count(); ++i)
        if (Fits376(hand[i], trap)) return i;
    return 0;
}

void Answer376(PlayerSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse})) return;
    summoning::AnswerWithSetCards(
        kOpponent,
        {
            .code = 376_fx,
            .fits =
                [](int k) { return OpponentHasRoom() && First376Card(MagicTrapAt(kOpponent, k)); },
            .apply =
                [](int k) {
                    // The window may have emptied the hand of every fitting card: then the trap
                    // goes without a summon.
                    const int at = First376Card(MagicTrapAt(kOpponent, k));
                    DestroyMagicTrap(kOpponent, k);
                    if (at == 0 || !OpponentHasRoom() || DuelIsOver()) return true;
                    const int card = Duel().OppHand[at];
                    Announce(card, "Your opponent chooses this card!", "Selection");
                    RemoveFromHand(kOpponent, at, 0);
                    PlaceMonster(kOpponent, card, {});
                    return true;
                },
            .everyCard = true,
            .announcement = kActivatesThis,
            .title = "Card Actvation",
        });
}

void Answer662(PlayerSummonCall& c) {
    if (c.summonKind <= 0 || !c.Holds() || !IsNoSpecialSummonCard(c.Monster().CardNumber)) return;
    summoning::AnswerWithSetCards(
        kOpponent,
        {
            .code = 662_fx,
            .fits = [](int k) { return DeckCount(kOpponent) >= MagicTrapAt(kOpponent, k).Param2; },
            .apply =
                [](int k) {
                    DrawCards(kOpponent, MagicTrapAt(kOpponent, k).Param2);
                    return false;
                },
            .window = [](int k) { return Card(MagicTrapAt(kOpponent, k).CardNumber).Class; },
            .everyCard = true,
            .announcement = "Your opponent activates this card's second effect.",
            .title = "Card Activation",
        });
}

void Answer60(PlayerSummonCall& c) {
    if (!c.KindIn({kSummonNormal, kSummonReverse})) return;
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z) {
        const MonsterSlot& own = MonsterAt(kOpponent, z);
        if (!FaceUpMonster(kOpponent, z, 60_fx) || !c.FaceUpHeld() ||
            c.Monster().CurrentDefense > own.Param1)
            continue;
        Announce(own.CardNumber, kOppMonsterTriggered, "Triggered Effect");
        ShowCard(0);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        if (Duel().EffectNegated != 0 || DuelIsOver()) continue;
        Duel().ActingSide = kPlayer;
        DestroyMonster(kPlayer, c.slot, 0);
        Duel().ActingSide = Duel().TurnSide;
    }
}

void Answer1220(PlayerSummonCall& c) {
    if (c.summonKind != kSummonNormal) return;
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z) {
        if (!c.FaceUpHeld() || !FaceUpMonster(kOpponent, z, 1220_fx) || !OpponentHasRoom())
            continue;
        const int token = MonsterAt(kOpponent, z).Param3;
        Announce(MonsterAt(kOpponent, z).CardNumber, kOppMonsterTriggered, "Triggered Effect");
        ShowCard(0);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        if (Duel().EffectNegated != 0 || DuelIsOver() || !OpponentHasRoom()) continue;
        const int position = ChooseDefenseMode(kOpponent, token);
        PlaceMonster(kOpponent, token, {.position = position});
    }
}

// The new monster goes to the Cemetery and the card named by the answer takes its place from
// the hand, the deck or the Cemetery, as the player chooses.
void Replace734(PlayerSummonCall& c, int target) {
    Duel().Summoning.SacrificeAtkSum = c.Monster().CurrentAttack;
    DestroyMonsterByEffect(kPlayer, c.slot, 1);
    struct Source {
        PileRef pile;
        const char* question;
    };
    const Source sources[] = {
        {HandPile(kPlayer), "Special Summon this card from your hand?"},
        {DeckPile(kPlayer), "Special Summon this card from your deck?"},
        {CemeteryPile(kPlayer), "Special Summon this card from your Cemetery?"},
    };
    // The choice goes round until one copy is taken; with no copy in any pile it ends.
    for (;;) {
        if (DuelIsOver()) return;
        bool offered = false;
        for (int s = 0; s < 3; ++s) {
            const PileRef& pile = sources[s].pile;
            for (int i = 1; i <= pile.Count(); ++i) {
                if (pile[i] != target) continue;
                offered = true;
                if (!AskYesNo(target, sources[s].question)) continue;
                if (FindFreeMonsterSlot(kPlayer) == 0) return;
                summoning::TakeOut(kPlayer, {s == 0   ? summoning::Pile::Hand
                                             : s == 1 ? summoning::Pile::Deck
                                                      : summoning::Pile::Cemetery,
                                             i});
                PlaceMonster(kPlayer, target, {.summonKind = kSummonOther});
                return;
            }
        }
        if (!offered) return;
    }
}

bool Fits734(const PlayerSummonCall& c, int card) {
    const CardRecord& r = Card(card);
    return card > 0 && r.EffectCode == 734_fx && r.Param1 == c.Monster().SubType;
}

void Answer734(PlayerSummonCall& c) {
    if (c.summonKind != kSummonByEffect || !c.Holds() || Duel().TurnSide != kPlayer) return;
    const PileRef hand = HandPile(kPlayer);
    for (int h = 1; h <= hand.Count(); ++h) {
        if (IsEffectOnField(kOpponent, 769_fx, kZoneMonsters)) break;
        if (!Fits734(c, hand[h])) continue;
        const int card = hand[h];
        if (!AskYesNo(card, "Would you like to activate this card from your hand?")) break;
        SendHandCardToCemetery(kPlayer, h);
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

void Answer900(PlayerSummonCall& c) {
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

void Step7Window(PlayerSummonCall& c) {
    CheckTrapResponse(kOpponent, kRespondToMonster, kNoSummon);
    // The windows of the pass wrote their own event over the one an arm reads (1077).
    Duel().ResponseEvent = c.responseEvent;
}

void Step8Negated(PlayerSummonCall& c) {
    const DuelState& d = Duel();
    if (d.EffectNegated == 0) return;
    if (d.DestroyNegatedCard == -1 && c.Holds()) DestroyMonster(kPlayer, c.slot, 0);
    c.stop = true;
}

void Step9Dispatch(PlayerSummonCall& c) {
    const int code = Card(c.cardNo).EffectCode;
    if (auto arm = summoning::OnSummonTable().For(kPlayer, code)) {
        summoning::OnSummonCall call{
            .side = kPlayer, .slot = c.slot, .cardNo = c.cardNo, .summonKind = c.summonKind};
        arm(call);
    }
}

void Step9Counters(PlayerSummonCall& c) {
    if (c.summonKind == kSummonNormal) summoning::CountNormalSummon(kPlayer);
}

void Step9Reverse(PlayerSummonCall& c) {
    if (c.summonKind == kSummonReverse)
        summoning::ReverseSummonTriggers(kPlayer, Card(c.cardNo).MainType);
}

using PlayerSummonStep = void (*)(PlayerSummonCall&);

// Steps 2 to 9 in order; the answers of step 5 in the order of their rows, then the player's
// own of step 6.
constexpr PlayerSummonStep kSteps[] = {
    Step2Reseed,   Step4Unlock,   Answer254,    Answer259, Answer549,   Answer147,
    Answer366,     Answer214Opp,  Answer214Own, Answer109, Answer376,   Answer662,
    Answer60,      Answer1220,    Answer734,    Answer900, Step7Window, Step8Negated,
    Step9Dispatch, Step9Counters, Step9Reverse};
static_assert(std::size(kSteps) == 21);

}  // namespace

void OnSummonEffects(int side, int slot, int card, int summonKind) {
    if (side == kOpponent) {
        OnSummonEffectsOpp(slot, card, summonKind);
        return;
    }
    if (side != kPlayer) return;
    PlayerSummonCall call{.slot = slot,
                          .cardNo = card,
                          .summonKind = summonKind,
                          .responseEvent = Duel().ResponseEvent};
    for (PlayerSummonStep step : kSteps) {
        // A decided duel ends the pass: no further answer, window or effect.
        if (call.stop || DuelIsOver()) break;
        step(call);
    }
    summoning::UseUpSummonMarkers(call.cardNo);
}

}  // namespace vantor
