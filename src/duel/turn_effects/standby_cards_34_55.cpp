// The Standby Phase steps 34 to 55 of Magic/Trap cards, the field card and Cemetery cards, the
// delayed returns that other routines leave for the next Standby Phase, and the repeat.
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/common.h"
#include "duel/turn_effects/standby.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "effects/texts/display_form.h"

namespace vantor::turn_effects {

// Returns 68 cards from the Cemetery to the hand. The player may refuse each one, and a refused
// card stays where it is; the opponent takes its card back without a choice.
void Step34(StandbyCall& c) {
    PileRef cem = CemeteryPile(c.side);
    const int n = cem.Count();
    for (int i = 1; i <= n && i <= cem.Count(); ++i) {
        const int card = cem[i];
        if (Card(card).EffectCode != 68_fx) continue;
        // The copy asked about is the one returned, held across its box.
        const HeldCard held = HoldCard({c.side, PileKind::Cemetery, i});
        if (c.player) {
            if (!AskYesNo(0, "You have a " + CardName(card) + " in your " +
                                 "Cemetery.  Would you like to return it to your hand?"))
                continue;
        } else {
            Announce(card,
                     "Your opponents returns a " + CardName(card) + " from the Cemetery to hand!",
                     "Opponent's Standby Phase");
        }
        MoveCard(held, {c.side, Landing::Hand});
        RefreshBoard();
    }
}

void Step35(StandbyCall& c) {
    PileRef cem = CemeteryPile(c.side);
    const int n = cem.Count();
    for (int i = 1; i <= n && i <= cem.Count(); ++i) {
        const int card = cem[i];
        const CardRecord& r = Card(card);
        // The hand must hold exactly Param1 cards and the life points must be at least Param2;
        // equal is enough. Once one copy is back, the hand is one card larger, so a second copy no
        // longer fits the hand condition.
        if (r.EffectCode != 661_fx || HandCount(c.side) != r.Param1 ||
            LifePoints(c.side) < r.Param2)
            continue;
        // Held across the cost and the box: what they set off may move the Cemetery.
        const HeldCard held = HoldCard({c.side, PileKind::Cemetery, i});
        if (c.player) PayLifeCost(kPlayer, r.Param2);
        Announce(
            card,
            SideText(c.side, "This card is returned to your hand from your Cemetery.",
                     "Your opponents returns this card to his or her hand from the Cemetery."));
        MoveCard(held, {c.side, Landing::Hand});
        RefreshBoard();
    }
}

// Returns a 669 card from the Cemetery to the hand at the price of Param2 discards. The player can
// do this for several cards in one pass, while the opponent stops after its first. On both paths
// the armed code is set before the discards and EndPlay follows the return.
void Step36(StandbyCall& c) {
    DuelState& d = Duel();
    PileRef cem = CemeteryPile(c.side);
    int n = cem.Count();
    for (int i = 1; i <= n && i <= cem.Count(); ++i) {
        // Held across its discards, which land in the same Cemetery and set off what answers them.
        const HeldCard held = HoldCard({c.side, PileKind::Cemetery, i});
        const int card = held.card;
        const CardRecord& r = Card(card);
        if (r.EffectCode != 669_fx) continue;
        if (c.player) {
            // The player must be able to pay in full before being asked: with a Param2 of 2, a
            // hand of one card skips the offer.
            if (HandCount(kPlayer) < r.Param2) continue;
            if (!AskYesNo(card, "Would you like to activate this card's effect?")) continue;
            StartPlayCells("The Standby Phase's 669 from the Cemetery");
            d.PendingEffect.ArmedCode = 669_fx;
            // Each showing of the form stands for one discard, so a Param2 of 2 opens it twice.
            // The card comes back only afterwards, so it is not in the hand while the price is
            // being paid.
            for (int k = 0; k < r.Param2; ++k) FormOf<DiscardForm>().ShowModal();
            MoveCard(held, {kPlayer, Landing::Hand});
            RefreshBoard();
            // Armed for its discards only: done, it leaves nothing for a later click or play.
            EndPlay();
            // With four cards and the second one returned, i drops to 1 and n to 3. The loop then
            // goes on at position 2, where the former third card now lies, and the bound again
            // matches the cards left from the start.
            --i;  // the card that moved into this position is offered at once
            --n;
        } else {
            // The opponent wants cards to spare. With a Param2 of 2 it needs at least five in
            // hand; it discards two, takes this one back and ends with four.
            if (!(r.Param2 + 2 < HandCount(kOpponent))) continue;
            // The deck condition compares the Param1 of the hand card at this position.
            const int handCard = i <= HandCount(kOpponent) ? HandPile(kOpponent)[i] : 0;
            bool deckMatch = false;
            for (int k = 1; handCard && k <= DeckCount(kOpponent); ++k)
                deckMatch =
                    deckMatch || Card(DeckPile(kOpponent)[k]).SubType == Card(handCard).Param1;
            if (!deckMatch) continue;
            Announce(card, "Your opponent activates this card's effect from the Cemetery.");
            d.PendingEffect.ArmedCode = 669_fx;
            int discards = r.Param2;
            OppDiscardCards(discards);
            MoveCard(held, {kOpponent, Landing::Hand});
            RefreshBoard();
            EndPlay();
            break;
        }
    }
}

void Step37(StandbyCall& c) {
    PileRef cem = CemeteryPile(c.side);
    const int n = cem.Count();
    for (int i = 1; i <= n && i <= cem.Count(); ++i) {
        const int card = cem[i];
        // A full field is ruled out before the box, so the player is not offered a summon that has
        // no free zone. The count is taken again for each card, since an earlier one may have
        // filled the last zone.
        if (Card(card).EffectCode != 914_fx || CountMonsters(c.side) >= 5) continue;
        const HeldCard held = HoldCard({c.side, PileKind::Cemetery, i});
        if (c.player) {
            if (!AskYesNo(card, "Special Summon this card to the Field?")) continue;
        } else {
            Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        }
        PlaceFrom(c.side, held);
    }
}

// A delayed return counted on the player's own face-up card: Param3 counts the phases, Param1 is
// the phase at which it fires and Param2 is the number of the removed card to give back.
void Step40(StandbyCall& c) {
    if (!c.player) return;
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& m = MagicTrapAt(kPlayer, s);
        if (!FaceUp(m) || m.EffectCode != 1021_fx) continue;
        // The count moves on even when nothing fires. Starting from 0 with a Param1 of 2, the
        // first phase makes it 1 and the second makes it 2 and fires. Only an exact match counts.
        if (++m.Param3 != m.Param1) continue;
        // Copied out before DestroyMagicTrap, because the number is still needed after the zone
        // has been given up.
        const int back = m.Param2;
        Announce(m.CardNumber, "Your card's effect is triggered!");
        DestroyMagicTrap(kPlayer, s);
        // Searched for only after the destruction, so the position is current when it is used. If
        // the card is no longer in the Removed pile, the trap is gone and nothing comes back.
        const int pos = FindInRemovedPile(kPlayer, back);
        if (pos > 0) {
            MoveCard(RemovedPile(kPlayer)[pos], {kPlayer, PileKind::Removed, pos},
                     {kPlayer, Landing::Hand});
        }
    }
}

