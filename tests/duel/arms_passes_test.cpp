// Every arm played again in three passes over the every-arm check's roads (duel/arms_check.h):
// - after each kind of earlier road the player takes on the start board (plays refused and given
//   up, a negated play, a nested answer chain, a negated 1148 answer, a Normal Summon, a Place
//   Card), the board laid back after it: the arm must end exactly as on a fresh board;
// - while the arm waits for its first board click, each other command the board offers is
//   pressed, then the arm is completed: it must end as the plain run, or as a refusal that
//   changed nothing, and its card must leave no more often than in the plain run (a table
//   handing the arm out again, as a click on its own card re-arms it, is counted, not failed);
// - after an owner's end taken through the game's road (arms_check_ends.cpp): a turn with plays
//   left in it handed over and back, a duel decided in the middle of a play whose board closed
//   before the next duel opened. The arm's board is laid out afresh over what the end left, and
//   the arm must end as in a new duel with nothing before it (which itself must end as the
//   fresh board does).
// Each test prints its counts, and fails on a difference its list does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/arms_passes_known.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn_effects/turn_effects.h"
#include "support/arm_universe.h"

namespace vantor::testing {
namespace {

// The commands the board offers while an effect waits for a click.
enum class Press {
    PlayCard,      // Play Card (a summon for a monster) on the shown card
    PlaceCard,     // Place Card
    HandCard,      // a click on the shown hand card
    Cancel,        // Cancel Effect
    NextCard,      // the hand's next card
    PhaseStep,     // the phase's end
    DeckClick,     // a click on the player's deck
    CemeteryView,  // a click on the player's Cemetery
    OwnSetCard,    // a click on the player's Magic/Trap zone 3 (the arm's own card on its roads)
    // A face-down monster of the player's turned up by Change Mode, its window opened and closed;
    // the monster is taken off again after it, so that only what the flip left can differ.
    ChangeMode,
};
constexpr Press kPresses[] = {
    Press::PlayCard,  Press::PlaceCard, Press::HandCard,     Press::Cancel,     Press::NextCard,
    Press::PhaseStep, Press::DeckClick, Press::CemeteryView, Press::OwnSetCard, Press::ChangeMode};

const char* PressName(Press p) {
    switch (p) {
        case Press::PlayCard:
            return "Play Card pressed while it waits";
        case Press::PlaceCard:
            return "Place Card pressed while it waits";
        case Press::HandCard:
            return "the hand card clicked while it waits";
        case Press::Cancel:
            return "Cancel Effect pressed while it waits";
        case Press::NextCard:
            return "the next hand card shown while it waits";
        case Press::PhaseStep:
            return "the phase ended while it waits";
        case Press::DeckClick:
            return "the deck clicked while it waits";
        case Press::CemeteryView:
            return "the Cemetery clicked while it waits";
        case Press::OwnSetCard:
            return "Magic/Trap zone 3 clicked while it waits";
        case Press::ChangeMode:
            return "a face-down monster turned up while it waits";
    }
    return "?";
}

std::string SideName(int side) {
    return side == kPlayer ? "player" : "computer";
}

// A command the board offers: its control and every container enabled.
bool Offered(const platform::Control& c) {
    for (const platform::Control* k = &c; k; k = k->Container)
        if (!k->Enabled) return false;
    return true;
}

struct PassCount {
    int ran = 0, differ = 0, notOffered = 0, rearmed = 0, broken = 0;
};

class ArmsPassesTest : public ArmsCheck {
public:
    std::map<DiffKey, std::string> found;
    std::map<std::string, PassCount> counts;  // by pass
    int entries = 0, waiting = 0;
    int onlySide = 0;  // the arms of this side alone (kPlayer, kOpponent), or of both (0)
    std::vector<std::string> unchanged;  // the board before the pressed run's arm was entered
    std::string cellsChanged;            // the waiting play's cells the last press changed

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
        LoadBeforeCards();
    }

    // Calls `each` with every entry of the roads, of this test's side, whose plain run entered
    // its arm.
    void ForEachEntered(const std::vector<Road>& roads,
                        const std::function<void(const Entry&, const Outcome&)>& each) {
        entries += ArmsCheck::ForEachEntered(roads, onlySide, each);
    }

    void Note(const Entry& e, const std::string& pass, const std::string& diff) {
        PassCount& c = counts[pass];
        ++c.ran;
        if (diff.empty()) return;
        ++c.differ;
        found.emplace(DiffKey{RoadName(e.road), pass, e.side, e.code}, diff);
    }

