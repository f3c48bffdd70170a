#pragma once
// The player's Magic and Trap cards played the way the duel board plays them, for tables of arm
// cases: from the hand through Play Card, or activated in a Magic/Trap zone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"
#include "support/board_fixture.h"

namespace vantor::testing {

class PlayArmTest : public BoardTest {
public:
    int fromSlot = 0;    // the zone the card is activated in; 0 played from the hand
    int armedAfter = 0;  // the pending code the play left; cleared for the case's invariants
    std::function<void()> then;  // what the person does next (board clicks), before the check

    void NewCaseBoard() override {
        ClearBoard();
        d.Phase = Phase::Main1;
        d.TurnSide = kPlayer;
        fromSlot = 0;
        armedAfter = 0;
        then = nullptr;
    }

    int Magic(int number, int code, Params p = {}, const std::string& name = "", int subKind = 0) {
        return Define(number, {.cls = kClassMagic,
                               .effect = code,
                               .p1 = p.p1,
                               .p2 = p.p2,
                               .p3 = p.p3,
                               .p4 = p.p4,
                               .name = name,
                               .text1 = p.text,
                               .subKind = subKind});
    }
    int Monster(int number, const std::string& name, int atk = 1000, int subType = 0, int level = 4,
                int subKind = 0) {
        return Define(
            number,
            {.atk = atk, .name = name, .subType = subType, .level = level, .subKind = subKind});
    }
    // The hand holds `cards`; the one at `position` is shown for Play Card.
    void Hand(const std::vector<int>& cards, int position = 1) {
        SetHand(kPlayer, cards);
        d.CurrentIndex = position;
    }
    // A Magic or Trap card Set in the player's zone, to be activated there.
    void SetInZone(int slot, int card) {
        PutMagicTrap(kPlayer, slot, card, {.faceDown = 1});
        fromSlot = slot;
    }
    // The opponent's face-up card that negates every Magic card played.
    void NegateMagic() {
        PutMagicTrap(kOpponent, 5,
                     Define(990, {.cls = kClassTrap, .effect = 162_fx, .name = "Seal"}));
    }
    // The opponent's hand card that answers a forced discard: it draws one card and goes to the
    // Cemetery. Its deck holds the card it draws.
    void DiscardAnswerInHand(std::vector<int> others = {}) {
        others.insert(others.begin(), Define(992, {.effect = 660_fx, .p1 = 1, .name = "Mirror"}));
        SetHand(kOpponent, others);
        SetDeck(kOpponent, {Define(993, {.name = "Drawn"})});
    }
    static constexpr const char* kDiscardAnswer =
        "Your opponent activates this card's effect. | Effect";
    // A Set card on each side that would answer the other side's draw by drawing one card too,
    // and decks for both sides to draw from.
    void SetDrawAnswers() {
        const int card = Define(994, {.cls = kClassTrap, .effect = 94_fx, .p1 = 1, .name = "Echo"});
        PutMagicTrap(kPlayer, 5, card, {.faceDown = 1});
        PutMagicTrap(kOpponent, 4, card, {.faceDown = 1});
        SetDeck(kPlayer, DefinePlainCards(940, 5));
        SetDeck(kOpponent, DefinePlainCards(950, 5));
    }
    // The generator draws these from 1..n in order (RandomInt), as the arms' random picks do.
    void NextPicks(const std::vector<std::pair<int, int>>& picks) {
        for (uint64_t seed = 1; seed < 5000000; ++seed) {
            platform::Random probe;
            probe.Seed(seed);
            bool all = true;
            for (const auto& [n, wanted] : picks) all = all && probe.RandomInt(n) == wanted;
            if (all) {
                g.rng.Seed(seed);
                return;
            }
        }
        ADD_FAILURE() << "no seed gives the wanted picks";
    }

    // Each toss takes its seed from the clock afresh, so a fixed clock tosses alike every time:
    // the clock moves on after each toss's box to give the next of these (true heads).
    void TossesInTurn(const std::vector<bool>& tosses) {
        constexpr int64_t kDay = 1167652800;
        std::vector<int> clocks;
        for (bool heads : tosses)
            for (int ms = 0; ms < 500000; ++ms) {
                ui.SetClock(kDay, ms);
                platform::Random probe;
                probe.Randomize();
                if ((probe.RandomInt(100) <= 50) == heads) {
                    clocks.push_back(ms);
                    break;
                }
            }
        ASSERT_EQ(clocks.size(), tosses.size());
        ui.SetClock(kDay, clocks[0]);
        auto next = std::make_shared<size_t>(1);
        ui.SetBoxWatch([this, clocks, next](const platform::MessageBoxRecord& box) {
            if (box.Title == "Coin Flip" && *next < clocks.size())
                ui.SetClock(kDay, clocks[(*next)++]);
        });
    }

    void Play() {
        if (fromSlot > 0) {
            d.PlaySource = 0;
            d.CurrentMTSlot = fromSlot;
            DoPlayEffect(kPlayer, MagicTrapAt(kPlayer, fromSlot).CardNumber, 0, fromSlot);
        } else {
            PlayCardClick();
        }
        armedAfter = d.PendingEffect.ArmedCode;
        if (then && !DuelIsOver()) then();
        if (!then) d.PendingEffect.ArmedCode = 0;
    }
    void Run(const std::vector<ArmCase<PlayArmTest>>& cases) {
        RunArmCases(cases, [this] { Play(); });
    }
};

using PlayCase = ArmCase<PlayArmTest>;

}  // namespace vantor::testing
