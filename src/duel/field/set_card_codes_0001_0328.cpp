// The player's Set cards activated in their zones: codes 1-328.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/set_card_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"

namespace vantor::field_actions {

namespace {

// The slot is looked up on the player's side at each call and returned by reference, so a write
// through it changes the board itself. What it reads is whatever the zone holds at that moment, so
// values needed later are taken before the card leaves.
MagicTrapSlot& Zone(const SetCardCall& c) {
    return MagicTrapAt(kPlayer, c.slot);
}

// The opponent may answer the Trap; true when it was negated.
bool TrapNegated() {
    // The verdict comes back through the shared duel state, not as a return value, so it is read
    // straight after the answer. Callers keep it in a local before they touch the board.
    CheckTrapResponse(kOpponent, kRespondToTrap, 0);
    return Duel().EffectNegated == 1;
}

// Every face-down monster of the opponent is turned up, without its Reverse effect.
void RevealOpponentMonsters(SetCardCall& c) {
    Zone(c).FaceDown = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        MonsterSlot& m = MonsterAt(kOpponent, slot);
        // Only the flag is cleared; Position is left alone, so a monster Set in defence is face-up
        // in defence afterwards.
        if (m.FaceDown > 0) m.FaceDown = 0;
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

void GainPerMonster(SetCardCall& c) {
    // Both sides' monsters count: three of the opponent's and two of the player's with Param1 300
    // give 5 * 300 = 1500. Param1 is read from the zone, so this comes before the card is
    // destroyed below. With no monsters the gain is 0 and the card is still used up.
    const int amount = (CountMonsters(kOpponent) + CountMonsters(kPlayer)) * Zone(c).Param1;
    GainLifePoints(kPlayer, amount);
    Announce(0, "You gain " + std::to_string(amount) + " Life Points!", "Effect");
    DestroyHeldMagicTrap(c.card);
}

// The price is paid in full, whatever the player has left.
void PaidTurnUp(SetCardCall& c) {
    const int price = Zone(c).Param1;
    // Declining leaves here with nothing paid and the card still Set; the price is taken only
    // after a yes and before the card turns up.
    if (!AskYesNo(Zone(c).CardNumber,
                  "You must pay " + std::to_string(price) +
                      " Life Points to turn this card face up. Would you like to?",
                  "Confirmation"))
        return;
    PayLifeCost(kPlayer, price);
    TurnSetCardUp(c);
}

void TurnUpWhileOpponentLow(SetCardCall& c) {
    MagicTrapSlot& z = Zone(c);
    // The limit itself is allowed: with Param1 1000 the card turns up at 1000 opposing Life Points
    // and is refused at 1001.
    if (!CanActivateCard(kPlayer, Card(z.CardNumber).Class, c.slot) || Duel().OppLP > z.Param1) {
        Announce(0, "You can't activate that card.", "Can't");
        return;
    }
    TurnSetCardUp(c);
}

// The opponent's face-up monsters change position; face-down ones stay as they are.
void SwitchOpponentPositions(SetCardCall& c) {
    // The answer comes before any monster moves, so a negated card changes no position.
    const bool negated = TrapNegated();
    if (!negated) {
        for (int slot = 1; slot <= 5; ++slot) {
            const MonsterSlot& m = MonsterAt(kOpponent, slot);
            if (FaceUp(m))
                SetMonsterPosition(
                    kOpponent, slot,
                    m.Position == kAttackPosition ? kDefencePosition : kAttackPosition,
                    Changed::Forced);
        }
        TurnHeldFaceUp(c.card);
    }
    // Runs on both paths: the card is used up whether it switched the monsters or was negated.
    // AnsweredTurnUp differs here, since its card stays face-up when not negated.
    DestroyHeldMagicTrap(c.card);
    RefreshBoard(Redraw::MagicTrapZones);
}

// Turned up unless the opponent negates it, which destroys it.
void AnsweredTurnUp(SetCardCall& c) {
    const bool negated = TrapNegated();
    if (negated) {
        DestroyHeldMagicTrap(c.card);
    } else {
        TurnHeldFaceUp(c.card);
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

void AnsweredTurnUpHere(SetCardCall& c) {
    AnsweredTurnUp(c);
}

// The card names a field card; with none in play, a face-up 523 monster naming the same.
bool FieldCardMatches(int named) {
    const FieldCardSlot& field = Duel().FieldCard;
    // A field card in play settles the matter alone, by its own number or its RulesName; if
    // neither fits, the 523 monsters below are not consulted.
    if (field.CardNo != 0) return named == field.CardNo || named == Card(field.CardNo).RulesName;
    for (int side : {kPlayer, kOpponent}) {
        for (int slot = 1; slot <= 5; ++slot) {
            const MonsterSlot& m = MonsterAt(side, slot);
            if (FaceUp(m) && m.EffectCode == 523_fx && m.Param1 == named) return true;
        }
    }
    return false;
}

void TurnUpWithFieldCard(SetCardCall& c) {
    const MagicTrapSlot& z = Zone(c);
    // Both conditions are tested before the opponent is offered an answer. A refusal is silent and
    // leaves the card Set.
    if (!FieldCardMatches(z.Param1) || !CanActivateCard(kPlayer, Card(z.CardNumber).Class, c.slot))
        return;
    AnsweredTurnUp(c);
}

}  // namespace

void TurnSetCardUp(SetCardCall& c) {
    TurnHeldFaceUp(c.card);
    RefreshBoard(Redraw::MagicTrapZones);
}

// Nothing resolves here: the zone's card is held as the one being played, the player is told what
// to click, and the code is left armed.
void ArmSetCardTarget(SetCardCall& c, const char* text) {
    DuelState& d = Duel();
    d.PlaySource = 0;
    HoldPlayedZoneCard(c.slot);
    Announce(0, text, "Choose");
    // The code comes from the zone, so the card must still be there at this point. An ArmedCode of
    // 0 means nothing is waiting.
    d.PendingEffect.ArmedCode = Zone(c).EffectCode;
}

// An arm that needs more than the target sets it first, as ArmNamedAttachment does with its
// keyword.
void ArmAttachment(SetCardCall& c) {
    ArmSetCardTarget(c, "Choose a target for the attachment.");
}

// Codes share an arm where only the card's own values differ, since the arms read those from the
// zone. The second handler is null in every row; the arms act on the player's zones only.
FxRange<SetCardHandler> SetCardCodes0001To0328() {
    return {"Set card activations 1-328",
            1_fx,
            328_fx,
            {{28_fx, &RevealOpponentMonsters, nullptr},
             {54_fx, &ArmAttachment, nullptr},
             {64_fx, &TurnSetCardUp, nullptr},
             {65_fx, &TurnSetCardUp, nullptr},
             {67_fx, &GainPerMonster, nullptr},
             {85_fx, &TurnSetCardUp, nullptr},
             {88_fx, &ArmAttachment, nullptr},
             {89_fx, &ArmAttachment, nullptr},
             {94_fx, &TurnSetCardUp, nullptr},
             {96_fx, &ArmAttachment, nullptr},
             {99_fx, &TurnSetCardUp, nullptr},
             {105_fx, &TurnSetCardUp, nullptr},
             {126_fx, &TurnSetCardUp, nullptr},
             {127_fx, &PaidTurnUp, nullptr},
             {149_fx, &TurnSetCardUp, nullptr},
             {162_fx, &TurnSetCardUp, nullptr},
             {163_fx, &TurnSetCardUp, nullptr},
             {167_fx, &TurnSetCardUp, nullptr},
             {200_fx, &ArmAttachment, nullptr},
             {208_fx, &TurnSetCardUp, nullptr},
             {209_fx, &TurnSetCardUp, nullptr},
             {246_fx, &TurnUpWhileOpponentLow, nullptr},
             {249_fx, &ArmAttachment, nullptr},
             {250_fx, &ArmAttachment, nullptr},
             {258_fx, &ArmAttachment, nullptr},
             {260_fx, &TurnSetCardUp, nullptr},
             {271_fx, &SwitchOpponentPositions, nullptr},
             {272_fx, &AnsweredTurnUpHere, nullptr},
             {292_fx, &TurnUpWithFieldCard, nullptr}}};
}

}  // namespace vantor::field_actions
