// The Reverse effects that take control of a monster of the other side.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "duel/field/field_tables.h"
#include "duel/field/reverse_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"

namespace vantor::field_actions {
namespace {

template <class Test>
bool AnyOf(Test candidate) {
    for (int i = 1; i <= 5; ++i)
        if (candidate(i)) return true;
    return false;
}

// The player's first-Yes passes over the candidates until one is chosen; 0 once none stands (the
// candidates were counted before a box, and a pass over no candidate would never end).
template <class Test>
int PlayerPicks(int side, Test candidate, const std::string& question) {
    int chosen = 0;
    while (chosen == 0 && AnyOf(candidate)) {
        for (int i = 1; i <= 5 && chosen == 0; ++i)
            if (candidate(i) && AskYesNo(MonsterAt(side, i).CardNumber, question)) chosen = i;
    }
    return chosen;
}

void EmptyZone(int side, int zone) {
    const int id = MonsterAt(side, zone).Id;
    ClearMonsterSlot(side, zone);
    DestroyBoundToLeaving(side, zone, id);
}

// The taken monster brings its whole record across: the pending code tells the placement so.
// The zone of a card that takes by a Magic/Trap zone is not this effect's, so it is hidden from
// the placement for the time being. The answers to the placement may take the monster away
// again and bring another (or a copy) into its new zone: the zone reported is the taken
// monster's own, 0 once it has gone.
int MoveAcross(const ReverseCall& c, int zone, int code) {
    const int other = OtherOf(c);
    const MonsterSlot& taken = MonsterAt(other, zone);
    const int id = MonsterIdAt(other, zone);
    const int position = taken.Position;
    DuelState& d = Duel();
    const int savedMTSlot = d.CurrentMTSlot;
    d.CurrentMTSlot = code == 1105_fx ? c.slot : 0;
    SaveMonsterSlot(other, zone);
    d.PendingEffect.ArmedCode = code;
    const bool moved = PlaceAcross(
        other, zone, {.position = position, .summonKind = kNoSummon, .bringsSavedRecord = true});
    d.PendingEffect.ArmedCode = 0;
    d.CurrentMTSlot = savedMTSlot;
    return moved ? ZoneOfMonster(c.side, id) : 0;
}

// --- 353: the player takes a monster while the opponent shows one of Sub-Type Param1 ----------

void TakeWhenSubTypeShows(ReverseCall& c) {
    bool shows = false;
    for (int i = 1; i <= 5; ++i) {
        const MonsterSlot& m = MonsterAt(kOpponent, i);
        shows = shows || (FaceUp(m) && m.SubType == c.param1);
    }
    if (!shows || CountMonsters(kPlayer) >= 5 || FindFreeMonsterSlot(kPlayer) == 0) return;
    if (!AskYesNo(c.card, "Would you like to activate your monster's effect?")) return;
    const int zone = PlayerPicks(
        kOpponent, [](int i) { return FaceUp(MonsterAt(kOpponent, i)); }, "Choose this monster?");
    if (zone == 0) return;
    const int position = AskYesNo(0,
                                  "Would you like to put the monster in attack mode? (If no, it "
                                  "will be placed in defense mode.)")
                             ? 0
                             : 1;
    PlaceAcross(kOpponent, zone,
                {.position = position, .untilEndOfTurn = true, .summonKind = kSummonSet});
}

// --- 970: the monster becomes the Magic/Trap card that holds a monster of the other side -------

void TakeAndHold(ReverseCall& c) {
    const int other = OtherOf(c);
    const auto candidate = [&](int i) {
        return FaceUp(MonsterAt(other, i)) && CanTargetMonster(other, i, kClassMonster, c.side) &&
               CanGainControl(other, i);
    };
    if (CountMonsters(other) < 1 || !AnyOf(candidate)) return;
    const MonsterSlot* self = OwnMonster(c);
    if (self == nullptr) return;
    const int holder = self->CardNumber;
    const int holderOwner = OwnerOf(c.side, *self);
    const HeldMonster source = HoldMonster(c.side, c.slot);
    Announce(holder, Whose(c) + "Monster's effect is activated!", "Reverse Effect");
    int zone = 0;
    if (PlayersHalf(c)) {
        zone = PlayerPicks(other, candidate, "Choose this Monster of your opponent's?");
    } else {
        for (int i = 1; i <= 5 && zone == 0; ++i)
            if (candidate(i)) zone = i;
        if (zone != 0)
            Announce(MonsterAt(other, zone).CardNumber, "Your opponent chooses this card of yours.",
                     "Effect");
    }
    // The monster that becomes the holder left during the boxes: gone from the field, it is not
    // taken out of its pile, and what came into its zone is not it.
    if (zone == 0 || !source.Stands()) return;
    EmptyZone(c.side, c.slot);
    const int target = MoveAcross(c, zone, 970_fx);
    // A card that holds nothing, or finds no zone to lie in, goes to its owner's Cemetery rather
    // than vanish.
    if (target == 0) {
        SendToCemetery(holderOwner, holder);
        return;
    }
    const bool room = FindFreeMagicTrapSlot(c.side) != 0;
    PlaceMagicTrap(c.side, holder, target);
    if (!room) SendToCemetery(holderOwner, holder);
}

// --- 1105: a monster of Main-Type Param1 is taken and linked to the Reverse monster ----------

void TakeAndLink(ReverseCall& c) {
    const int other = OtherOf(c);
    const auto candidate = [&](int i) {
        const MonsterSlot& m = MonsterAt(other, i);
        return FaceUp(m) && m.MainType == c.param1 &&
               CanTargetMonster(other, i, kClassMonster, c.side) && CanGainControl(other, i);
    };
    if (!AnyOf(candidate) || CountMonsters(c.side) == 5 || FindFreeMonsterSlot(c.side) == 0) return;
    int zone = 0;
    if (PlayersHalf(c)) {
        Announce(c.card, "Your Monster's effect is triggered!", "Triggered Effect");
        zone = PlayerPicks(other, candidate, "Choose this Monster of your opponent's?");
    } else {
        Announce(c.card, "Your opponent's Monster's effect is activated!", "Reverse Effect");
        for (int i = 1; i <= 5; ++i)
            if (candidate(i) && (zone == 0 || MonsterAt(other, i).CurrentAttack >
                                                  MonsterAt(other, zone).CurrentAttack))
                zone = i;
        if (zone != 0)
            Announce(MonsterAt(other, zone).CardNumber, "Your opponent chooses this Monster!",
                     "Effect");
    }
    if (zone == 0) return;
    const int taken = MoveAcross(c, zone, 1105_fx);
    if (MonsterSlot* self = OwnMonster(c)) {
        self->Param2 = taken;
        self->PartnerId = MonsterIdAt(c.side, taken);
    }
}

}  // namespace

FxRange<ReverseHandler> ReverseCodesControl() {
    return {"Reverse effects that take control of monsters",
            1_fx,
            1568_fx,
            {{353_fx, &TakeWhenSubTypeShows, nullptr},
             {970_fx, &TakeAndHold, &TakeAndHold},
             {1105_fx, &TakeAndLink, &TakeAndLink}}};
}

}  // namespace vantor::field_actions
