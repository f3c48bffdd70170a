// Destroying a whole row at once: every monster of one or both sides, after the other side's
// Set answers have had their chance, and every Magic/Trap card with the field card.
#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "state/game.h"

namespace vantor {

namespace {

constexpr int kAllMonstersCard = 39;       // destroys every monster
constexpr int kOpposingMonstersCard = 40;  // destroys the other side's monsters
constexpr int kShieldCard = 140;           // answers 39: its owner's monsters are spared
constexpr int kTurnBackCard = 141;         // answers 40: the side that played it loses instead

// The computer answers the player's card with the first answer card it holds, Set or not.
void ComputerTakesAnswer(int answer, int& sides) {
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (mt.CardNumber != answer) continue;
        mt.FaceDown = 0;
        ShowCard(answer);
        if (answer == kShieldCard) {
            RefreshBoard();
        } else {
            RefreshBoard(Redraw::MagicTrapZones);
        }
        Announce(answer, "Your opponent activates a " + Card(answer).Name + "!", "Reaction");
        DestroyMagicTrap(kOpponent, z);
        sides = 3;
        ShowCard(0);
        return;
    }
}

// Each of the player's answer cards is offered in turn until one is used.
void PlayerOffersAnswers(int answer, int& sides) {
    for (int z = 1; z <= 5; ++z) {
        if (MagicTrapAt(kPlayer, z).CardNumber != answer) continue;
        if (!AskYesNo(answer,
                      "You have a " + Card(answer).Name + " placed.  Would you like to use it?")) {
            continue;
        }
        MagicTrapAt(kPlayer, z).FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(answer,
                 answer == kShieldCard
                     ? "Your Monsters are protected from " + Card(kAllMonstersCard).Name + "!"
                     : "Your opponent's Monsters are destroyed instead!",
                 "Reaction");
        DestroyMagicTrap(kPlayer, z);
        sides = 2;
        return;
    }
}

// Only the zones that held a monster when the row began to go are destroyed, so a monster
// summoned meanwhile by a leaving card stays.
void DestroyRow(int side) {
    bool held[6] = {};
    for (int z = 1; z <= 5; ++z) held[z] = MonsterAt(side, z).CardNumber > 0;
    for (int z = 1; z <= 5; ++z) {
        if (!held[z]) continue;
        OfferSummonFromHandOrDeck(side, MonsterAt(side, z).EffectCode, Pairs::Count);
        DestroyMonster(side, z);
    }
}

}  // namespace

void ResolveMassDestruction(int& sides, int card, int actingSide) {
    FindEffectOnField(kBothSides, 62_fx, kZoneBoth);
    const bool answersBarred = Duel().FoundEffect > 0;
    const bool answerable = card == kAllMonstersCard || card == kOpposingMonstersCard;
    if (!answersBarred && answerable) {
        const int answer = card == kAllMonstersCard ? kShieldCard : kTurnBackCard;
        if (actingSide == kPlayer) ComputerTakesAnswer(answer, sides);
        if (actingSide == kOpponent) PlayerOffersAnswers(answer, sides);
    }
    if (sides == 0 || sides == 3) DestroyRow(kPlayer);
    if (sides == 0 || sides == 2) DestroyRow(kOpponent);
    OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
    RefreshBoard(Redraw::MagicTrapZones);
    if (card == kAllMonstersCard) {
        Board().DialogueBox.Text = Card(card).Name + " destroyed all Monsters.";
    } else if (card == kOpposingMonstersCard) {
        Board().DialogueBox.Text = Card(card).Name + " destroyed all of your opponent's Monsters.";
    }
}

void CheckSweepCounterTrap(int sides) {
    const FieldCardSlot& field = Duel().FieldCard;
    if (sides == kPlayer || sides == kBothSides) {
        for (int z = 1; z <= 5; ++z) DestroyMagicTrap(kPlayer, z);
        if (field.CardNo > 0 && field.Owner == 1) DestroyMagicTrap(kPlayer, kFieldCardSlot);
    }
    if (sides == kOpponent || sides == kBothSides) {
        for (int z = 1; z <= 5; ++z) DestroyMagicTrap(kOpponent, z);
        if (field.CardNo > 0 && field.Owner == 0) DestroyMagicTrap(kOpponent, kFieldCardSlot);
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

}  // namespace vantor
