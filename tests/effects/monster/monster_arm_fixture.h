#pragma once
// A board for the monster-effect arms: a row arranges the board and names the call (`act`),
// which RunArmCases then runs. The coins can be fixed toss by toss.
#include <functional>
#include <string>
#include <vector>

#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "effects/monster/monster_effects.h"
#include "effects/texts/display_form.h"
#include "state/game.h"
#include "support/board_fixture.h"

namespace vantor::testing {

class MonsterArmTest : public BoardTest {
public:
    // What the row does once its board stands: a MonsterEffect, a destruction, an end of turn.
    std::function<void()> act;
    // The code left armed by the call, taken off the board so the row may end clean.
    int armed = 0;

    void NewCaseBoard() override {
        ClearBoard();
        act = nullptr;
        armed = 0;
        tosses_.clear();
        negateAt_.clear();
        negaterSlot_ = 0;
        shown.clear();
        watchShown_ = false;
        ui.SetBoxWatch(nullptr);
    }
    // The card in the card window at each box from here on, 0 while the window is closed.
    std::vector<int> shown;
    void WatchShown() {
        watchShown_ = true;
        Watch();
    }
    void Run(const std::vector<ArmCase<MonsterArmTest>>& cases) {
        RunArmCases(cases, [this] {
            if (act) act();
            armed = d.PendingEffect.ArmedCode;
            d.PendingEffect.ArmedCode = 0;
        });
    }
    // The call MonsterEffect(side, code, position, target, card of the zone or `card`).
    void Activates(int side, int code, int position, int target = 0, int card = 0) {
        act = [=, this] {
            const int c =
                card != 0 ? card
                          : (position >= 1 && position <= 5 ? MonsterAt(side, position).CardNumber
                                                            : position);
            MonsterEffect(side, code, position, target, c);
        };
    }
    // An Effect Monster with its code and values, its ATK and DEF as given.
    int Monster(int side, int slot, int number, int code, Params p = {}, int atk = 1000,
                int def = 1000, int faceDown = 0) {
        Define(number, CardDef{.effect = code,
                               .atk = atk,
                               .def = def,
                               .p1 = p.p1,
                               .p2 = p.p2,
                               .p3 = p.p3,
                               .p4 = p.p4,
                               .subKind = 1});
        PutMonster(side, slot, number, {.faceDown = faceDown});
        return number;
    }
    // A plain monster record for a pile; answers its number.
    int Plain(int number, const std::string& name = "") {
        DefinePlain(number, name);
        return number;
    }
    // The coin tosses to come, in order (true heads): each toss reseeds from the clock, so the
    // clock is set again after each toss's box.
    void Tosses(const std::vector<bool>& tosses) {
        tosses_ = tosses;
        next_ = 0;
        if (tosses_.empty()) return;
        NextTosses({tosses_[next_++]});
        Watch();
    }
    // The response window opened right after the box with this text negates the effect: a Set
    // 1033 monster of the answering side (the box's other side) turns face-up at that box and
    // answers, needing no discard; destroyNegated is what it then says about the negated one.
    void NegateAfter(const std::string& text, int destroyNegated) {
        negateAt_ = text;
        destroyNegated_ = destroyNegated;
        negaterSide_ = text.rfind("Your opponent", 0) == 0 ? kPlayer : kOpponent;
        negaterSlot_ = FindFreeMonsterSlot(negaterSide_);
        Monster(negaterSide_, negaterSlot_, kNegater, 1033_fx, {}, 1000, 1000, 1);
        Watch();
    }

private:
    void Watch() {
        ui.SetBoxWatch([this](const platform::MessageBoxRecord& box) {
            if (watchShown_) shown.push_back(FormOf<DisplayForm>().Loaded() ? d.DisplayCard : 0);
            if (box.Title == "Coin Flip" && next_ < tosses_.size()) NextTosses({tosses_[next_++]});
            if (!negateAt_.empty() && box.Text == negateAt_) {
                MonsterAt(negaterSide_, negaterSlot_).FaceDown = 0;
                negateAt_.clear();
            }
            // The answer's own box: the window has begun, and its negation follows.
            if (negaterSlot_ != 0 && box.Text.find("this Monster's effect") != std::string::npos &&
                MonsterAt(negaterSide_, negaterSlot_).CardNumber == kNegater) {
                d.DestroyNegatedCard = destroyNegated_;
                negaterSlot_ = 0;
            }
        });
    }
    bool watchShown_ = false;
    std::vector<bool> tosses_;
    size_t next_ = 0;
    std::string negateAt_;
    static constexpr int kNegater = 798;
    int negaterSide_ = 0;
    int negaterSlot_ = 0;
    int destroyNegated_ = -1;
};

}  // namespace vantor::testing
