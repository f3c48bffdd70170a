// The player's Set cards usable in any battle: one question per usable card, zone by zone.
#include <string>

#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

struct BattleCall {
    int attackingSide = 0;
    int attackerSlot = 0;
    int targetSlot = 0;
    // Each side's monster in this battle, 0 when it has none (a direct attack).
    int SlotOf(int side) const { return side == attackingSide ? attackerSlot : targetSlot; }
};

enum class Wording { Placed, Set, This };

std::string Question(Wording w, const std::string& name) {
    switch (w) {
        case Wording::Placed:
            return "You have a " + name + " placed.  Would you like to activate it now?";
        case Wording::Set:
            return "You have a Set [" + name + "].  Would you like to activate it now?";
        case Wording::This:
            break;
    }
    return "Would you like to activate this card?";
}

bool HasOtherFaceUp(int side, int exceptSlot) {
    for (int s = 1; s <= 5; ++s)
        if (s != exceptSlot && MonsterAt(side, s).CardNumber != 0 &&
            MonsterAt(side, s).FaceDown == 0)
            return true;
    return false;
}

// The monster cards in the player's Cemetery.
int MonstersInOwnCemetery() {
    return CountCemeteryByClass(kPlayer, kClassMonster);
}

// Whether the card in `zone` may be offered, and with which wording and response kind.
bool Offer(const BattleCall& b, int zone, Wording& w, int& kind) {
    const MagicTrapSlot& mt = MagicTrapAt(kPlayer, zone);
    const int code = mt.EffectCode;
    const int mine = b.SlotOf(kPlayer);
    const int theirs = b.SlotOf(kOpponent);
    const bool lock769 = IsEffectOnField(kOpponent, 769_fx, 1);
    if (code != 132_fx && code != 133_fx && mt.FaceDown != 1) return false;
    w = Wording::Placed;
    kind = 3;
    switch (code) {
        case 54_fx:
        case 906_fx:
            return CountMonsters(kPlayer) > 0 && mine != 0;
        case 132_fx:
            return true;
        case 133_fx:
            return CountMonsters(kOpponent) > 0;
        case 169_fx:
            return CountMonsters(kOpponent) > 0 && theirs != 0;
        case 360_fx:
            return CountMonsters(kPlayer) > 0 && mine != 0;
        case 73_fx:
            w = Wording::Set;
            return CountMonsters(kPlayer) > 0 && mine != 0;
        case 1566_fx:
            w = Wording::This;
            return CountMonsters(kPlayer) > 0 && mine != 0;
        case 84_fx:
            w = Wording::Set;
            return CountMonsters(kOpponent) > 0 && theirs != 0;
        case 309_fx:
            kind = 2;
            return CountMonsters(kPlayer) > 0 && mine != 0 &&
                   MonsterAt(kPlayer, mine).SubType == Card(mt.CardNumber).Param1;
        case 656_fx:
            w = Wording::This;
            return CountMonsters(kOpponent) > 0 && !lock769 && theirs != 0;
        case 910_fx:
            w = Wording::This;
            return CountMonsters(kOpponent) > 0 && b.attackingSide == kOpponent && mine != 0 &&
                   HasOtherFaceUp(kPlayer, mine);
        case 771_fx:
            w = Wording::This;
            kind = Card(mt.CardNumber).Class;
            return !lock769 && CountMonsters(kPlayer) > 1 && b.attackingSide == kOpponent &&
                   mine != 0 && HasOtherFaceUp(kPlayer, mine);
        default:
            return false;
    }
}

