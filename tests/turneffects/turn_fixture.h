#pragma once
// Small boards for the Standby Phase, the end of a turn, the field-condition upkeep and
// Change Mode: card records written for the test's own numbers, zones filled directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_fixture.h"
#include "duel/turn_effects/turn_effects.h"

namespace vantor::testing {

struct Params {
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    std::string text;
};

class TurnFixture;

using Boxes = std::vector<std::pair<std::string, std::string>>;  // text, title

// One row of a table of cases: the board it starts from, every box the call shows, in order,
// and what must hold afterwards.
struct Case {
    const char* name;
    int side;  // whose turn or phase
    std::function<void(TurnFixture&)> arrange;
    Boxes boxes;
    std::function<void(TurnFixture&)> check;
};

class TurnFixture : public BoardTest {
public:
    using BoardTest::Cards;
    using BoardTest::d;
    using BoardTest::Define;
    using BoardTest::PutMagicTrap;
    using BoardTest::PutMonster;
    using BoardTest::SetPile;
    using GameTest::g;
    using GameTest::ui;

    TurnFixture() {
        d.PlayerLP = d.OppLP = 8000;
        // OK boxes answer themselves; a question nobody queued an answer for fails the test.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
            if (box.YesNo()) return std::nullopt;
            return platform::vbOK;
        });
    }

    // A monster card record and its zone, the slot's words copied from the record.
    MonsterSlot& Mon(int side, int slot, int number, int code, Params p = {}, int faceDown = 0) {
        CardRecord& r = Define(number, "Card " + std::to_string(number), kClassMonster, 1, code);
        r.Param1 = p.p1;
        r.Param2 = p.p2;
        r.Param3 = p.p3;
        r.Param4 = p.p4;
        r.TextParam1 = p.text;
        r.Attack = 1000;
        r.Level = 4;
        MonsterSlot& m = PutMonster(side, slot, number, faceDown);
        m.Param2 = p.p2;
        m.Param3 = p.p3;
        m.Param4 = p.p4;
        m.TextParam1 = p.text;
        m.BaseAttack = m.CurrentAttack = 1000;
        m.Level = 4;
        m.Class = kClassMonster;
        m.SubKind = 1;
        return m;
    }

    // A Magic/Trap card record and its zone.
    MagicTrapSlot& PutMT(int side, int slot, int number, int code, Params p = {},
                         int cardClass = kClassTrap, int subKind = 8, int faceDown = 0,
                         int target = 0) {
        CardRecord& r = Define(number, "Card " + std::to_string(number), cardClass, subKind, code);
        r.Param1 = p.p1;
        r.Param2 = p.p2;
        r.Param3 = p.p3;
        r.Param4 = p.p4;
        r.TextParam1 = p.text;
        MagicTrapSlot& z = PutMagicTrap(side, slot, number, faceDown, 1, target);
        z.Param1 = p.p1;
        z.Param2 = p.p2;
        z.Param3 = p.p3;
        z.Param4 = p.p4;
        z.TextParam1 = p.text;
        return z;
    }

    // A monster card that only lies in a pile.
    CardRecord& Plain(int number, const std::string& name = "", int code = 0, Params p = {}) {
        CardRecord& r = Define(number, name.empty() ? "Card " + std::to_string(number) : name,
                               kClassMonster, 0, code);
        r.Param1 = p.p1;
        r.Param2 = p.p2;
        r.Param3 = p.p3;
        r.Param4 = p.p4;
        r.Attack = 1000;
        r.Level = 4;
        return r;
    }

    // A fresh duel state for the next case of a table.
    void ClearBoard() {
        d = DuelState{};
        d.PlayerLP = d.OppLP = 8000;
        ui.ClearRecords();
    }

    std::vector<std::string> Texts() const { return ui.BoxTexts(); }
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& b : ui.Boxes) t.push_back(b.Title);
        return t;
    }
    // The first box with this text, or nullptr.
    const platform::MessageBoxRecord* Box(const std::string& text) const {
        for (const auto& b : ui.Boxes)
            if (b.Text == text) return &b;
        return nullptr;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& b : ui.Boxes) n += b.Text == text;
        return n;
    }
    int IndexOf(const std::string& text) const {
        for (size_t i = 0; i < ui.Boxes.size(); ++i)
            if (ui.Boxes[i].Text == text) return static_cast<int>(i);
        return -1;
    }
    void Yes(int n = 1) {
        for (int i = 0; i < n; ++i) ui.QueueAnswer(platform::vbYes);
    }
    void No(int n = 1) {
        for (int i = 0; i < n; ++i) ui.QueueAnswer(platform::vbNo);
    }
    // Runs one case of a table through call (EndTurn, StandbyEffects, ...) on a clear board.
    void RunCase(const Case& c, void (*call)(int)) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        c.arrange(*this);
        call(c.side);
        Boxes got;
        for (const auto& b : ui.Boxes) got.emplace_back(b.Text, b.Title);
        EXPECT_EQ(got, c.boxes);
        if (c.check) c.check(*this);
    }
    static int SlotOf(int side, int card) {
        for (int s = 1; s <= 5; ++s)
            if (MonsterAt(side, s).CardNumber == card) return s;
        return 0;
    }
};

// Asserts one box with exactly this text and title was shown.
#define EXPECT_BOX(text, title)                                   \
    do {                                                          \
        const auto* box_ = Box(text);                             \
        if (!box_) {                                              \
            ADD_FAILURE() << "no box \"" << (text) << "\"";       \
        } else {                                                  \
            EXPECT_EQ(box_->Title, std::string(title)) << (text); \
        }                                                         \
    } while (0)

}  // namespace vantor::testing
