// The end of a turn: one-turn words, turn counters, the end-of-turn fates and effects of both
// sides, countdowns, returns, Cemetery summons, then the Set cards' turn and the countdown win.
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn_effects/common.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"

namespace vantor {

using namespace turn_effects;

namespace {

// Step 2.1: the per-turn words of slot e on both sides and the one-turn variables.
void ResetSlotWords(int e) {
    // Both sides are reset whichever side's turn ends. EndTurn calls this once per pass for zone e
    // alone, so zones of later passes keep their words while the blocks of earlier passes run.
    for (int side : {kPlayer, kOpponent}) {
        MonsterSlot& m = MonsterAt(side, e);
        m.PlacedNormally = 0;
        m.Piercing = 0;
        m.EffectArmed = 0;
        m.PositionChanged = 0;
        m.EffectFlag = 0;
        // A monster that leaves the game after attacking needs its mark until step 7.
        if (m.EffectCode != 496_fx) {
            // Code 496 keeps both the attack mark and the target list here; RemovalAndDownCounters
            // reads the mark after the five passes, and clearing it now would leave that monster
            // on the field.
            m.AttackedThisTurn = 0;
            for (int t = 1; t <= 5; ++t) m.AttackedTarget[t] = 0;
        }
        MagicTrapSlot& c = MagicTrapAt(side, e);
        c.UnionEquipped = 0;
        c.PlacedThisTurn = 0;
    }
    // These words belong to the duel and not to a zone, yet they are cleared again in each of the
    // five passes. A value set during the block of pass 1 is therefore gone when the block of pass
    // 2 starts.
    DuelState& d = Duel();
    d.PlayerSummonKeyword.clear();
    d.OppSummonKeyword.clear();
    d.NoBattleDamageA = d.NoBattleDamageB = 0;
    d.PlayerBattleDamageBlock = d.OppBattleDamageBlock = 0;
    d.PlayerDamageShield = d.OppDamageShield = 0;
    d.NoDamageFlag = 0;
    d.OppTrapLock = d.PlayerTrapLock = 0;
    d.PlayedCardValue = 0;
}

// Step 2.2 and 2.3: resets by effect code, then the end-of-turn effect of code 59.
void ResetByCode(int e) {
    // The effect code alone decides the reset; whether the card is face up is not asked, so a Set
    // card of these codes starts the next turn with its counter at 0 too.
    for (int side : {kPlayer, kOpponent}) {
        MagicTrapSlot& c = MagicTrapAt(side, e);
        if (c.EffectCode == 437_fx) c.Param1 = 0;
        if (c.EffectCode == 560_fx) c.Param2 = 0;
        if (c.EffectCode == 590_fx) c.Param2 = 0;
        MonsterSlot& m = MonsterAt(side, e);
        if (IsOneOf(m.EffectCode, {189_fx, 1161_fx, 1339_fx})) m.Param3 = 0;
        if (m.EffectCode == 706_fx) m.Param2 = 0;
    }
    // A second loop, so that the words of both sides in this zone are reset before an effect runs
    // that could read them. Code 59 acts only when its EffectUsed is exactly 1.
    for (int side : {kPlayer, kOpponent}) {
        MonsterSlot& m = MonsterAt(side, e);
        if (Occupied(m) && m.EffectCode == 59_fx && m.EffectUsed == 1)
            MonsterEffect(side, 59_fx, e, 0, m.CardNumber);
    }
}

// Rule G1: a God monster Special Summoned by an effect leaves at the end of every turn.
void GodMonstersLeave() {
    // All ten zones are scanned on every pass and not just zone e, so a monster that arrives
    // during the block of one pass is still caught at the start of the next.
    for (int side : {kPlayer, kOpponent}) {
        for (int s = 1; s <= 5; ++s) {
            MonsterSlot& m = MonsterAt(side, s);
            // Both tests must hold: a type 7 monster with another SummonKind stays on the field.
            if (!Occupied(m) || m.MainType != 7 || m.SummonKind != 3) continue;
            Announce(m.CardNumber, Whose(side) + "Monster is sent to the Cemetery!");
            SendMonsterToCemetery(side, s);
        }
    }
}

// Row C3: a monster taken over until the end of its holder's turn goes back to its owner.
void ReturnBorrowedMonsters(int own) {
    // Called by C3 in each pass, over all five zones of the side whose turn ends. A monster
    // already given back no longer stands there, so the later passes do not move it again.
    const int other = OtherSide(own);
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(own, s);
        // The mark is looked up by the monster's Id and not by its zone, so another monster
        // standing in the same zone is not sent across. ControlStays can still keep a marked
        // monster where it is.
        if (!Occupied(m) || !TakenUntilEndOfTurn(m.Id) || ControlStays(own, s, 0)) continue;
        const int card = m.CardNumber;
        Announce(0,
                 Whose(own) + CardName(card) +
                     SideText(own, " returns to your opponent!", " returns to your control!"),
                 "Effect");
        // The receiving side needs a free zone. With five monsters there already the move is
        // impossible, so the monster is destroyed on the holder's side.
        if (CountMonsters(other) == 5) {
            Announce(
                0,
                SideText(own, "But your opponent already has five monsters, so it is destroyed!",
                         "But you already have five monsters, so it is destroyed!"),
                "Effect");
            DestroyMonster(own, s);
        } else {
            // The armed code covers just the save and the move, and is set back to 0 right after
            // so that it does not colour later actions. The slot has to be saved before
            // PlaceAcross, which is told by bringsSavedRecord to bring that record along.
            Duel().PendingEffect.ArmedCode = 93_fx;
            SaveMonsterSlot(own, s);
            PlaceAcross(
                own, s,
                {.usesNormalSummon = true, .summonKind = kSummonSet, .bringsSavedRecord = true});
            Duel().PendingEffect.ArmedCode = 0;
        }
        RefreshBoard();
    }
}

// Table C: the own side's block of pass e, one numbered step each, run in order.
struct OwnPassCall {
    int own = kPlayer;      // the side whose turn ends
    int other = kOpponent;  // the other side
    int e = 1;              // the zone of this pass
    // Steps branch on this where the two sides decide differently: the player is asked, while the
    // opponent follows a fixed rule.
    bool player = true;     // the own side is the player
};

// Only the lock of the side whose turn ends is lifted; the other side's lock lasts until its own
// turn ends.
void C1(OwnPassCall& p) {
    OfSide(p.own, Duel().PlayerPlaceLock, Duel().OppPlaceLock) = 0;
}
// C2: the attack costs of these monsters fall due again.
void C2(OwnPassCall& p) {
    // Goes over all five zones in every pass, unlike the steps that look at zone p.e. Writing 0
    // again changes nothing, but a counter would run five times as fast here.
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(p.own, s);
        if (IsOneOf(m.EffectCode, {59_fx, 120_fx, 708_fx, 920_fx})) m.Param4 = 0;
        MagicTrapSlot& c = MagicTrapAt(p.own, s);
        if (c.EffectCode == 517_fx) c.Param2 = 0;
    }
}
void C3(OwnPassCall& p) {
    // The returns come first because they ask TakenUntilEndOfTurn about each monster; the marks
    // are ended after that.
    ReturnBorrowedMonsters(p.own);
    EndTakenMarks(p.own);
}
void C4(OwnPassCall& p) {
    // The fate counts down at the ends of its holder's turns. A fate of 3 becomes 2 and the
    // monster stays; at the next such end 2 becomes 1 and it is destroyed. A fate of 1 is not
    // lowered and destroys at once, so 1 and 2 both fall due at this end. Zone p.e comes up once
    // per turn, which keeps it to one step a turn.
    MonsterSlot& m = MonsterAt(p.own, p.e);
    if (Occupied(m) && m.EndTurnFate >= 1 && m.EndTurnFate <= 3) {
        if (m.EndTurnFate >= 2) --m.EndTurnFate;
        if (m.EndTurnFate == 1) {
            Announce(m.CardNumber,
                     p.player ? "Your Monster is destroyed!"
                              : "Your opponent's " + CardName(m.CardNumber) + " is destroyed!");
            // Must run before the destruction, while the slot still holds the effect code that is
            // passed on. C9 calls the same function later in the pass with Pairs::Offer.
            OfferSummonFromHandOrDeck(p.own, m.EffectCode, Pairs::Count);
            DestroyMonster(p.own, p.e);
        }
    }
}
void C5(OwnPassCall& p) {
    if (Occupied(MonsterAt(p.own, p.e)) && MonsterAt(p.own, p.e).SendAtEndTurn == 1) {
        Announce(MonsterAt(p.own, p.e).CardNumber,
                 SideText(p.own, "Your Monster is send to the Cemetery!",
                          "Your opponent's Monster is sent to the Cemetery!"));
        SendMonsterToCemetery(p.own, p.e);
    }
}
// C6: the lingering damage of card 1516.
void C6(OwnPassCall& p) {
    // The amount sits in element 1 of the side's pair and is not tied to a zone. It is set to 0
    // once inflicted, so pass 1 deals the damage and passes 2 to 5 find nothing; without that
    // reset it would be dealt five times.
    Pair& lingering = OfSide(p.own, Duel().PlayerAtkTotal, Duel().OppAtkTotal);
    if (lingering[1] > 0) {
        const int amount = lingering[1];
        Announce(1516, "This card's lingering effect is triggered!");
        InflictDamage(p.own, amount, {.source = p.own});
        lingering[1] = 0;
    }
}
void C7(OwnPassCall& p) {
    // Minus 1 is a fate of its own and not the end of the C4 countdown, which stops at 1. It
    // removes the monster from the game instead of destroying it.
    if (Occupied(MonsterAt(p.own, p.e)) && MonsterAt(p.own, p.e).EndTurnFate == -1) {
        Announce(MonsterAt(p.own, p.e).CardNumber,
                 Whose(p.own) + "Monster is removed from the game!");
        RemoveMonsterFromGame(p.own, p.e);
    }
}
void C8(OwnPassCall& p) {
    MonsterSlot& m = MonsterAt(p.own, p.e);
    // The hand counted is that of the monster's holder, and reaching the limit is enough: with
    // Param3 at 5, five cards in hand destroy it and four do not.
    if (FaceUp(m) && m.EffectCode == 1122_fx && HandCount(p.own) >= m.Param3) {
        Announce(m.CardNumber, Whose(p.own) + "Monster is destroyed!");
        DestroyMonster(p.own, p.e);
    }
}
void C9(OwnPassCall& p) {
    OfferSummonFromHandOrDeck(p.own, 0, Pairs::Offer);
}
// C10 (an emptied zone keeps nothing to destroy)
void C10(OwnPassCall& p) {
    if (Occupied(MonsterAt(p.own, p.e)) && MonsterAt(p.own, p.e).EffectCode == 895_fx) {
        const int card = MonsterAt(p.own, p.e).CardNumber;
        Announce(card, Whose(p.own) + CardName(card) + " is destroyed!");
        DestroyMonster(p.own, p.e);
    }
}
// C11: the other side's card counts its turns, then takes the monster it marks.
void C11(OwnPassCall& p) {
    // The card belongs to the side whose turn is not ending, so it counts the turns of its
    // opponent. With Param1 at 3 it acts at the third such end: it goes back to the hand and the
    // monster it marks is destroyed.
    MagicTrapSlot& c = MagicTrapAt(p.other, p.e);
    if (FaceUp(c) && c.EffectCode == 359_fx) {
        ++c.Param2;
        if (c.Param2 == c.Param1) {
            Announce(c.CardNumber, CardActivated(p.other));
            // Seen from the holder, zones across the field are numbered 7 to 11, so 9 minus 6
            // gives zone 3. A target on the holder's own side, or none, falls below 1 and is
            // ignored. The target is read before the return to the hand, which empties the slot it
            // comes from.
            const int t = HolderTarget(c, p.other) - 6;
            ReturnMagicTrapToHand(p.other, p.e);
            if (t >= 1 && t <= 5 && Occupied(MonsterAt(p.own, t))) DestroyMonster(p.own, t);
        }
    }
}
void C12(OwnPassCall& p) {
    MonsterSlot& m = MonsterAt(p.own, p.e);
    if (FaceUp(m) && m.EffectCode == 655_fx) {
        // The player may switch the monster either way. The opponent is not given a choice: its
        // monster goes from position 0 to defence, and this step does not turn it back.
        if (p.player) {
            if (AskYesNo(m.CardNumber, "Would like to activate this card's effect?")) {
                SetMonsterPosition(kPlayer, p.e,
                                   MonsterAt(kPlayer, p.e).Position == kAttackPosition
                                       ? kDefencePosition
                                       : kAttackPosition,
                                   Changed::Forced);
                RefreshBoard();
            }
        } else if (m.Position == 0) {
            Announce(m.CardNumber, "Your opponent activates this card's effect.");
            SetMonsterPosition(kOpponent, p.e, kDefencePosition, Changed::Forced);
            RefreshBoard();
        }
    }
}
void C13(OwnPassCall& p) {
    MonsterSlot& m = MonsterAt(p.own, p.e);
    if (Occupied(m) && m.EffectCode == 273_fx) {
        // Card and price are copied first because the slot is given up by the move at the end of
        // the step.
        const int card = m.CardNumber;
        const int price = m.Param2;
        if (p.player) {
            // The free zone across is checked before the question, so that no Life Points are paid
            // for a move that cannot happen.
            if (CountMonsters(kOpponent) < 5 &&
                AskYesNo(card, "Would you like to pay " + std::to_string(price) +
                                   " Life Points to give control of this monster to your "
                                   "opponent?")) {
                PayLifeCost(kPlayer, price);
                PlaceAcross(kPlayer, p.e, {.usesNormalSummon = true, .summonKind = kSummonSet});
            }
        } else {
            // The opponent gives the monster away only from a clear lead. With two monsters on
            // your side it needs at least four, which leaves three each; with a price of 1000 it
            // needs more than 2000 Life Points, so more than the price remains. The upper limit of
            // 4 keeps a zone free for the arrival.
            const int mine = CountMonsters(kPlayer);
            if (mine >= 1 && mine <= 4 && CountMonsters(kOpponent) > mine + 1 &&
                Duel().OppLP > 2 * price) {
                ShowCard(card);
                PayLifeCost(kOpponent, price);
                Announce(0, "Your opponent gives control of the monster to you!", "Effect");
                ShowCard(0);
                PlaceAcross(kOpponent, p.e, {.usesNormalSummon = true, .summonKind = kSummonSet});
            }
        }
    }
}
// C14: the player's monster that acts at the end of the opponent's turn.
void C14(OwnPassCall& p) {
    if (!p.player) {
        MonsterSlot& m = MonsterAt(kPlayer, p.e);
        // The effect needs something to act on, so the player is asked only when the opponent has
        // a face-up monster. The question stands last in the condition below and appears only once
        // all other tests have passed.
        bool oppHasFaceUp = false;
        for (int s = 1; s <= 5; ++s) oppHasFaceUp = oppHasFaceUp || FaceUp(MonsterAt(kOpponent, s));
        if (FaceUp(m) && m.EffectCode == 340_fx && m.EffectUsed == 0 && oppHasFaceUp &&
            AskYesNo(m.CardNumber, "Would you like to activate this Monster's effect?"))
            MonsterEffect(kPlayer, 340_fx, p.e, 0, MonsterAt(kPlayer, p.e).CardNumber);
    }
}
void C15(OwnPassCall& p) {
    // Just the side whose turn ends ages its monsters, one zone per pass. Face-down turns count
    // too. MonsterCountdownWin reads this number later in the same end of turn, with the turn now
    // ending included.
    if (Occupied(MonsterAt(p.own, p.e))) ++MonsterAt(p.own, p.e).TurnsInPlay;
}
// C16: a Set Magic card does not age; a Set Trap card does.
void C16(OwnPassCall& p) {
    MagicTrapSlot& c = MagicTrapAt(p.own, p.e);
    if (Occupied(c)) {
        // Magic cards of codes 258 and 306 do not age even when face up. The class comes from the
        // card data, the effect code from the slot.
        const bool magic = Card(c.CardNumber).Class == kClassMagic;
        const bool frozen =
            magic && (c.FaceDown == 1 || c.EffectCode == 258_fx || c.EffectCode == 306_fx);
        if (!frozen) ++c.TurnsInPlay;
    }
}
void C17(OwnPassCall& p) {
    MonsterSlot& m = MonsterAt(p.own, p.e);
    // The limit is tested before the gain and does not cap the result: at 9800 with a gain of 500
    // the monster reaches 10300, and from then on it stops growing.
    if (FaceUp(m) && m.EffectCode == 477_fx && m.BaseAttack < 10000) {
        Announce(m.CardNumber, MonsterActivated(p.own));
        m.BaseAttack += m.Param2;
    }
}
// C18: both sides' 1390 monsters, the own side's first.
void C18(OwnPassCall& p) {
    // The other side's monster acts here as well, so a 1390 monster triggers at the end of both
    // sides' turns and not just its holder's.
    for (int side : {p.own, p.other}) {
        MonsterSlot& m = MonsterAt(side, p.e);
        if (FaceUp(m) && m.EffectCode == 1390_fx) {
            Announce(m.CardNumber, CardTriggered(side));
            ResolveMonsterEffect(side, MonsterAt(side, p.e).CardNumber, {.sourceSlot = p.e});
        }
    }
}
void C19(OwnPassCall& p) {
    MonsterSlot& m = MonsterAt(p.own, p.e);
    if (FaceUp(m) && m.EffectCode == 1555_fx) {
        bool named = false;
        // The search covers every zone of the side, this monster's own included, so its own name
        // can satisfy the test. Several matches still trigger the effect once.
        for (int s = 1; s <= 5; ++s)
            if (FaceUp(MonsterAt(p.own, s)) &&
                NameHas(MonsterAt(p.own, s).CardNumber, m.TextParam1))
                named = true;
        if (named) {
            Announce(m.CardNumber, CardTriggered(p.own), "Triggered Effect");
            ResolveMonsterEffect(p.own, MonsterAt(p.own, p.e).CardNumber,
                                 {.targetSide = p.other, .sourceSlot = p.e});
        }
    }
}

