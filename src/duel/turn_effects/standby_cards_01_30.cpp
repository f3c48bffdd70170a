// The Standby Phase steps 1 to 30 of Magic/Trap cards, the field card and Cemetery cards, and
// the revival records that other routines leave for the next Standby Phase.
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

namespace vantor::turn_effects {

namespace {

// Raises one side's life points through GainLifePoints and then reports the gain in a box. A
// nonzero card number shows that card before the gain and clears it again with ShowCard(0) at the
// end; with 0 the card display is left alone.
void Gain(int side, long long amount, int card, const std::string& title = "Gain Life") {
    if (card) ShowCard(card);
    GainLifePoints(side, static_cast<int>(amount));
    Announce(0, GainsText(side, amount), title);
    if (card) ShowCard(0);
}

// Charges the side in its Standby Phase for one of its own Magic/Trap cards, or destroys that
// card. The player is asked, while the opponent's answer is worked out from its life points and,
// for code 162, from its hand as well. Step25 decides which Param of the slot is the cost.
void Upkeep(StandbyCall& c, int slot, int cost) {
    MagicTrapSlot& m = MagicTrapAt(c.side, slot);
    const int card = m.CardNumber, code = m.EffectCode;
    if (c.player) {
        if (AskYesNo(card, "You must pay " + std::to_string(cost) +
                               " Life Points to keep this card on the Field.  Do you want to?")) {
            PayLifeCost(kPlayer, cost);
            // Step55 reads this flag: in the player's phase the opponent's 710 card may answer
            // only if a cost was paid here.
            c.paidCost = true;
        } else {
            DestroyMagicTrap(kPlayer, slot);
        }
        return;
    }
    int& lp = Duel().OppLP;
    if (code == 200_fx) {
        ShowCard(card);
        ShowCard(0);
        // The opponent pays only while it holds at least twice the cost. With a cost of 500 it
        // pays at 1000 life points and gives the card up at 999.
        if (lp >= 2 * cost) {
            Announce(0, "Your opponent pays the Life Points to keep this card on the Field!",
                     "Payment");
            PayLifeCost(kOpponent, cost);
        } else {
            Announce(0, "Your opponent doesn't pay the Life Points to keep this card on the Field!",
                     "Payment");
            DestroyMagicTrap(kOpponent, slot);
        }
        return;
    }
    if (code == 162_fx) {
        // A cost below 1 leaves the card in play without a payment or a box.
        if (cost < 1) return;
        bool classInHand = false;
        // One hand card whose Class equals this card's Param1 is enough to make the opponent let
        // the card go, even when its life points would cover the cost.
        for (int i = 1; i <= HandCount(kOpponent); ++i)
            classInHand = classInHand || Card(HandPile(kOpponent)[i]).Class == m.Param1;
        if (lp < 2 * cost || classInHand) {
            Announce(card, "Your opponent doesn't pay the maintenance cost for this card.",
                     "Maintenance");
            DestroyMagicTrap(kOpponent, slot);
        } else {
            Announce(card, "Your opponent pays the maintenance cost for this card.", "Maintenance");
            PayLifeCost(kOpponent, cost);
        }
        return;
    }
    if (lp >= 2 * cost) {
        Announce(0,
                 "Your opponent pays " + std::to_string(cost) + " Life Points to keep " +
                     CardName(card) + " in play!",
                 "Life Payment");
        PayLifeCost(kOpponent, cost);
    } else {
        DestroyMagicTrap(kOpponent, slot);
    }
}

}  // namespace

// Advances counts that are kept in the zones themselves, so each copy has its own. Codes 258 and
// 306 count in TurnsInPlay and code 442 in Param2; a face-down copy does not advance.
void Step1(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& m = MagicTrapAt(c.side, s);
        if (!FaceUp(m)) continue;
        if (m.EffectCode == 258_fx || m.EffectCode == 306_fx) ++m.TurnsInPlay;
        if (m.EffectCode == 442_fx) ++m.Param2;
    }
}

// The cards lie on the other side, but the life points go to the side in its Standby Phase. That
// is why usability is asked for c.other and the gain is made for c.side.
void Step11(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.other, s);
        if (FaceUp(m) && (m.EffectCode == 300_fx || m.EffectCode == 970_fx) &&
            CanUseFaceUpCard(c.other, s))
            Gain(c.side, m.Param1, m.CardNumber);
    }
}

