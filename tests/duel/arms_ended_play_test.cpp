// What an ended play leaves, over the every-arm check's roads (duel/arms_check.h): each arm is
// played to its end (completed or refused as its road's board has it, and given up with Cancel
// Effect where it waits for a click, or entered in the Battle Phase and given up there as a click
// on an own monster declares an attack), then everything but the play's cells is laid back as it
// was before the arm, and the player presses each command and clicks each kind of place: an
// own monster, an opposing monster, an own Set card, the field card, Play Card with a Magic
// card on show, Place Card. The same presses on the board where that play never happened must
// show the same boxes, arm the same code and leave the same board; and the play's cells, which
// its one exit resets, must be fresh.
// Each test prints its counts by road, one line for each difference, and fails on a difference
// its list does not hold.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn_effects/turn_effects.h"
#include "support/arm_universe.h"

namespace vantor::testing {
namespace {

// How the arm's play ends before the presses.
enum class End {
    Played,   // as its road plays it: completed, refused or spent
    GivenUp,  // Cancel Effect while it waits for its first click
    // Entered in the Battle Phase, it waits for its first click; the player clicks an own monster,
    // which declares an attack (or asks for its Sacrifice) instead
    ForAttack,
};
const char* EndName(End end) {
    switch (end) {
        case End::Played:
            return "after its end";
        case End::GivenUp:
            return "after it was given up";
        case End::ForAttack:
            return "after an attack was declared while it waited";
    }
    return "?";
}

struct Count {
    int ran = 0, differ = 0;
};

// Differences found and not yet mended, each with why: "road, end: side code".
const std::map<std::string, std::string>& KnownEndedPlayDifferences() {
    // clang-format off
    static const std::map<std::string, std::string> known = {
    };
    // clang-format on
    return known;
}

class ArmsEndedPlayTest : public ArmsCheck {
public:
    int probeMagic = 0, probeSet = 0;
    int entries = 0;
    std::map<std::string, Count> counts;       // by road and end
    std::map<std::string, std::string> found;  // "road, end: side code" -> difference

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
        probeMagic = Define(TakeOrdinary(),
                            {.cls = kClassMagic, .effect = 1_fx, .p1 = 100, .name = "Probe"});
        probeSet = Define(TakeOrdinary(),
                          {.cls = kClassMagic, .effect = 1_fx, .p1 = 200, .name = "Probe Set"});
    }

    // What one press showed and left: its boxes, the code then armed and the board.
    struct Pressed {
        std::string name;
        std::vector<std::string> boxes;
        int armed = 0;
        std::vector<std::string> board;
    };

    static int FirstZone(int side, bool faceDown) {
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(side, z);
            if (m.CardNumber > 0 && (m.FaceDown != 0) == faceDown) return z;
        }
        return 0;
    }

    // The presses, in this order, each recorded; the board the probe cards need is laid the
    // same way on both boards.
    std::vector<Pressed> Presses() {
        std::vector<Pressed> all;
        d.TurnSide = kPlayer;
        d.Phase = Phase::Main1;
        const auto press = [&](const char* name, const std::function<void()>& act) {
            ui.ClearRecords();
            // A press that decides the duel ends there, as a person's click does.
            if (!DuelIsOver()) ui.RunCommand([&] { act(); });
            Pressed p{name, ui.BoxTexts(), d.PendingEffect.ArmedCode, Snapshot(0)};
            all.push_back(p);
        };
        // An own Set card in the first free Magic/Trap zone, a hand holding the probe cards.
        int setZone = 0;
        for (int z = 5; z >= 1; --z)
            if (MagicTrapAt(kPlayer, z).CardNumber == 0) setZone = z;
        if (setZone > 0) PutMagicTrap(kPlayer, setZone, probeSet, {.faceDown = 1});
        SetHand(kPlayer, {probeMagic, probeSet});
        IdentifyCards();
        d.CurrentIndex = 1;
        if (const int z = FirstZone(kPlayer, false); z > 0)
            press("an own monster clicked", [z] { OwnMonsterClick(z); });
        if (const int z = FirstZone(kOpponent, false); z > 0)
            press("an opposing monster clicked", [z] { OppMonsterClick(z); });
        if (setZone > 0)
            press("the own Set card clicked", [setZone] { OwnMagicTrapClick(setZone); });
        press("the field card clicked",
              [] { Board().FieldCardPic_MouseDown(platform::kLeftButton); });
        press("Play Card on a Magic card", [this] {
            d.CurrentIndex = 0;
            for (int i = 1; i <= d.PlayerHandCount; ++i)
                if (d.PlayerHand[i] == probeMagic) d.CurrentIndex = i;
            if (d.CurrentIndex > 0) PlayCardClick();
        });
        press("Place Card on a Magic card", [this] {
            d.CurrentIndex = 0;
            for (int i = 1; i <= d.PlayerHandCount; ++i)
                if (d.PlayerHand[i] == probeSet) d.CurrentIndex = i;
            if (d.CurrentIndex > 0) PlaceCardClick();
        });
        return all;
    }