using OwnPassStep = void (*)(OwnPassCall&);
// The array order is the order of play. Fates and removals (C4 to C11) come before ageing (C15,
// C16), so a card that leaves in its own zone's pass is not aged afterwards. A new step has to be
// placed with that in mind.
constexpr OwnPassStep kOwnPassSteps[] = {C1,  C2,  C3,  C4,  C5,  C6,  C7,  C8,  C9, C10,
                                         C11, C12, C13, C14, C15, C16, C17, C18, C19};

void OwnPassBlock(int own, int e) {
    // One record serves all the steps of the pass; they receive it by reference but none of them
    // changes it. All steps finish for zone e before zone e + 1 begins.
    OwnPassCall p{own, OtherSide(own), e, own == kPlayer};
    for (OwnPassStep step : kOwnPassSteps) {
        step(p);
    }
}

// Table D: the own side's closing block.
void OwnClosingBlock(int own) {
    // Runs once, after the five passes, so the effects below meet the board as the passes left it.
    DuelState& d = Duel();
    const int other = OtherSide(own);
    const bool player = own == kPlayer;
    // D1, D2: the other side's cards that last a number of turns.
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& c = MagicTrapAt(other, s);
        // C16 raises TurnsInPlay at the ends of the holder's own turns, while this test is made at
        // the ends of the opposing turns. Code 28 expires even when face down; code 260 in the
        // next loop must be face up.
        if (Occupied(c) && c.EffectCode == 28_fx && c.TurnsInPlay >= c.Param1)
            DestroyMagicTrap(other, s);
    }
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& c = MagicTrapAt(other, s);
        if (FaceUp(c) && c.EffectCode == 260_fx && c.TurnsInPlay >= c.Param1)
            DestroyMagicTrap(other, s);
    }
    // D3: keeping a code-492 card costs a discard.
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& c = MagicTrapAt(own, s);
        if (!FaceUp(c) || c.EffectCode != 492_fx) continue;
        if (player) {
            if (AskYesNo(c.CardNumber, "You would like to keep this card on the Field?")) {
                // The number of discards is set before the form opens, since the form is given no
                // argument of its own.
                d.DiscardsLeft = 1;
                FormOf<DiscardForm>().ShowModal();
            } else {
                DestroyMagicTrap(kPlayer, s);
            }
        } else if (HandCount(kOpponent) < 3) {
            // The opponent pays only from a hand of three or more; with two cards or fewer it lets
            // the card go.
            DestroyMagicTrap(kOpponent, s);
        } else {
            Announce(c.CardNumber, "Your opponent keeps this card on the Field!");
            int n = 1;
            OppDiscardCards(n);
        }
    }
    // D4: the draw effects running against the own side.
    struct Virus {
        Pair* record;
        int card;
    };
    // Records A and C run against the player, B and D against the opponent. Only the pair of the
    // side whose turn ends is picked, so the duration is counted in turns of the affected side.
    const Virus viruses[2] = {
        player ? Virus{&d.DrawVirusA, 552} : Virus{&d.DrawVirusB, 552},
        player ? Virus{&d.DrawVirusC, 1481} : Virus{&d.DrawVirusD, 1481},
    };
    for (const Virus& v : viruses) {
        Pair& r = *v.record;
        if (r[2] <= 0) continue;
        // Element 2 holds the turns left and element 1 is cleared together with the last of them.
        // A record at 3 ends at the third turn end of that side; one at 0 was skipped above and
        // does not go negative.
        if (--r[2] == 0) {
            r[1] = 0;
            Announce(v.card,
                     player
                         ? "The [" + CardName(v.card) + "] effect against you has ended."
                         : "The [" + CardName(v.card) + "] effect against your opponent has ended.",
                     "End of Effect");
        }
    }
    // D5, D6: both countdowns run down at the end of every turn; the own side's first.
    Pair* countdowns[2] = {&OfSide(own, d.PlayerDelayedEffect, d.OppDelayedEffect),
                           &OfSide(other, d.PlayerDelayedEffect, d.OppDelayedEffect)};
    // Element 1 must hold code 609 for the pair to be a countdown. Both pairs are lowered at the
    // ends of both sides' turns, so a countdown of 4 lasts two turns of each side.
    for (Pair* r : countdowns) {
        if ((*r)[1] != 609_fx || (*r)[2] <= 0) continue;
        const int n = --(*r)[2];
        // Comparing the address with the player's pair tells whose countdown it is, because the
        // order in the array changes with the side whose turn ends.
        const std::string whose =
            r == &d.PlayerDelayedEffect ? "your countdown." : "your opponent's countdown.";
        Announce(0,
                 n == 1 ? "There is 1 turn left in " + whose
                        : "There are " + std::to_string(n) + " turns left in " + whose,
                 "Effect");
    }
    // Wins are looked for only after both countdowns have been lowered. If both reach 0 together,
    // the side whose turn ends comes first and wins; the return then skips the other countdown and
    // D7.
    for (Pair* r : countdowns) {
        if ((*r)[1] != 609_fx || (*r)[2] != 0) continue;
        const bool mine = r == &d.PlayerDelayedEffect;
        Announce(0, mine ? "You win!" : "Your opponent wins!", "Effect");
        EndDuelByEffect(mine ? kDuelWon : kDuelLost);
        return;
    }
    // D7
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(other, s);
        // The hand must match Param1 exactly; a larger hand does not set the mark. It is the side
        // whose turn is not ending that is tested.
        if (FaceUp(m) && m.EffectCode == 774_fx && HandCount(other) == m.Param1) {
            Announce(m.CardNumber, MonsterTriggered(other));
            m.Param3 = 1;
        }
    }
}

