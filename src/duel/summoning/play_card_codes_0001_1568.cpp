// The Magic cards that the Play Card command handles itself: cards that simply stay on the
// field, a Life Point cost, a refusal, the deck pick of 1021, and the equipment cards that wait
// for the click on their monster.
#include <string>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "effects/play/play_effects.h"

namespace vantor::summoning {

namespace {

// The opponent may answer the Magic card; a negated card goes from the hand to the Cemetery.
// The answers may have moved the hand: the card is looked for where it lies now, and one an
// answer took away is not played.
bool SurvivesResponse(const PlayCardCall& c) {
    DuelState& d = Duel();
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    const int at = WhereNow(d.PlayedHandCard);
    if (at == 0) return false;
    if (d.EffectNegated == 0) return true;
    MoveCard(d.PlayedHandCard, {kPlayer, Landing::Cemetery});
    return false;
}

// The played card, found where it lies now, stays on the field face-up.
void PutOnField() {
    SetMagicTrapFromHand(WhereNow(Duel().PlayedHandCard), Laid::FaceUp);
    Duel().CurrentIndex = 1;
}

// Every face-down opposing monster turns face-up where it stands, then their Reverse effects
// run from the lowest zone.
void RevealOpposingMonsters(PlayCardCall& c) {
    if (!SurvivesResponse(c)) return;
    PutOnField();
    bool turned[6] = {};
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kOpponent, s);
        if (Occupied(m) && m.FaceDown == 1) {
            m.FaceDown = 0;
            turned[s] = true;
        }
    }
    RefreshBoard(Redraw::MagicTrapZones);
    for (int s = 1; s <= 5; ++s) {
        if (!turned[s]) continue;
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        ReverseEffects(kOpponent, m.CardNumber, m.EffectCode, 0, s, m.CardNumber);
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

void PayLifeToStay(PlayCardCall& c) {
    const int cost = Card(c.card).Param1;
    if (!AskYesNo(0, "You must pay " + std::to_string(cost) +
                         " Life Points to put this card into play. Would you like to?")) {
        return;
    }
    PayLifeCost(kPlayer, cost);
    PutOnField();
}

void StayWithoutAnswer(PlayCardCall&) {
    PutOnField();
    RefreshBoard(Redraw::MagicTrapZones);
}

void RefusePlay(PlayCardCall&) {
    Announce(0, "You can't play that card.", "Can't");
}

void StayAfterAnswer(PlayCardCall& c) {
    if (!SurvivesResponse(c)) return;
    PutOnField();
    RefreshBoard(Redraw::MagicTrapZones);
}

void SetOpposingMonstersDown(PlayCardCall& c) {
    if (!SurvivesResponse(c)) return;
    PutOnField();
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kOpponent, s);
        if (FaceUp(m)) {
            m.Position = 1;
            m.FaceDown = 1;
        }
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

// The deck picker notes the chosen card; the card then stays on the field holding it.
void PickFromDeckThenStay(PlayCardCall& c) {
    if (!SurvivesResponse(c)) return;
    auto& armed = Duel().PendingEffect.ArmedCode;
    game().effects.PickResult2 = 0;  // a picker closed unchosen must not hand on an older pick
    armed = 1021_fx;
    ShowDeckFormModal();
    if (armed == 1021_fx) armed = 0;
    PutOnField();
    RefreshBoard(Redraw::MagicTrapZones);
}

// An equipment card waits in the hand for the click on its monster, which puts it on the field.
void ArmAttachment(PlayCardCall& c) {
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = Card(c.card).EffectCode;
    d.PlaySource = 1;
    Announce(0, "Choose a target for the attachment.", "Effect");
}

void ArmNamedAttachment(PlayCardCall& c) {
    DuelState& d = Duel();
    const std::string& keyword = Card(c.card).TextParam1;
    d.PendingEffect.ArmedCode = 625_fx;
    d.PlaySource = 1;
    d.Summoning.PlayKeyword = keyword;
    Announce(0, "Choose a Monster with [" + keyword + "] in its name on the Field.", "Effect");
}

}  // namespace

FxRange<PlayCardHandler> PlayCardCodes0001To1568() {
    return {"Play Card 1-1568",
            1_fx,
            1568_fx,
            {{28_fx, &RevealOpposingMonsters, nullptr},
             {88_fx, &ArmAttachment, nullptr},
             {89_fx, &ArmAttachment, nullptr},
             {96_fx, &ArmAttachment, nullptr},
             {127_fx, &PayLifeToStay, nullptr},
             {249_fx, &ArmAttachment, nullptr},
             {250_fx, &ArmAttachment, nullptr},
             {258_fx, &ArmAttachment, nullptr},
             {260_fx, &StayWithoutAnswer, nullptr},
             {328_fx, &RefusePlay, nullptr},
             {585_fx, &ArmAttachment, nullptr},
             {586_fx, &ArmAttachment, nullptr},
             {587_fx, &ArmAttachment, nullptr},
             {588_fx, &ArmAttachment, nullptr},
             {589_fx, &ArmAttachment, nullptr},
             {590_fx, &ArmAttachment, nullptr},
             {625_fx, &ArmNamedAttachment, nullptr},
             {812_fx, &StayAfterAnswer, nullptr},
             {976_fx, &SetOpposingMonstersDown, nullptr},
             {1021_fx, &PickFromDeckThenStay, nullptr}}};
}

}  // namespace vantor::summoning
