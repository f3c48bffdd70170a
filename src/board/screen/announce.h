#pragma once
// The game's one way to show a box: the card it speaks of is shown in the card window while
// the box is up (card 0 for none). An empty title is the program's title; `icon` is one of
// the platform's box icons (0 for none).
#include <functional>
#include <string>
#include <string_view>

#include "duel/turn/closed_duel.h"
#include "state/sides.h"

namespace vantor {

// An OK box. Checked builds name where it is written if it comes after its duel has closed.
void Announce(int card, std::string_view text, std::string_view title = "Effect", int icon = 0,
              RoadSite site = RoadSite::current());
// A Yes/No box; true on Yes.
bool AskYesNo(int card, std::string_view text, std::string_view title = "Confirmation",
              int icon = 0, RoadSite site = RoadSite::current());
// A box of the given buttons (platform::vbYesNo, platform::vbYesNoCancel); answers the button
// clicked.
int AskButtons(int card, std::string_view text, int buttons,
               std::string_view title = "Confirmation", RoadSite site = RoadSite::current());
// The numeric value of a typed answer rounded to the nearest integer (half to even) and held
// within 16 bits: the decimal number it starts with, blanks before it skipped, whatever follows
// ignored; an empty or non-numeric answer is 0.
// Only plain decimals count, so "0x65", "inf" or "nan" are no numbers here.
int AnswerValue(const std::string& text);
// A choice among positions 1..count (zones, hand positions): each candidate is shown (its
// card, -1 for a face-down one, 0 for none) with its question, in order.
struct Offer {
    int count = 5;
    std::function<bool(int)> candidate;
    std::function<int(int)> shown;
    std::function<std::string(int)> question;
    std::string title = "Confirmation";
    int icon = 0;  // platform::vbDefaultButton2 makes No the default answer
};
// The choice a player who has a candidate cannot decline: the passes repeat until one is
// accepted. Answers its position, or 0 when no candidate is left to offer.
int OfferUntilAccepted(const Offer& offer, RoadSite site = RoadSite::current());
// One pass that asks about every candidate and runs onYes for each accepted; the candidate
// test is asked again before each question. Answers how many were asked about.
int OfferEach(const Offer& offer, const std::function<void(int)>& onYes,
              RoadSite site = RoadSite::current());

// A card of `side` about to be activated: the player is asked (true on Yes); the computer's
// card is shown with its activation under `oppTitle` and always goes ahead.
bool OfferActivation(Side side, int card, const std::string& oppTitle,
                     RoadSite site = RoadSite::current());

}  // namespace vantor