// Rule G2: monsters that wait in the side's Cemetery come back at the end of the turn.
void CemeterySummons(int side) {
    // Each row holds a card number in column 1 and the copies still to come in column 2. A row
    // with 2 copies summons twice in this one call and is then cleared to 0 in both columns.
    SlotTable& rec = OfSide(side, Duel().PlayerSlotCards, Duel().OppSlotCards);
    for (int s = 1; s <= 5; ++s) {
        while (rec(s, 1) > 0 && rec(s, 2) > 0) {
            const int card = rec(s, 1);
            const int position = FindInCemetery(side, card);
            // A card that has left the Cemetery, or no free zone, ends the record: it must
            // neither loop nor come back from nowhere.
            if (position == 0 || CountMonsters(side) >= 5) {
                // Clearing the whole row also gives up the copies not yet summoned; they are not
                // tried again at a later end of turn.
                rec(s, 1) = rec(s, 2) = 0;
                break;
            }
            // The copy found is the one summoned, held across its boxes.
            const HeldCard held = HoldCard({side, PileKind::Cemetery, position});
            Announce(card,
                     SideText(side, "This Monster is Special Summoned to your Field.",
                              "This Monster is Special Summoned to your opponent's Field."),
                     "Special Summon");
            const int pos = ChooseDefenseMode(side, PlayersHalf(side) ? 0 : card);
            PlaceFrom(side, held, {.position = pos});
            // The number of copies falls only after the placement, and the card number goes with
            // the last copy so that the row is free again.
            if (--rec(s, 2) == 0) rec(s, 1) = 0;
        }
    }
}

