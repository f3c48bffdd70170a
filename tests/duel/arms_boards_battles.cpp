// The every-arm check's own boards for battles, monster effects and the computer's Main Phase.
#include <algorithm>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor::testing {

namespace {

// The first card of the data a hand may hold that fits; 0 when none does.
template <class Fits>
int FirstCard(Fits&& fits) {
    for (int card = 1; card <= kCardCount; ++card)
        if (ArmsCheck::IsHandCard(card) && fits(Card(card))) return card;
    return 0;
}

bool Plain(const CardRecord& r) {
    return r.Class == kClassMonster && r.EffectCode == 0 && r.SubKind == 0;
}

// A plain monster that asks one Sacrifice and is stronger than the monster it is paid with.
int OneSacrificeMonster(int sacrifice) {
    return FirstCard([&](const CardRecord& r) {
        return Plain(r) && r.Level >= 5 && r.Level <= 6 && r.Attack > Card(sacrifice).Attack;
    });
}

// An Equip Magic card whose rule lets it equip the monster (its Sub-Type).
int EquipFor(int monster) {
    return FirstCard([&](const CardRecord& r) {
        return r.Class == kClassMagic && r.SubKind == 5 && r.EffectCode == 10_fx &&
               r.Param1 == Card(monster).SubType;
    });
}

// The Fusion Magic card that fuses the materials named by the Fusion monster.
int FusionMagic() {
    return FirstCard(
        [](const CardRecord& r) { return r.Class == kClassMagic && r.EffectCode == 5_fx; });
}

std::vector<int> MaterialsOf(int fusion) {
    const CardRecord& r = Card(fusion);
    std::vector<int> materials;
    for (int k = 1; k <= r.MaterialCount && k <= 5; ++k) materials.push_back(r.Material[k]);
    return materials;
}

// --- 454: Sacrificed for a Tribute summon -------------------------------------------------------

// The player's Tribute summon clicks zone 1 first: the 454 monster stands there.
void PlayerSacrifices454(ArmsCheck& check, const Entry& e) {
    check.PutMonster(kPlayer, 1, e.card, {.turnsInPlay = 1});
    check.SetHand(kPlayer, {check.start.front, check.start.mover, OneSacrificeMonster(e.card),
                            check.start.behind1});
    check.d.CurrentIndex = 3;
}

// The computer pays with its first monster weaker than the summoned one, and tries its hand from
// the first card: the monster that asks a Sacrifice comes first.
void ComputerSacrifices454(ArmsCheck& check, const Entry& e) {
    check.PutMonster(kOpponent, 1, e.card, {.turnsInPlay = 1});
    check.SetHand(kOpponent, {OneSacrificeMonster(e.card), check.start.mover, check.start.front,
                              check.start.behind1});
}

void ComputerTributeSummon(ArmsCheck&, const Entry&) {
    oppTributeSummon();
}

// --- 965: equipped, it destroys a monster ------------------------------------------------------

// The player's Equip card is clicked onto its monster in zone 1.
void PlayerEquips965(ArmsCheck& check, const Entry& e) {
    check.PutMonster(kPlayer, 1, e.card, {.turnsInPlay = 1});
    check.SetHand(kPlayer,
                  {check.start.front, check.start.mover, EquipFor(e.card), check.start.behind1});
    check.d.CurrentIndex = 3;
}

void ComputerEquips965(ArmsCheck& check, const Entry& e) {
    check.PutMonster(kOpponent, 1, e.card, {.turnsInPlay = 1});
    check.SetHand(kOpponent,
                  {EquipFor(e.card), check.start.mover, check.start.front, check.start.behind1});
}

void ComputerEquipBlock(ArmsCheck&, const Entry&) {
    oppEquipCards();
}

// --- 669, 732: the computer's Main Phase steps of its hand and field ---------------------------

// Activated from the hand while the deck holds more than four cards, one of its Sub-Type.
void ComputerHolds669(ArmsCheck& check, const Entry& e) {
    MonsterAt(kOpponent, 3) = MonsterSlot{};
    check.SetHand(kOpponent, {e.card, check.start.front, check.start.mover, check.start.behind1});
    const int wanted = Card(e.card).Param1;
    std::vector<int> deck = check.start.deck[kOpponent - 1];
    deck.insert(deck.begin(), FirstCard([&](const CardRecord& r) {
                    return r.Class == kClassMonster && r.SubType == wanted && r.EffectCode == 0;
                }));
    check.SetDeck(kOpponent, deck);
}

// Used while a monster of level 7 or more waits in the hand.
void ComputerHoldsHighMonster(ArmsCheck& check, const Entry&) {
    check.SetHand(kOpponent,
                  {FirstCard([](const CardRecord& r) { return Plain(r) && r.Level >= 7; }),
                   check.start.front, check.start.mover, check.start.behind1});
}

void ComputerCemeterySearchSteps(ArmsCheck&, const Entry&) {
    OppMainPhase1CemeterySearch();
}

// --- 1551: the card it names must lie in the computer's deck or Cemetery -----------------------

void ComputerDeckHoldsNamed(ArmsCheck& check, const Entry& e) {
    std::vector<int> deck = check.start.deck[kOpponent - 1];
    deck.push_back(Card(e.card).Param1);
    check.SetDeck(kOpponent, deck);
}

// --- 942: the computer's Trap monster beaten in battle ------------------------------------------

// The Set Trap becomes a monster as the player's Battle Phase begins, and the player's strong
// monster in zone 1 attacks it where it landed.
void TrapMonsterAttacked(ArmsCheck&, const Entry& e) {
    TrapMonsterChecks(kOpponent);
    for (int z = 1; z <= 5; ++z)
        if (MonsterAt(kOpponent, z).CardNumber == e.card) {
            PlayerMonsterAttack(1, {.slot = z});
            return;
        }
}

// --- 1430, 1310: Fusion monsters fused by a Fusion Magic card -----------------------------------

// The materials stand on the field, where the Fusion window's clicks find them.
void PlayerFuses(ArmsCheck& check, const Entry& e) {
    check.SetPile(FusionPile(kPlayer), {e.card});
    const std::vector<int> materials = MaterialsOf(e.card);
    for (size_t k = 0; k < materials.size(); ++k)
        check.PutMonster(kPlayer, static_cast<int>(k) + 1, materials[k], {.turnsInPlay = 1});
    check.SetHand(kPlayer,
                  {check.start.front, check.start.mover, FusionMagic(), check.start.behind1});
    check.d.CurrentIndex = 3;
}

void ComputerFuses(ArmsCheck& check, const Entry& e) {
    check.SetPile(FusionPile(kOpponent), {e.card});
    std::vector<int> hand{FusionMagic()};
    for (int m : MaterialsOf(e.card)) hand.push_back(m);
    hand.push_back(check.start.mover);
    check.SetHand(kOpponent, hand);
    // The turn's Normal Summon is spent: the steps after the fusion leave the rest of the hand.
    check.d.OppNormalSummoned = 1;
}

void ComputerSummonSteps(ArmsCheck&, const Entry&) {
    OppMainPhase1Summons();
}

// --- 5, 1017: the computer's Fusion Magic cards; 730: its copies Magic card ------------------

// The Fusion monster the start board fuses for the player stands in the computer's Fusion Deck,
// its materials behind the Fusion card in the computer's hand.
void ComputerHoldsFusionMagic(ArmsCheck& check, const Entry& e) {
    const int fusion = check.start.fusion.front();
    check.SetPile(FusionPile(kOpponent), {fusion});
    std::vector<int> hand{e.card};
    for (int m : MaterialsOf(fusion)) hand.push_back(m);
    hand.push_back(check.start.mover);
    check.SetHand(kOpponent, hand);
    check.d.OppNormalSummoned = 1;
}

// 1017 fuses only a monster of the Sub-Type it names, weaker than the computer's Life Points,
// and not while the computer's turn count is 0.
void ComputerHoldsSubTypeFusion(ArmsCheck& check, const Entry& e) {
    const int wanted = Card(e.card).Param1;
    int fusion = 0;
    for (int card = 1; card <= kCardCount && fusion == 0; ++card) {
        const CardRecord& r = Card(card);
        if (r.Name.empty() || r.Class != kClassMonster || (r.SubKind != 2 && r.SubKind != 12) ||
            r.SubType != wanted || r.Attack >= check.d.OppLP || r.MaterialCount < 1 ||
            r.MaterialCount > 3)
            continue;
        const std::vector<int> materials = MaterialsOf(card);
        if (std::all_of(materials.begin(), materials.end(), &ArmsCheck::IsHandCard)) fusion = card;
    }
    ASSERT_NE(fusion, 0) << "no Fusion monster of Sub-Type " << wanted;
    check.SetPile(FusionPile(kOpponent), {fusion});
    std::vector<int> hand{e.card};
    for (int m : MaterialsOf(fusion)) hand.push_back(m);
    hand.push_back(check.start.mover);
    check.SetHand(kOpponent, hand);
    check.d.OppNormalSummoned = 1;
    check.d.OppTurnCount = 1;
}

// The monster 730 names stands face-up in the computer's zone 1, beside the player's monsters;
// it is kept out of the hand, where its own summon would play first.
void ComputerHoldsNamedForCopies(ArmsCheck& check, const Entry& e) {
    check.PutMonster(kOpponent, 1, Card(e.card).Param1, {.turnsInPlay = 1});
    check.SetHand(kOpponent, {check.start.front, check.start.mover, e.card, check.start.behind1});
}

// --- 1366: the Fusion monster that comes out by returning its materials to the deck ----------

// Its materials stand on the computer's field; the contact fusion needs no card in the hand.
void ComputerContactMaterials(ArmsCheck& check, const Entry& e) {
    check.SetPile(FusionPile(kOpponent), {e.card});
    for (int z = 1; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
    const std::vector<int> materials = MaterialsOf(e.card);
    for (size_t k = 0; k < materials.size(); ++k)
        check.PutMonster(kOpponent, static_cast<int>(k) + 1, materials[k], {.turnsInPlay = 1});
    check.SetHand(kOpponent, {check.start.front, check.start.mover, check.start.behind1});
}

void ComputerContactFusionReturn(ArmsCheck&, const Entry&) {
    oppContactFusionReturn(0);
}

}  // namespace

std::vector<ArmBoard> BattleArmBoards() {
    return {
        {Road::HandSummon, kPlayer, 454_fx, &PlayerSacrifices454},
        {Road::ComputerNormalSummon, kOpponent, 454_fx, &ComputerSacrifices454,
         &ComputerTributeSummon},
        {Road::HandMagic, kPlayer, 965_fx, &PlayerEquips965},
        {Road::OppHandBlock, kOpponent, 965_fx, &ComputerEquips965, &ComputerEquipBlock},
        {Road::ComputerEffects, kOpponent, 669_fx, &ComputerHolds669, &ComputerCemeterySearchSteps},
        {Road::ComputerEffects, kOpponent, 732_fx, &ComputerHoldsHighMonster,
         &ComputerCemeterySearchSteps},
        {Road::TurnPhases, kOpponent, 1551_fx, &ComputerDeckHoldsNamed},
        {Road::PlayerAttacks, kOpponent, 942_fx, nullptr, &TrapMonsterAttacked},
        {Road::HandMagic, kPlayer, 1430_fx, &PlayerFuses},
        {Road::HandMagic, kPlayer, 1310_fx, &PlayerFuses},
        {Road::ComputerSummons, kOpponent, 1430_fx, &ComputerFuses, &ComputerSummonSteps},
        {Road::ComputerSummons, kOpponent, 1310_fx, &ComputerFuses, &ComputerSummonSteps},
        {Road::ComputerSummons, kOpponent, 5_fx, &ComputerHoldsFusionMagic, &ComputerSummonSteps},
        {Road::ComputerSummons, kOpponent, 1017_fx, &ComputerHoldsSubTypeFusion,
         &ComputerSummonSteps},
        {Road::ComputerSummons, kOpponent, 730_fx, &ComputerHoldsNamedForCopies},
        {Road::ComputerSummons, kOpponent, 1366_fx, &ComputerContactMaterials,
         &ComputerContactFusionReturn},
    };
}

}  // namespace vantor::testing