// Works off the player's countdowns in SlotMarksC, where column 1 is the card number and column 2
// the phases left. A row with a count of 0 is idle.
void Step41(StandbyCall& c) {
    DuelState& d = Duel();
    if (!c.player) return;
    for (int n = 1; n <= 5; ++n) {
        if (d.SlotMarksC(n, 2) <= 0) continue;
        // A count of 2 becomes 1 and waits; in the next phase 1 becomes 0 and the card is
        // returned.
        if (--d.SlotMarksC(n, 2) > 0) continue;
        const int card = d.SlotMarksC(n, 1);
        const int pos = FindInRemovedPile(kPlayer, card);
        // When the card has left the Removed pile its number stays in the row, but the count is
        // already 0, so later phases pass over it.
        if (pos == 0) continue;
        const HeldCard held = HoldCard({kPlayer, PileKind::Removed, pos});
        Announce(card, "This card is put into your hand.");
        MoveCard(held, {kPlayer, Landing::Hand});
        d.SlotMarksC(n, 1) = d.SlotMarksC(n, 2) = 0;
    }
}

// For the player only: pays Param1 life points for a look at one random card of the opponent's
// hand. Each usable face-up copy makes its own offer with its own cost, and the card that is
// looked at stays in the hand.
void Step42(StandbyCall& c) {
    DuelState& d = Duel();
    if (!c.player) return;
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(kPlayer, s);
        if (!FaceUp(m) || m.EffectCode != 64_fx || !CanUseFaceUpCard(kPlayer, s)) continue;
        const int cost = m.Param1;
        if (!AskYesNo(0, "Would you like to pay " + std::to_string(cost) + " Life Points to look " +
                             "at a random card from your opponent's hand?"))
            continue;
        PayLifeCost(kPlayer, cost);
        if (HandCount(kOpponent) < 1) continue;  // nothing to look at
        // The result is used directly as a hand position, and these piles are indexed from 1, so
        // it has to lie between 1 and the hand count.
        const int r = game().rng.RandomInt(HandCount(kOpponent));
        // The hand card as the card table holds it, whatever the board's right press last named.
        ShowCardWindow(HandPile(kOpponent)[r], {}, platform::ShowMode::Modal);
        d.DisplayCard = 0;
    }
}

