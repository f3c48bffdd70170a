// The duel-end checks: Life Points, the five instant-win pieces in one hand, the board win,
// and the one way a decided duel is closed.
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/closed_duel.h"
#include "duel/turn/turn_common.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "platform/ui.h"

namespace vantor {

using platform::ui;

namespace {

bool KeptInDuel(int side) {
    // The answer comes back through the shared FoundEffect cell, so a value left there by an
    // earlier search is lost.
    FindEffectOnField(side, 677_fx, kZoneBoth);
    return Duel().FoundEffect != 0;
}

}  // namespace

void EndDecidingRoad() {
    // The throw unwinds the calls that led to the decision, so none of them goes on with the
    // closed board, while guards such as CloseOwnRoad are still released on the way.
    throw platform::RoadEnded{};
}

bool CloseDecidedDuel(int result) {
    DuelState& d = Duel();
    // Only the first close counts: later calls get false and leave the stored result alone.
    if (d.DuelOver != 0) return false;
    d.DuelOver = 1;
    // DuelOver is already set, so in checked builds a box or card move of the duel would throw
    // while the board unloads; this guard permits the close's own.
    const CloseOwnRoad closing;
    BattleForm& board = FormOf<BattleForm>();
    board.Hide();
    board.Unload();
    d.DuelResult = result;
    d.OppPhase = Phase::None;
    return true;
}

void BookDecidedDuel() {
    const CloseOwnRoad closing;
    // With DebugMode 1 a win or a loss shows just its window and FinishDuel is not run. A draw
    // does not come through here; CheckDuelOver books it itself.
    if (game().settings.DebugMode != 1) {
        FinishDuel();
        return;
    }
    if (Duel().DuelResult == kDuelWon) FormOf<WinForm>().Show();
    if (Duel().DuelResult == kDuelLost) FormOf<LoseForm>().Show();
}

void PlayerLosesDuel() {
    if (DuelIsOver()) return;
    // The message must come before the close, because afterwards checked builds treat it as a box
    // shown after the duel.
    Announce(0, "You have lost the duel!", "End");
    if (!CloseDecidedDuel(kDuelLost)) return;
    BookDecidedDuel();
    EndDecidingRoad();
}

void PlayerWinsDuel() {
    if (DuelIsOver()) return;
    Announce(0, "You have won the duel!", "End");
    if (!CloseDecidedDuel(kDuelWon)) return;
    BookDecidedDuel();
    EndDecidingRoad();
}

void CheckDuelOver() {
    DuelState& d = Duel();
    if (DuelIsOver()) return;
    // While one side is above 0, only the other can fall here, unless a 677 card keeps it in the
    // duel.
    if (d.PlayerLP > 0 || d.OppLP > 0) {
        if (d.PlayerLP <= 0 && !KeptInDuel(kPlayer)) {
            PlayerLosesDuel();
            return;
        }
        if (d.OppLP <= 0 && !KeptInDuel(kOpponent)) PlayerWinsDuel();
        return;
    }
    // Both sides are at 0 or below, so the lower total decides: -300 against -100 loses for the
    // player, and equal totals are a draw.
    if (d.PlayerLP < d.OppLP) {
        if (!KeptInDuel(kPlayer)) PlayerLosesDuel();
    } else if (d.OppLP < d.PlayerLP) {
        PlayerWinsDuel();
    } else {
        Announce(0, "The duel is a draw!", "End");
        if (!CloseDecidedDuel(kDuelDrawn)) return;
        {
            const CloseOwnRoad closing;
            if (game().settings.DebugMode == 1) {
                Announce(0, "The duel is a draw!", "End");
                ui().EndProgram();
            }
            FinishDuel();
        }
        EndDecidingRoad();
    }
}

void CheckOmbrakWin(int side) {
    if (DuelIsOver() || (side != kPlayer && side != kOpponent)) return;
    int pieces = 0;
    // Each number adds one at most, so duplicates do not help: two copies of 7 with 8, 9 and 10
    // make 4. FoundEffect is cleared after each search so that no hit is left behind.
    for (int card = 7; card <= 11; ++card) {
        FindCardIndex(side, card, kPlaceHand);
        if (Duel().FoundEffect != 0) ++pieces;
        Duel().FoundEffect = 0;
    }
    if (pieces < 5) return;
    if (side == kPlayer) {
        Duel().DuelResult = kDuelWon;
        Announce(0, "OMBRAK HAS BEEN SUMMONED!  YOU WIN!", "End");
    } else {
        Duel().DuelResult = kDuelLost;
        Announce(0, "OMBRAK HAS BEEN SUMMONED!  YOUR OPPONENT WINS!", "");
    }
    // The opponent's turn loop stops here as well: its hand-over must not run on the cleared
    // board while the five-piece window waits for its OK.
    CloseDecidedDuel(side == kPlayer ? kDuelWon : kDuelLost);
    {
        const CloseOwnRoad closing;
        FormOf<OmbrakWinForm>().Show();
    }
    EndDecidingRoad();
}

void CheckBoardWin(int side) {
    if (DuelIsOver() || (side != kPlayer && side != kOpponent)) return;
    auto& zones = MagicTrapZones(side);
    int count = 0;
    for (int k = 1; k <= 5; ++k) {
        if (zones[k].CardNumber > 0 && zones[k].EffectCode == 327_fx && zones[k].FaceDown == 0) {
            // A face-up 327 card counts once, however many there are.
            count = 1;
            break;
        }
    }
    for (int place = 1; place <= 4; ++place) {
        for (int k = 1; k <= 5; ++k) {
            if (zones[k].CardNumber > 0 && zones[k].EffectCode == 328_fx &&
                zones[k].Param1 == place)
                ++count;
        }
    }
    // A zone adds one at most, so 5 needs all five zones: the 327 card gives 1, and 328 cards with
    // Param1 1, 2, 3 and 4 give the other 4.
    if (count != 5) return;
    if (!CloseDecidedDuel(side == kPlayer ? kDuelWon : kDuelLost)) return;
    BookDecidedDuel();
    EndDecidingRoad();
}

}  // namespace vantor