// Table E: the own side's returns.
void OwnReturns(int own, bool spiritHold, bool fusionHold) {
    const int other = OtherSide(own);
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(own, s);
        // The loss of attack touches only the side whose turn ends, while the two kinds of return
        // below go over both sides, the ending side first.
        if (FaceUp(m) && m.EffectCode == 499_fx) {
            Announce(m.CardNumber, MonsterActivated(own));
            m.BaseAttack -= m.Param2;
        }
    }
    // The hold stops these returns on both sides. Without it a face-up monster goes back to the
    // hand, and a Set one stays.
    if (!spiritHold) {
        for (int side : {own, other})
            for (int s = 1; s <= 5; ++s) {
                MonsterSlot& m = MonsterAt(side, s);
                if (!FaceUp(m) || !IsNoSpecialSummonCard(m.CardNumber)) continue;
                Announce(m.CardNumber,
                         SideText(side, "Your Monster returns to your hand!",
                                  "Your opponent's Monster returns to his or her hand!"));
                ReturnMonsterToHand(side, s);
            }
    }
    if (!fusionHold) {
        for (int side : {own, other})
            for (int s = 1; s <= 5; ++s) {
                MonsterSlot& m = MonsterAt(side, s);
                if (!FaceUp(m) || !IsEndPhaseFusionReturnCard(m.CardNumber)) continue;
                Announce(m.CardNumber,
                         SideText(side, "Your Monster returns to your Fusion Deck!",
                                  "Your opponent's Monster returns to his or her FusionDeck!"));
                // The monster goes to the Fusion Deck of its owner, which need not be the side
                // that holds it now.
                ReturnMonsterToFusionDeck(side, s, OwnerOf(side, m));
            }
    }
}

