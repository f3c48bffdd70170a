// Life Points: costs and damage with every answering card, and gains with their burns.
#include <cmath>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"
#include "platform/ui.h"

namespace vantor {

namespace {

// Both bounds are applied to a sum already made in long long, so a large gain or loss stops at the
// limit instead of wrapping: 32000 plus 1000 is stored as 32767.
constexpr int kLifeFloor = -32000;
constexpr int kLifeCeiling = 32767;  // the widest value Life Points can hold

// The number is tested first, so an empty zone never reaches the card lookup. FaceDown is not
// looked at here: the rows that rely on this check alone are offered for face-up cards too.
bool Usable(int side, int slot) {
    const MagicTrapSlot& mt = MagicTrapAt(side, slot);
    return mt.CardNumber > 0 && CanActivateCard(side, Card(mt.CardNumber).Class, slot) != 0;
}

bool SetAndUsable(int side, int slot) {
    return MagicTrapAt(side, slot).FaceDown == 1 && Usable(side, slot);
}

// Effect 67: Life Points for every monster on the field, for a cost or for damage.
void Row67(int s, int slot) {
    const MagicTrapSlot& mt = MagicTrapAt(s, slot);
    // Copied out because mt refers to the live zone, which the answers below may empty or refill
    // before these values are used.
    const int card = mt.CardNumber;
    const int param1 = mt.Param1;
    if (s == kPlayer) {
        if (!AskYesNo(card, "You have a " + Card(card).Name + " placed.  Would you " +
                                "like to activate it now?")) {
            return;
        }
        // One gain for the whole field: 2 and 3 monsters with a Param1 of 100 give 500 at once.
        // The other branch pays 100 five times, so each 213 monster there burns once per payment.
        const int gain = (CountMonsters(kOpponent) + CountMonsters(kPlayer)) * param1;
        GainLifePoints(kPlayer, gain);
        Announce(0, "You gain " + std::to_string(gain) + " Life Points!", "Life Gain");
        DestroyMagicTrap(kPlayer, slot);
        return;
    }
    MagicTrapAt(kOpponent, slot).FaceDown = 0;
    Announce(card, "Your opponent activates this card!", "Trap Activation");
    // The card activated, not one the answers brought into its zone.
    const HeldMagicTrap activated = HoldMagicTrap(kOpponent, slot);
    CheckTrapResponse(kPlayer, kRespondToTrap, 0);
    if (Duel().EffectNegated == 0) {
        // Counted after the answers, so monsters they removed pay nothing. The count is then fixed
        // for the loop, whatever the gains set off.
        const int n = CountMonsters(kOpponent) + CountMonsters(kPlayer);
        for (int i = 1; i <= n; ++i) {
            GainLifePoints(kOpponent, param1);
            Announce(0, "Your opponent gains " + std::to_string(param1) + " Life Points!",
                     "Life Gain");
        }
    }
    // Runs when negated too: the card is spent either way, unless it has already left its zone.
    DestroyHeldMagicTrap(activated);
}

// Effect 66: Life Points by the copies of the card in the Cemetery.
void Row66(int s, int slot) {
    const MagicTrapSlot& mt = MagicTrapAt(s, slot);
    const int card = mt.CardNumber;
    // Worked out while the card is still in its zone, so it does not count itself. Param1 300,
    // Param2 100 and two copies in the Cemetery give 500; with no copies Param1 alone is paid.
    const int gain = Card(card).Param1 + Card(card).Param2 * CountInCemetery(s, card);
    if (s == kPlayer) {
        if (!AskYesNo(
                0, "You have a " + Card(card).Name + " placed.  Would you " + "like to use it?")) {
            return;
        }
        GainLifePoints(kPlayer, gain);
        Announce(0, "You gain " + std::to_string(gain) + " Life Points!", "Life Gain");
        DestroyMagicTrap(kPlayer, slot);
        return;
    }
    MagicTrapAt(kOpponent, slot).FaceDown = 0;
    ShowCard(card);
    Announce(0, "Your opponent activates this card!", "Trap Activation");
    GainLifePoints(kOpponent, gain);
    Announce(0, "Your opponent gains " + std::to_string(gain) + " Life Points!", "Life Gain");
    ShowCard(0);
    DestroyMagicTrap(kOpponent, slot);
}

// Effect 704: halves the damage.
void Row704(int s, int slot, long long& amount) {
    const int card = MagicTrapAt(s, slot).CardNumber;
    if (s == kPlayer) {
        if (!AskYesNo(card, "You have a " + Card(card).Name + " placed.  Would you " +
                                "like to activate it now?")) {
            return;
        }
    } else {
        Announce(card, "Your opponent activates this card!", "Card Activation");
    }
    // Written through the reference, so InflictDamage goes on with the smaller amount. Two copies
    // in different zones compound: 1000 becomes 500, then 250.
    amount = HalfToEven(amount);
    DestroyMagicTrap(s, slot);
}

// Effect 701: survive at exactly 1 Life Point. Returns true when used.
bool Row701(int s, int slot) {
    const int card = MagicTrapAt(s, slot).CardNumber;
    if (s == kPlayer) {
        if (!AskYesNo(card, "Would you like to activate this card?")) return false;
        // Set outright, not subtracted. The caller must then make the remaining damage 0, or its
        // closing subtraction would take this point as well.
        Duel().PlayerLP = 1;
    } else {
        MagicTrapAt(kOpponent, slot).FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(card, "Your opponent activates this card!", "Card Activation");
        Duel().OppLP = 1;
    }
    DestroyMagicTrap(s, slot);
    return true;
}

// Opens the other side's window for card's class; true when not negated.
bool Unanswered(int s, int card) {
    CheckTrapResponse(OtherSide(s), Card(card).Class, 0);
    return Duel().EffectNegated == 0;
}

// Effect 643 (zone or hand) and 908 (zone): send the damage back or make it 0.
void Row643Zone(int s, int slot, bool& redirect) {
    const int card = MagicTrapAt(s, slot).CardNumber;
    if (!OfferActivation(s, card, "Confirmation")) return;
    const HeldMagicTrap activated = HoldMagicTrap(s, slot);
    // The flag is only ever raised here. After a negated copy it stays false, so the caller's
    // loops go on to offer the next one.
    if (Unanswered(s, card)) redirect = true;
    DestroyHeldMagicTrap(activated);
}

void Row643Hand(int s, int position, bool& redirect) {
    const HeldCard held = HoldCard({s, PileKind::Hand, position});
    const int card = held.card;
    if (s == kPlayer) {
        if (!AskYesNo(card, "Would you like to activate this card?")) return;
    } else {
        Announce(card, "Your opponent activates this card from his or her hand!",
                 "Card Activation");
    }
    if (Unanswered(s, card)) redirect = true;
    // The answers may have changed the hand: send the copy itself, wherever it now lies. Gone
    // from the hand (discarded to answer), it is spent by nothing; a copy behind it is another.
    MoveCard(held, {s, Landing::Cemetery});
}

void Row908(int s, int slot, long long& amount) {
    const int card = MagicTrapAt(s, slot).CardNumber;
    if (!OfferActivation(s, card, "Confirmation")) return;
    if (Unanswered(s, card)) {
        amount = 0;
        // Outlasts this call: while it is -1, InflictDamage turns later preventable damage into 0
        // at its own flag check.
        if (s == kPlayer) Duel().NoDamageFlag = -1;
    }
    DestroyMagicTrap(s, slot);
}

// Effect 1462 in the hand of a side with an empty field: the card and its companion join.
// False when the player declines it.
bool Row1462(int s, int position, long long amount, bool unpreventable) {
    // The card itself, across its question and its position box.
    const HeldCard held = HoldCard({s, PileKind::Hand, position});
    const int card = held.card;
    if (s == kPlayer) {
        if (!AskYesNo(card, "Would you like to activate this card's effect?")) return false;
    } else {
        Announce(card, "Your opponent activates this card's effect!", "Card Effect");
    }
    auto& fx = game().effects;
    // The damage is parked in shared state, from which both branches below read it: as the
    // companion's strength, or as the damage dealt to the other side.
    fx.PickResult2 = static_cast<int>(amount);
    // Param1 is the companion's card number, carried in EffectAmount to the unpreventable branch.
    Duel().EffectAmount = Card(card).Param1;
    ShowCard(card);
    PlaceFrom(s, held, {.position = ChooseDefenseMode(s, s == kPlayer ? 0 : card)});
    ShowCard(0);
    if (unpreventable) {
        const int companion = Duel().EffectAmount;
        const OwnCodeArmed armed(1462_fx);
        ShowCard(companion);
        const int position = ChooseDefenseMode(s, s == kPlayer ? 0 : companion);
        // Looked up before the placement, to know where the companion should land. The test after
        // it confirms that it did, so no other monster has its strength overwritten.
        const int zone = FindFreeMonsterSlot(s);
        PlaceMonster(s, companion, {.position = position});
        // The companion is as strong as the damage that called it.
        if (zone > 0 && MonsterAt(s, zone).CardNumber == companion) {
            MonsterAt(s, zone).BaseAttack = fx.PickResult2;
            MonsterAt(s, zone).BaseDefense = fx.PickResult2;
            RefreshBoard();
        }
        ShowCard(0);
        // Left armed, the code would hand this damage to every later placement.
        armed.Disarm();
    } else {
        // Comes on top of the original loss: the caller still subtracts the same amount from side
        // s. The other side gets its own answers to this call.
        InflictDamage(OtherSide(s), fx.PickResult2, {.source = s});
    }
    return true;
}

// The result may go below zero, as 500 less 800 stores -300; ending the duel is left to
// CheckDuelOver. The ceiling matters only for a negative amount.
void Subtract(int side, long long amount) {
    int& lp = LifePoints(side);
    const long long result = static_cast<long long>(lp) - amount;
    lp = result < kLifeFloor ? kLifeFloor
                             : (result > kLifeCeiling ? kLifeCeiling : static_cast<int>(result));
}

}  // namespace

// Under the default rounding mode llrint sends ties to the even neighbour: 5 gives 2, 7 gives 4.
int HalfToEven(long long value) {
    return static_cast<int>(std::llrint(static_cast<double>(value) / 2.0));
}

// Changes the total directly, so no card is offered in answer. A total of 1 becomes 0, which is
// why the duel's end is checked here.
void HalveLifePoints(int side) {
    if (side != kPlayer && side != kOpponent) return;
    LifePoints(side) = HalfToEven(LifePoints(side));
    RefreshBoard();
    CheckDuelOver();
}

// Cards that gain Life or halve the damage come first, then the shields, survival at 1, sending
// back or cancelling, and the hand's 1462 cards; a single subtraction closes it. Each step sees
// the amount the earlier ones left. A side that is neither player loses nothing, but the closing
// redraw and triggers still run.
void InflictDamage(int side, int amount, LifeLoss how) {
    const int s = side;
    long long work = amount;
    if (s == kPlayer || s == kOpponent) {
        const int o = OtherSide(s);
        bool redirect = false;
        FindEffectOnField(kBothSides, 62_fx, kZoneBoth);
        // Saved at once, since FoundEffect is shared and the cards offered below may bring on
        // other searches. It holds back this first block only, not 701, 643 or 908.
        const bool trapsSuppressed = Duel().FoundEffect > 0;
        if (!trapsSuppressed) {
            if (how.kind == kLifeCost) {
                for (int k = 1; k <= 5; ++k) {
                    if (MagicTrapAt(s, k).EffectCode == 67_fx && Usable(s, k)) Row67(s, k);
                }
            } else if (how.kind == kLifeDamage) {
                for (int k = 1; k <= 5; ++k) {
                    // Code and usability are read afresh for each row, because the row before may
                    // have destroyed the card and emptied the zone.
                    if (MagicTrapAt(s, k).EffectCode == 66_fx && Usable(s, k)) Row66(s, k);
                    if (MagicTrapAt(s, k).EffectCode == 67_fx && Usable(s, k)) Row67(s, k);
                    if (MagicTrapAt(s, k).EffectCode == 704_fx && Usable(s, k)) Row704(s, k, work);
                }
                const int shield = OfSide(s, Duel().PlayerDamageShield, Duel().OppDamageShield);
                // This shield works only against damage from the other side, and also stops
                // unpreventable damage; the flag below does not.
                if (how.source == o && shield == -1) work = 0;
                if (!how.unpreventable && Duel().NoDamageFlag == -1) work = 0;
            }
        }
        // A loss this deep goes straight to the floor and skips every later answer, survival
        // included: from 8000, 40001 does so and 40000 does not.
        if (static_cast<long long>(LifePoints(s)) - work < kLifeFloor) {
            LifePoints(s) = kLifeFloor;
        } else {
            bool survived = false;
            if (how.kind == kLifeDamage && LifePoints(s) - work <= 0) {
                for (int k = 1; k <= 5; ++k) {
                    if (MagicTrapAt(s, k).EffectCode == 701_fx && SetAndUsable(s, k)) {
                        survived = Row701(s, k);
                        // Only the first usable set copy is offered; declining it does not bring
                        // up a second.
                        break;
                    }
                }
            }
            // Life Points already stand at 1. The checks below still run, now with an amount of 0.
            if (survived) work = 0;
            if (how.kind == kLifeDamage && !how.unpreventable) {
                // Silences the copies in the zones only; the hand loop does not consult it.
                const bool stopped = IsEffectOnField(o, 769_fx, kZoneMonsters);
                for (int k = 1; k <= 5 && !redirect; ++k) {
                    if (!stopped && MagicTrapAt(s, k).EffectCode == 643_fx && SetAndUsable(s, k)) {
                        Row643Zone(s, k, redirect);
                    }
                }
                // Hand copies answer only on their side's own turn, from the first five positions,
                // and only if no zone copy has sent the damage back.
                if (Duel().TurnSide == s) {
                    for (int h = 1; h <= 5 && !redirect; ++h) {
                        const int card = HandPile(s)[h];
                        if (card > 0 && Card(card).EffectCode == 643_fx &&
                            CanActivateCard(s, Card(card).Class, 0) != 0) {
                            Row643Hand(s, h, redirect);
                        }
                    }
                }
                for (int k = 1; k <= 5 && !redirect; ++k) {
                    if (!stopped && MagicTrapAt(s, k).EffectCode == 908_fx && SetAndUsable(s, k)) {
                        Row908(s, k, work);
                    }
                }
            }
            if (how.kind == kLifeDamage && CountMonsters(s) + CountMagicTraps(s) == 0) {
                const int count = HandCount(s);
                for (int h = 1; h <= count; ++h) {
                    while (h <= HandCount(s) && HandPile(s)[h] > 0 &&
                           Card(HandPile(s)[h]).EffectCode == 1462_fx) {
                        // A copy that slides into this position is offered in its turn.
                        const int before = HandCount(s);
                        // Stops when the offer is declined or the hand did not shrink; without the
                        // second test a card that stayed put would be offered forever. With copies
                        // at 2 and 3, using the first slides the other into 2, where it is offered
                        // next.
                        if (!Row1462(s, h, work, how.unpreventable) || HandCount(s) >= before)
                            break;
                    }
                }
            }
            // Sent-back damage is taken directly, not through a new InflictDamage call, so the
            // other side cannot answer it or send it back again.
            Subtract(redirect ? o : s, work);
        }
    }
    ShowLifePoints();
    CheckDuelOver();
    // Both sides are offered their 246 cards after costs as well as damage, whichever side lost
    // the points.
    TriggerSetCards(kPlayer, 246_fx, 0, SetOffer::Skip);
    TriggerSetCards(kOpponent, 246_fx, 0, SetOffer::Skip);
}

void GainLifePoints(int side, int amount) {
    if (side != kPlayer && side != kOpponent) return;
    int& lp = LifePoints(side);
    const long long result = static_cast<long long>(lp) + amount;
    // Life Points hold no more than 32767; a gain stops there.
    lp = result > kLifeCeiling ? kLifeCeiling
                               : (result < kLifeFloor ? kLifeFloor : static_cast<int>(result));
    ShowLifePoints();
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(side, z);
        if (!FaceUp(m) || m.EffectCode != 213_fx) continue;
        // Copied first, since m refers to the live zone and the damage may change what stands
        // there. The burn follows even a gain that the ceiling cut to nothing.
        const int burn = m.Param1;
        ShowCard(m.CardNumber);
        Announce(0,
                 Whose(side) + "Monster does " + std::to_string(burn) +
                     SideText(side, " to your opponent!", " to you!"),
                 "Damage");
        // Being unpreventable, it passes NoDamageFlag and the 643 and 908 offers. The damaged
        // side's 66 or 67 cards may gain Life in answer and so re-enter this method for that side.
        InflictDamage(OtherSide(side), burn, {.source = side, .unpreventable = true});
        ShowCard(0);
    }
}

}  // namespace vantor