    // An earlier road or owner's end that did not end itself (an arm's card answers it): one
    // difference of that road, not of every arm after it. False when it ended.
    bool Broken(const Entry& e, const std::string& pass, const Outcome& after) {
        if (!after.negationBroke) return false;
        ++counts[pass].broken;
        found.emplace(
            DiffKey{std::string("the earlier road before ") + RoadName(e.road), pass, kPlayer, 0},
            after.stopped);
        return true;
    }

    // The second pass: the arm after each earlier road ends as the plain run.
    void AfterEarlierRoads(const std::vector<Road>& roads) {
        ForEachEntered(roads, [&](const Entry& e, const Outcome& plain) {
            for (Before b : AllBefores()) {
                const std::string pass = BeforeName(b);
                earlier = b;
                const Outcome after = Run(e, Mover::None, 0, true);
                earlier = Before::Negated;
                if (Broken(e, pass, after)) continue;
                Note(e, pass, Compare(plain, after, Mover::None));
            }
        });
    }

    // The fourth pass: the arm after an owner's end, taken through the game's road: a turn handed
    // over and back with plays left in it, against the fresh board; a duel decided in the middle
    // of a play, its board closed and the next duel opened, against a duel opened with nothing
    // before it. The board is laid out afresh after the end: only what it left can differ.
    void AfterOwnersEnds(const std::vector<Road>& roads, const std::vector<Reach>& reaches) {
        LoadEndCards();
        ForEachEntered(roads, [&](const Entry& e, const Outcome& plain) {
            reach = Reach::NewDuel;
            const Outcome opened = Run(e, Mover::None, 0, false);
            reach = Reach::Fresh;
            Note(e, ReachName(Reach::NewDuel), Compare(plain, opened, Mover::None));
            for (Reach r : reaches) {
                const std::string pass = ReachName(r);
                reach = r;
                const Outcome after = Run(e, Mover::None, 0, false);
                reach = Reach::Fresh;
                if (Broken(e, pass, after)) continue;
                Note(e, pass, Compare(opened, after, Mover::None));
            }
            // The next arm's plain run meets no window of these.
            CloseWindows();
        });
    }

    void CheckOwnersEnds(const std::vector<Road>& roads, const std::vector<Reach>& reaches) {
        const auto began = std::chrono::steady_clock::now();
        AfterOwnersEnds(roads, reaches);
        std::vector<std::string> passes{ReachName(Reach::NewDuel)};
        for (Reach r : reaches) passes.push_back(ReachName(r));
        Print(passes, false);
        std::cout << "in " << Seconds(began) << " s\n";
        CompareWithList(roads, {passes.begin(), passes.end()});
    }

    // Enter's first step on the roads whose arm may then wait for board clicks; the command is
    // pressed when it waits, and the arm is completed as Enter completes it.
    void EnterPressing(const Entry& e, Press press, bool& waited, bool& offered) {
        // The board as the arm finds it, its monsters' values worked out as any redraw does.
        {
            const DuelState kept = d;
            RecalculateMonsterStats();
            unchanged = Snapshot(start.mover);
            d = kept;
        }
        // The computer's answer waits for the player's play it answers.
        if (e.road == Road::Answers && e.side == kOpponent)
            PlayCardClick();
        else if (!FirstClick(e)) {
            Enter(e);
            return;
        }
        waited = d.PendingEffect.ArmedCode != 0 && !DuelIsOver();
        cellsChanged.clear();
        if (waited) {
            // A command that leaves the play waiting leaves its cells as they were.
            const DuelState at = d;
            offered = Do(press);
            if (offered && !DuelIsOver() && d.PendingEffect.ArmedCode == at.PendingEffect.ArmedCode)
                cellsChanged = CellDifferences(at, d);
        }
        ClickWhileArmed(e);
    }