// Mirrors Step17 from the facing side: the other side's card deals its Param1 to the side whose
// Standby Phase this is. A copy that CanUseFaceUpCard turns down does nothing.
void Step43(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.other, s);
        if (!FaceUp(m) || m.EffectCode != 170_fx || !CanUseFaceUpCard(c.other, s)) continue;
        const int amount = m.Param1, card = m.CardNumber;
        if (c.player)
            Announce(card,
                     "Your opponent's " + CardName(card) + " does " + std::to_string(amount) +
                         " to you!",
                     "Damage");
        else
            Announce(
                0,
                "Your " + CardName(card) + " does " + std::to_string(amount) + " to your opponent!",
                "Damage");
        InflictDamage(c.side, amount, {.source = c.other});
    }
}

// The other side gains half the current attack of the monster its 164 card is attached to. The
// monster has to be on the field of the side in its Standby Phase, which is the same zone test as
// in Step22.
void Step44(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.other, s);
        if (!Occupied(m) || m.EffectCode != 164_fx || !CanUseFaceUpCard(c.other, s)) continue;
        const int h = HolderTarget(m, c.other) - 6;
        if (h < 1 || h > 5 || !Occupied(MonsterAt(c.side, h))) continue;
        const int atk = HolderZone(m, c.other).CurrentAttack;
        // The box shows the exact half, while the life points are whole and take their rounding
        // from HalfToEven. An attack of 1501 gives 750 with a remainder of 1, so the text reads
        // 750.5; 1500 reads 750.
        const std::string half = std::to_string(atk / 2) + (atk % 2 ? ".5" : "");
        GainLifePoints(c.other, HalfToEven(atk));
        Announce(0, SideText(c.other, "You gain ", "Your opponent gains ") + half + " Life Points!",
                 "Life Gain");
    }
}

// Lets the player pay Param1 to see the top card of the opponent's deck and decide whether it goes
// to the bottom. Saying no to the first question costs nothing, and saying no to the second leaves
// the card on top.
void Step45(StandbyCall& c) {
    if (!c.player) return;
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(kPlayer, s);
        if (!FaceUp(m) || m.EffectCode != 388_fx) continue;
        if (!AskYesNo(m.CardNumber, "Would you like to activate this card?")) continue;
        PayLifeCost(kPlayer, m.Param1);
        PileRef deck = DeckPile(kOpponent);
        if (deck.Count() < 1) continue;
        if (AskYesNo(deck[1], "Put this card at the bottom of your opponent's deck?")) {
            MoveDeckTopToBottom(kOpponent);
        }
    }
}

