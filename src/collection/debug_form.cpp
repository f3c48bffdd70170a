/*
 * Edits the running profile from typed values and prompts. Form_Load copies the profile into the
 * boxes, and Command3D1_Click writes them back after a confirmation; the other edit buttons change
 * game().profile at once, with no such step. Typed text goes through TypedNumber and then Whole32
 * or a clamp, so that a value is checked before it is stored. The unlock table drives both the
 * question round and the click on Frame3, so its row order matters. Some buttons just open other
 * windows.
 */
#include "collection/debug_form.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/windows/battle_form.h"
#include "collection/credits_form.h"
#include "collection/dev_tool_forms.h"
#include "collection/levels.h"
#include "collection/shop_stock.h"
#include "collection/status_form.h"
#include "platform/ui.h"
#include "state/game.h"
#include "state/save_format.h"
#include "world/duelists.h"
#include "world/game_map_form.h"

namespace vantor {

using platform::Tw;

namespace {

constexpr int kCopyCap = 99;  // the most copies the window hands out of an ordinary card
constexpr int vbYesNoCancel = 3;

// The hidden opponents in the order the unlock questions name them: the flag each question
// sets and the companion word and value written with it (word 0: none).
struct UnlockRow {
    int opponent;
    int flag;
    int word;
    int value;
};
// Frame3_Click picks rows 12 and 13 by index, so a row put in before them would change what it
// unlocks. Where two rows share a word, the later one writes the value that supports both flags:
// after 45 and 46, word 5 holds kMarkerWord15, which the check on loading accepts for flags 14 and
// 15 alike.
const UnlockRow kUnlocks[] = {
    {25, 2, 0, 0},
    {29, 3, 0, 0},
    {30, 4, 0, 0},
    {31, 5, 0, 0},
    {32, 6, 0, 0},
    {33, 7, 0, 0},
    {34, 8, 0, 0},
    {35, 9, 0, 0},
    {36, 10, 0, 0},
    {37, 11, 1, kMarkerWord11},
    {38, 12, 2, kMarkerWord12},
    {39, 13, 3, kMarkerWord13},
    {45, 14, 5, kMarkerWord14},
    {46, 15, 5, kMarkerWord15},
    {62, 16, 6, kMarkerWord16},
    {63, 17, 6, kMarkerWord17},
    {64, 18, 7, kMarkerWord18},
    {65, 19, 8, kMarkerWord19},
    {68, 20, 9, kMarkerWord20},
};

void Unlock(const UnlockRow& row) {
    PlayerProfile& p = game().profile;
    p.ProgressFlags[row.flag] = 1;
    // Word 0 means the flag needs no companion. For the other rows the word has to be written
    // along with the flag, or ValidateProgressFlags would withdraw the flag at the next check.
    if (row.word > 0) p.UnlockMarkers[row.word] = row.value;
}

void Refuse(const std::string& text) {
    Announce(0, text, "Can't");
}

// A whole 32-bit number from a typed one, beyond the range held at its ends.
int32_t Whole32(double value) {
    // A double holds both 32-bit limits exactly, so these comparisons are exact. They must come
    // before the cast, because casting a double beyond the int range is undefined. Inside the
    // range halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double lo = std::numeric_limits<int32_t>::min();
    const double hi = std::numeric_limits<int32_t>::max();
    if (value <= lo) return std::numeric_limits<int32_t>::min();
    if (value >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(RoundHalfEven(value));
}

// Asks for a card number; 0 when the answer is empty (Cancel) or names no card, which is said.
int AskCardNumber() {
    const std::string answer = platform::ui().InputBox("Enter card number", "1", "");
    // A blank answer counts as a cancel and ends quietly; only an answer with something in it can
    // lead to the refusal below.
    if (answer.find_first_not_of(" \t") == std::string::npos) return 0;
    const auto n = TypedNumber(answer);
    // Text that is no number becomes 0 and so fails the same range test as a number outside
    // 1..kCardCount. A fraction is rounded first: 7.5 asks for card 8.
    const int32_t card = n ? Whole32(*n) : 0;
    if (card < 1 || card > kCardCount) {
        Refuse("There is no card number " + answer + ".");
        return 0;
    }
    return card;
}

}  // namespace

// Walks the trimmed text once and accepts it only if the walk ends exactly at its end with at
// least one digit seen. " -3.5 " is trimmed to "-3.5", counts two digits, stops at position 4 and
// gives -3.5. ".5" and "5." pass, while "." has no digit and "1e5" stops at the letter, so both
// are refused.
std::optional<double> TypedNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t");
    const std::string s = text.substr(first, last - first + 1);
    size_t i = 0;
    // The trimmed text has at least one character here, because a blank one returned above; s[0]
    // can be read without a size test.
    if (s[i] == '+' || s[i] == '-') ++i;
    size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0 || i != s.size()) return std::nullopt;
    return std::stod(s);
}