    // Whether a click on the board completes the armed code: a click table holds it.
    static bool ClickCompletes(int code) {
        const auto& tables = Arms().tables[0];
        const auto row = tables.find(code);
        if (row == tables.end()) return false;
        for (const std::string& t : row->second)
            if (t == "field_actions::OppTargetTable" || t == "field_actions::OwnTargetTable" ||
                t == "field_actions::OppMagicTrapTargetTable" ||
                t == "field_actions::OwnMagicTrapTargetTable")
                return true;
        return false;
    }

    // The arm's first click, as a command of its own: one that decides the duel ends there.
    bool FirstClickOfCommand(const Entry& e) {
        bool clicked = false;
        ui.RunCommand([&] { clicked = FirstClick(e); });
        return clicked;
    }

    // The arm's first step on the roads where it may wait for a click; true when it waited and
    // was given up.
    bool EnterAndGiveUp(const Entry& e) {
        if (e.board && e.board->enter) return false;
        if (!FirstClickOfCommand(e)) return false;
        if (d.PendingEffect.ArmedCode == 0 || DuelIsOver()) return false;
        Board().cmdCancel_Click();
        return true;
    }

    // The arm's first step in the Battle Phase on the roads where it may wait for a click, then an
    // own monster clicked to attack; true when it waited. What the click left waiting (a direct
    // attack that took no target, a Sacrifice still to make) is given up with Cancel Effect.
    bool EnterAndAttack(const Entry& e) {
        if (e.board && e.board->enter) return false;
        d.Phase = Phase::Battle;
        d.PlayerTurnCount = 2;  // past the first turn, where no attack is declared
        if (!FirstClickOfCommand(e)) return false;
        if (d.PendingEffect.ArmedCode == 0 || DuelIsOver()) return false;
        if (const int z = FirstZone(kPlayer, false); z > 0)
            ui.RunCommand([z] { OwnMonsterClick(z); });
        if (d.PendingEffect.ArmedCode != 0 && !DuelIsOver()) Board().cmdCancel_Click();
        return true;
    }

    // Everything the arm changed goes back but the play's cells (and what only a play reads):
    // only what the ended play left can reach the presses.
    void KeepOnlyThePlay(const DuelState& before) {
        const PlayCells play = d;
        const PlayState playState = d.Play;
        d = before;
        static_cast<PlayCells&>(d) = play;
        d.Play = playState;
        StartChances();
    }

    // The cells a play holds from its start to its exit that its end left behind.
    std::string CellsLeft() const {
        const PlayCells fresh{};
        std::string names;
        const auto name = [&names](bool stale, const char* cell) {
            if (stale) names += (names.empty() ? "" : ", ") + std::string(cell);
        };
        name(!(d.PendingEffect == fresh.PendingEffect), "PendingEffect");
        name(!(d.ArmedSource == fresh.ArmedSource), "ArmedSource");
        name(d.PlaySource != fresh.PlaySource, "PlaySource");
        name(!(d.PlayedHandCard == fresh.PlayedHandCard), "PlayedHandCard");
        name(!(d.PlayedZoneCard == fresh.PlayedZoneCard), "PlayedZoneCard");
        name(d.CurrentMTSlot != fresh.CurrentMTSlot, "CurrentMTSlot");
        return names;
    }

    std::string Compare(const std::vector<Pressed>& fresh, const std::vector<Pressed>& after,
                        const std::string& left) {
        std::string all;
        const auto add = [&all](const std::string& s) {
            if (!s.empty()) all += (all.empty() ? "" : " | ") + s;
        };
        if (!left.empty()) add("its end left " + left);
        if (fresh.size() != after.size()) {
            add("the presses differ in number");
            return all;
        }
        for (size_t i = 0; i < fresh.size(); ++i) {
            const Pressed& a = fresh[i];
            const Pressed& b = after[i];
            if (a.boxes != b.boxes) {
                std::string shown;
                for (const std::string& t : b.boxes) shown += "[" + t + "]";
                add(b.name + ": boxes " + shown);
            }
            if (a.armed != b.armed)
                add(b.name + ": armed " + std::to_string(b.armed) + " where " +
                    std::to_string(a.armed));
            const std::string board = Differences(a.board, b.board);
            if (!board.empty()) add(b.name + ": " + board);
        }
        return all;
    }