void Step48(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.side, s);
        // The test is for exactly 2, so a copy with any other count stays in play.
        if (FaceUp(m) && m.EffectCode == 976_fx && m.TurnsInPlay == 2) {
            Announce(m.CardNumber, Whose(c.side) + "card is destroyed!");
            DestroyMagicTrap(c.side, s);
        }
    }
}

// Runs in two parts for each zone. A face-down 365 card may first be activated and answered; then
// whatever 365 card is face up in the zone rolls a die and destroys monsters on both fields by
// Level. The zone is read again each time instead of through a kept reference, since the answers
// can change what lies there.
void Step50(StandbyCall& c) {
    DuelState& d = Duel();
    for (int s = 1; s <= 5; ++s) {
        if (Occupied(MagicTrapAt(c.side, s)) && MagicTrapAt(c.side, s).FaceDown == 1 &&
            MagicTrapAt(c.side, s).EffectCode == 365_fx) {
            bool go = true;
            if (c.player)
                go = AskYesNo(MagicTrapAt(c.side, s).CardNumber,
                              "Would you like to activate this card now?", "Confirmaion");
            else
                Announce(MagicTrapAt(c.side, s).CardNumber, "Your opponent activates this card!",
                         "Card Activation");
            if (go) {
                // The card activated, not one the answers brought into its zone.
                const HeldMagicTrap activated = HoldMagicTrap(c.side, s);
                CheckTrapResponse(c.other, kRespondToTrap, 0);
                if (!d.EffectNegated && TurnHeldFaceUp(activated))
                    RefreshBoard(Redraw::MagicTrapZones);
            }
        }
        // Reached by cards that were already face up and by those just turned up. A card that was
        // declined or negated is still face down, or gone, and is left out of the roll.
        if (!FaceUp(MagicTrapAt(c.side, s)) || MagicTrapAt(c.side, s).EffectCode != 365_fx)
            continue;
        Announce(MagicTrapAt(c.side, s).CardNumber,
                 SideText(c.side, "This card is activated!", "Your opponent's card is activated!"),
                 "Activation");
        const int r = RollDie(c.side, 6);
        for (int n = 1; n <= 5; ++n)
            for (int side : {kOpponent, kPlayer}) {
                const MonsterSlot& m = MonsterAt(side, n);
                // Rolls of 1 to 5 must equal the Level, while a 6 takes Level 6 and above. A 4
                // destroys only Level 4 monsters; a 6 destroys Levels 6, 7 and 8 alike. Face-down
                // monsters are spared.
                if (!FaceUp(m) || !(r == 6 ? m.Level >= 6 : m.Level == r)) continue;
                Announce(m.CardNumber, Whose(side) + "Monster is destroyed!");
                // Called before DestroyMonster because the monster's effect code is read from its
                // zone.
                OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
                DestroyMonster(side, n);
            }
        // The offers wait until both fields have been gone through, so no newly summoned monster
        // can be caught by the same roll. The player is served first.
        OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
        OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
    }
}