// Rule G3, pass g: removal after battle (code 496) and the down-counters of 181 and 420.
void RemovalAndDownCounters(int own, int g) {
    // Relies on ResetSlotWords having spared the attack mark of code 496. The monster must be face
    // up, whichever side's turn ends.
    auto removeIfAttacked = [g](int side) {
        MonsterSlot& m = MonsterAt(side, g);
        if (FaceUp(m) && m.EffectCode == 496_fx && m.AttackedThisTurn == 1) {
            Announce(m.CardNumber, Whose(side) + "Monster is removed from the game!");
            RemoveMonsterFromGame(side, g);
        }
    };
    auto countDown = [g](int side, bool needFaceUp) {
        MonsterSlot& m = MonsterAt(side, g);
        if (!Occupied(m) || (needFaceUp && m.FaceDown != 0)) return;
        // The counter stops at 0 and does not go below it.
        if ((m.EffectCode == 181_fx || m.EffectCode == 420_fx) && m.Param1 > 0) --m.Param1;
    };
    // The side whose turn ends goes first, and only its counter runs. The player's monster must be
    // face up for that; the opponent's counts down face down as well.
    if (own == kPlayer) {
        removeIfAttacked(kPlayer);
        countDown(kPlayer, true);
        removeIfAttacked(kOpponent);
    } else {
        removeIfAttacked(kOpponent);
        countDown(kOpponent, false);
        removeIfAttacked(kPlayer);
    }
}

