// What holds of the player's play between the steps of a duel, checked in the checked builds:
// a play is under way only while something waits for it, and a window leaves the play it
// interrupted as it found it. A breach throws, naming the road and the cell.
#include <stdexcept>
#include <string>
#include <utility>

#include "duel/field/click_frame.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor {

namespace {

// The cells a play holds from its start to its exit (as the play's start checks them); the
// picks, the last window's kind and its negation are answers written before each read.
bool HeldByAPlay(const PlayCells& c) {
    return !(c.PendingEffect == PendingEffectRecord{}) || !(c.ArmedSource == KnownMonster{}) ||
           c.PlaySource != 0 || !(c.PlayedHandCard == HeldCard{}) ||
           !(c.PlayedZoneCard == HeldMagicTrap{}) || c.CurrentMTSlot != 0;
}

}  // namespace

void PutBackWaitingPlay(const PlayCells& kept) {
    DuelState& d = Duel();
    if (!HeldByAPlay(kept) || !SamePlayUnderWay(kept) ||
        d.PendingEffect.ArmedCode != kept.PendingEffect.ArmedCode)
        return;
    // The road was no part of the play: its windows' kind and answers, and its picks, were its
    // own. The play's click reads its card's class and its picks as they were.
    static_cast<PlayCells&>(d) = kept;
}

void PutBackInterruptedPlay(const PlayCells& kept) {
    DuelState& d = Duel();
    // A play still under way in the window's place is its own; only cleared cells are put back.
    if (!HeldByAPlay(kept) || HeldByAPlay(d)) return;
    // The window's own answers stay: its outcome, its kind and the scratch answers.
    PlayCells back = kept;
    back.EffectNegated = d.EffectNegated;
    back.ResponseEvent = d.ResponseEvent;
    back.Effects.DescriptionText = std::move(d.Effects.DescriptionText);
    back.Effects.CardCost = d.Effects.CardCost;
    static_cast<PlayCells&>(d) = std::move(back);
}

#if VANTOR_CHECK_CELLS

namespace {

std::string Describe(const PlayCells& c) {
    return "code " + std::to_string(c.PendingEffect.ArmedCode) + ", source zone " +
           std::to_string(c.PendingEffect.SourceSlot) + ", PlaySource " +
           std::to_string(c.PlaySource) + ", hand card " + std::to_string(c.PlayedHandCard.card) +
           ", zone card " + std::to_string(c.PlayedZoneCard.card) + " (CurrentMTSlot " +
           std::to_string(c.CurrentMTSlot) + ")";
}

}  // namespace

void ExpectPlayWaits(const char* road) {
    const DuelState& d = Duel();
    if (!HeldByAPlay(d) || PlayWaits()) return;
    throw std::logic_error(std::string(road) + " left a play under way that nothing waits for: " +
                           Describe(d) + "; no click completes the code and no window is open");
}

void ExpectPlayAsItWas(const PlayCells& opened, const char* road) {
    if (!HeldByAPlay(opened)) return;
    const PlayCells& now = Duel();
    // The window's own answers, left on purpose:
    // - EffectNegated: its outcome, which the caller tests at once;
    // - ResponseEvent: its kind, which the road that opened it reads after it (the destruction
    //   protections, the on-summon answers); a nested window puts back its outer's, and a road
    //   no part of a waiting play puts back the play's (PutBackWaitingPlay);
    // - the description text and card cost: scratch answers written before each read.
    std::string names;
    const auto stale = [&names](bool same, const char* name) {
        if (!same) names += (names.empty() ? "" : ", ") + std::string(name);
    };
    stale(now.PendingEffect == opened.PendingEffect, "PendingEffect");
    stale(now.ArmedSource == opened.ArmedSource, "ArmedSource");
    stale(now.PlaySource == opened.PlaySource, "PlaySource");
    stale(now.PlayedHandCard.card == opened.PlayedHandCard.card &&
              now.PlayedHandCard.id == opened.PlayedHandCard.id,
          "PlayedHandCard");
    stale(now.PlayedZoneCard == opened.PlayedZoneCard, "PlayedZoneCard");
    stale(now.CurrentMTSlot == opened.CurrentMTSlot, "CurrentMTSlot");
    stale(now.FirstClickSide == opened.FirstClickSide && now.FirstClickId == opened.FirstClickId,
          "FirstClick");
    stale(now.PlayedCopyId == opened.PlayedCopyId, "PlayedCopyId");
    stale(now.Effects.PickResult1 == opened.Effects.PickResult1, "PickResult1");
    stale(now.Effects.PickResult2 == opened.Effects.PickResult2, "PickResult2");
    if (names.empty()) return;
    throw std::logic_error(std::string(road) + " changed the cells " + names +
                           " of the play it interrupted: opened with " + Describe(opened) +
                           ", closed with " + Describe(now));
}

#endif

}  // namespace vantor