// Each face-up 646 card rolls a die and carries out the line with that number. The texts speak
// from the side in its Standby Phase, so who discards, draws or loses a monster swaps with
// c.player.
void Step51(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        if (!FaceUp(MagicTrapAt(c.side, s)) || MagicTrapAt(c.side, s).EffectCode != 646_fx)
            continue;
        Announce(MagicTrapAt(c.side, s).CardNumber, Whose(c.side) + "card is activated!");
        const int r = RollDie(c.side, 6);
        // Entry 0 is only a filler, so the die result can be used as the index without subtracting
        // 1.
        static const char* kTexts[7] = {"",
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
                // DiscardForm is the player's discard and OppDiscardCards the opponent's, so case
                // 2 has the same two calls the other way round.
                if (c.player)
                    FormOf<DiscardForm>().ShowModal();
                else
                    OppDiscardCards(one);
                break;
            case 2:
                if (c.player)
                    OppDiscardCards(one);
                else
                    FormOf<DiscardForm>().ShowModal();
                break;
            case 3:
                DrawCards(c.side, 1);
                break;
            case 4:
                DrawCards(c.other, 1);
                break;
            case 5:
                if (c.player) {
                    // This test is also what lets the loop below end: it repeats until a monster
                    // is chosen, and on an empty field there would be nothing to choose.
                    if (CountMonsters(kOpponent) < 1) {
                        Announce(0, "Your opponent has no Monsters on the Field.", "Can't");
                        break;
                    }
                    // The choice is compulsory. Refusing every monster starts again at zone 1
                    // until one is accepted.
                    for (bool done = false; !done;)
                        for (int n = 1; n <= 5 && !done; ++n)
                            if (Occupied(MonsterAt(kOpponent, n)) &&
                                AskYesNo(MonsterAt(kOpponent, n).FaceDown
                                             ? -1
                                             : MonsterAt(kOpponent, n).CardNumber,
                                         "Choose this Monster? (Opponent slot " +
                                             std::to_string(n) + ")",
                                         "Effect")) {
                                DestroyMonster(kOpponent, n);
                                done = true;
                            }
                } else {
                    if (CountMonsters(kPlayer) < 1) {
                        Announce(0, "You have no Monsters on the Field.", "Can't");
                        break;
                    }
                    // The opponent does not weigh its choice: it takes the player's first occupied
                    // zone. The break leaves only this loop, and the one after it ends the case.
                    for (int n = 1; n <= 5; ++n)
                        if (Occupied(MonsterAt(kPlayer, n))) {
                            Announce(MonsterAt(kPlayer, n).CardNumber,
                                     "Your opponent chooses this Monster.");
                            DestroyMonster(kPlayer, n);
                            break;
                        }
                }
                break;
            case 6:
                DestroyMagicTrap(c.side, s);
                break;
            default:
                break;
        }
    }
}

// Brings back monsters that were removed for a number of phases. The countdown belongs to the side
// in its Standby Phase, but the monster returns to the other side's field. Column 1 holds the card
// number, column 2 the phases left, and the matching id marks the exact copy.
void Step52(StandbyCall& c) {
    DuelState& d = Duel();
    SlotTable& marks = OfSide(c.side, d.PlayerSlotMarks, d.OppSlotMarks);
    auto& ids = OfSide(c.side, d.PlayerSlotMarkIds, d.OppSlotMarkIds);
    for (int n = 1; n <= 5; ++n) {
        if (marks(n, 2) <= 0) continue;
        if (--marks(n, 2) > 0) continue;
        const int card = marks(n, 1);
        // The copy removed, while it still lies in the Removed pile; no other copy in its place.
        const int pos = ids[n] != 0
                            ? WhereNow(HeldCard{c.other, PileKind::Removed, card, 0, ids[n]})
                            : FindInRemovedPile(c.other, card);
        if (pos > 0 && CountMonsters(c.other) < 5) {
            const HeldCard back = HoldCard({c.other, PileKind::Removed, pos});
            Announce(back.card, SideText(c.other, "Your Monster returns to the Field!",
                                         "Your opponent's Monsters returns to the Field!"));
            PlaceFrom(c.other, back, {.summonKind = kSummonSet});
        }
        // The row is cleared even if nothing was placed, so a monster that meets a full field
        // stays in the Removed pile and is not tried again.
        marks(n, 1) = marks(n, 2) = 0;
        ids[n] = 0;
    }
}

// Revives this side's destroyed monsters from its own Cemetery. Unlike Step52 there is no
// countdown: a positive card number in the flags means the return is due now.
void Step53(StandbyCall& c) {
    DuelState& d = Duel();
    Array1<int, 5>& flags = OfSide(c.side, d.PlayerSlotFlags, d.OppSlotFlags);
    Array1<int, 5>& ids = OfSide(c.side, d.PlayerSlotFlagIds, d.OppSlotFlagIds);
    for (int n = 1; n <= 5; ++n) {
        const int card = flags[n];
        if (card <= 0) continue;
        // The copy destroyed, while it still lies in the Cemetery; no other copy in its place.
        const int pos = ids[n] != 0
                            ? WhereNow(HeldCard{c.side, PileKind::Cemetery, card, 0, ids[n]})
                            : FindInCemetery(c.side, card);
        // Both conditions must hold at this moment. The count is taken again for each flag, so
        // with four monsters on the field and two flags, one monster returns and the other flag
        // simply lapses.
        if (CountMonsters(c.side) < 5 && pos > 0) {
            const HeldCard back = HoldCard({c.side, PileKind::Cemetery, pos});
            Announce(back.card, Whose(c.side) + "Monster is Special Summoned to the Field!");
            PlaceFrom(c.side, back,
                      {.position = c.player ? ChooseDefenseMode(kPlayer, 0)
                                            : ChooseDefenseMode(kOpponent, back.card)});
        }
        flags[n] = 0;
        ids[n] = 0;
    }
}

