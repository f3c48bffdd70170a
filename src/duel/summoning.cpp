// The simple form of the summoning services until summoning is built in full: a placement
// with no response window and no on-summon effects, and an activation test that knows only
// that a Set Trap must wait a turn.
#include "duel/summoning.h"

#include "app/game.h"
#include "board/duel_screen.h"
#include "board/queries.h"
#include "board/zones.h"

namespace vantor {

namespace {

bool RestoresSavedSlot(int side, int code) {
    return code == 93 || code == 300 || code == 970 || code == 1490 ||
           (side == kOpponent && code == 1105);
}

}  // namespace

void PlaceMonster(int side, int card, int position, int faceDown, int ownerFlag, int notCounted,
                  int summonKind) {
    if (!IsSide(side) || card <= 0) return;
    const int slot = FindFreeMonsterSlot(side);
    if (slot == 0) return;  // no free zone: nothing is placed
    DuelState& d = game().duel;
    const CardRecord& r = Card(card);
    ClearMonsterSlot(side, slot);
    MonsterSlot& m = MonsterAt(side, slot);
    m.CardNumber = card;
    m.Class = r.Class;
    m.SubKind = r.SubKind;
    m.Level = r.Level;
    m.GrowthCount = 0;
    m.MainType = r.MainType;
    m.SubType = r.SubType;
    m.OwnedByController = ownerFlag;
    m.Position = position;
    m.BaseAttack = r.Attack;
    m.BaseDefense = r.Defense;
    m.EffectCode = r.EffectCode;
    m.Param1 = r.Param1;
    m.Param2 = r.Param2;
    m.Param3 = r.Param3;
    m.Param4 = r.Param4;
    m.TextParam1 = r.TextParam1;
    m.TextParam2 = r.TextParam2;
    m.AttackName = r.AttackName;
    m.AbilityName = r.AbilityName;
    m.FaceDown = faceDown == 0 ? 0 : 1;
    m.ClonedCard = 0;
    m.PlacedNormally = 1;
    m.EffectFlag = 0;
    m.SummonKind = summonKind;
    if (notCounted != 1) (side == kPlayer ? d.PlayerNormalSummoned : d.OppNormalSummoned) = 1;
    if (RestoresSavedSlot(side, d.PendingEffect.ArmedCode)) {
        RestoreMonsterSlot(side, slot);
        m.PlacedNormally = 0;
        m.OwnedByController = 0;
    }
    RefreshBoard(1, 0);
}

bool CanActivateCard(int side, int cardClass, int mtSlot) {
    if (!IsSide(side)) return false;
    if (mtSlot >= 1 && mtSlot <= 5 && cardClass == kClassTrap) {
        const MagicTrapSlot& z = MagicTrapAt(side, mtSlot);
        if (z.FaceDown == 1 && z.TurnsInPlay < 1) return false;
    }
    return true;
}

}  // namespace vantor