void Resolve(const BattleCall& b, int zone) {
    MagicTrapSlot& mt = MagicTrapAt(kPlayer, zone);
    const int mine = b.SlotOf(kPlayer);
    const int theirs = b.SlotOf(kOpponent);
    switch (mt.EffectCode) {
        case 54_fx:
        case 906_fx:
            mt.FaceDown = 0;
            mt.Target = mine;
            RefreshBoard(0, 1);
            break;
        case 132_fx:
        case 133_fx: {
            const int side = mt.EffectCode == 132_fx ? kPlayer : kOpponent;
            const int roll = RollDie(kPlayer, 6);
            const int change = (side == kPlayer ? 1 : -1) * mt.Param1 * roll;
            if (roll <= 0) break;
            for (int s = 1; s <= 5; ++s) {
                MonsterSlot& m = MonsterAt(side, s);
                if (m.CardNumber == 0) continue;
                m.TurnAttackBonus += change;
                m.TurnDefenseBonus += change;
            }
            break;
        }
        case 169_fx:
            MonsterAt(kOpponent, theirs).TurnAttackBonus -= mt.Param1;
            break;
        case 360_fx:
            MonsterAt(kPlayer, mine).TurnAttackBonus += MonstersInOwnCemetery() * mt.Param1;
            break;
        case 73_fx:
            MonsterAt(kPlayer, mine).TurnAttackBonus += mt.Param1;
            MonsterAt(kPlayer, mine).TurnDefenseBonus += mt.Param2;
            break;
        case 1566_fx: {
            MonsterSlot& m = MonsterAt(kPlayer, mine);
            m.TurnAttackBonus += CountCemeteryByClass(3, kClassMonster) * mt.Param1;
            m.EndTurnFate = 1;
            break;
        }
        case 84_fx:
            MonsterAt(kOpponent, theirs).TurnAttackBonus -= mt.Param1;
            MonsterAt(kOpponent, theirs).TurnDefenseBonus -= mt.Param2;
            break;
        case 309_fx:
            for (int s = 1; s <= 5; ++s) {
                MonsterSlot& m = MonsterAt(kPlayer, s);
                if (m.CardNumber == 0 || m.FaceDown != 0) continue;
                if (2LL * m.CurrentAttack > 35000)
                    m.TurnAttackBonus = 35000 - m.CurrentAttack;
                else
                    m.TurnAttackBonus += m.CurrentAttack;
                m.EndTurnFate = 1;
            }
            break;
        case 656_fx: {
            MonsterSlot& m = MonsterAt(kOpponent, theirs);
            m.TurnAttackBonus -= HalfToEven(m.BaseAttack);
            mt.FaceDown = 0;
            break;
        }
        case 910_fx: {
            // No other face-up monster left to choose ends the pass with nothing changed.
            int chosen = 0;
            while (chosen == 0 && HasOtherFaceUp(kPlayer, mine)) {
                for (int s = 1; s <= 5 && chosen == 0; ++s) {
                    const MonsterSlot& m = MonsterAt(kPlayer, s);
                    if (s == mine || m.CardNumber == 0 || m.FaceDown != 0) continue;
                    if (AskYesNo(m.CardNumber, "Choose this Monster of yours?", "Confirmation"))
                        chosen = s;
                }
            }
            if (chosen != 0) {
                MonsterAt(kPlayer, mine).TurnAttackBonus +=
                    MonsterAt(kPlayer, chosen).CurrentAttack;
                RefreshBoard(0, 0);
            }
            break;
        }
        case 771_fx: {
            int gain = 0;
            for (int s = 1; s <= 5; ++s) {
                const MonsterSlot& m = MonsterAt(kPlayer, s);
                if (s != mine && m.CardNumber != 0 && m.FaceDown == 0) gain += m.BaseDefense;
            }
            MonsterAt(kPlayer, mine).TurnDefenseBonus += gain;
            break;
        }
        default:
            break;
    }
}

}  // namespace

// LEAST FORM: the deck and hand summons (1154, 1263, 1276) are never offered.
void PlayerBattleTraps(int attackingSide, int attackerSlot, int targetSlot) {
    const BattleCall b{attackingSide, attackerSlot, targetSlot};
    for (int zone = 1; zone <= 5; ++zone) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, zone);
        if (mt.CardNumber == 0) continue;
        Wording w{};
        int kind = 3;
        if (!Offer(b, zone, w, kind)) continue;
        if (!CanActivateCard(kPlayer, Card(mt.CardNumber).Class, zone)) continue;
        if (!AskYesNo(mt.CardNumber, Question(w, Card(mt.CardNumber).Name), "Confirmation"))
            continue;
        const int code = mt.EffectCode;
        CheckTrapResponse(kOpponent, kind, 0);
        if (Duel().EffectNegated == 0) Resolve(b, zone);
        // The equipment stays on the field, and a negated one stays Set.
        if (code != 54_fx && code != 906_fx) DestroyMagicTrap(kPlayer, zone);
        RefreshBoard(1, 1);
    }
}

}  // namespace vantor
