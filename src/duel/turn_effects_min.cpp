// Simple forms of the end of a turn and the Standby Phase: the one-turn words are cleared,
// cards on the field age by a turn, the draw-time records and the countdowns run down; no
// card's own end-of-turn or Standby effect acts yet.
#include "duel/turn_effects_min.h"

#include <string>

#include "app/game.h"
#include "board/leave_field.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "duel/turn_flow.h"
#include "platform/ui.h"

namespace vantor {

using platform::ui;

namespace {

// EndTurn runs this on all ten monster zones, empty ones included, whichever side's turn ends.
void ClearTurnWords(MonsterSlot& m) {
    m.PlacedNormally = m.Piercing = m.EffectArmed = m.PositionChanged = m.EffectFlag = 0;
    // A monster with effect code 496 carries its attack mark and its attacked targets into the
    // next turn; only the five words above are cleared for it.
    if (m.EffectCode == 496) return;
    m.AttackedThisTurn = 0;
    for (int t = 1; t <= 5; ++t) m.AttackedTarget[t] = 0;
}

// In the record, cell 2 holds the turns left and cell 1 the value that is dropped when they run
// out. From 2 it goes to 1 silently; from 1 it goes to 0, clears cell 1 and shows the box. A
// record already at 0 returns at the top, so the end is told once.
void RunDownDrawRecord(Pair& record, int card, bool againstPlayer) {
    if (record[2] <= 0) return;
    record[2] -= 1;
    if (record[2] != 0) return;
    record[1] = 0;
    ShowCard(card);
    ui().MsgBox(std::string("The [") + Card(card).Name + "] effect against " +
                    (againstPlayer ? "you" : "your opponent") + " has ended.",
                platform::vbOKOnly, "End of Effect");
    ShowCard(0);
}

// Acts only on a record whose cell 1 is 609 and that has turns left. A 3 becomes 2 and is
// announced as 2 turns left; a 1 becomes 0, the value CountdownWin looks for.
void CountDown(Pair& record, bool players) {
    if (record[1] != 609 || record[2] <= 0) return;
    record[2] -= 1;
    const std::string whose = players ? "your" : "your opponent's";
    const std::string text = record[2] == 1 ? "There is 1 turn left in " + whose + " countdown."
                                            : "There are " + std::to_string(record[2]) +
                                                  " turns left in " + whose + " countdown.";
    ui().MsgBox(text, platform::vbOKOnly, "Effect");
}

// DuelIsOver is asked for each record, so a duel already over gets no win from a countdown.
void CountdownWin(Pair& record, bool players) {
    if (record[1] != 609 || record[2] != 0 || DuelIsOver()) return;
    ui().MsgBox(players ? "You win!" : "Your opponent wins!", platform::vbOKOnly, "Effect");
    if (CloseDecidedDuel(players ? 1 : 2)) BookDecidedDuel();
}

}  // namespace

void EndTurn(int side) {
    if (side != 1 && side != 2) return;
    DuelState& d = game().duel;
    RefreshBoard(0, 0);
    d.PlayerSummonKeyword.clear();
    d.OppSummonKeyword.clear();
    d.NoBattleDamageA = d.NoBattleDamageB = 0;
    d.PlayerBattleDamageBlock = d.OppBattleDamageBlock = 0;
    d.PlayerDamageShield = d.OppDamageShield = d.NoDamageFlag = 0;
    d.OppTrapLock = d.PlayerTrapLock = 0;
    d.PlayedCardValue = 0;
    (side == 1 ? d.PlayerPlaceLock : d.OppPlaceLock) = 0;
    // The marks go on both sides, while the ageing below touches only the side whose turn ends.
    for (int e = 1; e <= 5; ++e) {
        ClearTurnWords(d.PlayerMonsters[e]);
        ClearTurnWords(d.OppMonsters[e]);
        d.PlayerMagicTraps[e].UnionEquipped = d.PlayerMagicTraps[e].PlacedThisTurn = 0;
        d.OppMagicTraps[e].UnionEquipped = d.OppMagicTraps[e].PlacedThisTurn = 0;
    }
    auto& monsters = side == 1 ? d.PlayerMonsters : d.OppMonsters;
    auto& magicTraps = side == 1 ? d.PlayerMagicTraps : d.OppMagicTraps;
    for (int e = 1; e <= 5; ++e) {
        if (monsters[e].CardNumber > 0) monsters[e].TurnsInPlay += 1;
        const MagicTrapSlot& mt = magicTraps[e];
        if (mt.CardNumber == 0) continue;
        const bool magic = Card(mt.CardNumber).Class == kClassMagic;
        // Face-down Magic cards, and Magic cards with code 258 or 306, do not age. Trap cards age
        // even while Set.
        if (magic && (mt.FaceDown != 0 || mt.EffectCode == 258 || mt.EffectCode == 306)) continue;
        magicTraps[e].TurnsInPlay += 1;
    }
    // A draw record runs down only at the turn end of the side it works against, so a 3 lasts
    // three of that side's own turns.
    if (side == 1) {
        RunDownDrawRecord(d.DrawVirusA, 552, true);
        RunDownDrawRecord(d.DrawVirusC, 1481, true);
    } else {
        RunDownDrawRecord(d.DrawVirusB, 552, false);
        RunDownDrawRecord(d.DrawVirusD, 1481, false);
    }
    // Both countdowns lose one at each side's turn end, so a 4 is used up after two turns of each
    // side. Wins are tested only after both have run down, the ending side's first.
    Pair& own = side == 1 ? d.PlayerDelayedEffect : d.OppDelayedEffect;
    Pair& other = side == 1 ? d.OppDelayedEffect : d.PlayerDelayedEffect;
    CountDown(own, side == 1);
    CountDown(other, side != 1);
    CountdownWin(own, side == 1);
    CountdownWin(other, side != 1);
    RefreshBoard(0, 0);
}

void StandbyEffects(int side) {
    game().rng.Randomize();
}

void CheckFieldConditions() {}

// A change between attack and defence position in a Main Phase, once per turn, without the
// locks, answers and Reverse effects of the full routine.
void ChangePlayerMonsterMode(int slot) {
    DuelState& d = game().duel;
    if (slot < 1 || slot > 5) return;
    MonsterSlot& m = d.PlayerMonsters[slot];
    // A monster placed normally this turn keeps its position, and this return skips the redraw
    // too.
    if (m.PlacedNormally == 1) return;
    if (m.CardNumber > 0 && (d.Phase == 3 || d.Phase == 5) && m.AttackedThisTurn == 0 &&
        m.PositionChanged == 0) {
        // Leaving position 1 turns the monster face-up first; the way back leaves FaceDown alone.
        if (m.Position == 1) {
            m.FaceDown = 0;
            SetMonsterPosition(1, slot, 0, -1);
        } else {
            SetMonsterPosition(1, slot, 1, -1);
        }
    }
    RefreshBoard(1, 1);
}

}  // namespace vantor
