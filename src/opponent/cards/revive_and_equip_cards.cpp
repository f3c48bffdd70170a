// Cards that bring back a monster from the computer's Cemetery.
#include <string>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"
#include "opponent/cards/card_play_tables.h"
#include "opponent/cards/card_plays.h"
#include "opponent/cards/hand_block_frame.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

constexpr int kMostMagicTraps = 4;  // the card stays on the field as an equip card

bool FitsBlock(int code, const CardRecord& played, const CardRecord& m) {
    if (m.Class != kClassMonster) return false;
    switch (code) {
        case 980_fx:
            return m.SubKind == 3 || m.SubKind == 10;
        case 981_fx:
            return m.SubKind == 2 || m.SubKind == 12;
        case 1315_fx:
            return m.SubKind == 0 && NameContains(m, played.TextParam1);
        default:
            return true;
    }
}

// The Cemetery position of the monster with the highest printed ATK, the lowest on a tie; 0
// for none.
int StrongestRevivable(int code, const CardRecord& played) {
    const PileRef pile = CemeteryPile(kOpponent);
    const int bound = pile.Count();
    int chosen = 0;
    for (int c = 1; c <= bound; ++c) {
        const int card = pile[c];
        if (card <= 0 || !FitsBlock(code, played, Card(card)) || !CanSpecialSummon(kOpponent, card))
            continue;
        if (chosen == 0 || Card(card).Attack > Card(pile[chosen]).Attack) chosen = c;
    }
    return chosen;
}

void AnnouncePlay(int card, int monster) {
    Announce(card, "Your opponent plays this card!", "Card Activation");
    Announce(monster, "Your opponent chooses this card.", "Effect");
}

// The card goes face up into a zone of its own and the monster is bound to it as it is placed.
void ReviveAndEquip(int position, int code, int card, int at, int monster) {
    // Both held by identity: an answer may move them, or take them and leave another copy.
    const HeldCard played = HoldCard({kOpponent, PileKind::Hand, position});
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, at});
    const int cost = Card(card).Param1;
    PayCost(cost);
    AnnouncePlay(card, monster);
    const bool runs = PlayerLetsItRun(Card(card).Class);
    const int now = runs ? WhereNow(chosen) : 0;
    const int hand = WhereNow(played);
    if (now == 0 || CountMonsters(kOpponent) >= 5 || FindFreeMagicTrapSlot(kOpponent) == 0) {
        if (hand != 0) MoveCard(played, {kOpponent, Landing::Cemetery});
        return;
    }
    // The card leaves the hand before it lands in its zone; an answer that took it from the
    // hand leaves nothing to bind the monster to.
    if (hand == 0 || !TakeOutNow(played)) return;
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = code;
    oppPlaceMTCard(card, 0);
    // Out of the Cemetery before the placement: a negated summon sends it back there once.
    PlaceFrom(kOpponent, chosen, {.position = kAttackPosition});
    // Done with the revival: a later placement this turn is bound to nothing, and the play
    // ends.
    NoteOppZoneCard(0);
    EndPlay();
}

void ReviveByKeyword(int position, int card, int at, int monster) {
    const HeldCard played = HoldCard({kOpponent, PileKind::Hand, position});
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, at});
    AnnouncePlay(card, monster);
    const bool runs = PlayerLetsItRun(Card(card).Class);
    if (runs) {
        const int now = WhereNow(chosen);
        if (now != 0 && CountMonsters(kOpponent) < 5) {
            PlaceFrom(kOpponent, chosen, {.position = ChooseDefenseMode(kOpponent, monster)});
        }
    }
    if (const int hand = WhereNow(played); hand > 0) HandExit(hand, card);
}

void ReviveBlock(CardPlayCall& call) {
    const int code = call.code;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [code](int p) {
        if (!HandGuardsOpen(p) || IsCemeteryRemovalBlocked(kOpponent, code)) return false;
        if (!IsMagicOf(p, code)) return false;
        const int card = OppHandCardAt(p);
        const CardRecord& r = Card(card);
        const int at = StrongestRevivable(code, r);
        if (at == 0 || CountMonsters(kOpponent) >= 5) return false;
        const int monster = CemeteryPile(kOpponent)[at];
        if (code == 1315_fx) {
            ReviveByKeyword(p, card, at, monster);
            return true;
        }
        if (CountMagicTraps(kOpponent) >= kMostMagicTraps || Duel().OppLP <= r.Param1) return false;
        ReviveAndEquip(p, code, card, at, monster);
        return true;
    });
}

}  // namespace

FxOrderedList<CardPlayBlock> ReviveAndEquipBlocks() {
    return {"revive-and-equip cards",
            {{266_fx, nullptr, &ReviveBlock},
             {980_fx, nullptr, &ReviveBlock},
             {981_fx, nullptr, &ReviveBlock},
             {1315_fx, nullptr, &ReviveBlock}}};
}

}  // namespace card_plays

void oppReviveAndEquip() {
    card_plays::RunBlocks(card_plays::ReviveAndEquipTable());
}

}  // namespace vantor