// Both halves of rule G4 read this list, so a code added here takes effect for the player and the
// opponent alike.
constexpr std::initializer_list<int> kSummonFamily = {835_fx, 836_fx, 840_fx, 841_fx, 843_fx};

// Rule G4, the player's half: asked every end of turn until the answer is No.
void PlayerSummonFromHandOrDeck() {
    // Param3 at 1 means the effect is still on offer. A No sets it to 0, and the question is not
    // asked again while it stays there.
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!FaceUp(m) || !IsOneOf(m.EffectCode, kSummonFamily) || m.Param3 != 1) continue;
        if (!AskYesNo(m.CardNumber, "Activate this card's effect?")) {
            m.Param3 = 0;
            continue;
        }
        // The number of the monster to summon is read before the destruction, which empties the
        // slot.
        const int card = m.Param4;
        DestroyMonsterByEffect(kPlayer, s, Cause::ByEffect);
        // The player's monster is already destroyed when the search is made, so with no copy in
        // hand or deck it is lost without a summon.
        if (FirstExactCopyInHand(kPlayer, card) == 0 && FirstExactCopyInDeck(kPlayer, card) == 0) {
            Announce(0, "You have no legal cards in your deck.", "Can't");
            continue;
        }
        PlayerSummonCopy(card, "Special Summon this Monster from your hand?",
                         "Special Summon this Monster from your deck?");
    }
}

