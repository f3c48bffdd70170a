/*
 * Fills a list with the player's wins, losses and draws per duelist, read from the profile when
 * the window loads. Rows follow kRatingOrder, and a duelist gets one only after at least one duel
 * and, for the hidden ones, while Listable() finds the unlock in the progress flags or a finished
 * storyline.
 */
#include "collection/rating_form.h"

#include <string>

#include "state/game.h"
#include "state/save_format.h"
#include "world/duelists.h"

namespace vantor {

using platform::Tw;

// The first 28 places are spelled out, so duelist 24 comes fourth and duelist 3 twentieth. From 29
// on the place equals the number, stored at index n - 1.
const std::array<int, 91> kRatingOrder = [] {
    std::array<int, 91> order{1,  2,  5,  24, 7,  8, 11, 23, 4,  6,  15, 21, 22, 9,
                              10, 12, 13, 14, 16, 3, 17, 18, 19, 20, 26, 27, 28, 25};
    for (int n = 29; n <= 91; ++n) order[n - 1] = n;
    return order;
}();

namespace {

// Hidden duelists are listed only while unlocked; here an unlock word counts only at exactly 1.
bool Unlocked(int word) {
    return game().profile.ProgressFlags[word] == 1;
}

bool Listable(int n) {
    if (n == 25) return Unlocked(2);
    // Each of these has its own unlock word: duelist 29 uses word 3 and duelist 39 word 13.
    if (n >= 29 && n <= 39) return Unlocked(n - 26);
    if (n >= 40 && n <= 44) return StorylineFinished(game().profile, 1);
    if (n == 45) return Unlocked(14);
    if (n == 46) return Unlocked(15);
    // Duelists 62 to 65 use words 16 to 19.
    if (n >= 62 && n <= 65) return Unlocked(n - 46);
    if (n >= 69 && n <= 73) return StorylineFinished(game().profile, 2);
    return true;
}

}  // namespace

RatingForm::RatingForm() : Form("RatingForm") {
    Command1.OnClick = [this] { Command1_Click(); };
}

void RatingForm::Design() {
    Caption = "Battle Ratings";
    Width = Tw(7155);
    Height = Tw(6495);
    BackColor = platform::kBlack;
    ListView1.Move(Tw(120), Tw(120), Tw(6855), Tw(5655));
    Command1.Caption = "&Close";
    Command1.Move(Tw(3000), Tw(5880), Tw(1215), Tw(495));
}

void RatingForm::Form_Load() {
    for (const char* header : {"Character", "Wins", "Losses", "Draws"}) {
        ListView1.ColumnHeaders.push_back({header});
    }
    // Sorting would undo the order of kRatingOrder.
    ListView1.Sorted = false;
    const PlayerProfile& p = game().profile;
    for (int n : kRatingOrder) {
        if (!haveFought(n) || !Listable(n)) continue;
        ListView1.AddItem(std::string(DuelistName(n)),
                          {std::to_string(p.OppWins[n]), std::to_string(p.OppLosses[n]),
                           std::to_string(p.OppDraws[n])});
    }
    ListView1.SelectedItem = 0;
}

bool RatingForm::haveFought(int opponent) {
    if (opponent < 1 || opponent > 91) return false;
    const PlayerProfile& p = game().profile;
    // Added in 64 bits, as three large counts could overflow an int.
    const long long total =
        static_cast<long long>(p.OppWins[opponent]) + p.OppLosses[opponent] + p.OppDraws[opponent];
    return total > 0;
}

}  // namespace vantor