    // Presses the command as a person would; false when the board does not offer it.
    bool Do(Press press) {
        BattleForm& b = Board();
        // Play Card and Place Card are pressed on the card in play: on another hand card they
        // are that card's own summon or Set, which a waiting effect does not forbid.
        const bool inPlayShown = d.CurrentIndex >= 1 && d.CurrentIndex <= d.PlayerHandCount &&
                                 d.PlayerHand[d.CurrentIndex] == played;
        const auto click = [&](platform::Control& c) {
            if (!Offered(c)) return false;
            if (c.OnClick) c.OnClick();
            return true;
        };
        switch (press) {
            case Press::PlayCard:
                return inPlayShown && click(b.PlayButton);
            case Press::PlaceCard:
                return inPlayShown && click(b.PlayButton2);
            case Press::HandCard:
                if (!Offered(b.PictureBox)) return false;
                b.PictureBox_MouseDown(platform::kLeftButton);
                return true;
            case Press::Cancel:
                return click(b.cmdCancel);
            case Press::NextCard:
                return click(b.RightCardButton);
            case Press::PhaseStep:
                return click(b.DoneButton);
            case Press::DeckClick:
                return click(b.picYourDeck);
            case Press::CemeteryView:
                if (!Offered(b.picYourCemetery)) return false;
                b.picYourCemetery_MouseDown(platform::kLeftButton);
                return true;
            case Press::OwnSetCard:
                if (MagicTrapAt(kPlayer, 3).CardNumber == 0) return false;
                OwnMagicTrapClick(3);
                return true;
            case Press::ChangeMode: {
                int zone = 0;
                for (int z = 5; z >= 1 && zone == 0; --z)
                    if (MonsterAt(kPlayer, z).CardNumber == 0) zone = z;
                if (zone == 0) return false;
                PutMonster(kPlayer, zone, start.newcomer[0][5],
                           {.position = 1, .faceDown = 1, .turnsInPlay = 1});
                ChangePlayerMonsterMode(zone);
                if (MonsterAt(kPlayer, zone).CardNumber == start.newcomer[0][5])
                    MonsterAt(kPlayer, zone) = MonsterSlot{};
                return true;
            }
        }
        return false;
    }

    // The third pass: each command pressed while the arm waits, then the arm completed.
    void PressWhileWaiting(const std::vector<Road>& roads) {
        ForEachEntered(roads, [&](const Entry& e, const Outcome& plain) {
            bool waited = false, offered = false;
            // The first command tells whether the arm waits at all on this road.
            for (Press p : kPresses) {
                waited = offered = false;
                enterHook = [&](const Entry& x) { EnterPressing(x, p, waited, offered); };
                const Outcome pressed = Run(e, Mover::None, 0, false);
                enterHook = nullptr;
                if (!waited) return;
                if (p == kPresses[0]) ++waiting;
                if (!offered) {
                    ++counts[PressName(p)].notOffered;
                    continue;
                }
                std::string diff;
                if (!pressed.stopped.empty())
                    diff = "the run stops: " + pressed.stopped;
                else if (Exits(pressed) > Exits(plain))
                    diff = "the played card leaves " + std::to_string(Exits(pressed)) + " times, " +
                           std::to_string(Exits(plain)) + " in the plain run";
                else if (pressed.board != plain.board && pressed.board != unchanged)
                    diff = "not the plain end, and not unchanged: " +
                           Differences(unchanged, pressed.board);
                if (diff.empty() && !cellsChanged.empty())
                    diff = "the press changed the waiting play's cells " + cellsChanged;
                // Armed again by a click on its own card, the arm may be handed out once more;
                // only its card's exits and the board tell a second resolution.
                if (pressed.handedOut > plain.handedOut) ++counts[PressName(p)].rearmed;
                Note(e, PressName(p), diff);
            }
        });
    }

    void Print(const std::vector<std::string>& passes, bool presses) const {
        // A build that counts no arm would enter none and find nothing to compare.
        EXPECT_GT(entries, 0) << "no arm entered: the arms that run are not counted";
        std::cout << entries << " arms entered";
        if (presses) std::cout << ", " << waiting << " of them wait for a click";
        std::cout << "\n";
        for (const std::string& pass : passes) {
            const auto c = counts.find(pass);
            const PassCount n = c == counts.end() ? PassCount{} : c->second;
            std::cout << "  " << pass << ": " << n.ran << " ran, " << n.differ << " differ";
            if (n.notOffered) std::cout << ", " << n.notOffered << " not offered";
            if (n.rearmed) std::cout << ", " << n.rearmed << " armed again";
            if (n.broken) std::cout << ", " << n.broken << " where the earlier road did not end";
            std::cout << "\n";
        }
    }

