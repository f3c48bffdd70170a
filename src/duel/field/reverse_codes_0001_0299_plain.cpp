// The Reverse effects of codes 1-299 that need no choice, and 838, which shares 100's arm.
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/field/reverse_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "state/game.h"

namespace vantor::field_actions {
namespace {

// Damage to the other side, the Magic/Trap count times Param1.
void DamagePerMagicTrap(ReverseCall& c) {
    const int count = CountMagicTraps(OtherOf(c));
    if (count < 1) return;
    if (PlayersHalf(c)) {
        AnnounceMonster(c);
        Burn(c, OtherOf(c), c.param1 * count);
        return;
    }
    // The computer's card stays on show until the damage is done.
    ShowCard(c.card);
    Announce(0, "Your opponent's Monster's effect is activated!", "Reverse Effect");
    Burn(c, OtherOf(c), c.param1 * count);
    ShowCard(0);
}

// The other side draws Param1 cards, one at a time; a drawn card of Class Param2 is discarded.
void DrawAndDiscardByClass(ReverseCall& c) {
    const int other = OtherOf(c);
    if (PlayersHalf(c)) {
        AnnounceNamed(c);
    } else {
        AnnounceNamedReverse(c);
    }
    for (int i = 1; i <= c.param1; ++i) {
        const int before = HandCount(other);
        DrawCards(other, 1);
        const PileRef hand = HandPile(other);
        if (hand.Count() > before) {
            const HeldCard held = HoldCard({other, PileKind::Hand, hand.Count()});
            const int drawn = held.card;
            Announce(
                drawn,
                SideText(other, "You draw a ", "Your opponent draws a ") + CardName(drawn) + "!",
                "Reverse Effect");
            if (Card(drawn).Class == c.param2) {
                Announce(drawn, "It is discarded!", "Reverse Effect");
                MoveCard(held, {other, Landing::Cemetery});
            }
        }
        TriggerSetCards(c.side, 94_fx, 0, SetOffer::First);
    }
}

// A coin decides which side gains Param1 Life Points.
void CoinForLifePoints(ReverseCall& c) {
    AnnounceMonster(c);
    const int gainer = FlipCoin(c.side) == 1 ? c.side : OtherOf(c);
    GainLifePoints(gainer, c.param1);
    Announce(c.card,
             SideText(gainer, "You gain ", "Your opponent gains ") + std::to_string(c.param1) +
                 " Life Points!",
             "Reverse Effect");
}

// The monster's side draws Param1 cards.
void Draw(ReverseCall& c) {
    if (PlayersHalf(c)) {
        AnnounceCard(c);
    } else {
        AnnounceNamedReverse(c);
    }
    DrawCards(c.side, c.param1);
    TriggerSetCards(OtherOf(c), 94_fx, 0, SetOffer::First);
}

// A mark that the monster's side's turn start reads.
void MarkForTurnStart(ReverseCall& c) {
    AnnounceReverse(c);
    if (MonsterSlot* m = OwnMonster(c)) m->EffectUsed = 1;
}

// In the player's Standby Phase: every monster of the player is destroyed, and half their ATK
// hits the opponent.
void SacrificeAllForDamage(ReverseCall& c) {
    if (Duel().Phase != Phase::Standby) return;
    AnnounceNamedReverse(c);
    long long sum = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(kPlayer, slot);
        if (!Occupied(m)) continue;
        sum += m.CurrentAttack;
        DestroyMonster(kPlayer, slot);
    }
    const int damage = HalfToEven(sum);
    Announce(c.card, "You do " + std::to_string(damage) + " damage to your opponent!", "Damage");
    Burn(c, kOpponent, damage);
}

// Param1 cards from the top of the other side's deck go to its Cemetery.
void MillOtherDeck(ReverseCall& c) {
    const int other = OtherOf(c);
    AnnounceNamedReverse(c);
    for (int i = 1; i <= c.param1 && DeckCount(other) > 0; ++i) {
        // The card shown is the one that goes, wherever the box leaves it.
        const HeldCard top = HoldCard({other, PileKind::Deck, 1});
        const int card = top.card;
        if (PlayersHalf(c)) {
            Announce(card, "A " + CardName(card) + " is discarded from your opponent's deck!",
                     "Discard");
        } else {
            Announce(card, "A " + CardName(card) + " is discarded from your deck!", "Effect");
        }
        MoveCard(top, {other, Landing::Cemetery});
    }
}

// Both sides discard their hands and draw Param1 cards.
void NewHands(ReverseCall& c) {
    if (PlayersHalf(c)) {
        AnnounceMonster(c);
    } else {
        AnnounceNamedReverse(c);
    }
    DiscardHand(kPlayer, c.side);
    DiscardHand(kOpponent, c.side);
    DrawCards(kPlayer, c.param1);
    DrawCards(kOpponent, c.param1);
}

// One card from the top of a deck for code 158: a small monster comes onto its owner's field,
// anything else goes to its owner's hand. False when the deck has nothing more to give (empty,
// or its monster finds no free zone and stays on the deck).
bool RevealFromDeckForSummon(const ReverseCall& c, int deckSide) {
    if (DeckCount(deckSide) < 1) return false;
    // The card revealed is the one that moves: held across its boxes.
    const HeldCard top = HoldCard({deckSide, PileKind::Deck, 1});
    const int card = top.card;
    const CardRecord& r = Card(card);
    std::string text = "A " + r.Name + " is revealed from your opponent's deck!";
    if (deckSide == kPlayer)
        text = "A " + r.Name +
               SideText(c.side, " is revealed from your deck!", " is drawn from your deck!");
    Announce(card, text, "Draw");
    if (r.Class == kClassMonster && r.Level <= c.param2) {
        if (FindFreeMonsterSlot(deckSide) == 0) return false;
        if (deckSide == kPlayer) {
            if (ChooseDefenseMode(kPlayer, 0) == 0) {
                PlaceFrom(kPlayer, top);
            } else {
                PlaceFrom(kPlayer, top, {.position = kDefencePosition, .faceDown = true});
            }
        } else {
            Announce(card, "It is put onto the Field.", "Effect");
            const bool attack = r.Attack > r.Defense && r.EffectCode == 0;
            PlaceFrom(
                kOpponent, top,
                {.position = attack ? kAttackPosition : kDefencePosition, .faceDown = !attack});
        }
        return true;
    }
    Announce(
        card,
        SideText(deckSide, "It is put into your hand.", "It is put into your opponent's hand."),
        "Effect");
    MoveCard(top, {deckSide, Landing::Hand});
    return true;
}

// Every monster is destroyed; then Param1 cards from each deck, the player's first.
void WipeAndRestock(ReverseCall& c) {
    AnnounceNamed(c);
    Duel().ActingSide = c.side;
    int sides = 0;
    ResolveMassDestruction(sides, c.card, c.side);
    Duel().ActingSide = Duel().TurnSide;
    for (int deckSide : {kPlayer, kOpponent}) {
        for (int i = 1; i <= c.param1; ++i) {
            if (!RevealFromDeckForSummon(c, deckSide)) break;
        }
    }
}

// Every monster goes back to its owner's deck, and each owner calls up as many small monsters
// from the top of the shuffled deck, discarding what else it turns over.
void ReturnAndRedeal(ReverseCall& c) {
    AnnounceNamed(c);
    int returned[3] = {0, 0, 0};
    for (int side : {kPlayer, kOpponent}) {
        for (int slot = 1; slot <= 5; ++slot) {
            const MonsterSlot& m = MonsterAt(side, slot);
            if (!Occupied(m) || IsTokenCard(m.CardNumber)) continue;
            returned[OwnerOf(side, m)] += 1;
            ReturnMonsterToDeck(side, slot, DeckEnd::Top);
        }
    }
    RefreshBoard(Redraw::MagicTrapZones);
    ShuffleDeck(kBothSides);
    for (int side : {kPlayer, kOpponent}) {
        while (returned[side] > 0 && DeckCount(side) > 0) {
            const HeldCard top = HoldCard({side, PileKind::Deck, 1});
            const int card = top.card;
            const CardRecord& r = Card(card);
            Announce(card,
                     "A " + r.Name +
                         SideText(side, " is revealed from your deck!",
                                  " is revealed from your opponent's deck!"),
                     "Draw");
            if (r.Class == kClassMonster && r.Level <= 4) {
                // A full field takes no more: the monster stays on the deck.
                if (FindFreeMonsterSlot(side) == 0) break;
                if (side == kPlayer) Announce(card, "It is put onto the Field!", "Reaction");
                PlaceFrom(side, top, {.position = kDefencePosition, .faceDown = true});
                returned[side] -= 1;
            } else {
                Announce(card, "It is discarded!", "Discard");
                MoveCard(top, {side, Landing::Cemetery});
            }
        }
    }
}

// Every monster of the other side of Level Param1 is destroyed, and the other side may call up
// replacements for them.
void DestroyByLevel(ReverseCall& c) {
    const int other = OtherOf(c);
    AnnounceNamed(c);
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(other, slot);
        if (!Occupied(m) || Card(m.CardNumber).Level != c.param1) continue;
        Announce(Shown(m), Whose(OtherOf(c)) + CardName(m.CardNumber) + " is destroyed!", "Effect");
        Duel().ActingSide = c.side;
        OfferSummonFromHandOrDeck(other, m.EffectCode, Pairs::Count);
        DestroyMonster(other, slot);
        Duel().ActingSide = Duel().TurnSide;
    }
    OfferSummonFromHandOrDeck(other, 0, Pairs::Offer);
}

