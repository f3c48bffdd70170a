// The earlier roads of the every-arm check: what the player does on the start board before the
// arm is entered. Each is played as the game plays it, then the board is laid back, so that only
// what the road left beside the board (the cells of a play, a window or a summon) can reach the
// arm.
#include <stdexcept>
#include <string>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "platform/headless_ui.h"

namespace vantor::testing {

const char* BeforeName(Before before) {
    switch (before) {
        case Before::Refused:
            return "after refused plays";
        case Before::Negated:
            return "after a negated play";
        case Before::NestedAnswers:
            return "after a nested answer chain";
        case Before::DiscardAnswer:
            return "after a negated 1148 answer";
        case Before::NormalSummon:
            return "after a Normal Summon";
        case Before::PlaceCard:
            return "after a Place Card";
    }
    return "?";
}

const std::vector<Before>& AllBefores() {
    static const std::vector<Before> all{Before::Refused,       Before::Negated,
                                         Before::NestedAnswers, Before::DiscardAnswer,
                                         Before::NormalSummon,  Before::PlaceCard};
    return all;
}

void ArmsCheck::LoadBeforeCards() {
    BeforeCards& c = beforeCards;
    c.refused = Define(TakeOrdinary(), {.cls = kClassMagic, .effect = 14_fx, .name = "Aimed"});
    // A Sub-Type the start board's Fusion monster is not of.
    const int subType = Card(start.fusion.front()).SubType == 15 ? 14 : 15;
    c.subFusion = Define(TakeOrdinary(),
                         {.cls = kClassMagic, .effect = 1017_fx, .p1 = subType, .name = "Sub"});
    c.jammer = Define(TakeOrdinary(), {.cls = kClassTrap, .effect = 302_fx, .name = "Jammer"});
    c.ward =
        Define(TakeOrdinary(), {.cls = kClassTrap, .effect = 138_fx, .p1 = 500, .name = "Ward"});
    c.guard = Define(TakeOrdinary(), {.effect = 356_fx, .atk = 900, .name = "Trap Guard"});
    c.answerHand = TakeOrdinary();
    c.discarder = Define(TakeOrdinary(), {.effect = 1148_fx, .atk = 900, .name = "Discarder"});
    c.spare = Define(TakeOrdinary(), {.cls = kClassMagic, .name = "Spare"});
    c.stopper = Define(TakeOrdinary(), {.effect = 1033_fx, .name = "Stopper"});
    c.newcomer = Define(TakeOrdinary(), {.effect = 1299_fx, .name = "Newcomer", .level = 1});
}

void ArmsCheck::PlayBefore(Before before, const Entry& e) {
    earlierBoxes.clear();
    earlierBoard.clear();
    if (before == Before::Negated) {
        NegatedPlayBefore(e);
        return;
    }
    const BeforeCards& c = beforeCards;
    if (c.refused == 0) throw std::logic_error("LoadBeforeCards was not called");
    const DuelState board = d;
    d.TurnSide = kPlayer;
    d.Phase = Phase::Main1;
    // The player says Yes to every question and takes the first card of every window.
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
    ui.SetModalPolicy([&](platform::Form& form) {
        try {
            PlayForm(form);
        } catch (...) {
            form.Hide();
            throw;
        }
    });
    const auto hand = [&](const std::vector<int>& cards) {
        SetHand(kPlayer, cards);
        IdentifyCards();
        d.CurrentIndex = 1;
    };
    try {
        switch (before) {
            case Before::Refused:
                // A 14 with no monster to aim at, and a 1017 with no Fusion monster of its
                // Sub-Type; each given up with Cancel Effect.
                for (int z = 1; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
                // The 1017 meets the start board's Fusion Deck, not one an arm's board laid out.
                SetPile(FusionPile(kPlayer), start.fusion);
                hand({c.refused, c.subFusion});
                PlayCardClick();
                Board().cmdCancel_Click();
                d.CurrentIndex = 2;
                PlayCardClick();
                Board().cmdCancel_Click();
                break;
            case Before::NestedAnswers:
                PutMonster(kOpponent, 4, c.guard, {.turnsInPlay = 1});
                PutMagicTrap(kOpponent, 4, c.jammer, {.faceDown = 1});
                SetHand(kOpponent, {c.answerHand});
                PutMagicTrap(kPlayer, 4, c.ward, {.faceDown = 1});
                hand({c.refused});
                PlayCardClick();
                OppMonsterClick(4);
                break;
            case Before::DiscardAnswer:
                PutMonster(kOpponent, 4, c.discarder, {.turnsInPlay = 1});
                SetHand(kOpponent, {c.spare});
                PutMonster(kPlayer, 4, c.stopper, {.turnsInPlay = 1});
                hand({c.refused});
                PlayCardClick();
                OppMonsterClick(4);
                break;
            case Before::NormalSummon:
                hand({c.newcomer});
                PlayCardClick();
                break;
            case Before::PlaceCard:
                hand({c.refused});
                PlaceCardClick();
                break;
            case Before::Negated:
                break;
        }
    } catch (...) {
        ui.SetBoxPolicy(nullptr);
        ui.SetModalPolicy(nullptr);
        throw;
    }
    ui.SetBoxPolicy(nullptr);
    ui.SetModalPolicy(nullptr);
    const int armed = d.PendingEffect.ArmedCode;
    earlierBoxes = ui.BoxTexts();
    earlierBoard = Snapshot(0);
    LayBoardBack(board);
    // What the road itself was allowed to change goes back too: the turn's summon, and the
    // chances it drew.
    d.Phase = board.Phase;
    d.TurnSide = board.TurnSide;
    d.CurrentIndex = board.CurrentIndex;
    d.PlayerNormalSummoned = board.PlayerNormalSummoned;
    StartChances();
    ui.ClearRecords();
    if (armed != 0)
        throw std::runtime_error(std::string(BeforeName(before)) + ": the code " +
                                 std::to_string(armed) + " still waits");
}

}  // namespace vantor::testing
