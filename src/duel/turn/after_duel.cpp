// The road out of a decided duel: back to the story or the area, the Duel Points and the
// result, story progress, the opponent's promised card, the unlock flags, and the reward
// candidates offered after a win.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "collection/levels.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/closed_duel.h"
#include "duel/turn/turn_common.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "platform/ui.h"
#include "world/area_form.h"
#include "world/dialogue_commands.h"
#include "world/story_form.h"

namespace vantor {

using platform::ui;

namespace {

// The current time of day as a 12-hour text, "1:05:09 PM".
std::string TwelveHourTimeText() {
    const platform::LocalTime t = ui().Now();
    int hour = t.Hour % 12;
    if (hour == 0) hour = 12;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", hour, t.Minute, t.Second,
                  t.Hour < 12 ? "AM" : "PM");
    return buf;
}

// The hour of a time text on the 12-hour clock (1-12). Texts written on the 24-hour clock
// ("13:05:09") are read on the 12-hour clock as well, so both kinds compare alike.
int TwelveHourOf(const std::string& text) {
    int hour = std::atoi(text.c_str());
    if (hour > 12) hour -= 12;
    if (hour == 0) hour = 12;
    return hour;
}

bool StartsWith(const std::string& s, const std::string& p) {
    return s.rfind(p, 0) == 0;
}
bool EndsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// The number a dialogue line holds, as the line's leading numeric value.
int NumberOfLine(const std::string& line) {
    return std::atoi(line.c_str());
}

// Every button is locked until the click on the box: a walk left open after a loss or draw
// would meet the next duelist with Decline still disabled.
void ResetAreaButtons(AreaForm& area) {
    area.DialogueBox.Caption = "";
    area.YesButton.Enabled = false;
    area.NoButton.Enabled = false;
    area.MiscButton.Enabled = false;
    area.LeftButton.Enabled = false;
    area.RightButton.Enabled = false;
    area.YesButton.Caption = "Walk Around";
    area.NoButton.Caption = "To Map";
    area.MiscButton.Caption = "";
}

void GiveCardOnce(int card) {
    if (card < 1 || card > kCardCount) return;
    PlayerProfile& p = game().profile;
    if (p.OwnedCopies[card] != 0) return;
    ShowCard(card);
    p.OwnedCopies[card] += 1;
    Announce(0, "You've gained the " + Card(card).Name + " card!", "Card");
    ShowCard(0);
}

void ShowWinLines(AreaForm& area) {
    WorldState& w = game().world;
    for (int i = 1; i <= 5; ++i) {
        const std::string& line = w.WinLines[i];
        if (!IsCommand(line, dialogue::kGiveCard)) {
            area.DialogueBox.Caption += line + " ";
            continue;
        }
        if (i == 5) break;  // the number would be on a sixth line: nothing to give
        int card = NumberOfLine(w.WinLines[i + 1]);
        if (card == -1) card = 2096;
        ++i;
        w.TradeGiveCard = card;
        GiveCardOnce(card);
    }
}

void SetUnlockFlags() {
    WorldState& w = game().world;
    PlayerProfile& p = game().profile;
    const int opp = w.CurrentOpponent;
    const bool finished = p.ProgressFlags[1] == 1;
    if (opp == 25) p.ProgressFlags[2] = 1;
    if (opp == 2 && p.OppWins[2] == 10) p.ProgressFlags[4] = 1;
    if (opp == 31 && finished) p.ProgressFlags[5] = 1;
    bool allFive = true;
    for (int o = 15; o <= 19; ++o) allFive = allFive && p.OppWins[o] >= 20;
    if (allFive && finished) p.ProgressFlags[6] = 1;
    // Without flag 6 the save checks would withdraw flag 7 at the next load.
    if (opp == 32 && p.OppWins[32] >= 15 && finished && p.ProgressFlags[6] == 1)
        p.ProgressFlags[7] = 1;
    if (p.ProgressFlags[7] == 1 && p.OppWins[2] >= 30 && p.OppWins[33] >= 30 && finished)
        p.ProgressFlags[8] = 1;
}

void SetClockFlags() {
    WorldState& w = game().world;
    PlayerProfile& p = game().profile;
    const std::string now = TwelveHourTimeText();
    if (p.ProgressFlags[14] == 0 && !w.GameStartTime.empty()) {
        const int diff = TwelveHourOf(w.GameStartTime) - TwelveHourOf(now);
        const int marker = p.UnlockMarkers[5];
        if ((diff >= 3 || diff <= -3) && marker != kMarkerWord14 && marker != kMarkerWord15) {
            p.ProgressFlags[14] = 1;
            p.UnlockMarkers[5] = kMarkerWord14;
        }
    }
    if (p.ProgressFlags[16] == 0 && StartsWith(now, "12") && EndsWith(now, "AM")) {
        p.ProgressFlags[16] = 1;
        p.UnlockMarkers[6] = kMarkerWord16;
    }
    if (p.ProgressFlags[18] == 0 && StartsWith(now, "12") && EndsWith(now, "PM")) {
        p.ProgressFlags[18] = 1;
        p.UnlockMarkers[7] = kMarkerWord18;
    }
}

void AdvanceStoryByAreaWin() {
    PlayerProfile& p = game().profile;
    if (p.Storyline == 0) return;
    const int base = p.Storyline == 1 ? 0 : 2000;
    const int last = p.Storyline == 1 ? 90 : 2160;
    const int step = p.StoryStep;
    const bool boundary = step >= base && step <= last && (step - base) % 10 == 0;
    if (!boundary) p.StoryStep += 1;
}

void PayOut(int points) {
    PlayerProfile& p = game().profile;
    p.DuelPoints = PointsPlus(p.DuelPoints, points);
    p.TotalDuelPoints = PointsPlus(p.TotalDuelPoints, points);
    Announce(0, "You've gained " + std::to_string(points) + " Duel Points!", "Duel Points");
    CheckLevelUp();
}

void BookWin(AreaForm& area) {
    WorldState& w = game().world;
    PlayerProfile& p = game().profile;
    DuelState& d = Duel();
    AdvanceStoryByAreaWin();
    int points = w.DuelStake;
    if (d.DoubleStake == -1) points *= 2;
    p.OppWins[w.CurrentOpponent] += 1;
    p.WinCount += 1;
    PayOut(points);
    ResetAreaButtons(area);
    ShowWinLines(area);
    if (w.CurrentOpponent == 28 && w.CurrentArea == 6) {
        if (p.ProgressFlags[1] == 0) {
            Announce(0, "You gain a bonus of " + std::to_string(1000) + " Duel Points!", "Bonus!");
            p.DuelPoints = PointsPlus(p.DuelPoints, 1000);
        }
        p.ProgressFlags[1] = 1;
    }
    w.AreaDialogueState = 3;
    SetUnlockFlags();
    SetClockFlags();
    d.DuelResult = kDuelRunning;
}

void BookLossOrDraw(AreaForm& area) {
    WorldState& w = game().world;
    PlayerProfile& p = game().profile;
    DuelState& d = Duel();
    // A loss or draw pays half the stake.
    const int half = HalfToEven(w.DuelStake);
    if (d.DuelResult == kDuelLost) {
        p.LossCount += 1;
        p.OppLosses[w.CurrentOpponent] += 1;
    } else {
        p.DrawCount += 1;
        p.OppDraws[w.CurrentOpponent] += 1;
    }
    PayOut(half);
    if (p.LossCount >= 20) p.ProgressFlags[10] = 1;
    ResetAreaButtons(area);
    for (int i = 1; i <= 5; ++i) area.DialogueBox.Caption += w.LoseLines[i] + " ";
    w.AreaDialogueState = 4;
    d.DuelResult = kDuelRunning;
}

// Whether a reward candidate of this rarity can still be drawn from the opponent's lists.
bool IsCandidate(int card, int rarity, int filled) {
    if (card < 1 || card > kCardCount || Card(card).Rarity != rarity) return false;
    for (int k = 1; k <= filled; ++k)
        if (game().world.RewardCards[k] == card) return false;
    return true;
}

bool AnyCandidate(int rarity, int filled) {
    DuelState& d = Duel();
    for (int i = 1; i <= 40; ++i)
        if (IsCandidate(d.OppDuelDeck[i], rarity, filled)) return true;
    for (int i = 1; i <= 20; ++i)
        if (d.OppFusionDeck[i] != 0 && IsCandidate(d.OppDuelFusionDeck[i], rarity, filled))
            return true;
    return false;
}

// Lists too poor for the rolled rarity: the first rewardable card of the table that is not
// yet a candidate, so that the five candidates stay distinct and the draw always ends.
int FallbackCandidate(int filled) {
    for (int rarity : {1, 2})
        for (int card = 1; card <= kCardCount; ++card)
            if (IsCandidate(card, rarity, filled)) return card;
    return 0;
}

}  // namespace

