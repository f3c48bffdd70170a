// The clicked own monster chosen as a Sacrifice or a material.
#include <string>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"

namespace vantor::field_actions {

// A Sacrifice for the summon of the waiting hand monster; some monsters refuse to be one.
void SacrificeForSummon(OwnMonsterClickCall& c) {
    const MonsterSlot& m = MonsterAt(kPlayer, c.slot);
    if (m.EffectCode == 42_fx || m.EffectCode == 648_fx) {
        Announce(0, "That Monster can't be sacrificed for a Sacrifice Summon.", "Can't");
        return;
    }
    if (m.EffectCode == 1274_fx) {
        if (m.TurnsInPlay != 0) {
            SelectSacrificesForSummon(c.slot);
        } else {
            Announce(0,
                     "That Monster can't be sacrificed for a Sacrifice Summon during the turn it "
                     "is Special Summoned.",
                     "Can't");
        }
        return;
    }
    const CardRecord& summoned = Card(WaitingSummonCard());
    if (summoned.EffectCode == 1390_fx && m.MainType != summoned.Param1) {
        Announce(0,
                 "Only " + MainOrSubTypeName(1, summoned.Param1) +
                     " Main-Type Monsters can be sacrificed for the current Sacrifice Summon.",
                 "Can't");
        return;
    }
    SelectSacrificesForSummon(c.slot);
}

// The three-Sacrifice summon takes only monsters of the Sub-Type it names.
void SacrificeOfSubType(OwnMonsterClickCall& c) {
    if (MonsterAt(kPlayer, c.slot).SubType == game().effects.PickResult1) {
        SelectSacrificesForSummon(c.slot);
    } else {
        Announce(0, "That Monster is invalid.", "Can't");
    }
}

void ListedSacrifice(OwnMonsterClickCall& c) {
    SelectListedSacrifices(c.slot);
}

void SacrificeForWipe(OwnMonsterClickCall& c) {
    SelectSacrificesForWipe(kPlayer, c.slot);
}

void SacrificeForDamage(OwnMonsterClickCall& c) {
    SelectSacrificesForEffect(kPlayer, Duel().PendingEffect.ArmedCode, c.slot);
}

// The Sacrifice the summon named, clicked: it goes, and the waiting hand monster takes its place
// in attack position as the Normal Summon. Any other monster ends the summon.
void NamedSacrifice(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    int& named = game().effects.PickResult1;
    const bool turnsCount = d.PendingEffect.ArmedCode == 31_fx;
    if (!turnsCount) {
        TriggerSetCards(kOpponent, 168_fx, 0, SetOffer::First);
        if (IsEffectOnField(kBothSides, 168_fx, kZoneMagicTraps)) return;
    }
    const MonsterSlot& m = MonsterAt(kPlayer, c.slot);
    if (m.CardNumber != named) {
        Announce(0, "That target is invalid.", "Effect");
        d.PendingEffect.ArmedCode = 0;
        named = 0;
        return;
    }
    const int turns = d.Summoning.SelectionRemaining;
    if (turnsCount && d.PlayerNormalSummoned != 0) {
        Announce(0, "You already played a monster this turn.", "Effect");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    if (turnsCount && m.TurnsInPlay < turns) {
        Announce(
            0, "That target has not been in play for at least " + std::to_string(turns) + " turns.",
            "Effect");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    const int summoned = WaitingSummonCard();
    // Cleared first, so that what the Sacrifice and the summon set off may arm its own.
    d.PendingEffect.ArmedCode = 0;
    DestroyMonster(kPlayer, c.slot);
    // Found again where the Sacrifice's going left it.
    const int at = summoned > 0 ? WaitingSummonPosition() : 0;
    if (at > 0 && Card(summoned).Class == kClassMonster && FindFreeMonsterSlot(kPlayer) > 0) {
        PlaceFrom(kPlayer, summoned, {kPlayer, PileKind::Hand, at},
                  {.usesNormalSummon = true, .summonKind = kSummonOther});
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

}  // namespace vantor::field_actions