// A face-down copy of the monster from its side's deck, as that side's normal summon.
void CopyFromDeck(ReverseCall& c) {
    AnnounceNamed(c);
    const int position = FirstExactCopyInDeck(c.side, c.card);
    if (position > 0 && FindFreeMonsterSlot(c.side) > 0) {
        // Taken out first; the monster stands as the card the placement answers.
        if (TakeOutNow(HoldCopy(c.card, {c.side, PileKind::Deck, position})))
            c.card = PlaceMonster(
                c.side, c.card,
                {.position = kDefencePosition, .faceDown = true, .usesNormalSummon = true});
    }
    ShuffleDeck(c.side);
}

// Param1 damage to the other side at the cost of half as much to the monster's own side.
void BurnAtACost(ReverseCall& c) {
    const int half = HalfToEven(c.param1);
    if (PlayersHalf(c)) {
        if (!AskYesNo(c.card, "Would you like to activate your " + c.name + "'s effect?",
                      "Confirmation"))
            return;
        Announce(c.card,
                 "Your monster does " + std::to_string(c.param1) + " damage to your opponent!",
                 "Effect");
    } else {
        if (LifePoints(kOpponent) < 2 * half) return;
        Announce(c.card,
                 "Your opponent's monster does " + std::to_string(c.param1) + " damage to you!",
                 "Effect");
    }
    Burn(c, OtherOf(c), c.param1);
    Burn(c, c.side, half);
}