DebugForm::DebugForm() : Form("DebugForm") {
    Command3D1.OnClick = [this] { Command3D1_Click(); };
    EveryCardButton.OnClick = [this] { EveryCardButton_Click(); };
    SpecificCardButton.OnClick = [this] { SpecificCardButton_Click(); };
    reduceCardButton.OnClick = [this] { reduceCardButton_Click(); };
    UnlockButton.OnClick = [this] { UnlockButton_Click(); };
    Frame3.OnClick = [this] { Frame3_Click(); };
    Command3D3.OnClick = [this] { Command3D3_Click(); };
    cmdDeckMake.OnClick = [this] { cmdDeckMake_Click(); };
    CreditsButton.OnClick = [this] { CreditsButton_Click(); };
    cmdCardSpoiler.OnClick = [this] { cmdCardSpoiler_Click(); };
    cmdNoEffects.OnClick = [this] { cmdNoEffects_Click(); };
    cmdNoCodes.OnClick = [this] { cmdNoCodes_Click(); };
    cmdSetList.OnClick = [this] { cmdSetList_Click(); };
    Command3D2.OnClick = [this] { Command3D2_Click(); };
    Command3D4.OnClick = [this] { Command3D4_Click(); };
    ListCardsButton.OnClick = [this] { ListCardsButton_Click(); };
    Command3D5.OnClick = [this] { Command3D5_Click(); };
    Command3D6.OnClick = [this] { Command3D6_Click(); };
    Command3D7.OnClick = [this] { Command3D7_Click(); };
    cmdCheck.OnClick = [this] { cmdCheck_Click(); };
    cmdRandomCode.OnClick = [this] { cmdRandomCode_Click(); };
}

void DebugForm::Design() {
    Caption = "Debug Your Character";
    Width = Tw(8505);
    Height = Tw(5760);
    BackColor = platform::kBlack;
    ControlBox = false;
    NameBox.Move(Tw(120), Tw(120), Tw(2535), Tw(285));
    NameBox.SetFont(8, true);
    const struct {
        platform::Frame& frame;
        platform::TextBox& box;
        const char* caption;
        int top;
    } frames[] = {
        {Frame1, DuelLevelBox, "Duel Level:", 600},
        {Frame2, TotalDuelPointsBox, "Total Duel Points:", 1440},
        {Frame3, CurrentDuelPointsBox, "Current Duel Points:", 2280},
    };
    for (const auto& f : frames) {
        f.frame.Caption = f.caption;
        f.frame.Move(Tw(120), Tw(f.top), Tw(2535), Tw(615));
        f.frame.SetFont(8, true);
        f.frame.BackColor = platform::kBlack;
        f.frame.ForeColor = platform::kWhite;
        // With the frame as its container the box is placed inside it, which is why one pair of
        // offsets serves all three rows.
        f.box.Container = &f.frame;
        f.box.Move(Tw(120), Tw(240), Tw(2295), Tw(285));
        f.box.SetFont(8, true);
    }
    const struct {
        platform::CommandButton& button;
        const char* caption;
        int left, top, width;
    } buttons[] = {
        {CreditsButton, "Show Credits", 120, 3000, 2655},
        {SpecificCardButton, "Specific Card", 120, 3720, 2655},
        {EveryCardButton, "One of Every Card", 120, 4440, 2655},
        {reduceCardButton, "Reduce Card", 120, 5160, 2655},
        {ListCardsButton, "Card Listing", 2880, 120, 2655},
        {cmdSetList, "Set List", 2880, 840, 2655},
        {Command3D7, "Card Set Totals", 2880, 1560, 2655},
        {Command3D6, "Card Rarities", 2880, 2280, 2655},
        {cmdCardSpoiler, "Card Spoiler", 2880, 3000, 2655},
        {Command3D2, "Dump Card Codes", 2880, 3720, 2655},
        {Command3D4, "Dump Card Data", 2880, 4440, 2655},
        {UnlockButton, "Unlock Hidden Characters", 2880, 5160, 2655},
        {cmdDeckMake, "Deck Maker", 5760, 120, 2655},
        {Command3D3, "Test Card Codes", 5760, 840, 2655},
        {cmdNoCodes, "Cards With No Codes", 5760, 1560, 2655},
        {cmdNoEffects, "Cards With No Eff.", 5760, 2280, 2655},
        {Command3D5, "Cards With No Pictures", 5760, 3000, 2655},
        {cmdRandomCode, "Randomized Code", 5760, 3720, 2655},
        {Command3D1, "Set Changes", 5760, 5160, 1335},
        {cmdCheck, "!", 7440, 5160, 975},
    };
    for (const auto& b : buttons) {
        b.button.Caption = b.caption;
        b.button.Move(Tw(b.left), Tw(b.top), Tw(b.width), Tw(495));
        b.button.SetFont(8, true);
    }
}

void DebugForm::Form_Load() {
    const PlayerProfile& p = game().profile;
    NameBox.Text = p.PlayerName;
    DuelLevelBox.Text = std::to_string(p.DuelistLevel);
    TotalDuelPointsBox.Text = std::to_string(p.TotalDuelPoints);
    CurrentDuelPointsBox.Text = std::to_string(p.DuelPoints);
}

