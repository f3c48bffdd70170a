// The Standby Phase steps of Magic/Trap cards, the field card, Cemetery cards and the delayed
// returns that other routines leave for the next Standby Phase.
#include "board/duel_screen.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/common.h"
#include "duel/turn_effects/standby.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor::turn_effects {

namespace {

// Life is added before the message, so the total has already changed while the player reads it.
// Side 1 is the person at the screen and gets the "You" wording; the other side gets the opponent
// wording. A card number of 0 skips both ShowCard calls; otherwise the card is shown first and
// taken down with ShowCard(0) at the end.
void Gain(int side, long long amount, int card, const std::string& title = "Gain Life") {
    if (card) ShowCard(card);
    GainLifePoints(side, static_cast<int>(amount));
    Announce(0,
             side == 1 ? "You gain " + std::to_string(amount) + " Life Points!"
                       : "Your opponent gains " + std::to_string(amount) + " Life Points!",
             title);
    if (card) ShowCard(0);
}

// Settles the keep-or-lose cost of one face-up card on the Standby side. The person is asked; the
// computer side decides by its Life Points, with special handling for codes 200 and 162. Payment
// goes through InflictDamage and may end the duel, so step 25 tests DuelIsOver after each slot.
// The literal sides 1 and 2 below depend on c.player agreeing with c.S.
void Upkeep(StandbyCall& c, int slot, int cost) {
    MagicTrapSlot& m = MagicTrapAt(c.S, slot);
    const int card = m.CardNumber, code = m.EffectCode;
    if (c.player) {
        if (AskYesNo(card, "You must pay " + std::to_string(cost) +
                               " Life Points to keep this card on the Field.  Do you want to?")) {
            InflictDamage(1, cost, 0, 0, 1);
            // RepeatStandby reads this flag in step 55: on the player's turn the opponent's 710
            // cards are considered only after a cost was paid here. The computer's payments leave
            // it unset, because the branch for the computer's turn does not test it.
            c.paidCost = true;
        } else {
            DestroyMagicTrap(1, slot);
        }
        return;
    }
    int& lp = Duel().OppLP;
    if (code == 200) {
        ShowCard(card);
        ShowCard(0);
        // The computer pays only when at least the cost itself is left afterwards. With a cost of
        // 500 it pays at 1000 Life Points and keeps 500, but at 999 it lets the card go.
        if (lp >= 2 * cost) {
            Announce(0, "Your opponent pays the Life Points to keep this card on the Field!",
                     "Payment");
            InflictDamage(2, cost, 0, 0, 2);
        } else {
            Announce(0, "Your opponent doesn't pay the Life Points to keep this card on the Field!",
                     "Payment");
            DestroyMagicTrap(2, slot);
        }
        return;
    }
    if (code == 162) {
        // A cost below 1 means there is nothing to decide: the card stays, with no message and no
        // payment.
        if (cost < 1) return;
        // For code 162, Param1 holds a card class and the cost comes from Param2. One card of that
        // class in the computer's hand is enough to make it refuse payment, however many Life
        // Points it has.
        bool classInHand = false;
        for (int i = 1; i <= HandCount(2); ++i)
            classInHand = classInHand || Card(HandPile(2)[i]).Class == m.Param1;
        if (lp < 2 * cost || classInHand) {
            Announce(card, "Your opponent doesn't pay the maintenance cost for this card.",
                     "Maintenance");
            DestroyMagicTrap(2, slot);
        } else {
            Announce(card, "Your opponent pays the maintenance cost for this card.", "Maintenance");
            InflictDamage(2, cost, 0, 0, 2);
        }
        return;
    }
    // The remaining codes use the same twice-the-cost rule. A refusal here destroys the card
    // without a message of its own, unlike the two special cases above.
    if (lp >= 2 * cost) {
        Announce(0,
                 "Your opponent pays " + std::to_string(cost) + " Life Points to keep " +
                     CardName(card) + " in play!",
                 "Life Payment");
        InflictDamage(2, cost, 0, 0, 2);
    } else {
        DestroyMagicTrap(2, slot);
    }
}

// Step 29: the revival records of the Standby side, AtStandby, A, C, D, B in that order.
void DelayedRevivals(StandbyCall& c) {
    DuelState& d = Duel();
    // One row per record: the stored pair, the kind value handed on to PlaceMonster, and whether
    // the Monster is forced into position 1 instead of the position being chosen.
    struct Rec {
        Pair* r;
        int kind;
        bool defence;
    };
    const bool p = c.player;
    const Rec recs[] = {{p ? &d.PlayerReviveAtStandby : &d.OppReviveAtStandby, 3, true},
                        {p ? &d.PlayerReviveA : &d.OppReviveA, 3, false},
                        {p ? &d.PlayerReviveC : &d.OppReviveC, 6, false},
                        {p ? &d.PlayerReviveD : &d.OppReviveD, 6, false},
                        {p ? &d.PlayerReviveB : &d.OppReviveB, 3, false}};
    for (const Rec& rec : recs) {
        Pair& r = *rec.r;
        while (r[1] > 0) {
            const int card = r[2];
            const int pos = FindInCemetery(c.S, card);
            // Both conditions are tested again on every pass, because each revival fills a Monster
            // slot and takes a card out of the Cemetery. With four Monsters on the Field and two
            // revivals owed, the first succeeds and the second finds the Field full.
            if (pos > 0 && CountMonsters(c.S) < 5) {
                const int placed = CemeteryPile(c.S)[pos];
                Announce(placed,
                         p ? "Your Monster is Special Summoned to the Field!"
                           : "Your opponent's Monster is Special Summoned to the Field!",
                         "Special Summon");
                // A record marked defence passes position 1. Otherwise the player is asked, and
                // the computer side gets 0.
                const int position = rec.defence ? 1 : (p ? ChooseDefenseMode(1, 0) : 0);
                PlaceMonster(c.S, placed, position, 0, 1, 1, rec.kind);
                RemoveFromCemetery(c.S, pos);
                CemeteryLeaveTriggers(c.S, 215);
            }
            // The count drops even when the card was not found or the Field was full, so a missed
            // revival is lost rather than kept for a later turn. This also guarantees that the
            // loop ends.
            --r[1];
        }
    }
}

// Step 55: the other side's 710 card answers, and the whole Standby Phase runs again.
void RepeatStandby(StandbyCall& c) {
    if (c.player) {
        if (!c.paidCost) return;
        for (int s = 1; s <= 5 && !c.answered; ++s) {
            const MagicTrapSlot& m = MagicTrapAt(2, s);
            if (!FaceUp(m) || m.EffectCode != 710) continue;
            const int cls = Card(m.CardNumber).Class;
            // The card needs three things: it may be activated, the Standby side has no 769 effect
            // on the Field, and the hand holds at least Param1 cards. With Param1 at 2, a hand of
            // one card rules it out.
            if (!CanActivateCard(2, cls, s) || IsEffectOnField(1, 769, 1) ||
                HandCount(2) < m.Param1)
                continue;
            Announce(m.CardNumber, "Your opponent activates this card!", "Card Activation");
            // The discard is made before the response check, so it stays spent even if the
            // activation is then negated.
            int n = MagicTrapAt(2, s).Param1;
            OppDiscardCards(n);
            CheckTrapResponse(1, cls, 0);
            if (!Duel().EffectNegated) c.answered = true;
            DestroyMagicTrap(2, s);
        }
    } else {
        for (int s = 1; s <= 5 && !c.answered; ++s) {
            const MagicTrapSlot& m = MagicTrapAt(1, s);
            if (!FaceUp(m) || m.EffectCode != 710) continue;
            const int cls = Card(m.CardNumber).Class;
            if (!CanActivateCard(1, cls, s) || IsEffectOnField(2, 769, 1) ||
                HandCount(1) < m.Param1)
                continue;
            // A refusal moves on to the next slot, so a player with two 710 cards is asked about
            // each until one takes effect.
            if (!AskYesNo(m.CardNumber, "Would you like to activate this card?")) continue;
            FormOf<DiscardForm>().ShowModal();
            CheckTrapResponse(2, cls, 0);
            if (!Duel().EffectNegated) c.answered = true;
            DestroyMagicTrap(1, s);
        }
    }
    // This calls back into the whole phase from inside its own step 55. The 710 card that caused
    // it has been sent to DestroyMagicTrap by then, so the same card does not start another round.
    if (c.answered) StandbyEffects(c.S);
}

}  // namespace

