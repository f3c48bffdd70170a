// What holds of the player's play between the steps of a duel, checked in the checked builds:
// a play is under way only while something waits for it, and a window leaves the play it
// interrupted as it found it. A breach throws, naming the road and the cell.
#include <exception>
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

void PutBackWaitingPlay(const WaitingPlayCells& kept) {
    DuelState& d = Duel();
    if (!HeldByAPlay(kept.play) || !SamePlayUnderWay(kept.play) ||
        d.PendingEffect.ArmedCode != kept.play.PendingEffect.ArmedCode)
        return;
    // The road was no part of the play: its windows' kind and answers, its picks and the
    // Sacrifices its rules counted were its own. The play's click reads its card's class, its
    // picks and its choices as they were.
    kept.PutBack();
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

WaitingPlayCells WaitingPlayCells::Now() {
    const DuelState& d = Duel();
    const SummoningState& s = d.Summoning;
    return {static_cast<const PlayCells&>(d), s.SelectionRemaining, s.SelectionList,
            s.SelectionCards, s.SelectionIds};
}

void WaitingPlayCells::PutBack() const {
    DuelState& d = Duel();
    static_cast<PlayCells&>(d) = play;
    SummoningState& s = d.Summoning;
    s.SelectionRemaining = selectionRemaining;
    s.SelectionList = selectionList;
    s.SelectionCards = selectionCards;
    s.SelectionIds = selectionIds;
}

OwnCodeArmed::OwnCodeArmed(int code)
    : code_(code), uncaught_(std::uncaught_exceptions()), found_(WaitingPlayCells::Now()) {
    Duel().PendingEffect.ArmedCode = code;
}

OwnCodeArmed::~OwnCodeArmed() noexcept(false) {
    // A duel decided on the road has reset the play: nothing is put back on it.
    if (std::uncaught_exceptions() > uncaught_) return;
    DuelState& d = Duel();
    const int now = d.PendingEffect.ArmedCode;
    // A code armed on the road for a click of its own waits for that click.
    if (now != code_ && now != 0) return;
    if (found_.play.PendingEffect.ArmedCode == 0) {
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    // The play found waits on with what it held; the road's outcome and the kind of its last
    // window stay for the caller, which reads them at once.
    WaitingPlayCells back = found_;
    back.play.EffectNegated = d.EffectNegated;
    back.play.ResponseEvent = d.ResponseEvent;
    back.PutBack();
}

bool OwnCodeArmed::Unspent() const {
    return Duel().PendingEffect.ArmedCode == code_;
}

void OwnCodeArmed::Rearm() const {
    Duel().PendingEffect.ArmedCode = code_;
}

void OwnCodeArmed::Disarm() const {
    if (Unspent()) Duel().PendingEffect.ArmedCode = 0;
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
