// Cards bound to the clicked own monster: Equipment cards from the hand or a Set zone, and
// Union monsters leaving their zone to become the monster's card.
#include <array>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"

namespace vantor::field_actions {

int PlayedParam1() {
    const DuelState& d = Duel();
    if (d.PlaySource == 1) return Card(PlayedCard()).Param1;
    return d.CurrentMTSlot >= 1 && d.CurrentMTSlot <= 5
               ? MagicTrapAt(kPlayer, d.CurrentMTSlot).Param1
               : 0;
}

int PlayedParam2() {
    const DuelState& d = Duel();
    if (d.PlaySource == 1) return Card(PlayedCard()).Param2;
    return d.CurrentMTSlot >= 1 && d.CurrentMTSlot <= 5
               ? MagicTrapAt(kPlayer, d.CurrentMTSlot).Param2
               : 0;
}

namespace {

// What the clicked monster must be for the card to bind to it.
enum class Fit {
    Any,
    MainType,
    SubType,
    MainAndSubType,
    Number,
    Named,
    Keyword,
    LevelAndKind,
    Picked
};
// What a monster that does not fit gets: the message, its title, and whether the effect ends.
enum class Refusal { NotValid, NotValidEffect, Invalid, Silent, CantChoose };
enum class FaceDown { Message, Ignored, NotTested };

struct EquipRow {
    int code;
    FaceDown faceDown;
    Fit fromHand;
    Refusal handRefusal;
    Fit fromZone;
    Refusal zoneRefusal;
};

constexpr EquipRow Any(int code) {
    return {code, FaceDown::Message, Fit::Any, Refusal::NotValid, Fit::Any, Refusal::NotValid};
}
constexpr EquipRow Both(int code, FaceDown down, Fit fit, Refusal refusal) {
    return {code, down, fit, refusal, fit, refusal};
}

// A Set 183 or 200 card carries no type in its Param1 to test: like the card from the hand it
// binds to any face-up monster.
constexpr std::array kEquipRows{
    Any(13_fx),
    Any(88_fx),
    Any(89_fx),
    Any(96_fx),
    Any(183_fx),
    Any(200_fx),
    Any(232_fx),
    Any(233_fx),
    Any(236_fx),
    Any(249_fx),
    Any(299_fx),
    Any(306_fx),
    Any(585_fx),
    Any(586_fx),
    Any(587_fx),
    Any(588_fx),
    Any(589_fx),
    Any(590_fx),
    Any(684_fx),
    Any(692_fx),
    Any(699_fx),
    Any(935_fx),
    Any(1047_fx),
    Any(54_fx),
    Any(906_fx),
    EquipRow{9_fx, FaceDown::Message, Fit::MainType, Refusal::NotValid, Fit::MainType,
             Refusal::Silent},
    EquipRow{573_fx, FaceDown::Message, Fit::Any, Refusal::NotValid, Fit::SubType,
             Refusal::NotValid},
    Both(10_fx, FaceDown::Ignored, Fit::SubType, Refusal::NotValidEffect),
    Both(362_fx, FaceDown::Ignored, Fit::SubType, Refusal::NotValidEffect),
    Both(608_fx, FaceDown::Ignored, Fit::SubType, Refusal::NotValidEffect),
    Both(118_fx, FaceDown::Message, Fit::SubType, Refusal::Invalid),
    Both(110_fx, FaceDown::Message, Fit::MainAndSubType, Refusal::Invalid),
    Both(231_fx, FaceDown::Message, Fit::SubType, Refusal::Silent),
    EquipRow{1146_fx, FaceDown::Message, Fit::SubType, Refusal::NotValid, Fit::SubType,
             Refusal::Silent},
    Both(148_fx, FaceDown::Message, Fit::SubType, Refusal::NotValid),
    EquipRow{315_fx, FaceDown::Message, Fit::Number, Refusal::NotValid, Fit::Number,
             Refusal::Silent},
    Both(17_fx, FaceDown::Message, Fit::Named, Refusal::NotValid),
    Both(545_fx, FaceDown::Message, Fit::Named, Refusal::NotValid),
    Both(625_fx, FaceDown::Message, Fit::Keyword, Refusal::Invalid),
    Both(858_fx, FaceDown::Ignored, Fit::LevelAndKind, Refusal::NotValid),
    Both(1012_fx, FaceDown::Ignored, Fit::Picked, Refusal::NotValidEffect),
    Both(1250_fx, FaceDown::NotTested, Fit::Picked, Refusal::CantChoose),
};

const EquipRow* RowFor(int code) {
    for (const EquipRow& row : kEquipRows)
        if (row.code == code) return &row;
    return nullptr;
}

// A Fusion or Ritual kind also passes as its Effect twin (12, 10).
bool KindFits(int kind, int wanted) {
    return kind == wanted || (wanted == 2 && kind == 12) || (wanted == 3 && kind == 10);
}

bool Fits(Fit fit, const MonsterSlot& m) {
    const int p1 = PlayedParam1();
    const int p2 = PlayedParam2();
    switch (fit) {
        case Fit::Any:
            return true;
        case Fit::MainType:
            return m.MainType == p1;
        case Fit::SubType:
            return m.SubType == p1;
        case Fit::MainAndSubType:
            return m.MainType == p1 && m.SubType == p2;
        case Fit::Number:
            return m.CardNumber == p1;
        case Fit::Named:
            return (p1 > 0 && CountsAsCard(m.CardNumber, p1)) ||
                   (p2 > 0 && CountsAsCard(m.CardNumber, p2));
        case Fit::Keyword:
            return NameContains(Card(m.CardNumber), Duel().Summoning.PlayKeyword);
        case Fit::LevelAndKind:
            return m.Level <= p1 && KindFits(m.SubKind, p2);
        case Fit::Picked:
            return m.CardNumber == game().effects.PickResult2;
    }
    return false;
}

void Refuse(Refusal refusal) {
    DuelState& d = Duel();
    switch (refusal) {
        case Refusal::NotValid:
            Announce(0, "That target is not valid.", "Can't");
            d.PendingEffect.ArmedCode = 0;
            break;
        case Refusal::NotValidEffect:
            Announce(0, "That target is not valid.", "Effect");
            d.PendingEffect.ArmedCode = 0;
            break;
        case Refusal::Invalid:
            Announce(0, "That target is invalid.", "Can't");
            break;
        case Refusal::CantChoose:
            Announce(0, "You can't choose that Monster.", "Can't");
            break;
        case Refusal::Silent:
            break;
    }
}

// The Set card turns up where it lies, bound to the zone. The traps and the named cards keep
// the play's source as it was.
void BindSetCard(int slot, bool keepSource) {
    DuelState& d = Duel();
    // Only the card activated, while it still stands: a card that came into its zone in the
    // answers is neither turned up nor bound.
    if (const int zone = PlayedZoneNow(); zone > 0) {
        MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
        BindTo(z, kPlayer, slot);
        z.FaceDown = 0;
    }
    RefreshBoard(Redraw::MagicTrapZones);
    d.PendingEffect.ArmedCode = 0;
    if (keepSource) return;
    d.PlaySource = 0;
    d.CurrentMTSlot = 0;
}

}  // namespace

void EquipOwnMonster(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    const int code = d.PendingEffect.ArmedCode;
    const EquipRow* row = RowFor(code);
    if (row == nullptr) return;
    const MonsterSlot& m = MonsterAt(kPlayer, c.slot);
    if (m.FaceDown != 0 && row->faceDown != FaceDown::NotTested) {
        if (row->faceDown == FaceDown::Message) Announce(0, "That Monster is face-down.", "Can't");
        return;
    }
    const bool trap = code == 54_fx || code == 906_fx;
    const bool fromHand = d.PlaySource == 1 && !trap;
    int choice = 0;
    if (fromHand && code == 148_fx) {
        choice =
            AskYesNo(0, "Do you choose Attack? (If not, Defense will be chosen.)", "Confirmation")
                ? 1
                : 2;
    }
    if (!Fits(fromHand ? row->fromHand : row->fromZone, m)) {
        Refuse(fromHand ? row->handRefusal : row->zoneRefusal);
        return;
    }
    if (fromHand) {
        PutMagicTrapOnField(PlayedHandPosition(), c.slot, choice);
        if (code != 1250_fx) RefreshBoard(Redraw::MagicTrapZones);
        d.PendingEffect.ArmedCode = 0;
    } else {
        BindSetCard(c.slot, trap || code == 17_fx || code == 545_fx);
    }
    if (code == 588_fx || code == 590_fx) ShowDiscardFormForCost();
}

void UnionOntoMonster(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    if (HasUnionEquipped(kPlayer, c.slot)) {
        Announce(0, "That Monster already has a Union Monster Equipped on it.", "Can't");
        return;
    }
    // The Union equips itself: once it has left its zone, nothing is equipped.
    if (!PendingSourceStands()) {
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    const int source = d.PendingEffect.SourceSlot;
    const MonsterSlot& unionMonster = PendingSource();
    const MonsterSlot& m = MonsterAt(kPlayer, c.slot);
    const int code = d.PendingEffect.ArmedCode;
    if (code == 885_fx) {
        if (m.SubType != unionMonster.Param1) {
            Announce(0, "You can't choose that card.", "Can't");
            return;
        }
    } else {
        const bool fits = m.CardNumber == unionMonster.Param1 ||
                          (code == 413_fx && m.CardNumber == unionMonster.Param2);
        if (!fits) {
            Announce(0, "That target is illegal.", "Can't");
            return;
        }
    }
    // Refused before the monster leaves its zone: with no zone to take it, it would be lost.
    if (FindFreeMagicTrapSlot(kPlayer) == 0) {
        Announce(0, "You already have five Magic/Trap cards in play.", "Can't");
        return;
    }
    const int card = unionMonster.CardNumber;
    ClearMonsterSlot(kPlayer, source);
    PlaceMagicTrap(kPlayer, card, c.slot);
    d.PendingEffect.ArmedCode = 0;
}

}  // namespace vantor::field_actions
