// Developer driver: a duel board in the middle of the player's first turn, saved as a PNG.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "platform/files.h"
#include "qt/qt_ui.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace {

using namespace vantor;

// The demonstration's cards, taken from the card table: plain cards of each kind with a
// picture, so that the board shows the pictures the build draws and no effect interferes.
int kSentinel, kAdept, kBoar, kHarrier, kFusion, kGale, kSnare, kValley, kGauntlet;

int FindCard(int cls, int subKind, int minLevel, int maxLevel, std::initializer_list<int> taken) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        if (r.Class != cls || r.SubKind != subKind || r.Picture.empty()) continue;
        if (r.Level < minLevel || r.Level > maxLevel) continue;
        if (cls == kClassMonster && subKind == 0 && r.EffectCode != 0) continue;
        if (std::find(taken.begin(), taken.end(), n) != taken.end()) continue;
        return n;
    }
    std::fprintf(stderr, "board_shot: no card of class %d and kind %d\n", cls, subKind);
    std::exit(1);
}

void ChooseCards() {
    LoadCardLibrary();
    kSentinel = FindCard(kClassMonster, 0, 4, 4, {});
    kAdept = FindCard(kClassMonster, 0, 4, 4, {kSentinel});
    kBoar = FindCard(kClassMonster, 0, 3, 3, {});
    kHarrier = FindCard(kClassMonster, 0, 4, 4, {kSentinel, kAdept});
    kFusion = FindCard(kClassMonster, 2, 0, 12, {});
    kGale = FindCard(kClassMagic, kInstantMagic, 0, 12, {});
    kSnare = FindCard(kClassTrap, 0, 0, 12, {});
    kValley = FindCard(kClassMagic, kFieldMagic, 0, 12, {});
    kGauntlet = FindCard(kClassMagic, 5, 0, 12, {});
}

int HandPosition(int card) {
    const auto& d = Duel();
    for (int i = 1; i <= d.PlayerHandCount; ++i) {
        if (d.PlayerHand[i] == card) return i;
    }
    return 0;
}

// Shows the hand card and presses a play button, as a person paging to it would.
void PlayFromHand(BattleForm& b, int card, bool place) {
    const int at = HandPosition(card);
    if (at == 0) return;
    Duel().CurrentIndex = at;
    ShowHandCard(card);
    RefreshPlayButtons();
    if (place) {
        b.PlayButton2_Click();
    } else {
        b.PlayButton_Click();
    }
}

void SetUpMidDuel() {
    Game& g = game();
    g.settings.CardPicPath = platform::AppPath("\\CARD_PIC\\");
    ChooseCards();
    // The first cards of the player's deck are the opening hand and the first draw.
    const int playerTop[6] = {kSentinel, kSnare, kValley, kAdept, kGale, kHarrier};
    const int cycle[8] = {kSentinel, kAdept, kBoar, kHarrier, kGale, kSnare, kValley, kGauntlet};
    for (int i = 1; i <= 40; ++i) {
        g.duel.PlayerDuelDeck[i] = cycle[(i - 1) % 8];
        g.duel.OppDuelDeck[i] = cycle[(i + 2) % 8];
    }
    g.duel.PlayerDuelFusionDeck[1] = kFusion;
    g.screen.FirstMover = 1;
    g.duel.DuelStarted = 0;

    BattleForm& b = FormOf<BattleForm>();
    b.Show();  // first activation: set-up and the player's draw
    // The shuffle is random: bring the demonstration's cards into the hand by swapping them
    // with other cards of the hand or the deck, so that no card is made or lost.
    auto& d = g.duel;
    for (int i = 1; i <= 6 && i <= d.PlayerHandCount; ++i) {
        const int want = playerTop[i - 1];
        if (d.PlayerHand[i] == want) continue;
        bool done = false;
        for (int j = i + 1; j <= d.PlayerHandCount && !done; ++j) {
            if (d.PlayerHand[j] == want) std::swap(d.PlayerHand[i], d.PlayerHand[j]), done = true;
        }
        for (int k = 1; k <= d.PlayerDeckCount && !done; ++k) {
            if (d.PlayerDeck[k] == want) std::swap(d.PlayerHand[i], d.PlayerDeck[k]), done = true;
        }
    }
    b.DoneButton_Click();  // Standby Phase
    b.DoneButton_Click();  // Main Phase 1
    PlayFromHand(b, kSentinel, false);
    PlayFromHand(b, kSnare, true);
    PlayFromHand(b, kValley, false);

    PlaceMonster(2, kHarrier);
    PlaceMonster(2, kBoar, {.position = kDefencePosition, .faceDown = true});
    PlaceMagicTrap(2, kSnare, 0);
    g.duel.OppMagicTraps[1].FaceDown = 1;
    SendToCemetery(1, kGale);
    SendToCemetery(2, kBoar);
    g.duel.PlayerLP = 5400;
    g.duel.OppLP = 3100;
    g.duel.CurrentIndex = 1;
    ShowHandCard(g.duel.PlayerHand[1]);
    RefreshPlayButtons();
    RefreshBoard(Redraw::MagicTrapZones);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: board_shot PROGRAM_FOLDER OUT.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
    vantor::Game game;
    vantor::qt::QtUi ui;
    vantor::platform::SetUi(&ui);
    vantor::SetGame(&game);
    vantor::platform::SetProgramFolder(argv[1]);
    game.rng.Seed(20070101);
    ui.Dispatch(nullptr, SetUpMidDuel);
    const QString file = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(800, &ui, [&ui, file] {
        const bool saved = ui.SaveScreenshot(file);
        if (!saved) std::fprintf(stderr, "board_shot: could not save %s\n", qPrintable(file));
        std::fflush(nullptr);
        std::_Exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
