// The player's phase machine: one step per click on Done, the hand limit, the hand-over of
// the turn to the computer opponent and the extra turn.
#include <string>

#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_common.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "platform/ui.h"

namespace vantor {

using platform::ui;

namespace turn_flow {

// The modal form is expected to lower both cells in the shared state; nothing here changes them
// once the count is set. A count above the hand size therefore ends with an empty hand, and a
// count of zero or less shows no window.
void DiscardThroughWindow(int count) {
    DuelState& d = Duel();
    d.DiscardsLeft = count;
    while (d.DiscardsLeft > 0 && d.PlayerHandCount > 0) {
        const int left = d.DiscardsLeft;
        const int hand = d.PlayerHandCount;
        FormOf<DiscardForm>().ShowModal();
        // The window cannot be closed without a choice; should it ever be, stop asking.
        if (d.DiscardsLeft == left && d.PlayerHandCount == hand) break;
    }
}

}  // namespace turn_flow

namespace {

// The search answers through the shared FoundEffect cell, so each call overwrites the result of
// the one before; any nonzero value counts as found.
bool FoundOnField(int side, int effectCode, int zone) {
    FindEffectOnField(side, effectCode, zone);
    return Duel().FoundEffect != 0;
}

void Disarm() {
    Duel().AttackDeclared = 0;
    DropPlay();
}

void StepFromDraw() {
    DuelState& d = Duel();
    // Effect 163 on the player's field takes the Draw Phase straight to Main Phase 1. On that road
    // the play buttons are not enabled here, Disarm does not run and the Standby effects are left
    // out.
    if (FoundOnField(kPlayer, 163_fx, kZoneBoth)) {
        d.Phase = Phase::Main1;
    } else {
        Board().PlayButton.Enabled = true;
        Board().PlayButton2.Enabled = true;
        Disarm();
        d.Phase = Phase::Standby;
    }
    RefreshBoard();
    ShowPhase();
    RefreshPlayButtons();
    // Both branches reach this line, so the phase is tested again. The effects run last, when the
    // screen already shows the Standby Phase.
    if (d.Phase == Phase::Standby) StandbyEffects(kPlayer);
}

void StepFromStandby() {
    Disarm();
    Duel().Phase = Phase::Main1;
    ShowPhase();
    RefreshPlayButtons();
    RefreshBoard();
    MainPhaseCemeteryEffects(kPlayer);
}

// The monster marked by the Magic effect 990 gains the ATK of every other attack-position
// monster of the player's for this turn.
void ApplyMarkedAttackBonus() {
    DuelState& d = Duel();
    for (int b = 1; b <= 5; ++b) {
        MonsterSlot& marked = d.PlayerMonsters[b];
        // A marked monster must be face-up, with EffectArmed at -1.
        if (marked.CardNumber == 0 || marked.FaceDown != 0 || marked.EffectArmed != -1) continue;
        for (int k = 1; k <= 5; ++k) {
            const MonsterSlot& other = d.PlayerMonsters[k];
            if (k == b || other.CardNumber == 0 || other.Position != 0) continue;
            // The sum goes into TurnAttackBonus while CurrentAttack is only read, so two marked
            // monsters can each count the other and the zone order does not matter. With others at
            // 1500 and 1000 in attack position, the marked one gains 2500.
            marked.TurnAttackBonus += other.CurrentAttack;
        }
    }
}

void StepFromMain1() {
    DuelState& d = Duel();
    TrapMonsterChecks(kOpponent);
    d.BattleFlag = 1;
    ApplyContinuousBoosts();
    Disarm();
    d.FoundEffect = 0;
    RefreshPlayButtons();
    // Effect 28 in the opponent's Magic/Trap zones closes the Battle Phase outright. This branch
    // comes first, so a pending battle skip is not used up and no marked bonus is added.
    if (FoundOnField(kOpponent, 28_fx, kZoneMagicTraps)) {
        d.Phase = Phase::Main2;
        ShowPhase();
    } else {
        // One skip is spent for each Battle Phase lost: with 2 stored, this turn passes to Main
        // Phase 2 and 1 remains for a later turn.
        if (d.PlayerBattleSkips > 0) {
            d.Phase = Phase::Main2;
            d.PlayerBattleSkips -= 1;
        } else {
            d.Phase = Phase::Battle;
        }
        ShowPhase();
        ApplyMarkedAttackBonus();
    }
    RefreshBoard();
}

void StepFromBattle() {
    DuelState& d = Duel();
    // At -1 the obligation is worked out afresh on each click and drops to 0 once no monster has
    // to attack. Another nonzero value is not recomputed and blocks as it stands.
    if (d.MustAttack == -1) d.MustAttack = MustAttackRemaining(kPlayer) ? -1 : 0;
    if (d.MustAttack != 0) {
        Announce(0, "You must attack with the remainder of your Monsters.", "Can't");
        // Leaving before any phase change keeps the player in the Battle Phase, and the next click
        // on Done tests the obligation again.
        return;
    }
    d.BattleFlag = 0;
    Disarm();
    d.Phase = Phase::Main2;
    d.MustAttack = 0;
    ShowPhase();
    RefreshPlayButtons();
    RefreshBoard();
    MainPhaseCemeteryEffects(kPlayer);
}

// Only moves the phase on; the hand limit and the hand-over wait for the next click, in
// StepFromEnd.
void StepFromMain2() {
    Disarm();
    Duel().FoundEffect = 0;
    RefreshPlayButtons();
    Duel().Phase = Phase::End;
    ShowPhase();
    RefreshBoard();
}

void HandOverToOpponent() {
    DuelState& d = Duel();
    d.PlayerTurnCount += 1;
    Disarm();
    // The player's turn is closed, effects first and cells after, before TurnSide changes;
    // BeginTurn for the opponent must come after both.
    EndTurn(kPlayer);
    // An attack obligation ends with the turn in which it arose, as does every turn cell.
    EndTurnCells("the player's End Phase");
    d.Phase = Phase::None;
    d.TurnSide = kOpponent;
    Announce(0, "It's your opponent's turn.", "End of Turn");
    RefreshBoard();
    BeginTurn(kOpponent);
    ShowOppHandDebug();
    runOpponentTurn();
    // The opponent's whole turn has run by now, so the captions follow the phase it left behind.
    ShowPhase();
    ShowOppHandDebug();
}

void ExtraTurn() {
    DuelState& d = Duel();
    Announce(0, "You take an additional turn.", "Effect");
    // StepFromEnd chooses this road by the field card, so the card is spent first; left in place,
    // it would grant another turn at the next End Phase.
    DestroyMagicTrap(kPlayer, kFieldCardSlot);
    d.PlayerTurnCount += 1;
    Disarm();
    EndTurn(kPlayer);
    EndTurnCells("the player's additional turn");
    BeginTurn(kPlayer);
    d.CurrentIndex = 1;
    d.Phase = Phase::Draw;
    ShowPhase();
    // One normal draw plus one for each face-up Magic/Trap of the player's with effect 126: two of
    // them make 3 draws. The total goes to DrawCards in one call, so a deck holding fewer cards
    // than that loses the duel.
    int draws = 1;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = d.PlayerMagicTraps[z];
        if (mt.CardNumber > 0 && mt.FaceDown == 0 && Card(mt.CardNumber).EffectCode == 126_fx)
            ++draws;
    }
    DrawCards(kPlayer, draws);
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
    RefreshPlayButtons();
    RefreshBoard();
}

void StepFromEnd() {
    DuelState& d = Duel();
    // The limit is six cards unless effect 99 is on the player's field; a hand of 9 asks for 3
    // discards. This comes before the choice of road, so it also applies ahead of an extra turn.
    if (!IsEffectOnField(kPlayer, 99_fx, kZoneBoth) && d.PlayerHandCount > 6)
        turn_flow::DiscardThroughWindow(d.PlayerHandCount - 6);
    const int field = d.FieldCard.CardNo;
    if (field > 0 && Card(field).EffectCode == 196_fx)
        ExtraTurn();
    else
        HandOverToOpponent();
}

}  // namespace

