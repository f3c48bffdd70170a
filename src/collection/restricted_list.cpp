/*
 * Turns the restricted-card resource into entries, tests a saved deck against them and lists them
 * in a window. The check and the window each call ReadRestrictedList(), so no parsed list is
 * shared or kept between them. The check leaves its result in RestrictedDeckFlag and opens the
 * deck editor when a card is over its limit.
 */
#include "collection/restricted_list.h"

#include <charconv>
#include <string>

#include "board/screen/announce.h"
#include "collection/deck_form.h"
#include "platform/resources.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

namespace {

// Reads one number after any blanks; 0 when none stands there.
int ReadNumber(std::string_view& rest) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    int value = 0;
    // Reading stops at the first character that is no digit: "12, 2" gives 12 and leaves ", 2".
    // When no number is found nothing is consumed.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc()) value = 0;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    return value;
}

}  // namespace

std::vector<RestrictedEntry> ParseRestrictedList(std::string_view text) {
    std::vector<RestrictedEntry> list;
    size_t pos = text.find('\n');
    // Without a line end the text is at most a header, so there are no entries.
    if (pos == std::string_view::npos) return list;
    // Whatever follows the last line end, even the resource's closing NUL, is one more entry.
    for (++pos; pos < text.size() && list.size() < kRestrictedListRoom;) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        RestrictedEntry e;
        e.CardNumber = ReadNumber(line);
        // Anything between the first number and the comma is skipped, and so is whatever follows
        // the second number, such as a carriage return. "45, 1" gives card 45 with limit 1; "45"
        // alone gives limit 0.
        const size_t comma = line.find(',');
        if (comma != std::string_view::npos) {
            line.remove_prefix(comma + 1);
            e.CopyLimit = ReadNumber(line);
        }
        list.push_back(e);
    }
    return list;
}

std::vector<RestrictedEntry> ReadRestrictedList() {
    const auto text = platform::CustomResource(kRestrictedListResource);
    return text ? ParseRestrictedList(*text) : std::vector<RestrictedEntry>{};
}

void CheckRestrictedList(int deck) {
    const auto list = ReadRestrictedList();
    Game& g = game();
    // Cleared before the deck number is tested, so an invalid number cannot leave the result of an
    // earlier check standing.
    g.collection.RestrictedDeckFlag = false;
    if (deck < 1 || deck > kDeckSlots) return;
    const auto& saved = g.profile.SavedDecks[deck];
    std::string lastMessage;
    // A card is met once per copy, so a card held three times is tested three times. lastMessage
    // drops the repeat when the copies stand together; with another over-limit card between them
    // the box appears again.
    for (int p = 1; p <= kDeckSize; ++p) {
        const int c = saved[p];
        if (c <= 0 || c > kCardCount) continue;  // an empty position is no card
        int copies = 0;
        for (int q = 1; q <= kDeckSize; ++q) copies += saved[q] == c;
        for (const RestrictedEntry& e : list) {
            // The limit itself is still legal: with limit 1, one copy passes and two do not. An
            // entry with limit 0 makes even a single copy illegal.
            if (e.CardNumber != c || copies <= e.CopyLimit) continue;
            const std::string message = Card(c).Name + " is restricted to " +
                                        std::to_string(e.CopyLimit) + " card(s) per deck.";
            if (message != lastMessage) Announce(0, message, "Restricted");
            g.collection.RestrictedDeckFlag = true;
            lastMessage = message;
        }
    }
    if (g.collection.RestrictedDeckFlag) {
        Announce(0,
                 "Deck " + std::to_string(deck) +
                     " contains one or more illegal cards.  Please edit it.",
                 "Illegal Cards");
        FormOf<DeckForm>().Show();
    }
}

frmRestricted::frmRestricted() : Form("frmRestricted") {
    cmdClose.OnClick = [this] { cmdClose_Click(); };
}

void frmRestricted::Design() {
    Caption = "Restricted Cards";
    Width = Tw(4575);
    Height = Tw(6195);
    BackColor = platform::kBlack;
    ListView1.Move(Tw(120), Tw(120), Tw(4335), Tw(5415));
    cmdClose.Caption = "&Close";
    cmdClose.Move(Tw(1680), Tw(5640), Tw(1215), Tw(495));
    cmdClose.SetFont(8, true);
}

void frmRestricted::Form_Load() {
    ListView1.ColumnHeaders = {{"Card Name", Tw(2000)}, {"Number Per Deck", Tw(1450)}};
    // Rows of an earlier load are removed first, otherwise the list would show every card twice.
    ListView1.ListItems.clear();
    for (const RestrictedEntry& e : ReadRestrictedList()) {
        // Drops entries without a limit, which the deck check still applies, and numbers that are
        // no card, such as the 0 read from a closing NUL.
        if (e.CopyLimit == 0 || e.CardNumber < 1 || e.CardNumber > kCardCount) continue;
        ListView1.AddItem(Card(e.CardNumber).Name, {std::to_string(e.CopyLimit)});
    }
}

}  // namespace vantor
