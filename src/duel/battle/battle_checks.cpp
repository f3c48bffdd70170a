// What a monster's effect code, its equipment and the cards around it allow in battle.
#include <algorithm>
#include <initializer_list>

#include "board/board_access.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

namespace {

// Zones are numbered 1 to 5. Slot 0, which the battle calls use for a direct attack or a
// prediction, is refused here.
bool ValidSlot(int slot) {
    return slot >= 1 && slot <= 5;
}

// A field card matches by its own number or by the RulesName it counts as; the field > 0 test
// keeps an empty field zone from being looked up as a card.
bool FieldCardMatches(int value) {
    const int field = Duel().FieldCard.CardNo;
    return field == value || (field > 0 && Card(field).RulesName == value);
}

// The match is on zone number alone, and each caller scans the Magic/Trap zones of the monster's
// own side.
bool EquippedTo(const MagicTrapSlot& c, int slot) {
    return FaceUp(c) && c.Target == slot;
}

// Every monster of the side is face-up and its ATK passes the test (true with none).
template <class Test>
bool EveryMonsterFaceUpWith(int side, Test test) {
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& o = MonsterAt(side, z);
        // A face-down monster fails the whole test whatever its ATK, while empty zones are passed
        // over.
        if (Occupied(o) && (o.FaceDown != 0 || !test(o))) return false;
    }
    return true;
}

bool AnyInAttackPosition(int side) {
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& o = MonsterAt(side, z);
        if (Occupied(o) && o.Position == 0) return true;
    }
    return false;
}

bool AnySetMagicTrap(int side) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& c = MagicTrapAt(side, z);
        if (Occupied(c) && c.FaceDown == 1) return true;
    }
    return false;
}

bool NamedByAnother(int side, int slot) {
    const MonsterSlot& m = MonsterAt(side, slot);
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& o = MonsterAt(side, z);
        // The monster's own zone is skipped so that its own name cannot satisfy the condition; the
        // other monster must be face-up.
        if (z != slot && FaceUp(o) && NameContains(Card(o.CardNumber), m.TextParam1)) return true;
    }
    return false;
}

constexpr const char* kDirectQuestion = "Would you like to attack directly with this Monster?";

bool AskDirect(int card) {
    return AskYesNo(card, kDirectQuestion, "Confirmation");
}

// The monster's own ability: for the player it may ask.
bool DirectByOwnCode(int side, int slot) {
    DuelState& d = Duel();
    MonsterSlot& m = MonsterAt(side, slot);
    const int other = OtherSide(side);
    const bool player = side == kPlayer;
    const int card = m.CardNumber;
    // The question is put only once the condition holds, so the player is not offered an attack
    // that is not allowed. The computer takes the direct attack whenever the condition is met.
    auto answer = [&](bool condition) { return condition && (!player || AskDirect(card)); };
    switch (m.EffectCode) {
        case 403_fx:
            return answer(m.Param2 == 1);
        case 468_fx: {
            const int least = m.Param1;
            // With Param1 at 1500, opposing monsters of 1500 and 2000 ATK pass, but one of 1400 or
            // one face-down fails. One Magic/Trap card on the other side also rules it out.
            return answer(
                EveryMonsterFaceUpWith(
                    other, [least](const MonsterSlot& o) { return o.CurrentAttack >= least; }) &&
                CountMagicTraps(other) == 0);
        }
        case 749_fx:
            return answer(!AnyInAttackPosition(other) || CountMagicTraps(other) > 0);
        case 752_fx:
        case 920_fx:
            return answer(FieldCardMatches(m.Param1));
        case 892_fx:
        case 914_fx:
        case 929_fx:
            return answer(true);
        case 966_fx:
            // The count is needed because AnyInAttackPosition is also false for an empty field;
            // this code wants opposing monsters, none of them in attack position.
            return answer(CountMonsters(other) > 0 && !AnyInAttackPosition(other));
        case 1034_fx:
            return answer(IsInCemetery(side, m.Param2) && IsInCemetery(side, m.Param3));
        case 1062_fx:
            if (!player) return false;
            // In attack position it goes direct unasked. Otherwise the player is asked, and
            // agreeing costs half the current ATK through the turn bonus: at 1800 ATK, 900 is
            // taken off. Declining clears AttackInProgress.
            if (m.Position == 0) return true;
            if (AskDirect(card)) {
                MonsterAt(side, slot).TurnAttackBonus -= HalfToEven(m.CurrentAttack);
                return true;
            }
            d.Battle.AttackInProgress = 0;
            return false;
        case 1282_fx: {
            const int own = m.CurrentAttack;
            // The comparison is strict: with 1000 ATK of its own, an opposing 1000 fails and 1001
            // passes. No question is asked here, and an empty opposing field passes.
            return EveryMonsterFaceUpWith(
                other, [own](const MonsterSlot& o) { return o.CurrentAttack > own; });
        }
        case 1308_fx:
            return AnySetMagicTrap(side);
        case 1347_fx:
            if (answer(true)) {
                // Step8 in battle_damage.cpp reads this mark: on a direct attack with EffectUsed
                // at 1, the damage becomes the card's own Attack value. Codes 1391 and 1407 below
                // set it for the same reason.
                MonsterAt(side, slot).EffectUsed = 1;
                return true;
            }
            return false;
        case 1391_fx:
        case 1407_fx:
            if (answer(CountMagicTraps(other) == 0)) {
                MonsterAt(side, slot).EffectUsed = 1;
                return true;
            }
            return false;
        case 1428_fx:
            // Looks straight across: a monster in zone 2 needs the opposing monster zone 2 and
            // Magic/Trap zone 2 both empty.
            return answer(!Occupied(MonsterAt(other, slot)) && !Occupied(MagicTrapAt(other, slot)));
        case 1552_fx:
            return NamedByAnother(side, slot);
        default:
            return false;
    }
}