// Every face-up monster of the other side loses Param1 ATK for the turn.
void WeakenOtherSide(ReverseCall& c) {
    AnnounceLowerMonster(c);
    for (int slot = 1; slot <= 5; ++slot) {
        MonsterSlot& m = MonsterAt(OtherOf(c), slot);
        if (FaceUp(m)) m.TurnAttackBonus = -c.param1;
    }
}

// Every Magic/Trap card and the field card of both sides are destroyed.
void SweepMagicTraps(ReverseCall& c) {
    AnnounceLowerMonster(c);
    Duel().ActingSide = c.side;
    CheckSweepCounterTrap(kBothSides);
    Duel().ActingSide = Duel().TurnSide;
}

void BurnParam1(ReverseCall& c) {
    AnnounceLowerMonster(c);
    Burn(c, OtherOf(c), c.param1);
}

std::string DamageLine(const ReverseCall& c, const std::string& monster) {
    return Whose(c) + monster + " does " + std::to_string(c.param2) +
           SideText(c.side, " damage to your opponent!", " damage to you!");
}

// Param1 cards from the top of the own deck are removed from the game for Param2 damage.
void BanishDeckForDamage(ReverseCall& c) {
    if (DeckCount(c.side) < c.param1) return;
    AnnounceMonster(c);
    for (int i = 1; i <= c.param1; ++i)
        MoveCard(DeckPile(c.side)[1], {c.side, PileKind::Deck, 1}, {c.side, Landing::Removed});
    Announce(c.card, DamageLine(c, SideText(c.side, "monster", "Monster")), "Reverse Effect");
    Burn(c, OtherOf(c), c.param2);
}

// Param1 random own hand cards are removed from the game for Param2 damage.
void BanishHandForDamage(ReverseCall& c) {
    if (HandCount(c.side) < c.param1) return;
    AnnounceLowerMonster(c);
    for (int i = 1; i <= c.param1 && HandCount(c.side) > 0; ++i) {
        const int at = game().rng.RandomInt(HandCount(c.side));
        MoveCard(HandPile(c.side)[at], {c.side, PileKind::Hand, at}, {c.side, Landing::Removed});
    }
    Announce(c.card, DamageLine(c, "monster"), "Reverse Effect");
    Burn(c, OtherOf(c), c.param2);
}

}  // namespace

FxRange<ReverseHandler> ReverseCodes0001To0299Plain() {
    return {"Reverse effects 1-299 without a choice",
            1_fx,
            1568_fx,
            {{40_fx, &DamagePerMagicTrap, &DamagePerMagicTrap},
             {75_fx, &DrawAndDiscardByClass, &DrawAndDiscardByClass},
             {78_fx, &CoinForLifePoints, &CoinForLifePoints},
             {100_fx, &Draw, &Draw},
             {107_fx, &MarkForTurnStart, &MarkForTurnStart},
             {140_fx, &SacrificeAllForDamage, nullptr},
             {142_fx, &MillOtherDeck, &MillOtherDeck},
             {143_fx, &NewHands, &NewHands},
             {158_fx, &WipeAndRestock, &WipeAndRestock},
             {159_fx, &ReturnAndRedeal, &ReturnAndRedeal},
             {186_fx, &DestroyByLevel, &DestroyByLevel},
             {190_fx, &CopyFromDeck, &CopyFromDeck},
             {226_fx, &BurnAtACost, &BurnAtACost},
             {238_fx, &WeakenOtherSide, &WeakenOtherSide},
             {239_fx, &SweepMagicTraps, &SweepMagicTraps},
             {242_fx, &BurnParam1, &BurnParam1},
             {282_fx, &BanishDeckForDamage, &BanishDeckForDamage},
             {283_fx, &BanishHandForDamage, &BanishHandForDamage},
             {838_fx, &Draw, nullptr}}};
}

}  // namespace vantor::field_actions