void Step54(StandbyCall& c) {
    DuelState& d = Duel();
    FieldCardSlot& f = d.FieldCard;
    // The duel state has one FieldCard, so Owner decides in whose Standby Phase the counter is
    // added: 0 goes with the player's phase and 1 with the opponent's.
    if (f.CardNo > 0 && f.EffectCode == 1322_fx && f.Owner == (c.player ? 0 : 1)) {
        ++f.Counters;
        Announce(f.CardNo,
                 SideText(c.side, "A counter is put on your opponent's Field card!",
                          "A counter is put on your Field card!"),
                 "Triggered Effect");
        RefreshBoard(Redraw::MagicTrapZones);
    }
}

// The other side's 710 card answers, and the whole Standby Phase runs again.
void Step55(StandbyCall& c) {
    if (c.player) {
        // Without a payment recorded by Upkeep in this phase, the opponent has nothing to answer.
        if (!c.paidCost) return;
        for (int s = 1; s <= 5 && !c.answered; ++s) {
            const MagicTrapSlot& m = MagicTrapAt(kOpponent, s);
            if (!FaceUp(m) || m.EffectCode != 710_fx) continue;
            const int cls = Card(m.CardNumber).Class;
            // The answer also fails if the side in its Standby Phase has a 769 monster, or if the
            // hand holds fewer cards than Param1, the number to discard.
            if (!CanActivateCard(kOpponent, cls, s) ||
                IsEffectOnField(kPlayer, 769_fx, kZoneMonsters) || HandCount(kOpponent) < m.Param1)
                continue;
            Announce(m.CardNumber, "Your opponent activates this card!", "Card Activation");
            int n = MagicTrapAt(kOpponent, s).Param1;
            // The card activated, not one the discards and answers brought into its zone.
            const HeldMagicTrap activated = HoldMagicTrap(kOpponent, s);
            OppDiscardCards(n);
            CheckTrapResponse(kPlayer, cls, 0);
            // A negated answer leaves the flag unset, so the loop goes on and the next 710 card
            // may try. The first one that succeeds ends the loop through its condition.
            if (!Duel().EffectNegated) c.answered = true;
            DestroyHeldMagicTrap(activated);
        }
    } else {
        for (int s = 1; s <= 5 && !c.answered; ++s) {
            const MagicTrapSlot& m = MagicTrapAt(kPlayer, s);
            if (!FaceUp(m) || m.EffectCode != 710_fx) continue;
            const int cls = Card(m.CardNumber).Class;
            if (!CanActivateCard(kPlayer, cls, s) ||
                IsEffectOnField(kOpponent, 769_fx, kZoneMonsters) || HandCount(kPlayer) < m.Param1)
                continue;
            if (!AskYesNo(m.CardNumber, "Would you like to activate this card?")) continue;
            const HeldMagicTrap activated = HoldMagicTrap(kPlayer, s);
            FormOf<DiscardForm>().ShowModal();
            CheckTrapResponse(kOpponent, cls, 0);
            if (!Duel().EffectNegated) c.answered = true;
            // The card is spent whether or not it was negated, and this comes before the repeat,
            // so the same copy is not left to answer again.
            DestroyHeldMagicTrap(activated);
        }
    }
    // Only the side is handed on; the repeat starts from the beginning and not from the step where
    // the cost was paid. It comes last so that both branches have finished their discards and
    // destruction first.
    if (c.answered) StandbyEffects(c.side);
}

}  // namespace vantor::turn_effects
