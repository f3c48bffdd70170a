// The computer's attack once the blows are struck: the attacked monster's card after any
// outcome, and the cards that act after the battle.
#include "board/board_access.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/opponent_attack_steps.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {
namespace {

using namespace opp_attack;

// --- The attacked monster's card after any outcome ----------------------------------------------

void TargetRisesToAttack(OppAttackCall& c) {  // 514
    if (TargetCardCode(c) != c.code || !TargetHere(c)) return;
    Announce(c.target.card, "Your Monster's effect is activated!", "Effect");
    if (TargetHere(c)) Target(c).Position = 0;
    RefreshBoard();
}

// Its card's own value, so it acts after its monster has left the field.
void RevealedBurnsAttacker(OppAttackCall& c) {  // 657
    if (!c.revealed || TargetCardCode(c) != c.code) return;
    Announce(c.target.card, "Your Monster's effect is activated!", "Effect");
    const int amount = Card(c.target.card).Param1;
    if (amount > 0) InflictDamage(kOpponent, amount, {.source = kPlayer});
}

void TargetFallsWhileAttacking(OppAttackCall& c) {  // 582
    if (TargetCardCode(c) != c.code || !TargetHere(c) || Target(c).Position != 0) return;
    Announce(c.target.card, "Your Monster's effect is activated!", "Effect");
    if (TargetHere(c)) DestroyMonster(kPlayer, c.target.slot);
}

// --- After the battle ----------------------------------------------------------------------------

void PlayerDrawsForAttacker(OppAttackCall& c) {  // 1233
    if (AttackerCardCode(c) != c.code || Duel().Battle.DirectAttack != 0) return;
    Announce(c.attackerCard, "Your opponent's card's effect is triggered!", "Triggered Effect");
    DrawCards(kPlayer, Card(c.attackerCard).Param1);
}

void ComputerDrawsForTarget(OppAttackCall& c) {  // 1233
    if (TargetCardCode(c) != c.code || Duel().Battle.DirectAttack != 0) return;
    Announce(c.target.card, "Your card's effect is triggered!", "Triggered Effect");
    DrawCards(kOpponent, Card(c.target.card).Param1);
}

void WeakensTargetForTheTurn(OppAttackCall& c) {  // 197
    if (AttackerCardCode(c) != c.code || !TargetHere(c)) return;
    Announce(c.attackerCard, "Your opponent's Monster's effect is activated!", "Effect");
    if (TargetHere(c)) AddTo(Target(c).TurnAttackBonus, -1LL * KnownFighter(c, kOpponent).param1);
}

// Every Magic/Trap card and the field card go; then the attacker pays and falls, when it is
// still there to do so.
void SweepsTheField(OppAttackCall& c) {  // 387
    if (AttackerCardCode(c) != c.code) return;
    Announce(c.attackerCard, "Your opponent's Monster's effect is activated!", "Effect");
    for (int n = 1; n <= 5; ++n) {
        if (Occupied(MagicTrapAt(kOpponent, n))) DestroyMagicTrap(kOpponent, n);
        if (Occupied(MagicTrapAt(kPlayer, n))) DestroyMagicTrap(kPlayer, n);
        if (Duel().FieldCard.CardNo > 0) DestroyMagicTrap(kOpponent, kFieldCardSlot);
    }
    const int cost = AttackerHere(c) ? Attacker(c).Param1 : 0;
    if (cost > 0) InflictDamage(kOpponent, cost, {.source = kOpponent});
    if (AttackerHere(c)) DestroyMonster(kOpponent, c.attackerSlot);
    RefreshBoard();
}

}  // namespace

FxRange<OppAttackHandler> OppAfterPositionCodes() {
    return {"the attacked monster after the computer's blow",
            1_fx,
            1568_fx,
            {{514_fx, &TargetRisesToAttack, nullptr},
             {657_fx, &RevealedBurnsAttacker, nullptr},
             {582_fx, &TargetFallsWhileAttacking, nullptr}}};
}

FxRange<OppAttackHandler> OppAfterBattleCodes() {
    return {"after the computer's battle",
            1_fx,
            1568_fx,
            {{1233_fx, &ComputerDrawsForTarget, &PlayerDrawsForAttacker},
             {197_fx, nullptr, &WeakensTargetForTheTurn},
             {387_fx, nullptr, &SweepsTheField}}};
}

}  // namespace vantor::battle
