/*
 * Sells a single copy of a card to a player who types its code, and takes special codes that set
 * progress flags instead. The window has two states held in question_: at 0 the two buttons search
 * and leave, at 1 they answer yes or no to an offer. Search() fills offered_ and price_ and moves
 * to state 1; Purchase() spends the points using those stored values, and EndQuestion() brings the
 * window back to state 0. A purchase is also counted per card in the profile, and enough different
 * cards set a progress flag.
 */
#include "collection/password_form.h"

#include <string>

#include "board/screen/duel_screen.h"
#include "collection/shop_form.h"
#include "collection/shop_stock.h"
#include "effects/texts/card_value.h"
#include "state/game.h"
#include "world/character_pictures.h"
#include "world/game_map_form.h"

namespace vantor {

using platform::Tw;

namespace {

// Counts different cards, not copies bought; see passwordTotal().
constexpr int kCardsForUnlock = 100;

// When a code works: at any time, while DebugMode is above 0, or once ProgressFlags[16] is exactly
// 1.
enum class Accepted { Always, Developer, AfterWord16 };

// flag is an index into ProgressFlags, which gets the value 1. markerWord is an index into
// UnlockMarkers, which gets markerValue; the last row, for example, sets flag 20 and writes
// kMarkerWord20 to marker 9.
struct SpecialCode {
    const char* code;
    Accepted accepted;
    int flag;
    int markerWord;  // 0 none
    int markerValue;
};

const SpecialCode kSpecialCodes[] = {
    {"KWV_R2H4", Accepted::Developer, 2, 0, 0},
    {"KWV_M4P1", Accepted::Always, 3, 0, 0},
    {"KWV_T8S2", Accepted::Developer, 4, 0, 0},
    {"KWV_9F2C", Accepted::Developer, 5, 0, 0},
    {"KWV_617X", Accepted::Developer, 6, 0, 0},
    {"KWV_5JDN", Accepted::Developer, 7, 0, 0},
    {"KWV_Z308", Accepted::Developer, 8, 0, 0},
    {"KWV_HHC7", Accepted::Developer, 9, 0, 0},
    {"97261635", Accepted::AfterWord16, 17, 6, kMarkerWord17},
    {"71QPW38K", Accepted::Always, 20, 9, kMarkerWord20},
};

// The special code the text names, when it is accepted now.
const SpecialCode* AcceptedSpecialCode(const std::string& text) {
    const Game& g = game();
    for (const SpecialCode& s : kSpecialCodes) {
        if (text != s.code) continue;
        switch (s.accepted) {
            case Accepted::Always:
                return &s;
            case Accepted::Developer:
                return g.settings.DebugMode > 0 ? &s : nullptr;
            case Accepted::AfterWord16:
                return g.profile.ProgressFlags[16] == 1 ? &s : nullptr;
        }
    }
    // A known code that is not accepted yet also gives null, so the player gets the same answer as
    // for an unknown one.
    return nullptr;
}

const char* const kIntroduction =
    "This is the area in which you can enter passwords "
    "that are located at the bottom right of "
    "cards in the real card game.  However, "
    "doing so will reduce your duel points.";

}  // namespace

PasswordForm::PasswordForm() : Form("PasswordForm") {
    SearchButton.OnClick = [this] { SearchButton_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void PasswordForm::Design() {
    Caption = "Password Shop!";
    Width = Tw(7440);
    Height = Tw(5640);
    BackColor = platform::kBlack;
    ControlBox = false;
    LayShopControl(PasswordPic, 120, 120, 7200, 3600);
    PasswordPic.Stretch = true;
    LayShopControl(DialogueBox, 120, 3840, 4800, 1575);
    DialogueBox.MultiLine = true;
    DialogueBox.Locked = true;
    DialogueBox.ScrollBars = true;
    DialogueBox.BackColor = platform::kBlack;
    DialogueBox.ForeColor = platform::kWhite;
    LayShopControl(CodeBox, 5040, 3840, 2280, 375);
    SearchButton.Caption = "Search";
    LayShopControl(SearchButton, 5040, 4440, 1095, 495);
    CloseButton.Caption = "Leave";
    LayShopControl(CloseButton, 6225, 4440, 1095, 495);
}

void PasswordForm::Form_Load() {
    LoadPicture(PasswordPic, game().settings.CharPicPath + kHostPicture);
    DialogueBox.Text = kIntroduction;
    // Each load starts in the search state, so an offer from an earlier visit cannot be answered.
    question_ = 0;
}

void PasswordForm::SearchButton_Click() {
    if (question_ == 1) {
        Purchase();
    } else {
        Search();
    }
}

void PasswordForm::CloseButton_Click() {
    // While an offer stands this button reads "No": it drops the offer, keeps the text on view and
    // leaves the window open.
    if (question_ == 1) {
        EndQuestion(DialogueBox.Text);
        return;
    }
    Unload();
    FormOf<GameMapForm>().Show();
}

void PasswordForm::Search() {
    const std::string text = CodeBox.Text;
    bool found = false;
    // An empty box is not compared at all, as it would equal the code of a card that has none.
    if (!text.empty()) {
        for (int c = 1; c <= kCardCount; ++c) {
            if (Card(c).Code == text) {
                offered_ = c;
                ShowCard(c);
                found = true;
                break;
            }
        }
    }
    const SpecialCode* special = AcceptedSpecialCode(text);
    if (!found && !special) {
        DialogueBox.Text = "I'm sorry, I could not find a card with that code.";
        return;
    }
    // A special code goes before a card with the same code: the flag is set and no offer is made,
    // although the card may already be on show.
    if (special) {
        PlayerProfile& p = game().profile;
        p.ProgressFlags[special->flag] = 1;
        if (special->markerWord > 0) p.UnlockMarkers[special->markerWord] = special->markerValue;
        DialogueBox.Text =
            "Hmmm...That code registered, but nothing happened.  Maybe it's "
            "just my imagination.  Try again with another code.";
        return;
    }
    // The price is kept so that Purchase() charges exactly what was quoted.
    price_ = CalculateCardCost(offered_, 1);
    // The price stops at the shop limit, so a price there may stand for a higher one.
    if (price_ >= kShopLimit) {
        DialogueBox.Text = "I'm sorry, that card has become too dear for me to sell.";
        return;
    }
    DialogueBox.Text = "I have found that code in the database. It will cost you " +
                       std::to_string(price_) +
                       " Duel Points if you want this card.  Do you want it?";
    // The captions change together with question_, because the same two buttons now give the
    // answer; EndQuestion() undoes all three.
    SearchButton.Caption = "Yes";
    CloseButton.Caption = "No";
    question_ = 1;
}

void PasswordForm::Purchase() {
    PlayerProfile& p = game().profile;
    // Having exactly the price is enough: 500 points buy a card for 500 and leave 0, so the
    // balance cannot go below zero here.
    if (p.DuelPoints < price_) {
        EndQuestion("I'm sorry, but you do not have enough Duel Points for that card.");
        return;
    }
    p.DuelPoints -= price_;
    AddOwnedCopy(offered_);
    int& bought = p.PasswordBuys[offered_];
    // The count stops at kShopLimit instead of growing without end.
    if (bought < kShopLimit) ++bought;
    passwordTotal();
    EndQuestion("Card received!");
}

void PasswordForm::EndQuestion(const std::string& text) {
    question_ = 0;
    SearchButton.Caption = "Search";
    CloseButton.Caption = "Leave";
    DialogueBox.Text = text;
}

void PasswordForm::passwordTotal() {
    PlayerProfile& p = game().profile;
    int cards = 0;
    // The comparison adds 1 for each card bought at least once, so three copies of one card still
    // count as one. At 100 different cards flag 9 is set; nothing here clears it again.
    for (int bought : p.PasswordBuys) cards += bought > 0;
    if (cards >= kCardsForUnlock) p.ProgressFlags[9] = 1;
}

}  // namespace vantor