    // The differences found against the list: a new one fails, a listed one that no longer
    // differs on these roads is named to be deleted.
    void CompareWithList(const std::vector<Road>& roads, const std::set<std::string>& passes) {
        std::set<std::string> names;
        for (Road r : roads) names.insert(RoadName(r));
        for (const auto& [key, why] : found) {
            const auto& [road, pass, side, code] = key;
            std::string quoted;
            for (char ch : why) {
                if (ch == '"' || ch == '\\') quoted += '\\';
                quoted += ch;
            }
            std::cout << "    {\"not read\", \"" << road << "\", \"" << pass << "\", " << side
                      << ", " << code << ", 0, \"" << quoted << "\"},\n";
            const auto listed = KnownPassDifferences().find(key);
            if (listed == KnownPassDifferences().end())
                ADD_FAILURE() << road << ", " << pass << ": " << SideName(side) << " " << code
                              << " now differs: " << why;
            else
                EXPECT_EQ(listed->second, why) << road << ", " << pass << ": " << SideName(side)
                                               << " " << code << " differs otherwise than listed";
        }
        for (const auto& [key, why] : KnownPassDifferences()) {
            const auto& [road, pass, side, code] = key;
            if (!names.count(road) || !passes.count(pass)) continue;
            // A road's own row (code 0) may come of either side's arms.
            if (onlySide != 0 && side != onlySide && code != 0) continue;
            if (!found.count(key))
                std::cout << road << ", " << pass << ": " << SideName(side) << " " << code
                          << " no longer differs: delete it from the list\n";
        }
    }

    void CheckEarlierRoads(const std::vector<Road>& roads) {
        const auto began = std::chrono::steady_clock::now();
        AfterEarlierRoads(roads);
        std::vector<std::string> passes;
        for (Before b : AllBefores()) passes.push_back(BeforeName(b));
        Print(passes, false);
        std::cout << "in " << Seconds(began) << " s\n";
        CompareWithList(roads, {passes.begin(), passes.end()});
    }

    void CheckPresses(const std::vector<Road>& roads) {
        const auto began = std::chrono::steady_clock::now();
        PressWhileWaiting(roads);
        std::vector<std::string> passes;
        for (Press p : kPresses) passes.push_back(PressName(p));
        Print(passes, true);
        std::cout << "in " << Seconds(began) << " s\n";
        CompareWithList(roads, {passes.begin(), passes.end()});
    }

    // How often the played card came into a Cemetery or out of the duel.
    int Exits(const Outcome& o) const {
        const auto i = o.spent.find(played);
        return i == o.spent.end() ? 0 : i->second;
    }