    void Check(const std::vector<Road>& roads, int onlySide) {
        const auto began = std::chrono::steady_clock::now();
        entries +=
            ForEachEntered(roads, onlySide, [&](const Entry& e, const Outcome&) { CheckEntry(e); });
        std::cout << entries << " arms entered\n";
        for (const auto& [name, c] : counts)
            std::cout << "  " << name << ": " << c.ran << " ran, " << c.differ << " differ\n";
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::cout << "in " << seconds << " s\n";
        EXPECT_GT(entries, 0) << "no arm entered: the arms that run are not counted";
        CompareWithList(found, KnownEndedPlayDifferences(), roads, onlySide);
    }

    void CheckEntry(const Entry& e) {
        // What the plain run met, before the runs below meet their own.
        const AnswersMet plainMet = met;
        // ARMS_TRACE=1 prints what each plain run asked.
        if (std::getenv("ARMS_TRACE")) {
            std::cout << RoadName(e.road) << " " << e.side << " " << e.code << ":";
            for (const auto& q : plainMet.questions) std::cout << " [" << q.text << "]";
            for (const auto& w : plainMet.windows) {
                std::cout << " <" << w.name;
                for (Choice c : w.offers) std::cout << ", " << ChoiceName(c);
                std::cout << ">";
            }
            std::cout << "\n";
        }
        std::vector<Pressed> fresh, after;
        std::string left;
        // Whether the arm played to its end still waited and was given up.
        bool plainWaited = false;
        enterHook = [&](const Entry&) { fresh = Presses(); };
        const Outcome never = Run(e, Mover::None, 0, false);
        enterHook = nullptr;
        if (!never.stopped.empty()) return;
        for (End end : {End::Played, End::GivenUp, End::ForAttack}) {
            bool ended = true;
            after.clear();
            enterHook = [&](const Entry& x) {
                const DuelState before = d;
                if (end == End::Played) {
                    ui.RunCommand([&] { Enter(x); });
                    // Still waiting where the road's clicks could not complete it: it ends as
                    // the player gives it up.
                    plainWaited = d.PendingEffect.ArmedCode != 0 && !DuelIsOver();
                    if (plainWaited) Board().cmdCancel_Click();
                } else if (end == End::GivenUp) {
                    ended = EnterAndGiveUp(x);
                } else {
                    ended = EnterAndAttack(x);
                }
                if (!ended) return;
                KeepOnlyThePlay(before);
                left = CellsLeft();
                after = Presses();
            };
            const Outcome o = Run(e, Mover::None, 0, false);
            enterHook = nullptr;
            CloseWindows();
            if (!ended) continue;
            const std::string name = std::string(RoadName(e.road)) + ", " + EndName(end);
            Count& c = counts[name];
            ++c.ran;
            std::string diff =
                !o.stopped.empty() ? "the run stops: " + o.stopped : Compare(fresh, after, left);
            if (diff.empty()) continue;
            ++c.differ;
            found.emplace(name + ": " + (e.side == kPlayer ? "player " : "computer ") +
                              std::to_string(e.code),
                          diff);
        }
        CloseWindows();
        // Each question answered the other way, each pick window left otherwise: a decline, a
        // window closed or another choice ends the play as the road's clicks leave it. A play
        // that waits after a decline where the plain one did not is still under way.
        for (const AnswerPlan& p : PlansFor(plainMet)) {
            after.clear();
            left.clear();
            int waiting = 0;
            enterHook = [&](const Entry& x) {
                const DuelState before = d;
                // The first step answers the question or leaves the window; what it leaves
                // waiting must be a click some click table completes, which the road's clicks
                // then make.
                if (!(x.board && x.board->enter) && FirstClickOfCommand(x)) {
                    if (d.PendingEffect.ArmedCode != 0 && !DuelIsOver() &&
                        !ClickCompletes(d.PendingEffect.ArmedCode))
                        waiting = d.PendingEffect.ArmedCode;
                    ui.RunCommand([&] { ClickWhileArmed(x); });
                } else {
                    ui.RunCommand([&] { Enter(x); });
                }
                if (std::getenv("ARMS_TRACE"))
                    std::cout << "  " << p.Name() << ": armed " << d.PendingEffect.ArmedCode
                              << " play source " << d.PlaySource << " held "
                              << d.PlayedHandCard.card << "\n";
                if (d.PendingEffect.ArmedCode != 0 && !DuelIsOver()) {
                    if (!plainWaited && waiting == 0) waiting = d.PendingEffect.ArmedCode;
                    Board().cmdCancel_Click();
                }
                KeepOnlyThePlay(before);
                left = CellsLeft();
                // The presses are answered as on the fresh board.
                plan = {};
                after = Presses();
            };
            plan = p;
            Outcome o = Run(e, Mover::None, 0, false);
            plan = {};
            // A loop names the question it asks again.
            if (!o.stopped.empty() && !ui.Boxes.empty())
                o.stopped += " (last \"" + ui.Boxes.back().Text + "\")";
            enterHook = nullptr;
            CloseWindows();
            const std::string name = std::string(RoadName(e.road)) + ", after " + p.Kind();
            Count& c = counts[name];
            ++c.ran;
            std::string diff =
                !o.stopped.empty() ? "the run stops: " + o.stopped : Compare(fresh, after, left);
            if (waiting != 0)
                diff = "under way with " + std::to_string(waiting) + " where nothing waits" +
                       (diff.empty() ? "" : " | " + diff);
            if (diff.empty()) continue;
            ++c.differ;
            found.emplace(name + ": " + (e.side == kPlayer ? "player " : "computer ") +
                              std::to_string(e.code),
                          p.Name() + ": " + diff);
        }
        CloseWindows();
    }
};