// Rule G4, the opponent's half: it looks first and keeps its monster when nothing is there.
void OppSummonFromHandOrDeck() {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kOpponent, s);
        if (!FaceUp(m) || !IsOneOf(m.EffectCode, kSummonFamily) || m.Param3 != 1) continue;
        const int card = m.Param4;
        // The hand comes before the deck, and the deck is searched only when the hand has no copy.
        // At most one of h and k is above 0, and h then decides both the pile and the message.
        const int h = FirstExactCopyInHand(kOpponent, card);
        const int k = h ? 0 : FirstExactCopyInDeck(kOpponent, card);
        if (!h && !k) {
            // With no copy to be found the effect is switched off for good as far as this loop
            // goes, and the monster stays on the field.
            m.Param3 = 0;
            continue;
        }
        // The copy found is held across the destruction and its answers, which may move the hand
        // or the deck, or take it: then no other copy of its number comes in its place.
        const HeldCard copy =
            h ? HoldCard({kOpponent, PileKind::Hand, h}) : HoldCard({kOpponent, PileKind::Deck, k});
        Announce(m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
        DestroyMonsterByEffect(kOpponent, s, Cause::ByEffect);
        Announce(card, h ? "Your opponent Special Summons this Monster from his or her hand."
                         : "Your opponent Special Summons this Monster from your his or her deck.");
        PlaceFrom(kOpponent, copy, {.summonKind = kSummonOther});
    }
}

