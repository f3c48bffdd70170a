// The codes of the player's attack once the battle is fought: the target's own codes after the
// position blocks, and the codes after the battle.
#include "board/board_access.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/battle/battle_tables.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

namespace {

void AnnounceTargetEffect(int card) {
    Announce(card, "Your opponent's Monster's effect is activated!", "Effect");
}

// --- After the position blocks --------------------------------------------------------------

void RisesToAttack(PlayerAttackCall& c) {
    // The target is tested again after the announcement, so one that left its zone meanwhile is
    // not turned to attack position (Position 0).
    if (!TargetCardIs(c) || !TargetPresent(c)) return;
    AnnounceTargetEffect(c.target.card);
    if (TargetPresent(c)) Target(c).Position = 0;
    RefreshBoard();
}

// Needs no standing target: the damage is Param1 of the card itself, so a revealed target that has
// already left its zone still burns the player.
void BurnsWhenRevealed(PlayerAttackCall& c) {
    if (!TargetCardIs(c) || !c.revealed) return;
    AnnounceTargetEffect(c.target.card);
    InflictDamage(kPlayer, Card(c.target.card).Param1, {.source = kPlayer});
}

void FallsInAttackPosition(PlayerAttackCall& c) {
    if (!TargetCardIs(c) || !TargetPresent(c) || Target(c).Position != 0) return;
    AnnounceTargetEffect(c.target.card);
    if (TargetPresent(c)) DestroyMonster(kOpponent, c.target.slot);
}

// --- After the battle -----------------------------------------------------------------------

void OpponentDraws(PlayerAttackCall& c) {
    // The side facing the monster draws: the opponent when the attacker carries the code, the
    // player when the target does (PlayerDraws). Neither handler asks whether the monster still
    // stands, so one destroyed in the battle still triggers.
    if (!AttackerCardIs(c) || Duel().Battle.DirectAttack != 0) return;
    Announce(c.attackerCard, "Your card's effect is triggered!", "Triggered Effect");
    DrawCards(kOpponent, Card(c.attackerCard).Param1);
}

void PlayerDraws(PlayerAttackCall& c) {
    if (!TargetCardIs(c) || Duel().Battle.DirectAttack != 0) return;
    Announce(c.target.card, "Your opponent's card's effect is triggered!", "Triggered Effect");
    DrawCards(kPlayer, Card(c.target.card).Param1);
}

// The attacker's value, from its zone while it stands and from its card once it has gone.
int AttackerParam1(const PlayerAttackCall& c) {
    return AttackerPresent(c) ? Attacker(c).Param1 : Card(c.attackerCard).Param1;
}

void WeakensTarget(PlayerAttackCall& c) {
    if (!AttackerCardIs(c) || !TargetPresent(c)) return;
    Announce(c.attackerCard, "Your Monster's effect is activated!", "Effect");
    // The amount comes off the turn bonus: with a Param1 of 500, a bonus of 200 becomes -300.
    if (TargetPresent(c)) AddTo(Target(c).TurnAttackBonus, -1LL * AttackerParam1(c));
}

void SweepsTheField(PlayerAttackCall& c) {
    if (!AttackerCardIs(c)) return;
    // Read before the sweep, because AttackerParam1 switches to the card's value once the attacker
    // has gone: with 800 in the zone and 500 on the card, a late read could give 500.
    const int damage = AttackerParam1(c);
    Announce(c.attackerCard, "Your Monster's effect is activated!", "Effect");
    for (int z = 1; z <= 5; ++z) {
        if (MagicTrapAt(kPlayer, z).CardNumber > 0) DestroyMagicTrap(kPlayer, z);
        if (MagicTrapAt(kOpponent, z).CardNumber > 0) DestroyMagicTrap(kOpponent, z);
        if (Duel().FieldCard.CardNo > 0) DestroyMagicTrap(kPlayer, kFieldCardSlot);
    }
    InflictDamage(kPlayer, damage, {.source = kPlayer});
    if (AttackerPresent(c)) DestroyMonster(kPlayer, c.attackerSlot);
    RefreshBoard();
}

}  // namespace

// In each row the first handler answers for the attacker and the second for the target; nullptr
// means that side has no answer at this step. Code 582 also has a damage-step row, which runs the
// target's effect in attack position.
FxRange<PlayerAttackHandler> AfterPositionCodes() {
    return {"after the position blocks",
            1_fx,
            1568_fx,
            {{514_fx, nullptr, &RisesToAttack},
             {657_fx, nullptr, &BurnsWhenRevealed},
             {582_fx, nullptr, &FallsInAttackPosition}}};
}

FxRange<PlayerAttackHandler> AfterBattleCodes() {
    return {"after the battle",
            1_fx,
            1568_fx,
            {{1233_fx, &OpponentDraws, &PlayerDraws},
             {197_fx, &WeakensTarget, nullptr},
             {387_fx, &SweepsTheField, nullptr}}};
}

}  // namespace vantor::battle