// The other side's monsters that may be attacked at all; with none the attack goes direct.
int AttackableMonsters(int side) {
    // Starts from the full count and takes off the face-up monsters that cannot be targets, so
    // three monsters with one face-up 580 among them leave 2. Face-down monsters stay counted.
    int n = CountMonsters(side);
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& o = MonsterAt(side, z);
        if (!FaceUp(o)) continue;
        if (o.EffectCode == 580_fx) --n;
        if (o.EffectCode == 308_fx && FieldCardMatches(o.Param1)) --n;
    }
    return n;
}

// What the attack declaration asks of a monster before it lets it attack.
bool CouldDeclareAttack(int side, int slot) {
    const MonsterSlot& m = MonsterAt(side, slot);
    if (!FaceUp(m) || m.AttackedThisTurn != 0 || m.LockedBySlot != 0) return false;
    // Codes 319 and 1062 may declare from outside attack position; the 1062 case in
    // DirectByOwnCode relies on this to reach its ATK cost.
    if (m.Position != 0 && m.EffectCode != 319_fx && m.EffectCode != 1062_fx) return false;
    return CanAttack(side, slot);
}

bool FaceUpMagicTrapWith(int side, std::initializer_list<int> codes) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& c = MagicTrapAt(side, z);
        if (FaceUp(c) && IsOneOf(c.EffectCode, codes)) return true;
    }
    return false;
}

}  // namespace

// This is more than a query: it may ask the player, lower the monster's ATK for the turn, set
// EffectUsed or clear AttackInProgress. Calling it again for the same attack can repeat those
// effects.
bool CanAttackDirectly(int side, int slot) {
    if (!IsSide(side) || !ValidSlot(slot)) return false;
    bool direct = DirectByOwnCode(side, slot);
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& c = MagicTrapAt(side, z);
        if (!EquippedTo(c, slot) || c.EffectCode != 586_fx) continue;
        if (side == kOpponent || AskYesNo(0, kDirectQuestion, "Confirmation")) direct = true;
    }
    // With nothing left to attack the answer is direct, even if the player declined an offer
    // above.
    if (AttackableMonsters(OtherSide(side)) == 0) direct = true;
    return direct;
}

// Only monsters the declaration would still let attack keep the side in its Battle Phase, so a
// side whose others are face-down, in defence, locked or barred can always leave it.
int MustAttackRemaining(int side) {
    if (!IsSide(side)) return -1;
    int left = 0;
    for (int z = 1; z <= 5; ++z) {
        if (Occupied(MonsterAt(side, z)) && CouldDeclareAttack(side, z)) ++left;
    }
    if (left == 0) return 0;
    // A face-up 260 on either side lifts the duty to attack, but a 28 does so only from the other
    // side's zones.
    if (FaceUpMagicTrapWith(side, {260_fx})) return 0;
    if (FaceUpMagicTrapWith(OtherSide(side), {28_fx, 260_fx})) return 0;
    return -1;
}