void DebugForm::Command3D1_Click() {
    const int answer = platform::ui().MsgBox(
        "Making any changes may have some unexpected effects on the game.  Are you sure you "
        "wish to continue?",
        vbYesNoCancel, "Confirmation");
    // Cancel goes back to the window with its edits kept, No closes it and drops them, and Yes
    // goes on to read the boxes.
    if (answer == platform::vbCancel) return;
    if (answer == platform::vbNo) {
        Unload();
        return;
    }
    // Every box is read before anything is stored, so a box that holds no number keeps the
    // window open with all its edits.
    const auto level = TypedNumber(DuelLevelBox.Text);
    const auto total = TypedNumber(TotalDuelPointsBox.Text);
    const auto current = TypedNumber(CurrentDuelPointsBox.Text);
    if (!level || !total || !current) {
        Refuse("The duel level and both Duel Point counts must be numbers.");
        return;
    }
    PlayerProfile& p = game().profile;
    p.PlayerName = NameBox.Text;
    const double l = *level;
    // The limits are tested on the double before the cast, so a huge number gives 10 and never
    // overflows. Between them the value is rounded half to even: 4.5 becomes 4, 0.4 becomes 1 and
    // 10.4 becomes 10.
    p.DuelistLevel = l > 10 ? 10 : l < 1 ? 1 : static_cast<int>(RoundHalfEven(l));
    p.TotalDuelPoints = Whole32(*total);
    p.DuelPoints = Whole32(*current);
    // Called once the level and both point counts are in place, so that it meets the new values
    // and not a mix of old and new.
    CheckLevelUp();

    Unload();
    auto& status = FormOf<StatusForm>();
    auto& map = FormOf<GameMapForm>();
    // The map and its status window are shown again to show the new values, never over a duel
    // or an area the player left the map for.
    if (FormOf<BattleForm>().Loaded() || (map.Loaded() && !map.Visible())) return;
    // Both windows are unloaded before they are shown, so that they load afresh and pick up the
    // changed profile.
    status.Unload();
    map.Unload();
    map.Show();
    status.Show();
}

void DebugForm::EveryCardButton_Click() {
    PlayerProfile& p = game().profile;
    for (int card = 1; card <= kCardCount; ++card) {
        // Each press adds one copy, so pressing it three times on an empty collection gives three
        // of each card. A card at kCopyCap or above is left as it is, not cut down to the cap, and
        // token cards are passed over.
        if (!IsTokenCard(card) && p.OwnedCopies[card] < kCopyCap) ++p.OwnedCopies[card];
    }
}

void DebugForm::SpecificCardButton_Click() {
    const int card = AskCardNumber();
    if (card == 0) return;
    const std::string answer = platform::ui().InputBox("Enter number to give", "1", "");
    if (answer.find_first_not_of(" \t") == std::string::npos) return;
    const auto n = TypedNumber(answer);
    if (!n) {
        Refuse(answer + " is not a number of copies.");
        return;
    }
    // A negative count may take the copies below none, as a developer's tool may; the sum
    // stays within the word a save file holds.
    int& copies = game().profile.OwnedCopies[card];
    // Added in 64 bits, since the typed count may be as large as an int can hold and the sum could
    // overflow 32 bits before the limits below are applied.
    long long sum = static_cast<long long>(copies) + Whole32(*n);
    if (sum < -kShopLimit - 1) sum = -kShopLimit - 1;
    if (sum > kShopLimit) sum = kShopLimit;
    // With 98 copies owned and 5 given, the sum of 103 is cut to 99. A token card skips this cap
    // and is held only by kShopLimit.
    if (!IsTokenCard(card) && sum > kCopyCap) sum = kCopyCap;
    copies = static_cast<int>(sum);
}

void DebugForm::reduceCardButton_Click() {
    const int card = AskCardNumber();
    // Takes away every copy at once, whatever the count was; 0 from AskCardNumber means there is
    // nothing to do.
    if (card != 0) game().profile.OwnedCopies[card] = 0;
}

void DebugForm::UnlockButton_Click() {
    for (const UnlockRow& row : kUnlocks) {
        const std::string question = "Unlock " + std::string(DuelistName(row.opponent)) + "?";
        // A No leaves the row as it stands; it does not lock an opponent who is already unlocked.
        if (AskYesNo(0, question, "Confirmation")) Unlock(row);
    }
}

void DebugForm::Frame3_Click() {
    // These are the rows for opponents 45 and 46, counted from 0. Both write word 5, so the second
    // must come last to leave kMarkerWord15 there, the value that supports both flags.
    Unlock(kUnlocks[12]);
    Unlock(kUnlocks[13]);
}

void DebugForm::Command3D3_Click() {
    FormOf<CodeForm>().Show();
}

void DebugForm::cmdDeckMake_Click() {
    FormOf<frmDeckMake>().Show();
}

void DebugForm::CreditsButton_Click() {
    FormOf<CreditsForm>().Show();
}

}  // namespace vantor
