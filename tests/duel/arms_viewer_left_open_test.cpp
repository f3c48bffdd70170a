// Every arm of the every-arm check's roads played again with a window already standing open
// modeless, as a person leaves one open while going on with the board: a pile viewer (on either
// side's pile, as the board's pictures open it) where the plain run picks in that window, and,
// where the plain run met any modal window, the Cemetery viewer collecting for its own card's
// effect, the card window opened by a right press (on a monster, and on the Field card where the
// road loads that window for itself), the duel statistics and the deck list. The
// run ends as the plain run did: a pick loads its window afresh for itself, a window collecting
// for its effect has it back still collecting, and a card window loaded for the road shows the
// card that road asked for. Each test prints its counts and fails on every run that differs,
// naming the road, the arm and the window left open.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "state/game.h"

namespace vantor::testing {
namespace {

struct ViewerOpening {
    // The pick window's name, as the plain run met it; "" for any modal window.
    const char* window;
    const char* name;
    void (*open)();
    // What the window must be once the run has ended, when the duel goes on; "" when it is.
    std::string (*after)() = nullptr;
    // The window needs a Field card standing: both runs, the plain one too, begin with one.
    bool laysFieldCard = false;
};

// The cells of an effect the Cemetery viewer collects for, as its button sets them when the
// card on show starts it: two removals of Sub-Type 4 monsters still to make. The card stands in
// no pile of the run's board, so the run's own picks never complete it.
constexpr CemeteryEffect kCollecting{-1, 2, 1656, 4};

void OpenCollectingViewer() {
    ShowCemeteryViewer(kPlayer);
    ShowDiscardForm& f = FormOf<ShowDiscardForm>();
    static_cast<CemeteryEffect&>(f) = kCollecting;
    f.CloseButton.Caption = "Choose";
}

std::string StillCollecting() {
    const ShowDiscardForm& f = FormOf<ShowDiscardForm>();
    if (!f.Visible() || f.IsModal()) return "the window collecting for its effect was taken";
    const CemeteryEffect& e = f;
    if (e.CemeteryEffectActive != kCollecting.CemeteryEffectActive ||
        e.CemeteryEffectRemaining != kCollecting.CemeteryEffectRemaining ||
        e.CemeteryEffectCard != kCollecting.CemeteryEffectCard ||
        e.CemeteryEffectSubType != kCollecting.CemeteryEffectSubType)
        return "the effect collecting lost its cells";
    if (!platform::HasWayOut(f) && f.CloseButton.Caption != "Choose")
        return "the window collecting has no way on";
    return "";
}

// The card window as a right press on the first own monster opens it (the press names the zone,
// its menu's Display shows it), or on the hand card with none.
void OpenCardWindow() {
    DuelState& d = Duel();
    for (int zone = 1; zone <= 5; ++zone) {
        if (d.PlayerMonsters[zone].CardNumber == 0) continue;
        d.MenuSlot = zone;
        d.MenuSide = kPlayer;
        FormOf<BattleForm>().mnuPlayerDisplay_Click();
        return;
    }
    d.MenuSide = d.MenuSlot = 0;
    ShowCard(d.PlayerHand[1]);
}

// The card window of the Field card, as a right press on its picture opens it: the press names
// the Field card's slot, which the menu's commands read too.
void OpenFieldCardWindow() {
    FormOf<BattleForm>().FieldCardPic_MouseDown(platform::kRightButton);
}

// The player's Field card, the first of the card table's, laid before the road's first click.
void LayFieldCard() {
    static const int card = [] {
        for (int c = 1; c <= kCardCount; ++c)
            if (Card(c).Class == kClassMagic && Card(c).SubKind == kFieldMagic) return c;
        return 0;
    }();
    FieldCardSlot& f = Duel().FieldCard;
    f = FieldCardSlot{};
    f.CardNo = card;
    f.Owner = 1;
    f.EffectCode = Card(card).EffectCode;
}

const ViewerOpening kViewers[] = {
    {"ShowDiscardForm", "the own Cemetery viewer", [] { ShowCemeteryViewer(kPlayer); }},
    {"ShowDiscardForm", "the opponent's Cemetery viewer", [] { ShowCemeteryViewer(kOpponent); }},
    {"frmRemoved", "the own Removed viewer", [] { ShowRemovedViewer(kPlayer); }},
    {"frmRemoved", "the opponent's Removed viewer", [] { ShowRemovedViewer(kOpponent); }},
    {"frmFusionDeck", "the Fusion Deck viewer", [] { FormOf<frmFusionDeck>().Show(); }},
    {"", "the Cemetery viewer collecting for its card's effect", &OpenCollectingViewer,
     &StillCollecting},
    {"", "the card window", &OpenCardWindow},
    // Where the road loads the card window for itself.
    {"DisplayForm", "the Field card's window", &OpenFieldCardWindow, nullptr, true},
    {"", "the duel statistics", [] { FormOf<DuelStatsForm>().Show(); }},
    {"", "the deck list", [] { FormOf<DeckListForm>().Show(); }},
};

class ArmsViewerLeftOpenTest : public ArmsCheck {
public:
    std::map<std::string, std::string> found;  // "road, side, code, viewer" -> what differs
    int runs = 0;
    std::map<std::string, int> runsOver;  // runs by the window left open
    int cardWindowLoads = 0;              // card windows loaded modally by a road, and read
    std::function<void()> layFirst;       // what a run's board gets before the opening, if set
    // The arms whose road loaded the card window for itself over one left open, by the opening.
    std::map<std::string, std::set<std::string>> cardWindowArms;

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
    }

