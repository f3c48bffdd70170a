// Playing a Magic or Trap card's effect: the Instant Magic lock, the frame every arm runs in,
// and the tail that shows the card's text and takes a used card out of play.
#include <algorithm>
#include <map>

#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "duel/responses/responses.h"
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
    return PlayTable().For(1, code);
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

// The hand position the played card now holds: an arm that discarded other cards first may
// have moved it below where it was played from. 0 when it has left the hand.
int CurrentHandPosition(int card, int handIndex) {
    const DuelState& d = Duel();
    if (handIndex >= 1 && handIndex <= d.PlayerHandCount && d.PlayerHand[handIndex] == card)
        return handIndex;
    for (int i = std::min(handIndex, d.PlayerHandCount); i >= 1; --i)
        if (d.PlayerHand[i] == card) return i;
    return 0;
}

bool BoostsOnPlay(int card) {
    const int subKind = Card(card).SubKind;
    return subKind == 0 || subKind == kInstantMagic;
}

void Tail(const PlayCall& call) {
    DuelState& d = Duel();
    game().effects.DescriptionText.clear();
    GetCardDescription(call.valuesCard);
    Board().DialogueBox.Text = game().effects.DescriptionText;
    if (!call.used) return;
    if (call.handIndex > 0) {
        const int played = call.valuesCard;
        if (BoostsOnPlay(played)) BoostOnMagicPlayed(3);
        const int position = CurrentHandPosition(played, call.handIndex);
        if (position > 0) RemoveFromHand(1, position, kToCemetery);
        d.CurrentIndex = 1;
    } else if (call.mtSlot > 0) {
        if (BoostsOnPlay(d.PlayerMagicTraps[call.mtSlot].CardNumber)) BoostOnMagicPlayed(3);
        DestroyMagicTrap(kPlayer, call.mtSlot);
    }
    d.PendingEffect.ArmedCode = 0;
}

// The frame both halves of the code space share; the first reads the sub-kind for the response
// routines, the second the fourth parameter.
void PlayFrame(int side, int card, int handIndex, int mtSlot, bool firstHalf) {
    if (side != 1) return;
    DuelState& d = Duel();
    PlayCall call;
    call.side = side;
    call.card = card;
    call.code = Card(card).EffectCode;
    call.handIndex = handIndex;
    call.mtSlot = mtSlot;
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
        arm(call);
    } else {
        call.used = false;
        Announce(0, "This effect has not yet been implemented.", "Can't");
    }
    Tail(call);
}

}  // namespace

void DoPlayEffect(int side, int card, int handPosition, int mtSlot) {
    DuelState& d = Duel();
    const CardRecord& r = Card(card);
    if (r.SubKind == kInstantMagic) {
        d.Play.InstantMagicPlaying = -1;
        if (IsEffectOnField(2, 769_fx, 1)) {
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