// The phase is read once, so a call takes a single step even when that step skips a phase. A phase
// outside 1 to 6 only redraws the board.
void AdvancePhase() {
    switch (Duel().Phase) {
        case 1:
            StepFromDraw();
            break;
        case 2:
            StepFromStandby();
            break;
        case 3:
            StepFromMain1();
            break;
        case 4:
            StepFromBattle();
            break;
        case 5:
            StepFromMain2();
            break;
        case 6:
            StepFromEnd();
            break;
        default:
            RefreshBoard();
            break;
    }
}

void ShowPhase() {
    struct Captions {
        const char* log;
        const char* panel;
        const char* done;
    };
    static const Captions kCaptions[] = {
        {"Draw Phase", "Draw Phase", "Go to Standby Phase"},
        {"Standby Phase", "Standby Phase", "Go to Main Phase"},
        {"Main Phase 1", "Main Phase", "Go to Battle Phase"},
        {"Battle Phase", "Battle Phase", "Go to Main Phase"},
        {"Main Phase 2", "Main Phase", "Go to End Phase"},
        {"End Phase", "End Phase", "End Your Turn"},
    };
    const int phase = Duel().Phase;
    if (phase < 1 || phase > 6) return;
    // Phases count from 1 and the table from 0. The Done caption names the usual next phase: in
    // Main Phase 1 it offers the Battle Phase even if StepFromMain1 will then pass it over.
    const Captions& c = kCaptions[phase - 1];
    BattleForm& board = Board();
    board.DialogueBox.Text = c.log;
    board.CurrentPhasePanel.Caption = c.panel;
    board.DoneButton.Caption = c.done;
}

void ShowHandCard(int card) {
    DuelState& d = Duel();
    BattleForm& board = Board();
    // With an empty hand the card argument is not looked up, and the name panel keeps its last
    // text.
    if (d.PlayerHandCount <= 0) {
        LoadCardPicFile(board.PictureBox, "BACK.JPG");
    } else {
        board.CardNamePanel.Caption = Card(card).Name;
        LoadCardPicFile(board.PictureBox, CardPictureFile(card));
    }
    ShowHandList();
}

void ShowCantPlayMessage(int code) {
    static const char* const kTexts[] = {
        "You already played a Monster this turn.",
        "You already have five Monsters in play.",
        "You already have five Magic/Traps in play.",
        "You can only play cards during the main phase.",
    };
    const std::string text = code >= 1 && code <= 4 ? kTexts[code - 1] : "";
    Announce(0, text, "Can't");
}

}  // namespace vantor
