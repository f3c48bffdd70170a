#include "board/leave_field.h"

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/play_effects.h"
#include "platform/ui.h"

namespace vantor {

using platform::ui;
using platform::vbOKOnly;

namespace {

// What goes with a monster that has left its zone: leavingId is its identity, read before it
// went; a card bound to a monster that has come into the zone since stays.
void AfterMonsterLeft(int side, int slot, int leavingId) {
    DestroyBoundToLeaving(side, slot, leavingId);
}

void DeckSearch466(int side, int card, int subType, int maxDefense) {
    auto legal = [&](int c) { return Card(c).SubType == subType && Card(c).Defense <= maxDefense; };
    PileRef deck = DeckPile(side);
    bool any = false;
    for (int i = 1; i <= deck.Count(); ++i) any = any || legal(deck[i]);
    if (!any) {
        Announce(0,
                 SideText(side, "There are no legal monsters left in your deck.",
                          "There are no legal Monsters left in your opponent's deck."),
                 "Can't");
        return;
    }
    int chosen = 0;
    if (side == kPlayer) {
        while (chosen == 0) {
            for (int i = 1; i <= deck.Count() && chosen == 0; ++i) {
                if (!legal(deck[i])) continue;
                if (AskYesNo(deck[i], "Choose this card?")) chosen = i;
            }
        }
    } else {
        for (int i = 1; i <= deck.Count() && chosen == 0; ++i)
            if (legal(deck[i])) chosen = i;
        Announce(deck[chosen], "Your opponent chooses this card.", "Effect");
    }
    const int picked = deck[chosen];
    // Take it out before it joins the hand, so that the reactions to the addition never see
    // the card in two places.
    RemoveFromDeck(side, chosen, 0);
    AddCardToHand(side, picked, Added::Answerable);
    ShuffleDeck(side);
    (void)card;
}

void PieceSearch1024(int side) {
    PileRef deck = DeckPile(side);
    int deepest = 0;
    for (int i = 1; i <= deck.Count(); ++i)
        if (IsOmbrakPiece(deck[i])) deepest = i;
    if (side == kPlayer) {
        if (deepest == 0) {
            Announce(0, "You have no legal cards in your deck.", "Can't");
            return;
        }
        const OwnCodeArmed armed(1024_fx);
        ShowDeckFormModal();
        armed.Disarm();
        return;
    }
    if (deepest == 0) {
        Announce(0, "Your opponent has no legal cards in his or her deck.", "Can't");
        return;
    }
    const int piece = deck[deepest];
    Announce(piece, "Your opponent chooses this card.", "Effect");
    RemoveFromDeck(side, deepest, 0);
    AddCardToHand(side, piece, Added::Answerable);
    ShuffleDeck(side);
}

}  // namespace

// Set effect-1327 traps of the side answer a monster that went back to a deck.
void NameKeywordTrapTrigger(int side, int returnedCard) {
    for (int zone = 1; zone <= 5; ++zone) {
        const MagicTrapSlot& z = MagicTrapAt(side, zone);
        if (!(z.EffectCode == 1327_fx && z.FaceDown == 1)) continue;
        const int trap = z.CardNumber;
        if (!CanActivateCard(side, Card(trap).Class, zone)) continue;
        if (!NameContains(Card(returnedCard), kNameKeyword1327)) continue;
        // The trap itself: an answer may take it away and bring another card into its zone.
        const HeldMagicTrap offered = HoldMagicTrap(side, zone);
        if (!OfferActivation(side, trap, "Card Activation")) continue;
        // The trap's zone is borrowed for its effect: a play this answers keeps its own.
        const int outerZone = Duel().CurrentMTSlot;
        Duel().CurrentMTSlot = zone;
        resolveMTEffect(side, trap, returnedCard, 0, 0, 0);
        Duel().CurrentMTSlot = outerZone;
        DestroyHeldMagicTrap(offered);
    }
}

void SendMonsterToCemetery(int side, int slot) {
    if (!IsSide(side)) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber == 0) return;
    const int id = m.Id;
    MoveFromZone({side, ZoneKind::Monster, slot}, {OwnerOf(side, m), Landing::Cemetery});
    AfterMonsterLeft(side, slot, id);
}

void DestroyMonsterByEffect(Side side, int slot, Cause cause) {
    if (!IsSide(side)) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    const int card = m.CardNumber;
    if (card == 0) return;
    const int owner = OwnerOf(side, m);
    const CardRecord& rec = Card(card);
    const int p2 = rec.Param2, p3 = rec.Param3;
    // Out of its zone before it lands: what its landing sets off finds the zone free, and a
    // monster it brings into the zone stays.
    const int id = MonsterAt(side, slot).Id;
    MoveFromZone({side, ZoneKind::Monster, slot}, {owner, Landing::Cemetery});
    AfterMonsterLeft(side, slot, id);
    switch (rec.EffectCode) {
        case 173_fx:
        case 668_fx:
        case 219_fx:
            MonsterEffect(owner, rec.EffectCode, card, 0, card);
            break;
        case 454_fx:
            if (cause == Cause::SacrificeSummon) MonsterEffect(side, 454_fx, card, 0, card);
            break;
        case 450_fx:
            MonsterEffect(side, 450_fx, card, 0, card);
            break;
        case 125_fx: {
            const int half = HalfToEven(LifePoints(side));
            Announce(0,
                     SideText(side, "You lose half of your Life Points!",
                              "Your opponent loses half of your Life Points!"),
                     "Ability Activation");
            PayLifeCost(side, half);
            break;
        }
        case 304_fx: {
            Announce(card, MonsterActivated(owner), "Effect");
            // Written directly, but kept inside the Life Point range.
            int& lp = LifePoints(side);
            lp = lp - p2 < -32000 ? -32000 : (lp - p2 > 32767 ? 32767 : lp - p2);
            break;
        }
        case 466_fx:
            Announce(card, MonsterActivated(side), "Effect");
            DeckSearch466(side, card, p2, p3);
            break;
        case 1024_fx:
            Announce(card, MonsterActivated(side), "Effect Activation");
            PieceSearch1024(side);
            break;
        default:
            break;
    }
}