// Turns up face-down 390 cards. The player may decline each one, while the opponent activates
// whatever CanActivateCard allows. The other side then gets its chance to respond, and
// EffectNegated, read right after that, decides between destroying the card and turning it face
// up.
void Step12(StandbyCall& c) {
    DuelState& d = Duel();
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& m = MagicTrapAt(c.side, s);
        if (!Occupied(m) || m.FaceDown != 1 || m.EffectCode != 390_fx) continue;
        if (!CanActivateCard(c.side, Card(m.CardNumber).Class, s)) continue;
        if (c.player) {
            if (!AskYesNo(m.CardNumber, "You have a face-down " + CardName(m.CardNumber) +
                                            ". Would " + "you like to activate it now?"))
                continue;
        } else {
            Announce(m.CardNumber, "Your opponent activates this card!", "Card Activation");
        }
        // The card activated, not one the answers brought into its zone.
        const HeldMagicTrap activated = HoldMagicTrap(c.side, s);
        CheckTrapResponse(c.other, kRespondToTrap, 0);
        if (d.EffectNegated) {
            DestroyHeldMagicTrap(activated);
        } else if (TurnHeldFaceUp(activated)) {
            RefreshBoard(Redraw::MagicTrapZones);
        }
    }
}

// Only face-up 390 cards pay here, so one that was declined in Step12 and stayed face down gives
// nothing.
void Step13(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.side, s);
        if (FaceUp(m) && m.EffectCode == 390_fx && CanUseFaceUpCard(c.side, s))
            Gain(c.side, m.Param1, m.CardNumber);
    }
}

void Step15(StandbyCall& c) {
    PileRef cem = CemeteryPile(c.side);
    const int n = cem.Count();
    // The count taken at the start bounds the loop, and the live count is tested as well in case
    // the pile shrinks meanwhile. Each copy gives its own gain: two copies with a Param1 of 300
    // give 300 twice.
    for (int i = 1; i <= n && i <= cem.Count(); ++i)
        if (Card(cem[i]).EffectCode == 212_fx) Gain(c.side, Card(cem[i]).Param1, cem[i]);
}

// The side in its Standby Phase owns the card and the other side takes the damage. The amount is
// copied out once, so the box and the damage use the same figure.
void Step17(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.side, s);
        if (!FaceUp(m) || m.EffectCode != 427_fx || !CanUseFaceUpCard(c.side, s)) continue;
        const int amount = m.Param1, card = m.CardNumber;
        Announce(card,
                 Whose(c.side) + CardName(card) + " does " + std::to_string(amount) +
                     SideText(c.side, " damage to your opponent!", " damage to you!"),
                 "Trap Reaction");
        InflictDamage(c.other, amount, {.source = c.side});
    }
}

// The damage falls on the side that holds the card: c.other is both target and source. Unlike
// Step17 and Step20, being face up is enough here, with no CanUseFaceUpCard test.
void Step19(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.other, s);
        if (!FaceUp(m) || m.EffectCode != 606_fx) continue;
        const int amount = m.Param1;
        Announce(m.CardNumber,
                 Whose(c.other) + "card does " + std::to_string(amount) +
                     SideText(c.side, " damage to your opponent!", " damage to you!"));
        InflictDamage(c.other, amount, {.source = c.other});
    }
}

void Step20(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.other, s);
        if (!FaceUp(m) || m.EffectCode != 246_fx || !CanUseFaceUpCard(c.other, s)) continue;
        // For this code the damage is in Param2, not in Param1 as in Step17 and Step19.
        const int amount = m.Param2, card = m.CardNumber;
        Announce(card,
                 Whose(c.other) + CardName(card) + " does " + std::to_string(amount) +
                     SideText(c.side, " damage to you!", " damage to your opponent!"),
                 "Trap Reaction");
        InflictDamage(c.side, amount, {.source = c.other});
    }
}

void Step21(StandbyCall& c) {
    DuelState& d = Duel();
    // The note is a card number left for this phase, with 0 meaning none. It is cleared before the
    // life points are halved, so one note halves them once.
    int& note = OfSide(c.other, d.PlayerStandbyCard, d.OppStandbyCard);
    if (note > 0) {
        Announce(note, "This card's effect is resolved!");
        note = 0;
        HalveLifePoints(c.side);
    }
}

void Step22(StandbyCall& c) {
    DuelState& d = Duel();
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.other, s);
        if (!Occupied(m) || (m.EffectCode != 270_fx && m.EffectCode != 1228_fx)) continue;
        // Seen from the card's own side, targets 7 to 11 are zones 1 to 5 of the facing side, so a
        // target of 9 gives zone 3. Results outside 1 to 5 are not monsters of c.side and are
        // skipped.
        const int h = HolderTarget(m, c.other) - 6;
        if (h < 1 || h > 5 || !Occupied(MonsterAt(c.side, h))) continue;
        // The attack has to be read now, because the monster is destroyed before the damage is
        // dealt. Code 1228 destroys without damage, so its amount stays 0.
        const int amount = m.EffectCode == 270_fx ? HolderZone(m, c.other).CurrentAttack : 0;
        Announce(m.CardNumber, CardTriggered(c.other), "Triggered Effect");
        // The destruction is carried out with the card's owner as the acting side; the turn side
        // is put back before the card itself is destroyed.
        d.ActingSide = c.other;
        DestroyMonster(c.side, h);
        d.ActingSide = d.TurnSide;
        DestroyMagicTrap(c.other, s);
        if (amount > 0) InflictDamage(c.side, amount, {.source = c.other});
    }
}

