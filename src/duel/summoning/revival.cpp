// The revive magic: the player picks a Cemetery and a monster in it, which is Special Summoned
// to the player's field; the played card goes afterwards.
#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor {

namespace {

// Monsters of the side's Cemetery that the revive window will raise for the player. A monster
// that may be Special Summoned but is never Normal Summoned (effect codes 383, 865, 866, 880) is
// not counted, though a Special Summon would allow it: the window does nothing when such a
// monster is chosen, and counting it would offer to raise from a Cemetery where nothing can be
// chosen. The count and the window share one test so that the two cannot part.
int RevivableCount(int cemeterySide) {
    const PileRef pile = CemeteryPile(cemeterySide);
    int n = 0;
    for (int i = 1; i <= pile.Count(); ++i) {
        if (IsRevivableMonster(pile[i])) ++n;
    }
    return n;
}

}  // namespace

bool IsRevivableMonster(int card) {
    return card > 0 && card <= kCardCount && CanNormalSummon(card) &&
           CanSpecialSummon(kPlayer, card);
}

void ChooseReviveCemetery() {
    DuelState& d = Duel();
    const int mine = RevivableCount(kPlayer);
    const int theirs = RevivableCount(kOpponent);
    if (mine == 0 && theirs == 0) {
        Announce(0, "There are no monsters in either cemetery.", "Can't");
        return;
    }
    int side = 0;
    if (mine > 0 && AskYesNo(0, "Would you like to raise from your Cemetery?", "Confirmation"))
        side = kPlayer;
    if (side == 0) {
        if (theirs == 0 ||
            !AskYesNo(0, "Would you like to raise from your opponent's Cemetery?", "Confirmation"))
            return;
        side = kOpponent;
    }
    d.PickerSide = side;
    d.PickerMode = kPickerRevive;
    ShowCemeteryPicker();
    // However the window was left, the next Cemetery view is a plain one.
    d.PickerMode = kPickerPlain;
}

void ReviveChosenCard(int cemeterySide, int index, int unused) {
    DuelState& d = Duel();
    d.PickerMode = kPickerPlain;
    if (cemeterySide != kPlayer && cemeterySide != kOpponent) return;
    const PileRef pile = CemeteryPile(cemeterySide);
    if (index < 1 || index > pile.Count()) return;
    // The clicked card itself: the position question may be answered by a change of the pile.
    const HeldCard chosen = HoldCard({cemeterySide, PileKind::Cemetery, index});
    const int card = chosen.card;
    // Without a monster to raise or a zone to raise it to, nothing is summoned and nothing used.
    if (card <= 0 || Card(card).Class != kClassMonster || FindFreeMonsterSlot(kPlayer) == 0) return;
    const bool fromHand = d.PlaySource == 1;

    const int position = ChooseDefenseMode(kPlayer, 0);
    // The card leaves its Cemetery before its summon is answered: an answer that takes
    // Cemetery cards (925 puts some in the hand) must not take the card being raised as well.
    // A negated summon puts it back on top.
    PlaceFrom(kPlayer, chosen,
              {.position = position,
               .owner = cemeterySide == kPlayer ? kOwnedBySide : kOwnedByOtherSide});

    if (fromHand) {
        // The played card, found where it lies now; one that has left the hand is not replaced.
        if (const int at = PlayedHandPosition(); at > 0)
            MoveCard(d.PlayedHandCard.card, {kPlayer, PileKind::Hand, at},
                     {kPlayer, Landing::Cemetery});
    } else if (const int zone = PlayedZoneNow(); zone > 0) {
        // The played card, while it still stands in its zone: a card that came in is not it.
        DestroyMagicTrap(kPlayer, zone);
    }
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
    if (cemeterySide == kOpponent) RefreshBoard();
    RefreshBoard();
}

}  // namespace vantor
