// Every way the player's played Magic or Trap card leaves once its effect is done. They differ
// in how they find the card again, since what ran before them moved the hand in its own way.
#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_effects.h"
#include "effects/texts/card_texts.h"
#include "state/card_table.h"
#include "state/game.h"

namespace vantor {

void PlayedCardLeaves(bool fromHand, int card, int position, int mtSlot) {
    if (fromHand) {
        if (position > 0)
            MoveCard(card, {kPlayer, PileKind::Hand, position}, {kPlayer, Landing::Cemetery});
    } else if (mtSlot > 0) {
        DestroyMagicTrap(kPlayer, mtSlot);
    }
}

void HoldPlayedZoneCard(int slot) {
    DuelState& d = Duel();
    d.CurrentMTSlot = slot;
    d.PlayedZoneCard = HoldMagicTrap(kPlayer, slot);
}

int PlayedZoneNow() {
    const DuelState& d = Duel();
    const int slot = d.CurrentMTSlot;
    if (slot < 1 || slot > 5) return 0;
    const HeldMagicTrap& held = d.PlayedZoneCard;
    if (held.id != 0 && held.slot == slot) return MagicTrapZoneNow(held);
    return MagicTrapAt(kPlayer, slot).CardNumber > 0 ? slot : 0;
}

// The clicked play's card leaves the hand for the Cemetery; the shown hand card moves only
// when asked.
void DisposeOfClickedPlay(bool showFirstCard) {
    DuelState& d = Duel();
    const int card = field_actions::PlayedCard();
    if (card <= 0) return;
    if (d.PlaySource == 1) {
        const int shown = d.CurrentIndex;
        MoveCard(card, {kPlayer, PileKind::Hand, PlayedHandPosition()},
                 {kPlayer, Landing::Cemetery});
        d.CurrentIndex = showFirstCard ? 1 : shown;
    } else if (const int zone = PlayedZoneNow(); zone > 0) {
        DestroyMagicTrap(kPlayer, zone);
    }
}

void DisposeOfSummoningPlay(const HeldCard& played) {
    DuelState& d = Duel();
    if (d.PlaySource >= 1) {
        if (played.card == 0) return;
        PlayedCardLeaves(true, played.card, WhereNow(played), 0);
        d.CurrentIndex = 1;
        ShowHandCard(d.PlayerHand[1]);
    } else if (const int zone = PlayedZoneNow(); zone > 0) {
        PlayedCardLeaves(false, 0, 0, zone);
    }
}

void EndPlay() {
    // The play's cells go in one, its armed code among them: a cell added to them cannot be left
    // behind.
    static_cast<PlayCells&>(Duel()) = PlayCells{};
}

bool SamePlayUnderWay(const PlayCells& kept) {
    const DuelState& d = Duel();
    return kept.PendingEffect.SourceSlot == d.PendingEffect.SourceSlot &&
           kept.ArmedSource.id == d.ArmedSource.id && kept.PlaySource == d.PlaySource &&
           kept.PlayedHandCard == d.PlayedHandCard && kept.PlayedZoneCard == d.PlayedZoneCard &&
           kept.CurrentMTSlot == d.CurrentMTSlot;
}

bool AWindowStandsOpen() {
    if (AnswersRunning() > 0) return true;
    const auto open = [](const platform::Form& form) { return form.Visible() && form.IsModal(); };
    return open(FormOf<DiscardForm>()) || open(FormOf<ShowDiscardForm>()) ||
           open(FormOf<ShowDeckForm>()) || open(FormOf<frmHand>()) || open(FormOf<OppHandForm>()) ||
           open(FormOf<frmFusionDeck>()) || open(FormOf<frmRemoved>()) ||
           open(FormOf<frmSelect>()) || open(FormOf<frmChooseType>());
}

bool PlayWaits() {
    const int code = Duel().PendingEffect.ArmedCode;
    if (code == 0) return false;
    return field_actions::ClickCompletes(code) || AWindowStandsOpen();
}

void EndPlayUnlessArmed() {
    // A code no click completes waits for nothing once its windows are closed: the player
    // declined (No, no choice, the window closed) and the play ends as a refused one does.
    if (!PlayWaits()) EndPlay();
}

void DropPlay() {
    EndPlay();
}

void GiveUpWaitingPlay() {
    if (Duel().PendingEffect.ArmedCode != 0) DropPlay();
}

namespace play_effects {

namespace {

bool BoostsOnPlay(int card) {
    const int subKind = Card(card).SubKind;
    return subKind == 0 || subKind == kInstantMagic;
}

}  // namespace

void Tail(const PlayCall& call) {
    DuelState& d = Duel();
    game().effects.DescriptionText.clear();
    GetCardDescription(call.valuesCard);
    Board().DialogueBox.Text = game().effects.DescriptionText;
    if (!call.used) {
        // Only an effect that waits for its click or window keeps the play: refused for the
        // card's own condition (or declined), the play ends and nothing of it stays armed.
        if (call.refused)
            EndPlay();
        else
            EndPlayUnlessArmed();
        return;
    }
    if (call.handIndex > 0) {
        const int played = call.valuesCard;
        if (BoostsOnPlay(played)) BoostOnMagicPlayed(kBothSides);
        PlayedCardLeaves(true, call.held.card, WhereNow(call.held), 0);
        d.CurrentIndex = 1;
    } else if (call.mtSlot > 0) {
        // The card played, not what its effect brought into its zone after it left.
        if (BoostsOnPlay(call.zoneCard.card)) BoostOnMagicPlayed(kBothSides);
        PlayedCardLeaves(false, 0, 0, MagicTrapZoneNow(call.zoneCard));
    }
    EndPlay();
}

void LeaveEarly(PlayCall& call) {
    call.used = false;
    if (call.handIndex > 0) {
        PlayedCardLeaves(true, call.held.card, WhereNow(call.held), 0);
    } else if (call.mtSlot > 0) {
        PlayedCardLeaves(false, 0, 0, MagicTrapZoneNow(call.zoneCard));
    }
}

}  // namespace play_effects

}  // namespace vantor