    static double Seconds(std::chrono::steady_clock::time_point began) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
};

// Each earlier road is taken as the game plays it: what it showed, and the board it left before
// the board was laid back.
TEST_F(ArmsPassesTest, EachEarlierRoadIsTakenAsTheGamePlaysIt) {
    struct Row {
        Before before;
        std::vector<std::string> boxes;  // shown, in this order among others
        std::string line;                // a line of the board it left
    };
    const std::string newcomer = std::to_string(beforeCards.newcomer);
    const std::string set = std::to_string(beforeCards.refused);
    const std::vector<Row> rows = {
        {Before::Refused,
         {"Your opponent has no Monsters on the Field.", "You can't play that card."},
         "player hand [" + set + " " + std::to_string(beforeCards.subFusion) + "]"},
        {Before::NestedAnswers,
         {"Your opponent activates a Jammer!",
          "You have a Ward placed. Would you like to activate it now?",
          "Trap Guard changes to Defense mode!"},
         "player Life Points 7500"},
        {Before::DiscardAnswer,
         {"Your opponent discards this card.", "Would you like to activate this Monster's effect?",
          "Discarder changes to Defense mode!"},
         "computer hand []"},
        {Before::NormalSummon,
         {},
         "player Monster zone 3 " + newcomer + " pos 0 down 0 atk 0 def 0 owned 1"},
        {Before::PlaceCard, {}, "player Magic/Trap zone 1 " + set + " down 1 target 0"},
    };
    const Entry e{kPlayer, 0, start.behind1, Road::HandMagic};
    for (const Row& row : rows) {
        SCOPED_TRACE(BeforeName(row.before));
        earlier = row.before;
        const Outcome o = Run(e, Mover::None, 0, true);
        EXPECT_EQ(o.stopped, "");
        size_t at = 0;
        for (const std::string& box : row.boxes) {
            while (at < earlierBoxes.size() && earlierBoxes[at] != box) ++at;
            EXPECT_LT(at, earlierBoxes.size()) << "not shown: " << box;
        }
        EXPECT_NE(std::find(earlierBoard.begin(), earlierBoard.end(), row.line), earlierBoard.end())
            << "not left: " << row.line;
    }
}

// The pass sees a cell an earlier road would leave behind: a turn's Normal Summon left marked
// refuses the summon of the arm's monster, and its end differs from the plain run.
TEST_F(ArmsPassesTest, ACellLeftBehindIsFound) {
    const auto& tables = Arms().tables[0];
    // The first arm whose monster leaves the hand in its plain run.
    Entry e;
    Outcome plain;
    for (const auto& [code, t] : tables) {
        for (const Entry& x : EntriesFor(Road::HandSummon, kPlayer, code, t)) {
            plain = Run(x, Mover::None, 0, false);
            if (plain.stopped.empty() && !plain.board.empty() &&
                plain.board.front().find("played") == std::string::npos) {
                e = x;
                break;
            }
        }
        if (e.card) break;
    }
    ASSERT_NE(e.card, 0);
    enterHook = [&](const Entry& x) {
        d.PlayerNormalSummoned = 1;
        Enter(x);
    };
    const Outcome leaked = Run(e, Mover::None, 0, true);
    enterHook = nullptr;
    EXPECT_EQ(leaked.stopped, "");
    EXPECT_NE(Compare(plain, leaked, Mover::None), "");
}

// Each owner's end is taken as the game plays it, and the arm then runs in the next turn or duel
// on the board a new duel lays out.
TEST_F(ArmsPassesTest, EachOwnersEndIsTakenAsTheGamePlaysIt) {
    LoadEndCards();
    struct Row {
        Reach reach;
        std::vector<std::string> boxes;  // shown, in this order among others
    };
    const std::vector<Row> rows = {
        {Reach::AfterHandBack,
         {"Your opponent has no Monsters on the Field.", "You can't play that card.",
          "It's your opponent's turn.", "Your opponent plays this card!",
          "Your opponent Summons this Monster!", "End of your opponent's turn.", "Your Turn."}},
        {Reach::AfterDuelWon,
         {"Your opponent has no Monsters on the Field.", "You have won the duel!"}},
        {Reach::AfterDuelLost,
         {"It's your opponent's turn.", "Your opponent plays this card!",
          "Striker attacks you directly for 1900 damage!", "You have lost the duel!"}},
    };
    const Entry e{kPlayer, 0, start.behind1, Road::HandMagic};
    reach = Reach::NewDuel;
    const Outcome opened = Run(e, Mover::None, 0, false);
    ASSERT_EQ(opened.stopped, "");
    for (const Row& row : rows) {
        SCOPED_TRACE(ReachName(row.reach));
        reach = row.reach;
        const Outcome o = Run(e, Mover::None, 0, false);
        EXPECT_EQ(o.stopped, "");
        size_t at = 0;
        for (const std::string& box : row.boxes) {
            while (at < earlierBoxes.size() && earlierBoxes[at] != box) ++at;
            EXPECT_LT(at, earlierBoxes.size()) << "not shown: " << box;
        }
        EXPECT_TRUE(Board().Visible()) << "the arm runs on the duel board";
        EXPECT_FALSE(DuelIsOver());
        EXPECT_EQ(Compare(opened, o, Mover::None), "");
    }
    reach = Reach::Fresh;
}

// The passes see what an owner's end would leave behind: a waiting code the hand-back missed
// refuses the arm's Magic card, and a turn cell a decided duel left stops the next duel's start,
// naming the cell and the end.
TEST_F(ArmsPassesTest, ACellAnOwnersEndLeavesIsFound) {
    LoadEndCards();
    Entry e;
    Outcome opened;
    reach = Reach::NewDuel;
    for (const auto& [code, t] : Arms().tables[0]) {
        for (const Entry& x : EntriesFor(Road::HandMagic, kPlayer, code, t)) {
            if (Card(x.card).Class != kClassMagic) continue;
            opened = Run(x, Mover::None, 0, false);
            if (opened.stopped.empty() && !opened.board.empty() &&
                opened.board.front().find("played") == std::string::npos) {
                e = x;
                break;
            }
        }
        if (e.card) break;
    }
    ASSERT_NE(e.card, 0);
    endHook = [&](Reach) { d.PendingEffect.ArmedCode = 14_fx; };
    reach = Reach::AfterHandBack;
    const Outcome leaked = Run(e, Mover::None, 0, false);
    EXPECT_EQ(leaked.stopped, "");
    EXPECT_NE(Compare(opened, leaked, Mover::None), "");
#if VANTOR_CHECK_CELLS
    endHook = [&](Reach) { d.PlayedCardValue = 2; };
    reach = Reach::AfterDuelWon;
    const Outcome stale = Run(e, Mover::None, 0, false);
    EXPECT_TRUE(stale.negationBroke);
    EXPECT_NE(stale.stopped.find("PlayedCardValue"), std::string::npos) << stale.stopped;
    EXPECT_NE(stale.stopped.find("the duel board's closing"), std::string::npos) << stale.stopped;
#endif
    endHook = nullptr;
    reach = Reach::Fresh;
}

const std::vector<Reach> kOwnersEnds{Reach::AfterHandBack, Reach::AfterDuelWon,
                                     Reach::AfterDuelLost};

// The passes over the roads in groups, each group a test of its own for each side's arms, so
// that no test runs long. The battles are the most arms, and each owner's end plays a duel or a
// turn before every one of them: one test a road there.
enum class Pass { EarlierRoads, OwnersEnds, Presses };
struct Group {
    const char* name;
    Pass pass;
    std::vector<Road> roads;
};
const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {"HandPlaysEndAlikeAfterEarlierRoads", Pass::EarlierRoads, kHandPlays},
        {"BattlesEndAlikeAfterEarlierRoads", Pass::EarlierRoads, kBattles},
        {"FieldClicksEndAlikeAfterEarlierRoads", Pass::EarlierRoads, kFieldClicks},
        {"AnswersAndTriggersEndAlikeAfterEarlierRoads", Pass::EarlierRoads, kAnswersAndTriggers},
        {"HandPlaysEndAlikeAfterOwnersEnds", Pass::OwnersEnds, kHandPlays},
        {"PlayerAttacksEndAlikeAfterOwnersEnds", Pass::OwnersEnds, {Road::PlayerAttacks}},
        {"ComputerAttacksEndAlikeAfterOwnersEnds", Pass::OwnersEnds, {Road::ComputerAttacks}},
        {"DirectAttacksEndAlikeAfterOwnersEnds", Pass::OwnersEnds, {Road::DirectAttacks}},
        {"FieldClicksEndAlikeAfterOwnersEnds", Pass::OwnersEnds, kFieldClicks},
        {"AnswersAndTriggersEndAlikeAfterOwnersEnds", Pass::OwnersEnds, kAnswersAndTriggers},
        {"HandPlaysTakeNoOtherCommandWhileTheyWait", Pass::Presses, kHandPlays},
        {"FieldClicksTakeNoOtherCommandWhileTheyWait", Pass::Presses, kFieldClicks},
        {"AnswersTakeNoOtherCommandWhileTheyWait", Pass::Presses, {Road::Answers}},
    };
    return groups;
}

