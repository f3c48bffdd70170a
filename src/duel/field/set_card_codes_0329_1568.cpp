// The player's Set cards activated in their zones: codes 329-1568.
#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_tables.h"
#include "duel/field/set_card_arms.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"

namespace vantor::field_actions {

namespace {

MagicTrapSlot& Zone(const SetCardCall& c) {
    return MagicTrapAt(kPlayer, c.slot);
}

// The card leaves its zone as the player's monster. With five monsters already there it stays
// Set: placing it would find no zone and the card would be lost. The zone is emptied before the
// summon, so that an answer to it cannot also send the Set card away.
void ComeOutAsMonster(SetCardCall& c, bool askPosition) {
    if (PlayerMonsterZonesFull()) return;
    const int card = Zone(c).CardNumber;
    const int position = askPosition ? ChooseDefenseMode(kPlayer, 0) : kDefencePosition;
    ClearMagicTrapSlot(kPlayer, c.slot);
    PlaceMonster(kPlayer, card, {.position = position, .summonKind = kSummonByEffect});
    RefreshBoard(Redraw::MagicTrapZones);
}

void ComeOutInChosenPosition(SetCardCall& c) {
    ComeOutAsMonster(c, true);
}

void ComeOutInDefence(SetCardCall& c) {
    ComeOutAsMonster(c, false);
}

// Every face-up monster zone of the opponent, empty ones too, is turned face-down in defence.
void SetOpponentMonsters(SetCardCall& c) {
    Zone(c).FaceDown = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        MonsterSlot& m = MonsterAt(kOpponent, slot);
        if (m.FaceDown != 0) continue;
        m.FaceDown = 1;
        m.Position = kDefencePosition;
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

void ArmNamedAttachment(SetCardCall& c) {
    Duel().Summoning.PlayKeyword = Card(Zone(c).CardNumber).TextParam1;
    ArmAttachment(c);
}

void ArmTarget(SetCardCall& c) {
    ArmSetCardTarget(c, "Choose a target.");
}

// Turned up when Set; used up in a Main Phase once it is face-up.
void TurnUpThenSendAway(SetCardCall& c) {
    DuelState& d = Duel();
    MagicTrapSlot& z = Zone(c);
    if (z.FaceDown != 0) {
        TurnSetCardUp(c);
        return;
    }
    if (d.Phase != Phase::Main1 && d.Phase != Phase::Main2) return;
    if (!AskYesNo(z.CardNumber, "Would you like to place this card in your Cemetery?",
                  "Confirmation"))
        return;
    d.PlaySource = 0;
    d.CurrentMTSlot = c.slot;
    DoPlayEffect(kPlayer, z.CardNumber, 0, c.slot);
}

}  // namespace

FxRange<SetCardHandler> SetCardCodes0329To1568() {
    return {"Set card activations 329-1568",
            329_fx,
            1568_fx,
            {{329_fx, &ComeOutInChosenPosition, nullptr},
             {388_fx, &TurnSetCardUp, nullptr},
             {437_fx, &TurnSetCardUp, nullptr},
             {442_fx, &TurnUpThenSendAway, nullptr},
             {481_fx, &ComeOutInDefence, nullptr},
             {492_fx, &TurnSetCardUp, nullptr},
             {494_fx, &TurnSetCardUp, nullptr},
             {517_fx, &TurnSetCardUp, nullptr},
             {545_fx, &ArmAttachment, nullptr},
             {560_fx, &TurnSetCardUp, nullptr},
             {585_fx, &ArmAttachment, nullptr},
             {586_fx, &ArmAttachment, nullptr},
             {587_fx, &ArmAttachment, nullptr},
             {625_fx, &ArmNamedAttachment, nullptr},
             {646_fx, &TurnSetCardUp, nullptr},
             {658_fx, &TurnSetCardUp, nullptr},
             {698_fx, &TurnSetCardUp, nullptr},
             {703_fx, &TurnSetCardUp, nullptr},
             {728_fx, &ComeOutInDefence, nullptr},
             {767_fx, &ArmTarget, nullptr},
             {812_fx, &TurnSetCardUp, nullptr},
             {859_fx, &TurnSetCardUp, nullptr},
             {874_fx, &TurnSetCardUp, nullptr},
             {904_fx, &TurnSetCardUp, nullptr},
             {906_fx, &ArmAttachment, nullptr},
             {942_fx, &ComeOutInDefence, nullptr},
             {974_fx, &TurnSetCardUp, nullptr},
             {976_fx, &SetOpponentMonsters, nullptr},
             {977_fx, &TurnSetCardUp, nullptr}}};
}

}  // namespace vantor::field_actions
