// The player's attacks by mouse: in the Battle Phase a click on an own monster declares an
// attack (or makes the Sacrifice an attacker needs), the next click on an opponent's monster
// names its target, and the attack is recorded on the attacker afterwards. The cost is paid
// only for an attack that happens.
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"

namespace vantor::field_actions {

namespace {

const char* const kDirectOffer =
    "This monster can attack your opponent directly.  Would you like to?";
const char* const kDirectOfferCapital =
    "This Monster can attack your opponent directly.  Would you like to?";

void Refuse(const std::string& text) {
    Announce(0, text, "Can't");
    RefreshBoard();
}

bool AttackSacrificeCode(int code) {
    return code == 59_fx || code == 120_fx || code == 708_fx || code == 920_fx;
}

// A card that destroys a face-up own monster and costs both players its ATK.
bool DestroyForBothPlayers(int slot) {
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    if (m.FaceDown != 0) {
        Refuse("That target is illegal.");
        return false;
    }
    const int amount = m.CurrentAttack;
    InflictDamage(kOpponent, amount, {.source = kPlayer});
    InflictDamage(kPlayer, amount, {.source = kPlayer});
    DestroyMonster(kPlayer, slot);
    CompletePendingEffect();
    return true;
}

// The Sacrifice an attacker needs before it may attack. The attacker armed the code and is held
// as its source: a monster that came into its zone since is neither spared nor made able.
void SacrificeForAttack(int slot) {
    DuelState& d = Duel();
    if (PendingSourceStands() && slot == d.PendingEffect.SourceSlot) {
        Refuse("You cannot sacrifice that monster to itself.");
        return;
    }
    if (AskYesNo(MonsterAt(kPlayer, slot).CardNumber, "Would you like to sacrifice this monster?",
                 "Confirmation")) {
        DestroyMonsterByEffect(kPlayer, slot, Cause::SacrificeSummon);
        d.Summoning.SelectionRemaining -= 1;
    } else {
        EndPlay();
    }
    if (d.Summoning.SelectionRemaining > 0) return;
    const bool stands = PendingSourceStands();
    const int attackerSlot = d.PendingEffect.SourceSlot;
    EndPlay();
    if (!stands) return;
    MonsterSlot& attacker = MonsterAt(kPlayer, attackerSlot);
    Announce(attacker.CardNumber,
             "Your " + CardName(attacker.CardNumber) + " can now attack during this turn!",
             "Effect");
    attacker.Param4 = 1;
}

bool FaceUpHelperOf590() {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& c = MagicTrapAt(kPlayer, z);
        if (FaceUp(c) && c.EffectCode == 590_fx && c.Param2 < 2) return true;
    }
    return false;
}

bool LockedByOpposingMonster(int slot) {
    return LockedByReverseEffect(kPlayer, slot) || MonsterAt(kPlayer, slot).LockedBySlot != 0;
}

// The offers of a direct attack, in their order; true when the monster attacks directly.
bool OffersDirectAttack(int slot) {
    DuelState& d = Duel();
    bool direct = CanAttackDirectly(kPlayer, slot);
    auto ask = [slot, &direct](const char* text) {
        if (AskYesNo(MonsterAt(kPlayer, slot).CardNumber, text, "Confirmation")) direct = true;
    };
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    const int code = m.EffectCode;
    if (m.EffectFlag == 1) ask(kDirectOffer);
    if (code == 101_fx || code == 538_fx) ask(kDirectOfferCapital);
    if (code == 150_fx) {
        direct = true;
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& o = MonsterAt(kOpponent, z);
            if (Occupied(o) && (o.MainType == m.Param1 || o.MainType == m.Param2)) direct = false;
        }
        if (direct) {
            direct = AskYesNo(MonsterAt(kPlayer, slot).CardNumber, kDirectOffer, "Confirmation");
        }
    }
    if (code == 128_fx || code == 380_fx) {
        d.FoundEffect = 0;
        FindCardIndex(kOpponent, m.Param1, kPlaceMagicTraps);
        if (d.FoundEffect == 0) ask(kDirectOfferCapital);
    }
    if (code == 418_fx || code == 419_fx || code == 420_fx || code == 421_fx) {
        d.FoundEffect = 0;
        FindCardIndex(kPlayer, m.Param2, kPlaceMagicTraps);
        if (d.FoundEffect != 0) ask(kDirectOfferCapital);
    }
    if (code == 487_fx) direct = true;
    return direct;
}

// What the attack leaves on its attacker: its counters, its own after-attack rule and the mark
// that it has attacked. A monster that came into the attacker's zone during the attack never
// attacked.
void RecordAttack(const HeldMonster& held, bool onMonster) {
    DuelState& d = Duel();
    const int slot = held.slot;
    if (!held.Stands()) return;
    MonsterSlot& m = MonsterAt(kPlayer, slot);
    const int code = m.EffectCode;
    if (code == 189_fx || code == 1161_fx || code == 1339_fx) m.Param3 += 1;
    if (onMonster) {
        for (int z = 1; z <= 5; ++z) {
            MagicTrapSlot& c = MagicTrapAt(kPlayer, z);
            if (FaceUp(c) && c.EffectCode == 590_fx) {
                c.Param2 += 1;
                break;
            }
        }
        bool defend = code == 181_fx || code == 355_fx || code == 420_fx || code == 1207_fx;
        if (code == 1347_fx) {
            defend = AskYesNo(m.CardNumber, "Would you like to activate this card's effect?",
                              "Confirmation");
        }
        if (defend) {
            SetMonsterPosition(kPlayer, slot, kDefencePosition, Changed::Forced);
            RefreshBoard();
        }
        if (code == 477_fx) {
            MonsterAt(kPlayer, slot).BaseAttack = 0;
            RefreshBoard();
        }
    } else if (d.Battle.AttackNotCounted != 0) {
        return;
    }
    if (!held.Stands()) return;
    MonsterSlot& attacker = MonsterAt(kPlayer, slot);
    if (CanAttackAgain(attacker)) {
        if (attacker.EffectUsed == 0 || attacker.EffectUsed == 1) {
            attacker.AttackedThisTurn = onMonster ? 3 : 4;
        } else if (attacker.EffectUsed == 2) {
            attacker.EffectUsed = 1;
        }
        return;
    }
    if (!onMonster) {
        attacker.AttackedThisTurn = 1;
        return;
    }
    const int c = attacker.EffectCode;
    if (c != 489_fx && c != 499_fx && c != 706_fx && d.Battle.AttackNotCounted == 0)
        attacker.AttackedThisTurn = 1;
}