// A group of roads and the side whose arms it plays.
struct GroupOfSide {
    size_t group;
    int side;
};

class ArmsPassesGroupTest : public ArmsPassesTest,
                            public ::testing::WithParamInterface<GroupOfSide> {};

TEST_P(ArmsPassesGroupTest, EndsAsTheRulesHaveIt) {
    const Group& group = Groups()[GetParam().group];
    onlySide = GetParam().side;
    switch (group.pass) {
        case Pass::EarlierRoads:
            CheckEarlierRoads(group.roads);
            break;
        case Pass::OwnersEnds:
            CheckOwnersEnds(group.roads, kOwnersEnds);
            break;
        case Pass::Presses:
            CheckPresses(group.roads);
            break;
    }
}

std::vector<GroupOfSide> EveryGroupOfEachSide() {
    std::vector<GroupOfSide> all;
    for (size_t g = 0; g < Groups().size(); ++g)
        for (int side : {kPlayer, kOpponent}) all.push_back({g, side});
    return all;
}

INSTANTIATE_TEST_SUITE_P(BySide, ArmsPassesGroupTest, ::testing::ValuesIn(EveryGroupOfEachSide()),
                         [](const ::testing::TestParamInfo<GroupOfSide>& info) {
                             return std::string(info.param.side == kPlayer ? "ThePlayers"
                                                                           : "TheComputers") +
                                    Groups()[info.param.group].name;
                         });

}  // namespace
}  // namespace vantor::testing
