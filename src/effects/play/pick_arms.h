#pragma once
// What the confirm arms of the pick-list windows share: a test that refuses with a box (or, for
// a probe, quietly), the point where a probe stops, and the moves the arms are made of.
#include <functional>
#include <optional>
#include <string>

#include "board/moves.h"
#include "effects/play/play_tables.h"
#include "state/summon_kinds.h"

namespace vantor::play_effects {

inline constexpr const char* kCantChoose = "You can't choose that card.";
inline constexpr const char* kInvalid = "That card is invalid.";

// True when the test holds; else the refusal (title "Can't"; none for a probe or a null text).
bool Holds(PickCall& call, bool ok, const char* refusal);
// Every test passed: a probe ends here (true); a confirm goes on to the effect (false).
bool ProbeEnds(PickCall& call);

// Runs the code's arm of the table, or `fallback` for a code without one. Card 0 (an empty
// pile) passes nothing and moves nothing.
void RunPickArm(const FxTable<PickHandler>& table, PickCall& call, PickHandler fallback);
// Whether any position 1..count of the pile passes the code's arm.
bool AnyPasses(const FxTable<PickHandler>& table, int code, int side, const int* cards, int count,
               PickHandler fallback);

bool IsMonsterCard(int card);

// Paging with wrap: "<<" from the first card to the last, ">>" from the last to the first.
int PageBack(int position, int count);
int PageOn(int position, int count);
// The card at a 1-based position of the cards 1..count, 0 outside.
int CardAtPosition(const int* cards, int count, int position);
// The card viewer on a card's record (not a zone).
void OpenCardViewer(int card);

// The windows' own defaults for a code without an arm.
void DiscardAnyCard(PickCall& call);      // DiscardForm: any card is discarded
void UseCemeteryDefault(PickCall& call);  // ShowDiscardForm: the viewer's button
void CloseOnly(PickCall& call);           // the deck and Removed pile windows: close
// The Special Summon a window gives unless its arm says otherwise: the position asked, then
// face-up, owned by the player, not the turn's Normal Summon. A card that lies in a pile leaves
// it where it lies now before it arrives, and stays there when no zone is free.
void SummonChosen(int card, int summonKind = kSummonByEffect,
                  std::optional<InPile> from = std::nullopt);

}  // namespace vantor::play_effects