void ReturnMonsterToDeck(Side side, int slot, DeckEnd end) {
    if (!IsSide(side)) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    const int card = m.CardNumber;
    // An empty zone has nothing to return: a 0 written into a pile would be drawn as a card.
    if (card == 0) return;
    const int owner = OwnerOf(side, m);
    const int id = m.Id;
    if (m.EffectCode == 551_fx && !IsTokenCard(card)) {
        RemoveMonsterFromGame(side, slot);
    } else {
        // A Token goes nowhere: its landing refuses it.
        const Landing where = IsFusionMonster(card) ? Landing::FusionDeck
                              : end == DeckEnd::Top ? Landing::DeckTop
                                                    : Landing::DeckBottom;
        MoveFromZone({side, ZoneKind::Monster, slot}, {owner, where});
        AfterMonsterLeft(side, slot, id);
    }
    NameKeywordTrapTrigger(side, card);
    RefreshBoard(Redraw::MagicTrapZones);
}

void ReturnMonsterToFusionDeck(int side, int slot, int ownerSide) {
    if (!IsSide(side) || !IsSide(ownerSide)) return;
    const int card = MonsterAt(side, slot).CardNumber;
    if (card == 0) return;
    const int id = MonsterAt(side, slot).Id;
    MoveFromZone({side, ZoneKind::Monster, slot}, {ownerSide, Landing::FusionDeck});
    NameKeywordTrapTrigger(side, card);
    AfterMonsterLeft(side, slot, id);
}

void SetMonsterPosition(Side side, int slot, int position, Changed changed) {
    if (!IsSide(side)) return;
    MonsterSlot& m = MonsterAt(side, slot);
    m.Position = position;
    if (changed == Changed::AsTurnsChange) m.PositionChanged = 1;
    if (m.FaceDown == 0) TriggerSetCards(OtherSide(side), 905_fx, 0, SetOffer::Skip);
}

void SendMagicTrapToCemetery(int side, int slot) {
    if (slot == kFieldCardSlot) {
        MoveFromZone({0, ZoneKind::FieldCard},
                     {OwnerOf(FieldCardOwner(), Duel().FieldCard), Landing::Cemetery});
        RefreshBoard(Redraw::MagicTrapZones);
        return;
    }
    if (!IsSide(side)) return;
    const MagicTrapSlot& z = MagicTrapAt(side, slot);
    if (z.CardNumber != 0) {
        const int card = z.CardNumber;
        const int owner = OwnerOf(side, z);
        // Out of its zone first, as in a destruction: a card that comes back from the Cemetery
        // must not be left here too.
        MoveFromZone({side, ZoneKind::MagicTrap, slot}, {owner, Landing::Cemetery});
        if (Card(card).EffectCode == 1184_fx) {
            Announce(card, CardTriggered(owner), "Triggered Effect");
            resolveMTEffect(owner, card, 0, 0, 0, 0);
        }
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

void ReturnMagicTrapToDeckTop(int side, int slot) {
    if (!IsSide(side)) return;
    const MagicTrapSlot& z = MagicTrapAt(side, slot);
    if (z.CardNumber == 0) return;
    MoveFromZone({side, ZoneKind::MagicTrap, slot}, {OwnerOf(side, z), Landing::DeckTop});
}

void ReturnMagicTrapToDeckBottom(int side, int slot) {
    if (slot == kFieldCardSlot) {
        MoveFromZone({0, ZoneKind::FieldCard},
                     {OwnerOf(FieldCardOwner(), Duel().FieldCard), Landing::DeckBottom});
        RefreshBoard(Redraw::MagicTrapZones);
        return;
    }
    if (!IsSide(side)) return;
    const MagicTrapSlot& z = MagicTrapAt(side, slot);
    if (z.CardNumber > 0) {
        const int target = HolderTarget(z, side);
        const bool removesTarget = z.EffectCode == 573_fx;
        // The card leaves its zone first: removing its monster destroys the cards equipped to
        // it, and this card, already in the deck, must not go to the Cemetery as well.
        MoveFromZone({side, ZoneKind::MagicTrap, slot}, {OwnerOf(side, z), Landing::DeckBottom});
        // Only a target in the side's own zones (1-5) is removed; a target on the other side
        // (7-11) is left alone.
        if (removesTarget && target >= 1 && target <= 5 && MonsterAt(side, target).CardNumber > 0) {
            Announce(MonsterAt(side, target).CardNumber,
                     Whose(side) + "Monster is removed from the game!", "Effect");
            RemoveMonsterFromGame(side, target);
        }
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

void RemoveMagicTrapFromGame(int side, int slot) {
    if (!IsSide(side)) return;
    const MagicTrapSlot& z = MagicTrapAt(side, slot);
    if (z.CardNumber == 0) return;
    // Removed from the game, a Magic or Trap card stays with the side whose zone held it: the
    // one landing that hands a card over to the side holding it.
    if (OwnerOf(side, z) != side) HandOver(z.Id, side);
    MoveFromZone({side, ZoneKind::MagicTrap, slot}, {side, Landing::Removed});
}

}  // namespace vantor