// Runs one numbered step and returns; a number without a case does nothing. S is the side whose
// Standby Phase it is and O the other side, while p chooses between prompts for the person and
// automatic play for the computer. Steps that deal damage return as soon as DuelIsOver reports the
// end, so later slots do not act in a finished duel.
void StandbyCardStep(int step, StandbyCall& c) {
    DuelState& d = Duel();
    const int S = c.S, O = c.O;
    const bool p = c.player;
    switch (step) {
        case 1:
            // Turn counters of the Standby side's own face-up cards. Codes 258 and 306 count in
            // TurnsInPlay, while 442 counts in Param2, so Param2 of a 442 card is a running value
            // and not a fixed setting.
            for (int s = 1; s <= 5; ++s) {
                MagicTrapSlot& m = MagicTrapAt(S, s);
                if (!FaceUp(m)) continue;
                if (m.EffectCode == 258 || m.EffectCode == 306) ++m.TurnsInPlay;
                if (m.EffectCode == 442) ++m.Param2;
            }
            break;
        case 11:
            // The cards are searched on the other side, but the Life Points go to S: these cards
            // reward the opponent of whoever controls them.
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(O, s);
                if (FaceUp(m) && (m.EffectCode == 300 || m.EffectCode == 970) &&
                    CanUseFaceUpCard(O, s))
                    Gain(S, m.Param1, m.CardNumber);
            }
            break;
        case 12:
            // Offers to turn face-down 390 cards up. Step 13 pays out for face-up 390 cards, so
            // one activated here already counts when that step runs later in the same phase.
            for (int s = 1; s <= 5; ++s) {
                MagicTrapSlot& m = MagicTrapAt(S, s);
                if (!Occupied(m) || m.FaceDown != 1 || m.EffectCode != 390) continue;
                if (!CanActivateCard(S, Card(m.CardNumber).Class, s)) continue;
                if (p) {
                    if (!AskYesNo(m.CardNumber, "You have a face-down " + CardName(m.CardNumber) +
                                                    ". Would " + "you like to activate it now?"))
                        continue;
                } else {
                    Announce(m.CardNumber, "Your opponent activates this card!", "Card Activation");
                }
                // The response check comes before the card is turned over, because its outcome in
                // EffectNegated decides between destroying the card and turning it face up.
                CheckTrapResponse(O, 3, 0);
                if (d.EffectNegated) {
                    DestroyMagicTrap(S, s);
                } else {
                    MagicTrapAt(S, s).FaceDown = 0;
                    RefreshBoard(0, 1);
                }
            }
            break;
        case 13:
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(S, s);
                if (FaceUp(m) && m.EffectCode == 390 && CanUseFaceUpCard(S, s))
                    Gain(S, m.Param1, m.CardNumber);
            }
            break;
        case 15: {
            PileRef cem = CemeteryPile(S);
            const int n = cem.Count();
            // The count taken at the start keeps cards that arrive during the loop from being
            // visited, and the live count keeps the index inside a pile that has shrunk. The other
            // Cemetery steps use the same pair of limits. Each 212 card pays separately, so two
            // copies with Param1 at 500 give 1000.
            for (int i = 1; i <= n && i <= cem.Count(); ++i)
                if (Card(cem[i]).EffectCode == 212) Gain(S, Card(cem[i]).Param1, cem[i]);
            break;
        }
        case 17:
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(S, s);
                if (!FaceUp(m) || m.EffectCode != 427 || !CanUseFaceUpCard(S, s)) continue;
                // Amount and card number are copied out of the slot first, so the message and the
                // damage use the same values whatever happens to the slot meanwhile.
                const int amount = m.Param1, card = m.CardNumber;
                Announce(card,
                         p ? "Your " + CardName(card) + " does " + std::to_string(amount) +
                                 " damage to your opponent!"
                           : "Your opponent's " + CardName(card) + " does " +
                                 std::to_string(amount) + " damage to you!",
                         "Trap Reaction");
                // In this routine the third argument is 1 for damage from card effects and 0 where
                // a player pays a cost. The last argument names the side whose card or payment it
                // is.
                InflictDamage(O, amount, 1, 0, S);
                if (DuelIsOver()) return;
            }
            break;
        case 19:
            // These cards hurt their own controller: they lie on side O and the damage goes to O
            // as well. That is why the player's Standby Phase reports damage to the opponent.
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(O, s);
                if (!FaceUp(m) || m.EffectCode != 606) continue;
                const int amount = m.Param1;
                Announce(m.CardNumber,
                         p ? "Your opponent's card does " + std::to_string(amount) +
                                 " damage to your opponent!"
                           : "Your card does " + std::to_string(amount) + " damage to you!");
                InflictDamage(O, amount, 1, 0, O);
                if (DuelIsOver()) return;
            }
            break;
        case 20:
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(O, s);
                if (!FaceUp(m) || m.EffectCode != 246 || !CanUseFaceUpCard(O, s)) continue;
                // Code 246 keeps its damage in Param2, unlike codes 427, 606 and 170, which use
                // Param1. Here the damage falls on the Standby side.
                const int amount = m.Param2, card = m.CardNumber;
                Announce(card,
                         p ? "Your opponent's " + CardName(card) + " does " +
                                 std::to_string(amount) + " damage to you!"
                           : "Your " + CardName(card) + " does " + std::to_string(amount) +
                                 " damage to your opponent!",
                         "Trap Reaction");
                InflictDamage(S, amount, 1, 0, O);
                if (DuelIsOver()) return;
            }
            break;
        case 21: {
            // A note left by one side is resolved in the other side's Standby Phase, so the
            // player's turn reads the opponent's note. A value of 0 means that nothing is waiting.
            int& note = p ? d.OppStandbyCard : d.PlayerStandbyCard;
            if (note > 0) {
                Announce(note, "This card's effect is resolved!");
                // The total is written directly instead of through GainLifePoints or
                // InflictDamage, so the display has to be refreshed by hand. Clearing the note
                // afterwards makes the halving happen once.
                LifePoints(S) = HalfToEven(LifePoints(S));
                ShowLifePoints();
                note = 0;
            }
            break;
        }
        case 22:
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(O, s);
                if (!Occupied(m) || (m.EffectCode != 270 && m.EffectCode != 1228)) continue;
                // Target numbers 7 to 11 stand for Monster slots 1 to 5 of the Standby side, so a
                // Target of 9 gives slot 3. Any other number, or an empty slot, leaves the card
                // waiting.
                const int h = m.Target - 6;
                if (h < 1 || h > 5 || !Occupied(MonsterAt(S, h))) continue;
                // The attack value has to be read before DestroyMonster, since the slot cannot be
                // relied on afterwards. Code 270 turns it into damage; code 1228 destroys the
                // Monster and deals none.
                const int amount = m.EffectCode == 270 ? MonsterAt(S, h).CurrentAttack : 0;
                Announce(m.CardNumber,
                         p ? "Your opponent's card's effect is triggered!"
                           : "Your card's effect is triggered!",
                         "Triggered Effect");
                // The Monster is destroyed in the name of the card's controller, although it is
                // the other side's turn. ActingSide is then set back to TurnSide, not to whatever
                // it held before.
                d.ActingSide = O;
                DestroyMonster(S, h, 0);
                d.ActingSide = d.TurnSide;
                DestroyMagicTrap(O, s);
                if (amount > 0) InflictDamage(S, amount, 1, 0, O);
                if (DuelIsOver()) return;
            }
            break;
        case 25:
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(S, s);
                if (!FaceUp(m)) continue;
                const int code = m.EffectCode;
                // The cost sits in a different parameter depending on the code. Code 162 needs
                // Param1 for the card class that Upkeep compares, so its cost is in Param2.
                if (code == 149 || code == 167 || code == 234)
                    Upkeep(c, s, m.Param1);
                else if (code == 162 || code == 698)
                    Upkeep(c, s, m.Param2);
                else if (code == 200)
                    Upkeep(c, s, m.Param3);
                if (DuelIsOver()) return;
            }
            break;
        case 27:
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(S, s);
                // The Monster count is read again for each slot. Two 85 cards with four Monsters
                // on the Field therefore produce one new Monster, and the second card is passed
                // over.
                if (!FaceUp(m) || m.EffectCode != 85 || CountMonsters(S) >= 5) continue;
                if (p && !CanUseFaceUpCard(1, s)) continue;
                // Param1 is the number of the card to be summoned. Both numbers are copied before
                // PlaceMonster because the messages after it still need them.
                const int card = m.CardNumber, summoned = m.Param1;
                PlaceMonster(S, summoned, 0, 0, 1, 1, 3);
                if (p)
                    Announce(0, "Your " + CardName(card) + " puts a " + CardName(summoned) +
                                    " into play!");
                else
                    Announce(summoned, "Your opponent's " + CardName(card) + " puts a " +
                                           CardName(summoned) + " into play!");
            }
            break;
        case 29:
            DelayedRevivals(c);
            break;
        case 30: {
            // One Magic or Trap card on the Standby side's Field is enough to rule out the whole
            // step.
            if (CountMagicTraps(S) != 0) break;
            PileRef cem = CemeteryPile(S);
            const int n = cem.Count();
            for (int i = 1; i <= n && i <= cem.Count(); ++i) {
                const int card = cem[i];
                // A card whose number is already face up on the same side's Field is passed over,
                // which also holds back further copies of it.
                if (Card(card).EffectCode != 1236 || IsFaceUpOnField(S, card)) continue;
                if (CountMonsters(S) >= 5) break;  // nowhere to put it
                if (p) {
                    if (!AskYesNo(card,
                                  "Would you like to Special Summon this card from your Cemetery?"))
                        continue;
                    RemoveFromCemetery(1, i);
                    PlaceMonster(1, card, ChooseDefenseMode(1, 0), 0, 1, 1, 3);
                } else {
                    Announce(card, "Your opponent Special Summons this card from the Cemetery!",
                             "Special Summon");
                    RemoveFromCemetery(2, i);
                    // The computer passes the card number so that a position can be picked for
                    // that card; the player's call passes 0.
                    PlaceMonster(2, card, ChooseDefenseMode(2, card), 0, 1, 1, 3);
                }
            }
            break;
        }
        case 34: {
            PileRef cem = CemeteryPile(S);
            const int n = cem.Count();
            for (int i = 1; i <= n && i <= cem.Count(); ++i) {
                const int card = cem[i];
                if (Card(card).EffectCode != 68) continue;
                // The player may leave the card in the Cemetery, while the computer takes it back
                // every time.
                if (p) {
                    if (!AskYesNo(0, "You have a " + CardName(card) + " in your " +
                                         "Cemetery.  Would you like to return it to your hand?"))
                        continue;
                } else {
                    Announce(card,
                             "Your opponents returns a " + CardName(card) +
                                 " from the Cemetery to hand!",
                             "Opponent's Standby Phase");
                }
                // The card number was copied from the pile at the top of the loop, so it stays
                // valid once the entry at position i is removed.
                AddCardToHand(S, card, 0);
                RemoveFromCemetery(S, i);
                RefreshBoard(0, 0);
            }
            break;
        }
        case 35: {
            PileRef cem = CemeteryPile(S);
            const int n = cem.Count();
            for (int i = 1; i <= n && i <= cem.Count(); ++i) {
                const int card = cem[i];
                const CardRecord& r = Card(card);
                // The hand must hold exactly Param1 cards, not at least that many, and this is
                // checked again for each card. With Param1 at 0, the first copy returns to an
                // empty hand and the next copy then fails the test because the hand holds one
                // card.
                if (r.EffectCode != 661 || HandCount(S) != r.Param1 || LifePoints(S) < r.Param2)
                    continue;
                if (p) InflictDamage(1, r.Param2, 0, 0, 1);
                Announce(
                    card,
                    p ? "This card is returned to your hand from your Cemetery."
                      : "Your opponents returns this card to his or her hand from the Cemetery.");
                AddCardToHand(S, card, 0);
                RemoveFromCemetery(S, i);
                RefreshBoard(0, 0);
            }
            break;
        }
        case 36: {
            PileRef cem = CemeteryPile(S);
            int n = cem.Count();
            for (int i = 1; i <= n && i <= cem.Count(); ++i) {
                const int card = cem[i];
                const CardRecord& r = Card(card);
                if (r.EffectCode != 669) continue;
                if (p) {
                    // The player needs enough cards for all the discards before being asked.
                    // DiscardForm is then opened Param2 times, once per card, with ArmedCode
                    // already set to 669.
                    if (HandCount(1) < r.Param2) continue;
                    if (!AskYesNo(card, "Would you like to activate this card's effect?")) continue;
                    d.PendingEffect.ArmedCode = 669;
                    for (int k = 0; k < r.Param2; ++k) FormOf<DiscardForm>().ShowModal();
                    AddCardToHand(1, card, 0);
                    RemoveFromCemetery(1, i);
                    RefreshBoard(0, 0);
                    --i;  // the card that moved into this position is offered at once
                    // The limit drops together with the index. In a pile of three with a match at
                    // position 2, the old third card is examined at position 2 and the limit
                    // becomes 2, so cards discarded as the cost do not slip under the old limit.
                    --n;
                } else {
                    // The computer wants cards left over after paying: with Param2 at 1 it needs
                    // at least four in hand, because 1 + 2 must be smaller than the hand count.
                    if (!(r.Param2 + 2 < HandCount(2))) continue;
                    // The deck condition compares the Param1 of the hand card at this position.
                    const int handCard = i <= HandCount(2) ? HandPile(2)[i] : 0;
                    bool deckMatch = false;
                    for (int k = 1; handCard && k <= DeckCount(2); ++k)
                        deckMatch =
                            deckMatch || Card(DeckPile(2)[k]).SubType == Card(handCard).Param1;
                    if (!deckMatch) continue;
                    Announce(card, "Your opponent activates this card's effect from the Cemetery.");
                    d.PendingEffect.ArmedCode = 669;
                    int discards = r.Param2;
                    OppDiscardCards(discards);
                    AddCardToHand(2, card, 0);
                    RemoveFromCemetery(2, i);
                    RefreshBoard(0, 0);
                    // The computer uses one such card per run of this step, whereas the player is
                    // offered each one.
                    break;
                }
            }
            break;
        }
        case 37: {
            PileRef cem = CemeteryPile(S);
            const int n = cem.Count();
            for (int i = 1; i <= n && i <= cem.Count(); ++i) {
                const int card = cem[i];
                // The free-slot test is inside the loop because each summon may fill the last
                // slot. A card that finds the Field full stays in the Cemetery and can be tried in
                // a later Standby Phase.
                if (Card(card).EffectCode != 914 || CountMonsters(S) >= 5) continue;
                if (p) {
                    if (!AskYesNo(card, "Special Summon this card to the Field?")) continue;
                } else {
                    Announce(card, "Your opponent Special Summons this card!", "Special Summon");
                }
                PlaceMonster(S, card, 0, 0, 1, 1, 3);
                RemoveFromCemetery(S, i);
            }
            break;
        }
        case 40:
            if (!p) break;
            for (int s = 1; s <= 5; ++s) {
                MagicTrapSlot& m = MagicTrapAt(1, s);
                if (!FaceUp(m) || m.EffectCode != 1021) continue;
                // Param3 counts the player's Standby Phases up to Param1. With Param1 at 2, the
                // first visit raises it to 1 and waits, and the second reaches 2 and triggers the
                // card.
                if (++m.Param3 != m.Param1) continue;
                // Param2 names the removed card that is to come back. It is copied here because
                // the slot is given up before the removed pile is searched. If the card is no
                // longer in that pile the trap is still spent and nothing returns.
                const int back = m.Param2;
                Announce(m.CardNumber, "Your card's effect is triggered!");
                DestroyMagicTrap(1, s);
                const int pos = FindInRemovedPile(1, back);
                if (pos > 0) {
                    const int card = RemovedPile(1)[pos];
                    RemoveFromRemovedPile(1, pos);
                    AddCardToHand(1, card, 0);
                }
            }
            break;
        case 41:
            if (!p) break;
            for (int n = 1; n <= 5; ++n) {
                // Column 1 holds a card number and column 2 the Standby Phases left to wait. A
                // count of 0 or less means the row is idle, so a number left in column 1 does no
                // harm. A count of 2 becomes 1 and waits; the next visit makes it 0 and the card
                // returns.
                if (d.SlotMarksC(n, 2) <= 0) continue;
                if (--d.SlotMarksC(n, 2) > 0) continue;
                const int card = d.SlotMarksC(n, 1);
                const int pos = FindInRemovedPile(1, card);
                if (pos == 0) continue;
                Announce(card, "This card is put into your hand.");
                RemoveFromRemovedPile(1, pos);
                AddCardToHand(1, card, 0);
                d.SlotMarksC(n, 1) = d.SlotMarksC(n, 2) = 0;
            }
            break;
        case 42:
            if (!p) break;
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(1, s);
                if (!FaceUp(m) || m.EffectCode != 64 || !CanUseFaceUpCard(1, s)) continue;
                const int cost = m.Param1;
                if (!AskYesNo(0, "Would you like to pay " + std::to_string(cost) +
                                     " Life Points to look " +
                                     "at a random card from your opponent's hand?"))
                    continue;
                // The cost is taken before the opponent's hand is checked, so paying against an
                // empty hand shows nothing and gives nothing back.
                InflictDamage(1, cost, 0, 0, 1);
                if (DuelIsOver()) return;
                if (HandCount(2) < 1) continue;  // nothing to look at
                // The random number is used directly as a position in the hand, and piles here are
                // counted from 1.
                const int r = game().rng.RandomInt(HandCount(2));
                // DisplayCard is set just for the time the window is open and goes back to 0 as
                // soon as it closes.
                d.DisplayCard = HandPile(2)[r];
                FormOf<DisplayForm>().ShowModal();
                d.DisplayCard = 0;
            }
            break;
        case 43:
            // The other side's 170 cards damage whoever is in the Standby Phase. Each card deals
            // its damage separately, so the duel can end between two of them.
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(O, s);
                if (!FaceUp(m) || m.EffectCode != 170 || !CanUseFaceUpCard(O, s)) continue;
                const int amount = m.Param1, card = m.CardNumber;
                if (p)
                    Announce(card,
                             "Your opponent's " + CardName(card) + " does " +
                                 std::to_string(amount) + " to you!",
                             "Damage");
                else
                    Announce(0,
                             "Your " + CardName(card) + " does " + std::to_string(amount) +
                                 " to your opponent!",
                             "Damage");
                InflictDamage(S, amount, 1, 0, O);
                if (DuelIsOver()) return;
            }
            break;
        case 44:
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(O, s);
                if (!Occupied(m) || m.EffectCode != 164 || !CanUseFaceUpCard(O, s)) continue;
                const int h = m.Target - 6;
                if (h < 1 || h > 5 || !Occupied(MonsterAt(S, h))) continue;
                const int atk = MonsterAt(S, h).CurrentAttack;
                // The message shows the exact half: an attack of 1225 is printed as 612.5. The
                // Life Points themselves are whole numbers, so the amount added comes from
                // HalfToEven instead. The gain goes to the controller of the card, not to the side
                // that has the Monster.
                const std::string half = std::to_string(atk / 2) + (atk % 2 ? ".5" : "");
                GainLifePoints(O, HalfToEven(atk));
                Announce(0,
                         p ? "Your opponent gains " + half + " Life Points!"
                           : "You gain " + half + " Life Points!",
                         "Life Gain");
            }
            break;
        case 45:
            if (!p) break;
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(1, s);
                if (!FaceUp(m) || m.EffectCode != 388) continue;
                if (!AskYesNo(m.CardNumber, "Would you like to activate this card?")) continue;
                // The payment comes first and may end the duel. After that an empty deck ends this
                // card's effect with nothing to look at.
                InflictDamage(1, m.Param1, 0, 0, 1);
                if (DuelIsOver()) return;
                PileRef deck = DeckPile(2);
                if (deck.Count() < 1) continue;
                // The question itself shows the top card, so the player has seen it whichever
                // answer is given.
                if (AskYesNo(deck[1], "Put this card at the bottom of your opponent's deck?")) {
                    const int top = deck[1];
                    // Moves each card up one place and puts the old top card last, so A, B, C
                    // becomes B, C, A. The loop stops one short of the end so that k + 1 stays
                    // inside the deck; with a single card it does not run and the card is written
                    // back onto itself.
                    for (int k = 1; k < deck.Count(); ++k) deck[k] = deck[k + 1];
                    deck[deck.Count()] = top;
                }
            }
            break;
        case 48:
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& m = MagicTrapAt(S, s);
                // The comparison is for exactly 2, so a card whose counter has already passed that
                // value is not destroyed by this step.
                if (FaceUp(m) && m.EffectCode == 976 && m.TurnsInPlay == 2) {
                    Announce(m.CardNumber,
                             p ? "Your card is destroyed!" : "Your opponent's card is destroyed!");
                    DestroyMagicTrap(S, s);
                }
            }
            break;
        case 50:
            for (int s = 1; s <= 5; ++s) {
                // Turning the card up and rolling for it belong to the same pass: a card activated
                // here reaches the face-up test below and rolls at once. The slot is looked up
                // afresh each time rather than through a saved reference, as the response check
                // may change it.
                if (Occupied(MagicTrapAt(S, s)) && MagicTrapAt(S, s).FaceDown == 1 &&
                    MagicTrapAt(S, s).EffectCode == 365) {
                    bool go = true;
                    if (p)
                        go = AskYesNo(MagicTrapAt(S, s).CardNumber,
                                      "Would you like to activate this card now?", "Confirmaion");
                    else
                        Announce(MagicTrapAt(S, s).CardNumber, "Your opponent activates this card!",
                                 "Card Activation");
                    if (go) {
                        CheckTrapResponse(O, 3, 0);
                        if (!d.EffectNegated) {
                            MagicTrapAt(S, s).FaceDown = 0;
                            RefreshBoard(0, 1);
                        }
                    }
                }
                // A card that was declined is still face down and drops out here; one that was
                // face up from earlier turns skips the question and goes straight to the roll.
                if (!FaceUp(MagicTrapAt(S, s)) || MagicTrapAt(S, s).EffectCode != 365) continue;
                Announce(MagicTrapAt(S, s).CardNumber,
                         p ? "This card is activated!" : "Your opponent's card is activated!",
                         "Activation");
                const int r = RollDie(S, 6);
                for (int n = 1; n <= 5; ++n)
                    for (int side : {2, 1}) {
                        const MonsterSlot& m = MonsterAt(side, n);
                        // Rolls 1 to 5 hit Monsters of exactly that Level, while 6 hits Level 6
                        // and above. A roll of 4 destroys Level 4 Monsters on both sides; a roll
                        // of 6 also takes those of Level 7 or 8. Face-down Monsters are spared.
                        if (!FaceUp(m) || !(r == 6 ? m.Level >= 6 : m.Level == r)) continue;
                        Announce(m.CardNumber, side == 2 ? "Your opponent's Monster is destroyed!"
                                                         : "Your Monster is destroyed!");
                        // This must come before DestroyMonster because it passes the Monster's
                        // EffectCode, read from a slot that is about to be given up.
                        OfferSummonFromHandOrDeck(side, m.EffectCode, 0);
                        DestroyMonster(side, n, 0);
                    }
                // Called once per side with -1 after the whole sweep, so this happens when all
                // Monsters hit by the roll have been dealt with.
                OfferSummonFromHandOrDeck(1, 0, -1);
                OfferSummonFromHandOrDeck(2, 0, -1);
            }
            break;
        case 51:
            for (int s = 1; s <= 5; ++s) {
                if (!FaceUp(MagicTrapAt(S, s)) || MagicTrapAt(S, s).EffectCode != 646) continue;
                Announce(MagicTrapAt(S, s).CardNumber,
                         p ? "Your card is activated!" : "Your opponent's card is activated!");
                const int r = RollDie(S, 6);
                // The empty first entry lets the roll, 1 to 6, serve as the index without
                // subtracting one. The texts speak from the view of the card's controller, so
                // "you" means the computer in its own Standby Phase.
                static const char* kTexts[7] = {
                    "",
                    "(1) Discard 1 card from your hand.",
                    "(2) Your opponent discards 1 card from his or her hand.",
                    "(3) Draw 1 card.",
                    "(4) Your opponent draws 1 card.",
                    "(5) Destroy 1 Monster on your opponent's Field.",
                    "(6) Destroy this card."};
                Announce(0, kTexts[r]);
                int one = 1;
                switch (r) {
                    case 1:
                        // DiscardForm is the person's discard and OppDiscardCards the computer's.
                        // Rolls 1 and 2 use the same two calls with the sides exchanged.
                        if (p)
                            FormOf<DiscardForm>().ShowModal();
                        else
                            OppDiscardCards(one);
                        break;
                    case 2:
                        if (p)
                            OppDiscardCards(one);
                        else
                            FormOf<DiscardForm>().ShowModal();
                        break;
                    case 3:
                        DrawCards(S, 1);
                        break;
                    case 4:
                        DrawCards(O, 1);
                        break;
                    case 5:
                        if (p) {
                            // This check has to come first: the loop below keeps asking until a
                            // Monster is accepted, and with none on the Field it would never end.
                            if (CountMonsters(2) < 1) {
                                Announce(0, "Your opponent has no Monsters on the Field.", "Can't");
                                break;
                            }
                            // Goes round the five slots again and again until the player says yes,
                            // so the choice cannot be declined. A face-down Monster is passed as
                            // -1 instead of its card number, which keeps its identity out of the
                            // question.
                            for (bool done = false; !done;)
                                for (int n = 1; n <= 5 && !done; ++n)
                                    if (Occupied(MonsterAt(2, n)) &&
                                        AskYesNo(MonsterAt(2, n).FaceDown
                                                     ? -1
                                                     : MonsterAt(2, n).CardNumber,
                                                 "Choose this Monster? (Opponent slot " +
                                                     std::to_string(n) + ")",
                                                 "Effect")) {
                                        DestroyMonster(2, n, 0);
                                        done = true;
                                    }
                        } else {
                            if (CountMonsters(1) < 1) {
                                Announce(0, "You have no Monsters on the Field.", "Can't");
                                break;
                            }
                            // The computer takes the first occupied slot without comparing the
                            // Monsters.
                            for (int n = 1; n <= 5; ++n)
                                if (Occupied(MonsterAt(1, n))) {
                                    Announce(MonsterAt(1, n).CardNumber,
                                             "Your opponent chooses this Monster.");
                                    DestroyMonster(1, n, 0);
                                    break;
                                }
                        }
                        break;
                    case 6:
                        DestroyMagicTrap(S, s);
                        break;
                    default:
                        break;
                }
                if (DuelIsOver()) return;
            }
            break;
        case 52: {
            // The rows belong to the side in its Standby Phase, but the Monsters return to the
            // other side's Field. Columns work as in step 41: card number first, then the phases
            // left to wait.
            SlotTable& marks = p ? d.PlayerSlotMarks : d.OppSlotMarks;
            for (int n = 1; n <= 5; ++n) {
                if (marks(n, 2) <= 0) continue;
                if (--marks(n, 2) > 0) continue;
                const int card = marks(n, 1);
                const int pos = FindInRemovedPile(O, card);
                if (pos > 0 && CountMonsters(O) < 5) {
                    const int back = RemovedPile(O)[pos];
                    Announce(back, p ? "Your opponent's Monsters returns to the Field!"
                                     : "Your Monster returns to the Field!");
                    RemoveFromRemovedPile(O, pos);
                    PlaceMonster(O, back, 0, 0, 1, 1, 0);
                }
                // The row is cleared whether or not the Monster came back. If the Field was full
                // when the count ran out, the Monster stays in the removed pile and no second
                // attempt follows.
                marks(n, 1) = marks(n, 2) = 0;
            }
            break;
        }
        case 53: {
            Array1<int, 5>& flags = p ? d.PlayerSlotFlags : d.OppSlotFlags;
            for (int n = 1; n <= 5; ++n) {
                // These entries hold a card number and no countdown, so each falls due at the
                // first Standby Phase of its side that reaches this step. A value of 0 or less
                // marks an unused entry.
                const int card = flags[n];
                if (card <= 0) continue;
                const int pos = FindInCemetery(S, card);
                if (CountMonsters(S) < 5 && pos > 0) {
                    const int back = CemeteryPile(S)[pos];
                    Announce(back, p ? "Your Monster is Special Summoned to the Field!"
                                     : "Your opponent's Monster is Special Summoned to the Field!");
                    RemoveFromCemetery(S, pos);
                    PlaceMonster(S, back, p ? ChooseDefenseMode(1, 0) : ChooseDefenseMode(2, back),
                                 0, 1, 1, 3);
                }
                // Cleared in every case, so a Monster that is missing from the Cemetery or finds
                // no free slot loses its return.
                flags[n] = 0;
            }
            break;
        }
        case 54: {
            FieldCardSlot& f = d.FieldCard;
            // Owner is 1 for the player and 0 for the opponent, so the test matches when the field
            // card belongs to the side that is not in its Standby Phase. The player's card gains
            // its counter during the opponent's turn, and the other way round.
            if (f.CardNo > 0 && f.EffectCode == 1322 && f.Owner == (p ? 0 : 1)) {
                ++f.Counters;
                Announce(f.CardNo,
                         p ? "A counter is put on your opponent's Field card!"
                           : "A counter is put on your Field card!",
                         "Triggered Effect");
                RefreshBoard(0, 1);
            }
            break;
        }
        case 55:
            // This can run the whole phase again from within the step, so the state seen by a
            // caller may have changed well beyond one card when it returns.
            RepeatStandby(c);
            break;
        default:
            break;
    }
}

}  // namespace vantor::turn_effects
