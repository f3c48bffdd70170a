// The computer's Main Phase 2, run once after its Battle Phase: its monsters that turn face
// down, the removal of the player's weakest monster, its counted-damage cards, its face-down
// Traps turned up, two Permanent Magic cards, and the position pass.
#include <initializer_list>
#include <string>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

const OppAction kPlace{.text = "Your opponent plays this card!", .title = "Place"};

bool PlayerHasFaceUpMonster() {
    for (int s = 1; s <= 5; ++s)
        if (FaceUp(MonsterAt(kPlayer, s))) return true;
    return false;
}

// The weakest face-up monster; on a tie for the lowest ATK the last face-up monster with an
// effect code is taken instead, if there is one. 0 when the player has none.
struct Weakest {
    int slot = 0;
    int tied = 0;  // the monsters counted at the lowest ATK on the way
};

Weakest WeakestVictim() {
    Weakest w;
    int low = 0;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!FaceUp(m)) continue;
        if (w.slot == 0 || m.CurrentAttack < low) {
            w.slot = s;
            low = m.CurrentAttack;
            ++w.tied;
        } else if (m.CurrentAttack == low) {
            ++w.tied;
        }
    }
    if (w.tied > 1) {
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(kPlayer, s);
            if (FaceUp(m) && m.EffectCode > 0) w.slot = s;
        }
    }
    return w;
}

void DestroyWeakest() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Card(card).EffectCode != 72_fx || !PlayerHasFaceUpMonster())
            return false;
        OppPlay(i, {.text = "Your opponent plays this card!", .title = "Magic Card"}, [] {
            const Weakest w = WeakestVictim();
            if (w.slot == 0) return;
            const std::string text =
                "Your " + CardName(MonsterAt(kPlayer, w.slot).CardNumber) + " is destroyed!";
            if (w.tied == 1) {
                DestroyMonster(kPlayer, w.slot);
                Announce(0, text, "Effect");
            } else {
                Announce(0, text, "Effect");
                DestroyMonster(kPlayer, w.slot);
            }
        });
        return true;
    });
}

// A face-up one is announced again in every Main Phase 2.
void TurnUpTraps() {
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& c = MagicTrapAt(kOpponent, z);
        if (!Occupied(c) || Card(c.CardNumber).Class != kClassTrap || c.EffectCode != 65_fx ||
            c.TurnsInPlay <= 0)
            continue;
        c.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(c.CardNumber, "Your opponent activates " + Card(c.CardNumber).Name + "!",
                 "Trap Activate");
    }
}

bool OwnZoneHolds(int card) {
    for (int z = 1; z <= 5; ++z)
        if (MagicTrapAt(kOpponent, z).CardNumber == card) return true;
    return false;
}

void Place85WithThreeMonsters() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (CountMonsters(kOpponent) <= 2 || !OppGateOpen(card)) return false;
        if (CountMagicTraps(kOpponent) >= 4 || Card(card).Class != kClassMagic ||
            Card(card).EffectCode != 85_fx || OwnZoneHolds(card))
            return false;
        OppPlace(i, kPlace);
        return true;
    });
}

// No gate: only another face-up 208 on the field keeps it in the hand.
void Place208() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (IsEffectOnField(kBothSides, 208_fx, kZoneMagicTraps) ||
            CountMagicTraps(kOpponent) >= 4 || Card(card).EffectCode != 208_fx)
            return false;
        OppPlace(i, kPlace);
        return true;
    });
}

}  // namespace

void OppMainPhase2() {
    for (auto step : {OppSelfFlips, DestroyWeakest, OppCashInCounters, TurnUpTraps,
                      Place85WithThreeMonsters, Place208, OppPositionPass}) {
        step();
    }
}

}  // namespace vantor