const std::vector<Road> kTurnRoads{Road::SetCardEvents, Road::TurnPhases};

TEST_F(ArmsEndedPlayTest, ThePlayersHandMagicLeavesNothingWhenEnded) {
    Check({Road::HandMagic}, kPlayer);
}
TEST_F(ArmsEndedPlayTest, ThePlayersOtherHandPlaysLeaveNothingWhenEnded) {
    Check({Road::HandSummon, Road::OppHandBlock, Road::HandActivation}, kPlayer);
}
TEST_F(ArmsEndedPlayTest, TheComputersHandPlaysLeaveNothingWhenEnded) {
    Check({Road::HandMagic, Road::HandSummon, Road::OppHandBlock, Road::HandActivation}, kOpponent);
}
TEST_F(ArmsEndedPlayTest, ThePlayersPlayerAttacksLeaveNothingWhenEnded) {
    Check({Road::PlayerAttacks}, kPlayer);
}
TEST_F(ArmsEndedPlayTest, TheComputersPlayerAttacksLeaveNothingWhenEnded) {
    Check({Road::PlayerAttacks}, kOpponent);
}
TEST_F(ArmsEndedPlayTest, ThePlayersComputerAttacksLeaveNothingWhenEnded) {
    Check({Road::ComputerAttacks}, kPlayer);
}
TEST_F(ArmsEndedPlayTest, TheComputersComputerAttacksLeaveNothingWhenEnded) {
    Check({Road::ComputerAttacks}, kOpponent);
}
TEST_F(ArmsEndedPlayTest, ThePlayersDirectAttacksLeaveNothingWhenEnded) {
    Check({Road::DirectAttacks}, kPlayer);
}
TEST_F(ArmsEndedPlayTest, TheComputersDirectAttacksLeaveNothingWhenEnded) {
    Check({Road::DirectAttacks}, kOpponent);
}
TEST_F(ArmsEndedPlayTest, ThePlayersFieldClicksLeaveNothingWhenEnded) {
    Check(kFieldClicks, kPlayer);
}
TEST_F(ArmsEndedPlayTest, TheComputersFieldClicksLeaveNothingWhenEnded) {
    Check(kFieldClicks, kOpponent);
}
TEST_F(ArmsEndedPlayTest, ThePlayersAnswersAndTriggersLeaveNothingWhenEnded) {
    Check(kAnswersAndTriggers, kPlayer);
}
TEST_F(ArmsEndedPlayTest, TheComputersAnswersAndTriggersLeaveNothingWhenEnded) {
    Check(kAnswersAndTriggers, kOpponent);
}
TEST_F(ArmsEndedPlayTest, ThePlayersTurnRoadsLeaveNothingWhenEnded) {
    Check(kTurnRoads, kPlayer);
}
TEST_F(ArmsEndedPlayTest, TheComputersTurnRoadsLeaveNothingWhenEnded) {
    Check(kTurnRoads, kOpponent);
}

}  // namespace
}  // namespace vantor::testing
