// The owners' ends the every-arm check's passes take before an arm's board: a turn handed over
// and back with plays left waiting in it, and a duel decided in the middle of a play, its board
// closed and the next duel opened as the game opens it. Each end is taken through the game's own
// road; the arm's board is then laid out afresh over what the end left beside it.
#include <stdexcept>
#include <string>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "platform/headless_ui.h"

namespace vantor::testing {

namespace {

// Done pressed until the phase is reached or the turn has gone elsewhere; each press is one
// step of the phase machine.
constexpr int kMaxSteps = 12;

}  // namespace

const char* ReachName(Reach reach) {
    switch (reach) {
        case Reach::Fresh:
            return "on a fresh board";
        case Reach::NewDuel:
            return "in a new duel";
        case Reach::AfterHandBack:
            return "after a hand-back";
        case Reach::AfterDuelWon:
            return "after a duel won in the middle of a play";
        case Reach::AfterDuelLost:
            return "after a duel lost in the middle of an attack";
    }
    return "?";
}

void ArmsCheck::LoadEndCards() {
    if (beforeCards.refused == 0) throw std::logic_error("LoadBeforeCards was not called");
    EndCards& c = endCards;
    c.burn = Define(TakeOrdinary(),
                    {.cls = kClassMagic, .effect = 2_fx, .p1 = 1000, .name = "Finishing Burn"});
    c.spark =
        Define(TakeOrdinary(), {.cls = kClassMagic, .effect = 2_fx, .p1 = 100, .name = "Spark"});
    c.levels =
        Define(TakeOrdinary(),
               {.cls = kClassMagic, .effect = 593_fx, .p1 = 1, .p2 = 2, .name = "Lowered Levels"});
    // A Set 290 naming the player's monster: answering the computer's attack, it obliges the
    // computer's monsters to attack for the rest of that turn.
    c.obligation = Define(TakeOrdinary(), {.cls = kClassTrap,
                                           .effect = 290_fx,
                                           .p1 = 100,
                                           .name = "Obligation",
                                           .text1 = Card(start.ownA).Name});
    c.striker = Define(TakeOrdinary(), {.atk = 1900, .def = 1000, .name = "Striker"});
    for (int i = 0; i < 40; ++i)
        c.deck.push_back(start.deck[i % 2][(i / 2) % start.deck[0].size()]);
}

void ArmsCheck::LayBoardOut() {
    DuelState fresh;
    fresh.PlayerLP = fresh.OppLP = 8000;
    LayBoardBack(fresh);
    // The turn the board stands in: the start board and the arm's own board set what they need.
    d.Phase = fresh.Phase;
    d.OppPhase = fresh.OppPhase;
    d.TurnSide = fresh.TurnSide;
    d.ActingSide = fresh.ActingSide;
    d.PlayerTurnCount = fresh.PlayerTurnCount;
    d.OppTurnCount = fresh.OppTurnCount;
    d.CurrentIndex = fresh.CurrentIndex;
    d.PlayerNormalSummoned = fresh.PlayerNormalSummoned;
    d.OppNormalSummoned = fresh.OppNormalSummoned;
    d.LastCardId = fresh.LastCardId;
}

// The next duel opened as the game opens it once the first mover is known: the decks the map laid
// out, the throw's window closed, the board shown, and its first activation sets the duel up.
void ArmsCheck::StartNextDuel() {
    for (int i = 1; i <= 40; ++i) {
        d.PlayerDuelDeck[i] = endCards.deck[static_cast<size_t>(i - 1)];
        d.OppDuelDeck[i] = endCards.deck[static_cast<size_t>(40 - i)];
    }
    d.PlayerDuelFusionDeck.Fill(0);
    d.OppDuelFusionDeck.Fill(0);
    g.screen.FirstMover = kPlayer;
    FormOf<RPSForm>().Show();
    FormOf<RPSForm>().CloseButton_Click();
    if (DuelIsOver() || d.DuelStarted == 0) throw std::runtime_error("the next duel did not start");
}

void ArmsCheck::CloseWindows() {
    // Topmost first, as a person closes them; a window that refuses stays.
    for (size_t left = ui.VisibleForms().size(); left > 0; --left) {
        const std::vector<platform::Form*> shown = ui.VisibleForms();
        if (shown.empty()) break;
        shown.back()->Unload();
    }
    for (platform::Form* f : std::vector<platform::Form*>(ui.VisibleForms())) f->Hide();
    if (Board().Loaded()) Board().Unload();
}

void ArmsCheck::TakeEarlierEnd(Reach r) {
    const EndCards& c = endCards;
    if (c.burn == 0) throw std::logic_error("LoadEndCards was not called");
    // The game stands where a duel is opened from: no duel board up, nothing of the last run.
    CloseWindows();
    ClearBoard();
    g.effects = {};
    StartChances();
    BattleForm& board = Board();
    // Done pressed until the player's phase is reached.
    const auto toPhase = [&](int phase) {
        for (int i = 0; i < kMaxSteps && d.Phase != phase && !DuelIsOver(); ++i)
            ui.RunCommand([&] { board.DoneButton_Click(); });
        if (!DuelIsOver() && d.Phase != phase)
            throw std::runtime_error("Done does not reach phase " + std::to_string(phase));
    };
    // The player's turn handed over: Done pressed until the computer's turn has come and gone.
    const auto handOver = [&] {
        const int turns = d.OppTurnCount;
        for (int i = 0; i < kMaxSteps && d.OppTurnCount == turns && !DuelIsOver(); ++i)
            ui.RunCommand([&] { board.DoneButton_Click(); });
        if (!DuelIsOver() && d.OppTurnCount == turns)
            throw std::runtime_error("the turn is not handed over");
    };
    // The hand's next card shown until the card is, as a person pages to it.
    const auto show = [&](int card) {
        for (int i = 0; i < kHandSize && d.PlayerHand[d.CurrentIndex] != card; ++i)
            board.RightCardButton_Click();
        if (d.PlayerHand[d.CurrentIndex] != card)
            throw std::runtime_error("the hand does not show " + std::to_string(card));
    };
    const auto hand = [&](int side, const std::vector<int>& cards) {
        SetHand(side, cards);
        IdentifyCards();
        if (side == kPlayer) d.CurrentIndex = 1;
    };
    // What a decided duel books (the player's purse, collection and place in the world) is the
    // game's, carried on purpose; it goes back, so that every run meets the same game.
    const PlayerProfile profile = g.profile;
    const CollectionState collection = g.collection;
    const WorldState world = g.world;
    const auto restore = [&] {
        ui.SetBoxPolicy(nullptr);
        ui.SetModalPolicy(nullptr);
        g.profile = profile;
        g.collection = collection;
        g.world = world;
    };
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
    try {
        switch (r) {
            case Reach::Fresh:
                break;
            case Reach::NewDuel:
                StartNextDuel();
                break;
            case Reach::AfterHandBack:
                // A new duel's first Main Phase 1, on a board of its own: a 14 refused with no
                // monster to aim at (its code stays armed), a 1017 refused, and a direct attack;
                // the computer then burns, summons and attacks, the player's Set 290 answers the
                // attack with an obligation to attack, and the turn is handed back.
                StartNextDuel();
                toPhase(Phase::Main1);
                LayBoardOut();
                d.TurnSide = kPlayer;
                d.Phase = Phase::Main1;
                // Its second turn: the first turn's player may not attack.
                d.PlayerTurnCount = 2;
                d.OppTurnCount = 1;
                PutMonster(kPlayer, 1, start.ownA, {.turnsInPlay = 1});
                PutMagicTrap(kPlayer, 4, c.obligation, {.faceDown = 1});
                SetDeck(kPlayer, start.deck[0]);
                SetDeck(kOpponent, start.deck[1]);
                SetPile(FusionPile(kPlayer), start.fusion);
                hand(kOpponent, {c.striker, c.spark});
                hand(kPlayer, {beforeCards.refused, beforeCards.subFusion});
                PlayCardClick();
                show(beforeCards.subFusion);
                PlayCardClick();
                toPhase(Phase::Battle);
                OwnMonsterClick(1);
                handOver();
                if (MagicTrapAt(kPlayer, 4).CardNumber == c.obligation)
                    throw std::runtime_error("the 290 did not answer the computer's attack");
                if (endHook) endHook(r);
                break;
            case Reach::AfterDuelWon:
                // A duel whose player, in Main Phase 1, lowers the turn's Levels with a 593,
                // leaves a 14 refused and waiting, pages on, and wins with a burn card in the
                // middle of its play.
                StartNextDuel();
                toPhase(Phase::Main1);
                hand(kPlayer, {c.levels, start.front, beforeCards.refused, c.burn});
                d.OppLP = 500;
                for (int z = 1; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
                PlayCardClick();
                if (d.PlayedCardValue != 2)
                    throw std::runtime_error("the 593 did not lower the turn's Levels");
                show(beforeCards.refused);
                PlayCardClick();
                show(c.burn);
                ui.RunCommand([] { PlayCardClick(); });
                if (!DuelIsOver()) throw std::runtime_error("the burn card did not win the duel");
                if (endHook) endHook(r);
                StartNextDuel();
                break;
            case Reach::AfterDuelLost:
                // A duel whose player leaves a 14 waiting for its target and hands over with few
                // Life Points; the computer burns, then attacks directly and wins in the middle
                // of its Battle Phase.
                StartNextDuel();
                toPhase(Phase::Main1);
                d.PlayerLP = 1000;
                for (int z = 1; z <= 5; ++z) MonsterAt(kPlayer, z) = MonsterSlot{};
                PutMonster(kOpponent, 1, c.striker, {.turnsInPlay = 1});
                hand(kOpponent, {c.spark});
                hand(kPlayer, {beforeCards.refused});
                PlayCardClick();
                handOver();
                if (!DuelIsOver()) throw std::runtime_error("the computer's attack did not win");
                if (endHook) endHook(r);
                StartNextDuel();
                break;
        }
    } catch (...) {
        earlierBoxes = ui.BoxTexts();
        restore();
        throw;
    }
    restore();
    earlierBoxes = ui.BoxTexts();
    earlierBoard = Snapshot(0);
    LayBoardOut();
    StartChances();
    ui.ClearRecords();
}

}  // namespace vantor::testing
