// Playing a Magic or Trap card's effect: the Instant Magic lock, the frame every arm runs in,
// and the tail that shows the card's text and takes a used card out of play.
#include <algorithm>
#include <map>

#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "cards/effect_reach.h"
#include "duel/responses/responses.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_effects.h"
#include "effects/play/play_tables.h"
#include "effects/texts/card_texts.h"
#include "state/game.h"

namespace vantor {

namespace play_effects {

namespace {

std::map<int, PlayHandler>& FixtureArms() {
    static std::map<int, PlayHandler> arms;
    return arms;
}

}  // namespace

PlayHandler PlayArmFor(int code) {
    const auto& fixtures = FixtureArms();
    if (auto it = fixtures.find(code); it != fixtures.end()) return it->second;
    return PlayTable().For(kPlayer, code);
}

ScopedPlayArm::ScopedPlayArm(int code, PlayHandler arm) : code_(code) {
    FixtureArms()[code] = arm;
}

ScopedPlayArm::~ScopedPlayArm() {
    FixtureArms().erase(code_);
}

}  // namespace play_effects

namespace {

using play_effects::PlayCall;

// The card whose record gives the play's values: the hand card, overridden by the zone's card,
// overridden by the card handed in when it is played from the Cemetery list.
int ValuesCard(int card, int handIndex, int mtSlot) {
    const DuelState& d = Duel();
    int from = 0;
    if (handIndex > 0 && handIndex <= kHandSize) from = d.PlayerHand[handIndex];
    if (mtSlot >= 1 && mtSlot <= 5) from = d.PlayerMagicTraps[mtSlot].CardNumber;
    if (d.FieldActions.PlayFromList == -1) from = card;
    return from;
}

// The frame both halves of the code space share; the first reads the sub-kind for the response
// routines, the second the fourth parameter.
void PlayFrame(int side, int card, int handIndex, int mtSlot, bool firstHalf) {
    if (side != kPlayer) return;
    DuelState& d = Duel();
    PlayCall call;
    call.side = side;
    call.card = card;
    call.code = Card(card).EffectCode;
    call.handIndex = handIndex;
    if (handIndex > 0) {
        HoldPlayedCard(handIndex);
        call.held = d.PlayedHandCard;
    }
    call.mtSlot = mtSlot;
    if (mtSlot >= 1 && mtSlot <= 5) {
        HoldPlayedZoneCard(mtSlot);
        call.zoneCard = d.PlayedZoneCard;
    }
    call.valuesCard = ValuesCard(card, handIndex, mtSlot);
    if (call.valuesCard > 0) {
        const CardRecord& r = Card(call.valuesCard);
        d.ResponseEvent = r.Class;
        if (firstHalf) d.Play.PlayedSubKind = r.SubKind;
        call.param1 = r.Param1;
        call.param2 = r.Param2;
        call.param3 = r.Param3;
        if (!firstHalf) call.param4 = r.Param4;
        call.text1 = r.TextParam1;
        call.text2 = r.TextParam2;
    }
    d.PendingEffect.ArmedCode = call.code;
    if (const auto arm = play_effects::PlayArmFor(call.code)) {
        NoteFxReached(FxReach::kPlayEffect, call.code);
        arm(call);
    } else {
        call.used = false;
        call.refused = true;
        Announce(0, "This effect has not yet been implemented.", "Can't");
    }
    play_effects::Tail(call);
}

}  // namespace

void DoPlayEffect(int side, int card, int handPosition, int mtSlot) {
    DuelState& d = Duel();
    const CardRecord& r = Card(card);
    if (r.SubKind == kInstantMagic) {
        d.Play.InstantMagicPlaying = -1;
        if (IsEffectOnField(kOpponent, 769_fx, kZoneMonsters)) {
            Announce(0, "You can't play that card.", "Can't");
            d.Play.InstantMagicPlaying = 0;
            return;
        }
    } else {
        d.Play.InstantMagicPlaying = 0;
    }
    const bool firstHalf = r.EffectCode <= 500 || r.EffectCode == 606_fx;
    PlayFrame(side, card, handPosition, mtSlot, firstHalf);
}

}  // namespace vantor
