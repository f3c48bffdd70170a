// The cards that act when discarded from a hand, the player's and the computer's.
#include <string>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_tables.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor::field_actions {
namespace {

// Only a discard forced by an effect that left the card on top of its Cemetery sets the monsters
// off; a card sent elsewhere, or already covered, has nothing to come back from.
bool Triggered(const DiscardCall& c) {
    if (c.how != Discarded::ByEffect) return false;
    const PileRef cemetery = CemeteryPile(c.side);
    if (cemetery.Count() < 1 || cemetery[cemetery.Count()] != c.card) return false;
    Announce(c.card, CardTriggered(c.side), "Triggered Effect");
    return true;
}

bool CausedByOtherSide(const DiscardCall& c) {
    return c.causeSide == OtherSide(c.side);
}

// A full field has no zone to take the card; it stays in the Cemetery.
void ReturnFromCemetery(const DiscardCall& c) {
    if (CountMonsters(c.side) >= 5) return;
    PlaceFrom(c.side, c.card, {c.side, PileKind::Cemetery, CemeteryPile(c.side).Count()},
              {.position = ChooseDefenseMode(c.side, c.card)});
}

void Return(DiscardCall& c) {
    if (Triggered(c)) ReturnFromCemetery(c);
}

void Draw(DiscardCall& c) {
    if (!Triggered(c)) return;
    DrawCards(c.side, Card(c.card).Param1);
    if (CausedByOtherSide(c)) DrawCards(c.side, Card(c.card).Param2);
}

// The player's card sends random cards of the computer's hand to the bottom of its deck; a full
// deck takes no more, and the card goes to the Cemetery instead.
void ReturnAndBuryOpponentCards(DiscardCall& c) {
    if (!Triggered(c)) return;
    ReturnFromCemetery(c);
    if (!CausedByOtherSide(c)) return;
    for (int i = 1; i <= Card(c.card).Param1; ++i) {
        const PileRef hand = HandPile(kOpponent);
        if (hand.Count() <= 1) continue;
        const int position = game().rng.RandomInt(hand.Count());
        // The card picked is the one that goes, wherever the box leaves it.
        const HeldCard picked = HoldCard({kOpponent, PileKind::Hand, position});
        Announce(-1, "Your opponent puts a card at the bottom of his or her deck.)", "Effect");
        if (!MoveCard(picked, {kOpponent, Landing::DeckBottom}))
            MoveCard(picked, {kOpponent, Landing::Cemetery});
    }
}

// The player's choice of the computer's cards, in sweeps until one is chosen; a sweep that has
// nothing to offer ends the repetition rather than asking forever.
void DestroyOpponentCards(int times) {
    for (int i = 1; i <= times; ++i) {
        const FieldCardSlot& field = Duel().FieldCard;
        const bool ownField = field.CardNo > 0 && field.Owner == 0;
        bool offered = true;
        while (offered) {
            offered = false;
            int monster = 0, magicTrap = 0;
            bool fieldCard = false;
            for (int z = 1; z <= 5 && monster + magicTrap == 0; ++z) {
                const MonsterSlot& m = MonsterAt(kOpponent, z);
                if (m.CardNumber <= 0 || !CanTargetMonster(kOpponent, z, kClassMonster, kPlayer))
                    continue;
                offered = true;
                if (AskYesNo(
                        FaceUp(m) ? m.CardNumber : -1,
                        "Destroy this card? (Opponent's Monster Slot " + std::to_string(z) + ")"))
                    monster = z;
            }
            for (int z = 1; z <= 5 && monster + magicTrap == 0; ++z) {
                const MagicTrapSlot& t = MagicTrapAt(kOpponent, z);
                if (t.CardNumber <= 0) continue;
                offered = true;
                if (AskYesNo(FaceUp(t) ? t.CardNumber : -1,
                             "Destroy this card? (Opponent's Magic/Trap Slot " + std::to_string(z) +
                                 ")"))
                    magicTrap = z;
            }
            if (monster + magicTrap == 0 && ownField) {
                offered = true;
                fieldCard = AskYesNo(field.CardNo, "Destroy your opponent's Field card?");
            }
            if (monster > 0) DestroyMonster(kOpponent, monster);
            if (magicTrap > 0) DestroyMagicTrap(kOpponent, magicTrap);
            if (fieldCard) DestroyMagicTrap(kOpponent, 7);
            if (monster > 0 || magicTrap > 0 || fieldCard) break;
        }
    }
}

void ReturnAndDestroy(DiscardCall& c) {
    if (!Triggered(c)) return;
    ReturnFromCemetery(c);
    if (!CausedByOtherSide(c) ||
        !AskYesNo(c.card, "Would you like to activate this card's secondary effect?"))
        return;
    DestroyOpponentCards(Card(c.card).Param1);
}

// The computer's 1175 when the player made it discard: per repetition the first of the player's
// monsters it may target, else the first Magic/Trap card, else the player's own field card.
void OppReturnAndDestroy(DiscardCall& c) {
    if (!Triggered(c)) return;
    ReturnFromCemetery(c);
    if (!CausedByOtherSide(c)) return;
    Announce(c.card, "Your opponent activates this card's secondary effect!", "Effect");
    for (int i = 1; i <= Card(c.card).Param1; ++i) {
        int monster = 0, magicTrap = 0;
        for (int z = 1; z <= 5 && monster == 0; ++z) {
            if (MonsterAt(kPlayer, z).CardNumber > 0 &&
                CanTargetMonster(kPlayer, z, kClassMonster, kOpponent))
                monster = z;
        }
        for (int z = 1; z <= 5 && monster == 0 && magicTrap == 0; ++z) {
            if (MagicTrapAt(kPlayer, z).CardNumber > 0) magicTrap = z;
        }
        const FieldCardSlot& field = Duel().FieldCard;
        const bool fieldCard = monster + magicTrap == 0 && field.CardNo > 0 && field.Owner == 1;
        // Nothing left to choose ends the effect.
        if (monster + magicTrap == 0 && !fieldCard) return;
        const int shown = monster > 0     ? MonsterAt(kPlayer, monster).CardNumber
                          : magicTrap > 0 ? MagicTrapAt(kPlayer, magicTrap).CardNumber
                                          : field.CardNo;
        Announce(shown, "Your opponent chooses this card of yours.", "Effect");
        if (monster > 0) {
            DestroyMonster(kPlayer, monster);
        } else if (magicTrap > 0) {
            DestroyMagicTrap(kPlayer, magicTrap);
        } else {
            DestroyMagicTrap(kPlayer, 7);
        }
    }
}

// The computer's card: the player puts cards of the own hand at the bottom of the deck, one pick
// in the hand window each.
void ReturnAndBuryPlayerCards(DiscardCall& c) {
    if (!Triggered(c)) return;
    ReturnFromCemetery(c);
    if (!CausedByOtherSide(c)) return;
    for (int i = 1; i <= Card(c.card).Param1; ++i) {
        if (HandPile(kPlayer).Count() <= 1) continue;
        const OwnCodeArmed armed(1174_fx);
        FormOf<frmHand>().ShowModal();
    }
}

void FetchByName(DiscardCall& c) {
    resolveMTEffect(c.side, c.card, 0, 0, 0, 0);
}

}  // namespace

FxRange<DiscardHandler> DiscardTriggerCodes() {
    return {"discard triggers",
            1_fx,
            1568_fx,
            {
                {1171_fx, Return, Return},
                {1172_fx, Draw, Draw},
                {1174_fx, ReturnAndBuryOpponentCards, ReturnAndBuryPlayerCards},
                {1175_fx, ReturnAndDestroy, OppReturnAndDestroy},
                {1184_fx, FetchByName, FetchByName},
            }};
}

}  // namespace vantor::field_actions
