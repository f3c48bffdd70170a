// The ignition effects carried out by the click itself, up to the monster effect's resolution.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/ignition_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/play_arms.h"

namespace vantor::field_actions {

namespace {

constexpr const char* kAbility = "Would you like to use this ability?";
constexpr const char* kActivate = "Would you like to activate this card's effect?";

// Answers the lowest position holding the card, counted from 1, so 0 can mean that it is not
// there.
int CemeteryPosition(int card) {
    const PileRef pile = CemeteryPile(kPlayer);
    for (int i = 1; i <= pile.Count(); ++i)
        if (pile[i] == card) return i;
    return 0;
}

// Only a monster whose SubKind is 0 counts; other monsters in the Cemetery do not make the effect
// usable.
bool HasPlainCemeteryMonster() {
    const PileRef pile = CemeteryPile(kPlayer);
    for (int i = 1; i <= pile.Count(); ++i) {
        const CardRecord& r = Card(pile[i]);
        if (r.Class == kClassMonster && r.SubKind == 0) return true;
    }
    return false;
}

// The empty Monster zone beside the slot, 0 when none.
int FreeNeighbour(int slot) {
    const auto free = [](int i) { return !Occupied(MonsterAt(kPlayer, i)); };
    // The end zones have one neighbour each; testing both sides there would read zone 0 or 6.
    if (slot == 1) return free(2) ? 2 : 0;
    if (slot == 5) return free(4) ? 4 : 0;
    // The higher zone is preferred: from zone 3 with 2 and 4 both empty the answer is 4, and 2
    // only when 4 is taken.
    if (free(slot + 1)) return slot + 1;
    return free(slot - 1) ? slot - 1 : 0;
}

}  // namespace

// Offers up to three named cards in turn, then destroys the monster itself. That price is due
// after the first Yes, even if every revival is declined or none is possible.
void ReviveNamedThenLeave(OwnMonsterClickCall& call) {
    const int slot = call.slot;
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    const int card = m.CardNumber;
    // Copied before the questions and summons, during which the zone behind m may change.
    const int named[] = {m.Param1, m.Param2, m.Param3};
    const HeldMonster source = HoldMonster(kPlayer, slot);
    if (!AskYesNo(card, kActivate, "Confirmation")) return;
    if (IsCemeteryRemovalBlocked(kPlayer, 113_fx)) return;
    for (int wanted : named) {
        // Counted anew for each name, since a revival fills a zone and the reviving monster still
        // holds its own. With four monsters out, one revival makes five and the remaining names
        // are skipped.
        if (CountMonsters(kPlayer) >= 5) continue;
        // Looked up afresh each time: if two parameters name the same card, the second needs
        // another copy in the Cemetery.
        if (CemeteryPosition(wanted) == 0) continue;
        if (!AskYesNo(wanted,
                      "Would you like to play a " + Card(wanted).Name + " from your Cemetery?",
                      "Confirmation"))
            continue;
        // Out of the Cemetery first, so that what the summon sets off never sees it twice. Each
        // revival counts as the turn's Normal Summon.
        PlaceFrom(kPlayer, wanted, {kPlayer, PileKind::Cemetery, CemeteryPosition(wanted)},
                  {.position = kAttackPosition,
                   .faceDown = false,
                   .owner = kOwnedBySide,
                   .usesNormalSummon = true,
                   .summonKind = kSummonOther});
    }
    // Only the monster that revived them: a copy of it brought into its zone meanwhile stays.
    if (source.Stands()) DestroyMonster(kPlayer, slot);
}

// Nothing is asked, armed or resolved; the click ends with this notice.
void NoValidTarget(OwnMonsterClickCall& call) {
    Announce(MonsterAt(kPlayer, call.slot).CardNumber, "That target is not valid.", "Can't");
}

void DiscardsThenResolve(OwnMonsterClickCall& call) {
    const DuelState& d = Duel();
    const int slot = call.slot;
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    const int card = m.CardNumber;
    const bool both = m.EffectCode == 1365_fx;
    const int discards = both ? m.Param1 : 1;
    // The whole choice is one condition. Code 1365 needs Param1 cards in the player's hand and one
    // in the opponent's; the other code needs one in each. With Param1 at 2 and one card in hand,
    // 1365 ends here without a question.
    if (both ? d.PlayerHandCount < discards || d.OppHandCount < 1
             : d.OppHandCount <= 0 || d.PlayerHandCount < 1)
        return;
    if (!AskYesNo(card, kAbility, "Confirmation")) return;
    // Every discard must be paid; what was paid stays paid.
    if (!DiscardsPaid(discards)) return;
    // Reached only once the discards are paid. Code 1365 resolves against the opponent, the other
    // code on the player's own side.
    ResolveMonsterEffect(kPlayer, card,
                         {.targetSide = both ? kOpponent : kPlayer, .sourceSlot = slot});
}

void CountersThenLeave(OwnMonsterClickCall& call) {
    const int slot = call.slot;
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    // Without counters the effect is not even offered.
    if (m.Counters <= 0) return;
    const int card = m.CardNumber;
    if (!AskYesNo(card, kAbility, "Confirmation")) return;
    // The count travels to the resolution in PickResult2. It must be read before the destruction,
    // while the zone still holds the monster: three counters hand over 3.
    game().effects.PickResult2 = MonsterAt(kPlayer, slot).Counters;
    DestroyMonsterByEffect(kPlayer, slot, Cause::ByEffect);
    // The monster has left its zone: it resolves from nowhere.
    ResolveMonsterEffect(kPlayer, card, {.targetSide = kPlayer, .sourceSlot = 0});
}

void IntoFreeNeighbour(OwnMonsterClickCall& call) {
    const int slot = call.slot;
    const int card = MonsterAt(kPlayer, slot).CardNumber;
    // Only tests that a neighbouring zone is free; the zone found is not handed on, and the
    // resolution receives just the monster's own zone.
    if (FreeNeighbour(slot) == 0) {
        Announce(card, "You can't activate that effect.", "Can't");
        return;
    }
    if (!AskYesNo(card, kActivate, "Confirmation")) return;
    // Marked before the resolution, after which this zone may no longer hold the monster.
    MonsterAt(kPlayer, slot).EffectUsed = 1;
    ResolveMonsterEffect(kPlayer, card, {.targetSide = 0, .sourceSlot = slot});
}

void CemeteryPickThenResolve(OwnMonsterClickCall& call) {
    const int slot = call.slot;
    const int card = MonsterAt(kPlayer, slot).CardNumber;
    if (!AskYesNo(card, kAbility, "Confirmation")) return;
    // Tested after Yes but before the picker, which therefore never opens without a monster that
    // qualifies.
    if (!HasPlainCemeteryMonster()) {
        Announce(card, "You don't have any legal cards in your Cemetery.", "Can't");
        return;
    }
    // The picker must come before the resolution, which is given only the card, side and zone and
    // not the pick.
    play_effects::ShowOwnCemeteryPicker(1495_fx);
    ResolveMonsterEffect(kPlayer, card, {.targetSide = kPlayer, .sourceSlot = slot});
}

}  // namespace vantor::field_actions