    void Check(const std::vector<Road>& roads) {
        const auto began = std::chrono::steady_clock::now();
        const int entered = ForEachEntered(roads, 0, [&](const Entry& e, const Outcome& plain) {
            std::set<std::string> picked;
            for (const AnswersMet::Window& w : met.windows) picked.insert(w.name);
            for (const ViewerOpening& v : kViewers) {
                if (v.window[0] == 0 ? picked.empty() : picked.count(v.window) == 0) continue;
                if (!v.laysFieldCard) {
                    Play(e, plain, v);
                    continue;
                }
                Play(e, PlainWithFieldCard(e), v);
            }
        });
        std::cout << entered << " arms entered, " << runs << " runs over a window left open, in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  << " s\n";
        for (const auto& [name, n] : runsOver) std::cout << "  " << n << " over " << name << "\n";
        std::cout << "  " << cardWindowLoads << " card windows loaded by a road over one open\n";
        for (const auto& [name, arms] : cardWindowArms) {
            std::cout << "    " << arms.size() << " arms loaded it over " << name << ":";
            for (const std::string& arm : arms) std::cout << ' ' << arm;
            std::cout << '\n';
        }
        for (const auto& [key, why] : found) ADD_FAILURE() << key << ": " << why;
    }

    // The plain run on a board that has a Field card as well.
    Outcome PlainWithFieldCard(const Entry& e) {
        enterHook = [&](const Entry& x) {
            if (layFirst) layFirst();
            LayFieldCard();
            Enter(x);
        };
        const Outcome out = Run(e, Mover::None, 0, false);
        enterHook = nullptr;
        CloseWindows();
        return out;
    }

    void Play(const Entry& e, const Outcome& plain, const ViewerOpening& v) {
        bool cardWindowLeftOpen = false;
        enterHook = [&](const Entry& x) {
            if (layFirst) layFirst();
            if (v.laysFieldCard) LayFieldCard();
            v.open();
            cardWindowLeftOpen = FormOf<DisplayForm>().Loaded();
            Enter(x);
        };
        // A card window a road loads over the one left open shows its card as the card table
        // holds it (a road's zone view loads over none: the window left open is not redrawn).
        // Read as it comes up: its OK clears the card it was asked for.
        std::string shownWrong;
        ui.OnModal("DisplayForm", [&](platform::Form& f) {
            if (cardWindowLeftOpen) ReadCardWindow(e, v, shownWrong);
            try {
                PlayWindow(f);
            } catch (...) {
                f.Hide();
                throw;
            }
        });
        const Outcome out = Run(e, Mover::None, 0, false);
        ui.OnModal("DisplayForm", nullptr);
        enterHook = nullptr;
        ++runs;
        ++runsOver[v.name];
        std::string why = Differences(plain.board, out.board);
        if (!shownWrong.empty()) why += (why.empty() ? "" : " | ") + shownWrong;
        if (v.after && !DuelIsOver() && FormOf<BattleForm>().Loaded())
            if (const std::string after = v.after(); !after.empty())
                why += (why.empty() ? "" : " | ") + after;
        if (out.stopped != plain.stopped)
            why += (why.empty() ? "" : " | ") + std::string("stopped: ") + out.stopped;
        if (!why.empty())
            found.emplace(std::string(RoadName(e.road)) + ", " +
                              (e.side == kPlayer ? "player" : "computer") + ", code " +
                              std::to_string(e.code) + ", over " + v.name,
                          why);
        CloseWindows();
    }

