// The every-arm check's own boards for pick windows and the clicks that arm them.
#include <functional>
#include <vector>

#include "board/predicates.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/responses/responses.h"
#include "opponent/cards/card_plays.h"
#include "state/summon_kinds.h"

namespace vantor::testing {

namespace {

// Monsters without an effect that `fits` accepts and no start board holds, up to n of them.
std::vector<int> PlainMonsters(const ArmsCheck& check,
                               const std::function<bool(const CardRecord&)>& fits, size_t n) {
    std::vector<int> found;
    for (int card = 1; card <= kCardCount && found.size() < n; ++card) {
        const CardRecord& r = Card(card);
        if (ArmsCheck::IsHandCard(card) && r.Class == kClassMonster && r.EffectCode == 0 &&
            !check.Ordinary(card) && fits(r))
            found.push_back(card);
    }
    return found;
}

// Turning the face-up monster's position arms it: 86 from attack to defence, 87 back to attack.
void FaceUpToTurn(ArmsCheck& check, const Entry& e) {
    check.PutMonster(
        kPlayer, 3, e.card,
        {.position = e.code == 87_fx ? kDefencePosition : kAttackPosition, .turnsInPlay = 1});
}

// Sent from the field to the Cemetery, it searches the deck for a piece: it stands where the
// first Sacrifice click of a Tribute summon falls, a piece waiting in the deck.
void SacrificedWithPieceInDeck(ArmsCheck& check, const Entry& e) {
    const std::vector<int> high = PlainMonsters(
        check, [](const CardRecord& c) { return c.Level == 5 || c.Level == 6; }, 1);
    check.PutMonster(kPlayer, 1, e.card, {.turnsInPlay = 1});
    check.SetHand(kPlayer, {check.start.front, check.start.mover, high.at(0), check.start.behind1});
    check.d.CurrentIndex = 3;
    int piece = 1;
    while (!IsOmbrakPiece(piece)) ++piece;
    std::vector<int> deck{piece};
    deck.insert(deck.end(), check.start.deck[0].begin(), check.start.deck[0].end());
    check.SetDeck(kPlayer, deck);
}

// The computer's Magic card that destroys the player's strongest face-up monster: the 1148
// monster it aims at answers by discarding a Magic card of the player's hand.
int AimingMagic(const ArmsCheck& check) {
    return check.CardFor(
        546_fx, [](int card) { return Card(card).Class == kClassMagic; }, false);
}
void AimedAtDiscarder(ArmsCheck& check, const Entry& e) {
    const int aiming = AimingMagic(check);
    check.d.TurnSide = kOpponent;
    check.PutMonster(kPlayer, 3, e.card, {.turnsInPlay = 1});
    check.SetHand(kPlayer, {check.start.front, check.start.mover, aiming, check.start.behind1});
    check.d.CurrentIndex = 1;
    check.SetHand(kOpponent, {aiming, check.start.front, check.start.behind2});
    // The computer weighs the monsters by their attack.
    RecalculateMonsterStats();
}
void ComputerDestroysMonster(ArmsCheck&, const Entry&) {
    oppDestroyMonsterCards();
}

// A Set 187 negates the computer's summon; the face-up 1297 monster then takes removed cards of
// its Sub-Type back to the hand.
void RemovedOfSubType(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int negator = check.CardFor(
        187_fx, [](int card) { return Card(card).Class == kClassTrap; }, false);
    check.PutMagicTrap(kPlayer, 4, negator, {.faceDown = 1});
    check.SetRemoved(kPlayer,
                     PlainMonsters(
                         check, [&r](const CardRecord& c) { return c.SubType == r.Param2; },
                         static_cast<size_t>(r.Param1)));
}

// Its rule gives up Param3 of the computer's monsters of Sub-Type Param1, Level Param2 at least
// and weaker than it; the turn's Normal Summon is spent, so that no Tribute summon takes it.
void WeakerOfSubType(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    check.d.OppNormalSummoned = 1;
    check.SetHand(kOpponent, {check.start.front, check.start.mover, e.card, check.start.behind1});
    const std::vector<int> given = PlainMonsters(
        check,
        [&r](const CardRecord& c) {
            return c.SubType == r.Param1 && c.Level >= r.Param2 && c.Attack < r.Attack;
        },
        static_cast<size_t>(r.Param3));
    for (size_t i = 0; i < given.size() && i < 3; ++i)
        check.PutMonster(kOpponent, 3 + static_cast<int>(i), given[i], {.turnsInPlay = 1});
}

}  // namespace

std::vector<ArmBoard> PickArmBoards() {
    return {
        // The Tribute summon waits for its Sacrifice clicks.
        {Road::HandSummon, kPlayer, 61_fx, nullptr, nullptr, 226},
        {Road::PlayerFlip, kPlayer, 86_fx, &FaceUpToTurn},
        {Road::PlayerFlip, kPlayer, 87_fx, &FaceUpToTurn},
        {Road::HandSummon, kPlayer, 1024_fx, &SacrificedWithPieceInDeck},
        {Road::OppHandBlock, kPlayer, 1148_fx, &AimedAtDiscarder, &ComputerDestroysMonster},
        {Road::Answers, kPlayer, 1297_fx, &RemovedOfSubType},
        {Road::ComputerSummons, kOpponent, 872_fx, &WeakerOfSubType},
    };
}

}  // namespace vantor::testing