void Step25(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.side, s);
        if (!FaceUp(m)) continue;
        const int code = m.EffectCode;
        // The effect code decides where the cost is stored. Code 162 cannot use Param1 for it,
        // since Upkeep compares that field with the classes in the opponent's hand.
        if (code == 149_fx || code == 167_fx || code == 234_fx)
            Upkeep(c, s, m.Param1);
        else if (code == 162_fx || code == 698_fx)
            Upkeep(c, s, m.Param2);
        else if (code == 200_fx)
            Upkeep(c, s, m.Param3);
    }
}

void Step27(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& m = MagicTrapAt(c.side, s);
        // The monster count is taken afresh for each zone. With four monsters and two such cards,
        // the first card fills the last place and the second does nothing.
        if (!FaceUp(m) || m.EffectCode != 85_fx || CountMonsters(c.side) >= 5) continue;
        if (c.player && !CanUseFaceUpCard(kPlayer, s)) continue;
        const int card = m.CardNumber, summoned = m.Param1;
        PlaceMonster(c.side, summoned);
        if (c.player)
            Announce(0, "Your " + CardName(card) + " puts a " + CardName(summoned) + " into play!");
        else
            Announce(summoned, "Your opponent's " + CardName(card) + " puts a " +
                                   CardName(summoned) + " into play!");
    }
}

// The revival records of the Standby side, AtStandby, A, C, D, B in that order.
void Step29(StandbyCall& c) {
    DuelState& d = Duel();
    // Points at a record in the duel state, so counting down in the loop changes the stored
    // record. Element 1 is the number of returns still due and element 2 the card number.
    struct Rec {
        Pair* r;
        int kind;
        bool defence;
    };
    const Rec recs[] = {{&OfSide(c.side, d.PlayerReviveAtStandby, d.OppReviveAtStandby), 3, true},
                        {&OfSide(c.side, d.PlayerReviveA, d.OppReviveA), 3, false},
                        {&OfSide(c.side, d.PlayerReviveC, d.OppReviveC), 6, false},
                        {&OfSide(c.side, d.PlayerReviveD, d.OppReviveD), 6, false},
                        {&OfSide(c.side, d.PlayerReviveB, d.OppReviveB), 3, false}};
    for (const Rec& rec : recs) {
        Pair& r = *rec.r;
        // Only the returns pending when the phase began: a revived monster destroyed again by an
        // answer to its own summon records its return for the next Standby Phase, not this one,
        // which would otherwise never end.
        for (int pending = r[1]; pending > 0 && r[1] > 0; --pending) {
            const int card = r[2];
            const int pos = FindInCemetery(c.side, card);
            if (pos > 0 && CountMonsters(c.side) < 5) {
                // The copy found is the one summoned, held across its boxes.
                const HeldCard placed = HoldCard({c.side, PileKind::Cemetery, pos});
                Announce(placed.card, Whose(c.side) + "Monster is Special Summoned to the Field!",
                         "Special Summon");
                // The AtStandby record always places its monster in position 1. For the others the
                // player chooses, and the opponent takes position 0.
                const int position =
                    rec.defence ? 1 : (c.player ? ChooseDefenseMode(kPlayer, 0) : 0);
                PlaceFrom(c.side, placed, {.position = position, .summonKind = rec.kind});
                CemeteryLeaveTriggers(c.side, 215_fx);
            }
            // The return is used up even if the card has left the Cemetery or the field is full.
            // With two due and one free place, the first is summoned and the second lapses.
            --r[1];
        }
    }
}

void Step30(StandbyCall& c) {
    // The effect needs a side with no Magic/Trap cards at all, and this is tested once, before the
    // Cemetery is searched.
    if (CountMagicTraps(c.side) != 0) return;
    PileRef cem = CemeteryPile(c.side);
    const int n = cem.Count();
    for (int i = 1; i <= n && i <= cem.Count(); ++i) {
        const int card = cem[i];
        // A copy already face up on this side's field blocks the ones in the Cemetery, so a first
        // copy summoned face up also stops a second in the same pass.
        if (Card(card).EffectCode != 1236_fx || IsFaceUpOnField(c.side, card)) continue;
        if (CountMonsters(c.side) >= 5) break;  // nowhere to put it
        // The copy asked about is the one summoned, held across its box.
        const HeldCard held = HoldCard({c.side, PileKind::Cemetery, i});
        if (c.player) {
            if (!AskYesNo(card, "Would you like to Special Summon this card from your Cemetery?"))
                continue;
            PlaceFrom(kPlayer, held, {.position = ChooseDefenseMode(kPlayer, 0)});
        } else {
            Announce(card, "Your opponent Special Summons this card from the Cemetery!",
                     "Special Summon");
            PlaceFrom(kOpponent, held, {.position = ChooseDefenseMode(kOpponent, card)});
        }
    }
}

}  // namespace vantor::turn_effects