    // The card window a road shows modally over the one left open, as it comes up: the card it
    // was asked for, as the card table holds it.
    void ReadCardWindow(const Entry& e, const ViewerOpening& v, std::string& shownWrong) {
        const DisplayForm& w = FormOf<DisplayForm>();
        const int card = Duel().DisplayCard;
        if (card < 1) return;
        ++cardWindowLoads;
        cardWindowArms[v.name].insert(std::string(e.side == kPlayer ? "player " : "computer ") +
                                      std::to_string(e.code));
        const CardRecord& r = Card(card);
        std::string shown = w.DisplayCardTypePanel.Caption, asked = SubKindName(card, r.SubKind);
        asked += " Card";
        if (r.Class == kClassMonster && r.EffectCode != 60 && r.EffectCode != 596 &&
            r.EffectCode != 1067) {
            shown += ", " + w.DisplayLevelPanel.Caption + ", " + w.DisplayAttackPanel.Caption;
            asked += ", Level:\r\n" + std::to_string(r.Level) + ", Attack:\r\n" +
                     std::to_string(r.Attack);
        }
        if (shown != asked)
            shownWrong = "the card window showed " + r.Name + " as " + shown + ", not " + asked;
    }
};

TEST_F(ArmsViewerLeftOpenTest, HandPlaysPickOverAViewerLeftOpen) {
    Check(kHandPlays);
}
TEST_F(ArmsViewerLeftOpenTest, FieldClicksPickOverAViewerLeftOpen) {
    Check(kFieldClicks);
}
TEST_F(ArmsViewerLeftOpenTest, BattlesAnswersAndTurnsPickOverAViewerLeftOpen) {
    std::vector<Road> roads = kBattles;
    roads.insert(roads.end(), kAnswersAndTriggers.begin(), kAnswersAndTriggers.end());
    roads.push_back(Road::SetCardEvents);
    roads.push_back(Road::TurnPhases);
    Check(roads);
}

// The road that loads the card window modally for itself, which no arm of the roads above
// takes: 64's look at a card of the opponent's hand at the player's Standby, its card face up
// in a Magic/Trap zone beside a plain monster. Each card window a right press leaves open is
// under it once; the window loaded for the look shows the hand card as the card table holds it.
TEST_F(ArmsViewerLeftOpenTest, TheStandbyLookLoadsTheCardWindowForItself) {
    ASSERT_FALSE(cardsByCode[64_fx].empty());
    const int eye = cardsByCode[64_fx].front();
    const Entry e{kPlayer, 64_fx, TakeOrdinary(), Road::TurnPhases};
    layFirst = [this, eye] { PutMagicTrap(kPlayer, 3, eye); };
    enterHook = [&](const Entry& x) {
        layFirst();
        Enter(x);
    };
    const Outcome plain = Run(e, Mover::None, 0, false);
    enterHook = nullptr;
    CloseWindows();
    ASSERT_EQ(met.windows.size(), 1u);
    EXPECT_EQ(met.windows[0].name, "DisplayForm");
    for (const ViewerOpening& v : kViewers) {
        const std::string name = v.name;
        if (name == "the card window") Play(e, plain, v);
        if (name == "the Field card's window") Play(e, PlainWithFieldCard(e), v);
    }
    layFirst = nullptr;
    for (const auto& [name, arms] : cardWindowArms)
        std::cout << arms.size() << " arms loaded the card window over " << name << '\n';
    EXPECT_EQ(cardWindowArms["the card window"].size(), 1u);
    EXPECT_EQ(cardWindowArms["the Field card's window"].size(), 1u);
    for (const auto& [key, why] : found) ADD_FAILURE() << key << ": " << why;
}

}  // namespace
}  // namespace vantor::testing