void AttackDirectly(int slot) {
    NameAttacker(kPlayer, slot);
    MonsterSlot& m = MonsterAt(kPlayer, slot);
    if (CanAttackAgain(m) && m.EffectUsed == 2) m.EffectUsed = 1;
    const HeldMonster attacker = HoldMonster(kPlayer, slot);
    PlayerMonsterAttack(slot, {.direct = 1});
    RecordAttack(attacker, false);
}

void DeclareAttack(int slot) {
    DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    if (m.TurnsInPlay == 0 && m.FaceDown != 0) {
        Refuse("That monster cannot attack this turn.");
        return;
    }
    bool able = m.AttackedThisTurn == 0;
    if (m.FaceDown != 0) able = false;
    if (m.Position == 1 && m.EffectCode != 319_fx && m.EffectCode != 1062_fx) able = false;
    const int code = m.EffectCode;
    if ((code == 189_fx || code == 1161_fx || code == 1339_fx) && m.Param3 < m.Param1) able = true;
    if (FaceUpHelperOf590()) able = true;
    if (!able) return;
    if (LockedByOpposingMonster(slot)) able = false;
    if (!PayAttackCost(kPlayer, slot, false) || !CanAttack(kPlayer, slot)) {
        Refuse("That monster cannot attack.");
        return;
    }
    if (AttackSacrificeCode(code) && m.Param4 == 0) {
        if (AskYesNo(m.CardNumber,
                     "This monster cannot attack unless you sacrifice a monster. Would you like "
                     "to?",
                     "Confirmation")) {
            Announce(0, "Choose a monster to sacrifice.", "Effect");
            // The Sacrifice's click is a play of its own: one that waited for its click (a card
            // turned up in this phase) is given up whole.
            GiveUpWaitingPlay();
            d.PendingEffect.ArmedCode = code;
            d.Summoning.SelectionRemaining = 1;
            game().effects.PickResult1 = slot;
            HoldPendingSource(slot);
        }
        able = false;
    }
    if (!able) return;
    // The offers ask questions: what the answers decide is for the monster clicked, and only
    // while it still stands in its zone.
    const HeldMonster declared = HoldMonster(kPlayer, slot);
    const bool direct = OffersDirectAttack(slot);
    if (!declared.Stands()) return;
    if (CountMonsters(kOpponent) > 0 && !direct) {
        Announce(0, "Choose a target to attack.", "Choose");
        // The attack gives up whole a play that waited for its click.
        EndPlay();
        d.AttackDeclared = 1;
        NameAttacker(kPlayer, slot);
        RefreshBoard();
        return;
    }
    PayAttackCost(kPlayer, slot, true);
    AttackDirectly(slot);
}

}  // namespace

bool BattlePhaseStep(int slot) {
    const DuelState& d = Duel();
    if (game().screen.FirstMover == kPlayer && d.PlayerTurnCount < 2) {
        Refuse("The first player cannot attack during the first turn.");
        return false;
    }
    const int code = d.PendingEffect.ArmedCode;
    if (code == 81_fx) return DestroyForBothPlayers(slot);
    if (AttackSacrificeCode(code)) {
        SacrificeForAttack(slot);
        return false;
    }
    DeclareAttack(slot);
    return false;
}

void AttackTargetStep(int slot) {
    DuelState& d = Duel();
    d.ResponseEvent = 0;
    // The monster declared, not its zone: one that came into the zone while the attack waited
    // for its target (the attacker left, and an answer dealt another in) never attacks.
    const HeldMonster attacker = NamedAttacker(kPlayer);
    if (!attacker.Stands()) {
        d.AttackDeclared = 0;
        return;
    }
    const int attackerSlot = attacker.slot;
    if (!CanBeAttacked(kOpponent, slot)) {
        Announce(0, "That Monster cannot be attacked.", "Can't");
        return;
    }
    MonsterAt(kPlayer, attackerSlot).PositionChanged = 1;
    RefreshBoard();
    if (MonsterAt(kPlayer, attackerSlot).AttackedTarget[slot] != 0) {
        Announce(0, "You have already attacked that Monster.", "Can't");
        return;
    }
    // The cost falls due now that the attack happens; it may have grown since the declaration.
    if (!PayAttackCost(kPlayer, attackerSlot, false)) {
        Announce(0, "That monster cannot attack.", "Can't");
        d.AttackDeclared = 0;
        return;
    }
    PayAttackCost(kPlayer, attackerSlot, true);
    PlayerMonsterAttack(attackerSlot, {.slot = slot});
    RecordAttack(attacker, true);
}

}  // namespace vantor::field_actions