// Rule G5: a monster that has stayed its turns wins the duel for its side.
void MonsterCountdownWin(int own) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(own, s);
        // C15 has already counted the turn now ending: with Param2 at 6, a monster raised to 6 in
        // this same end of turn wins now. It must be face up at this moment, even though its
        // face-down turns were counted.
        if (!FaceUp(m) || m.EffectCode != 1033_fx || m.TurnsInPlay < m.Param2) continue;
        ShowCard(m.CardNumber);
        Announce(0, CardTriggered(own), "Effect");
        Announce(0, SideText(own, "You win!", "Your opponent wins!"), "Victory!");
        ShowCard(0);
        EndDuelByEffect(own == kPlayer ? kDuelWon : kDuelLost);
        // One win ends the search, so a second such monster does not end the duel again.
        return;
    }
}

}  // namespace

// Control runs from the five zone passes through the closing block, Cemetery summons, returns and
// removals to rule G4, the activations and the countdown win. The steps pass results on through
// the slots and the duel state, so changing their order changes which marks and counters a later
// step sees.
void EndTurn(int side) {
    if (!IsSide(side)) return;
    DuelState& d = Duel();
    RefreshBoard();
    // Each pass resets zone e on both sides and then plays the whole block of the ending side for
    // that zone, before the next zone is touched.
    for (int e = 1; e <= 5; ++e) {
        ResetSlotWords(e);
        ResetByCode(e);
        GodMonstersLeave();
        OwnPassBlock(side, e);
    }
    OwnClosingBlock(side);
    // Read after the closing block, because D3 may just have destroyed a 492 card that was not
    // kept. Only the player's row is searched, whichever side's turn ends.
    bool spiritHold = false;
    for (int s = 1; s <= 5; ++s)
        if (FaceUp(MagicTrapAt(kPlayer, s)) && MagicTrapAt(kPlayer, s).EffectCode == 492_fx)
            spiritHold = true;
    const bool fusionHold = d.FieldCard.CardNo > 0 && d.FieldCard.EffectCode == 1377_fx;
    // Both sides' records are played at every end of turn. They come before the returns, so a
    // monster summoned here already stands on the field when OwnReturns goes over it.
    CemeterySummons(kPlayer);
    CemeterySummons(kOpponent);
    OwnReturns(side, spiritHold, fusionHold);
    for (int g = 1; g <= 5; ++g) RemovalAndDownCounters(side, g);
    // Both halves run at the end of either side's turn, the player's first.
    PlayerSummonFromHandOrDeck();
    OppSummonFromHandOrDeck();
    EndTurnActivations(side);
    MonsterCountdownWin(side);
    RefreshBoard();
}

}  // namespace vantor
