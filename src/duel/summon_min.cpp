// Least forms of the face-up usability test, the on-summon effects and playing a hand card
// into a Magic/Trap zone.
#include "duel/summon_min.h"

#include "app/game.h"
#include "board/duel_screen.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"

namespace vantor {

void OnSummonEffects(int side, int slot, int card, int summonKind) {}

void SetMagicTrapFromHand(int handIndex, int faceDown) {
    PileRef hand = HandPile(1);
    if (handIndex < 1 || handIndex > hand.Count()) return;
    const int slot = FindFreeMagicTrapSlot(1);
    if (slot == 0) return;
    const int card = hand[handIndex];
    PlaceMagicTrap(1, card, 0, 1);
    for (int s = 1; s <= 5; ++s)
        if (MagicTrapAt(1, s).CardNumber == card && s == slot)
            MagicTrapAt(1, s).FaceDown = faceDown;
    RemoveFromHand(1, handIndex, 0);
    RefreshBoard(0, 1);
}

}  // namespace vantor