void FinishDuel() {
    const CloseOwnRoad closing;
    DuelState& d = Duel();
    d.MenuSlot = 0;
    d.MenuSide = 0;
    ui().StopMusic();
    BattleForm& board = FormOf<BattleForm>();
    if (board.Loaded()) board.Unload();
    if (game().world.StoryDuel == -1) {
        FormOf<frmStory>().Show();
        return;
    }
    AreaForm& area = FormOf<AreaForm>();
    area.Show();
    if (game().settings.MusicOn == 1) area.PlayAreaMusic();
    if (d.DuelResult == kDuelWon)
        BookWin(area);
    else if (d.DuelResult == kDuelLost || d.DuelResult == kDuelDrawn)
        BookLossOrDraw(area);
}

void RollWinCards() {
    const CloseOwnRoad closing;
    DuelState& d = Duel();
    WinCardForm& window = FormOf<WinCardForm>();
    // A reward not yet taken is not drawn over: its window stays with its candidates, and it
    // offers one card, as it did.
    if (window.Loaded()) {
        window.Show();
        return;
    }
    auto& rng = game().rng;
    rng.Randomize();
    auto& candidates = game().world.RewardCards;
    candidates.Fill(0);
    int chance = 15;
    if (game().world.CurrentOpponent == 25)
        chance = 100;
    else if (game().profile.DuelistLevel >= 8)
        chance = 50;
    for (int i = 1; i <= 5; ++i) {
        const int r = rng.RandomInt(100);
        int wanted = r <= chance ? 2 : 1;
        const int filled = i - 1;
        if (!AnyCandidate(wanted, filled)) wanted = 3 - wanted;
        if (!AnyCandidate(wanted, filled)) {
            candidates[i] = FallbackCandidate(filled);
            continue;
        }
        while (candidates[i] == 0) {
            const int card = d.OppDuelDeck[rng.RandomInt(40)];
            if (IsCandidate(card, wanted, filled)) {
                candidates[i] = card;
                break;
            }
            const int f = rng.RandomInt(20);
            if (d.OppFusionDeck[f] != 0 && IsCandidate(d.OppDuelFusionDeck[f], wanted, filled))
                candidates[i] = d.OppDuelFusionDeck[f];
        }
    }
    window.Show();
}

}  // namespace vantor