int GetSlotBattleCode(int side, int slot) {
    if (!IsSide(side) || !ValidSlot(slot)) return 0;
    const MonsterSlot& m = MonsterAt(side, slot);
    int result =
        IsOneOf(m.EffectCode, {59_fx, 751_fx, 878_fx, 1219_fx, 1287_fx}) ? m.EffectCode : 0;
    // An equipped 555/557 card counts from whichever zone it sits in: which free zone it
    // happened to take must not decide whether it works.
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& c = MagicTrapAt(side, k);
        if (!EquippedTo(c, slot)) continue;
        // An equipped card replaces the monster's own code, and the last matching zone wins: a 555
        // in zone 2 and a 557 in zone 4 give 652 with CurrentMTSlot 4. Without a match
        // CurrentMTSlot keeps its old value, so read it only after an answer of 650 or 652.
        if (c.EffectCode == 555_fx || c.EffectCode == 557_fx) {
            result = c.EffectCode == 555_fx ? 650 : 652;
            Duel().CurrentMTSlot = k;
        }
    }
    return result;
}

bool NegatesBattleVictimEffects(int side, int slot) {
    if (!IsSide(side) || !ValidSlot(slot)) return false;
    const MonsterSlot& m = MonsterAt(side, slot);
    const int code = m.EffectCode;
    if (IsOneOf(code, {579_fx, 602_fx, 1026_fx, 1094_fx})) return true;
    // Codes 863 and 957 work for either side, 888 for the player's monsters only. Each needs a
    // face-up monster of main type Param3 somewhere on the field, on either side.
    if ((code == 863_fx || code == 957_fx || (side == kPlayer && code == 888_fx)) &&
        CountFaceUpMonstersBy(kBothSides, TypeField::MainType, m.Param3) > 0)
        return true;
    if (code == 1025_fx && CountOmbrakPiecesEx(side) > 0) return true;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& o = MonsterAt(side, z);
        // A face-up 383 monster shares the ability with its side's monsters of the Sub-Type in its
        // Param1, itself included if it has that Sub-Type.
        if (FaceUp(o) && o.EffectCode == 383_fx && o.Param1 == m.SubType) return true;
    }
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& c = MagicTrapAt(side, z);
        if (EquippedTo(c, slot) && c.EffectCode == 588_fx) return true;
    }
    return false;
}

bool HasPiercing(int side, int slot) {
    if (!IsSide(side) || !ValidSlot(slot)) return false;
    const MonsterSlot& m = MonsterAt(side, slot);
    bool piercing = m.Piercing == 1;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& c = MagicTrapAt(side, z);
        if (EquippedTo(c, slot) && (IsOneOf(c.EffectCode, {183_fx, 435_fx, 573_fx}) ||
                                    (side == kPlayer && c.EffectCode == 1292_fx)))
            piercing = true;
        // A 977 card is not tied to a zone: it covers the card numbers it lists. Step4 and After2
        // in battle_damage.cpp ask HasPiercing before their 977 draw, so the Param3 monster they
        // require already passes here.
        if (FaceUp(c) && c.EffectCode == 977_fx &&
            IsOneOf(m.CardNumber, {c.Param1, c.Param2, c.Param3}))
            piercing = true;
    }
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& o = MonsterAt(side, z);
        if (!FaceUp(o)) continue;
        if (o.EffectCode == 747_fx && IsOneOf(m.SubType, {o.Param1, o.Param2, o.Param3}))
            piercing = true;
        // One such monster gives piercing to whichever of the player's monsters is being asked
        // about, not just to itself.
        if (side == kPlayer && o.EffectCode == 1176_fx && o.SummonKind == 6) piercing = true;
    }
    // These codes are read from the card's own record, not from the zone's EffectCode, so they
    // count even where the two differ. The number test keeps an empty zone from being looked up.
    if (m.CardNumber > 0 &&
        IsOneOf(Card(m.CardNumber).EffectCode, {182_fx, 355_fx, 382_fx, 478_fx, 511_fx, 583_fx,
                                                895_fx, 1036_fx, 1071_fx, 1162_fx, 1406_fx}))
        piercing = true;
    return piercing;
}

}  // namespace vantor
