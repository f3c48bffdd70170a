// Pending effects completed on the clicked Magic/Trap card of the opponent: codes 1-1568.
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_tables.h"
#include "duel/responses/responses.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor::field_actions {

namespace {

MagicTrapSlot& Target(const MagicTrapClickCall& c) {
    return MagicTrapAt(kOpponent, c.slot);
}

int TargetClass(const MagicTrapClickCall& c) {
    return Card(Target(c).CardNumber).Class;
}

// The refusal of a target the row does not take; the code stays armed.
bool Refused(bool fits, const char* text) {
    if (!fits) Announce(0, text, "Can't");
    return !fits;
}

void Destroy(const MagicTrapClickCall& c) {
    DestroyMagicTrap(kOpponent, c.slot);
}

void Done() {
    Duel().PendingEffect.ArmedCode = 0;
}

// A Set card is revealed and stays Set; a Trap, revealed or face-up, survives. The play is
// over either way.
void DestroyNonTrap(MagicTrapClickCall& c) {
    const bool wasSet = Target(c).FaceDown != 0;
    if (wasSet) {
        Announce(Target(c).CardNumber, "This card is revealed.", "Effect");
        RefreshBoard(Redraw::MagicTrapZones);
    } else {
        UsePlayedCard(UseUp::HandFirst, UseUp::ZoneToCemetery);
    }
    if (TargetClass(c) == kClassTrap) {
        if (wasSet) Announce(0, "That target is invalid.", "Can't");
    } else {
        Destroy(c);
    }
    if (wasSet) UsePlayedCard(UseUp::Hand, UseUp::ZoneToCemetery);
    Done();
    RefreshBoard(wasSet ? Redraw::MagicTrapZones : Redraw::Values);
}

// A face-up Trap, after the opponent's window has had its say once more.
void DestroyFaceUpTrap(MagicTrapClickCall& c) {
    if (Refused(FaceUp(Target(c)) && TargetClass(c) == kClassTrap, "That target is invalid."))
        return;
    const HeldMagicTrap target = HoldMagicTrap(kOpponent, c.slot);
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    if (Duel().EffectNegated == 1) {
        LosePlayedCard();
        return;
    }
    if (MagicTrapZoneNow(target) != 0) Destroy(c);
    RefreshBoard(Redraw::MagicTrapZones);
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneToCemetery);
    Done();
}

// Every copy of the card in the side's deck goes to its Removed pile, one box each.
void RemoveCopiesFromDeck(int side, int card, int shown, const std::string& text) {
    PileRef deck = DeckPile(side);
    for (int i = 1; i <= deck.Count();) {
        if (deck[i] != card) {
            ++i;
            continue;
        }
        // The copy announced is the one removed; when it left under the box, the pass goes on
        // with the copies still there.
        const HeldCard held = HoldCard({side, PileKind::Deck, i});
        Announce(shown, text, "Effect");
        if (!MoveCard(held, {side, Landing::Removed}) && WhereNow(held) != 0) break;
    }
}

// A Set card of the named class takes its copies out of both decks with it.
void RemoveWithCopies(MagicTrapClickCall& c) {
    auto& fx = game().effects;
    const int card = Target(c).CardNumber;
    if (Refused(Target(c).FaceDown == 1, "That target is not valid.")) return;
    if (Card(card).Class == fx.PickResult1) {
        fx.PickResult1 = card;
        Announce(card, "Your deck is searched!", "Effect");
        RemoveCopiesFromDeck(kPlayer, card, card, "A copy of the card is removed from your deck!");
        Announce(card, "Your opponent's deck is searched!", "Effect");
        RemoveCopiesFromDeck(kOpponent, card, card,
                             "A copy of the card is removed from your opponent's deck!");
    } else {
        Announce(card, "There is no additional effect.", "Effect");
    }
    RemoveMagicTrapFromGame(kOpponent, c.slot);
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneDestroyed);
    Done();
    RefreshBoard(Redraw::MagicTrapZones);
}

// The target is turned up and stays up; a Trap is refused, anything else is destroyed and the
// played card stays on the field face-up.
void TurnUpThenDestroy(MagicTrapClickCall& c) {
    MagicTrapSlot& t = Target(c);
    const bool wasSet = t.FaceDown != 0;
    if (wasSet) {
        t.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
    }
    if (TargetClass(c) == kClassTrap) {
        if (wasSet) Announce(0, "That target is invalid.", "Can't");
        return;
    }
    UsePlayedCard(UseUp::KeptFaceUp, UseUp::KeptFaceUp);
    Destroy(c);
    Done();
    RefreshBoard(Redraw::MagicTrapZones);
}

void ToHandAfterPlayed(MagicTrapClickCall& c) {
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneDestroyed);
    ReturnMagicTrapToHand(kOpponent, c.slot);
    Done();
    RefreshBoard(Redraw::MagicTrapZones);
}

void DestroyAfterPlayed(MagicTrapClickCall& c) {
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneDestroyed);
    Destroy(c);
    Done();
}

// A monster's effect destroys the card; nothing of the player's is used up.
void EffectDestroys(MagicTrapClickCall& c) {
    Destroy(c);
    Done();
}

void EffectDestroysFaceUp(MagicTrapClickCall& c) {
    if (Refused(FaceUp(Target(c)), "That target is illegal.")) return;
    EffectDestroys(c);
}

void EffectDestroysSet(MagicTrapClickCall& c) {
    if (Refused(!FaceUp(Target(c)), "That target is illegal.")) return;
    EffectDestroys(c);
}

void EffectDestroysFaceUpTrap(MagicTrapClickCall& c) {
    if (Refused(FaceUp(Target(c)), "That target is not face-up.") ||
        Refused(TargetClass(c) == kClassTrap, "That card is illegal."))
        return;
    EffectDestroys(c);
}

// The activated Trap goes with its target.
void DestroyWithTrap(MagicTrapClickCall& c) {
    Destroy(c);
    if (const int own = PlayedZoneNow(); own > 0) DestroyMagicTrap(kPlayer, own);
    Done();
}

// The source's discards, Param1 of them under its Param2, return the card to the hand. Without
// them nothing happens, and what was discarded stays discarded.
void DiscardsThenToHand(MagicTrapClickCall& c) {
    const int times = PendingKnown().param1;
    const int kind = PendingKnown().param2;
    // The card clicked, not its zone: one Set there while the discard window stood open is not
    // the target.
    const HeldMagicTrap target = HoldMagicTrap(kOpponent, c.slot);
    const bool paid = DiscardsPaid(times, [kind] { game().effects.PickResult2 = kind; });
    if (!paid) {
        Done();
        return;
    }
    if (MagicTrapZoneNow(target) != 0) ReturnMagicTrapToHand(kOpponent, c.slot);
    MarkSource({.used = true});
}

void DiscardThenDestroy(MagicTrapClickCall& c) {
    const HeldMagicTrap target = HoldMagicTrap(kOpponent, c.slot);
    const bool paid = DiscardsPaid(1);
    if (!paid) {
        Done();
        return;
    }
    if (MagicTrapZoneNow(target) != 0) Destroy(c);
    MarkSource({.used = true});
}

// The Trap's discards, each under the code; the card goes under its owner's deck once all
// were made. The Trap is used either way.
void DiscardsThenToDeckBottom(MagicTrapClickCall& c) {
    const int times = game().effects.PickResult2;
    const HeldMagicTrap target = HoldMagicTrap(kOpponent, c.slot);
    const bool paid = DiscardsPaid(times, [] { Duel().PendingEffect.ArmedCode = 983_fx; });
    if (paid && MagicTrapZoneNow(target) != 0) {
        ReturnMagicTrapToDeckBottom(kOpponent, c.slot);
    }
    UsePlayedCard(UseUp::HandIndex1, UseUp::ZoneDestroyed);
    Done();
}

void EffectRemoves(MagicTrapClickCall& c) {
    RemoveMagicTrapFromGame(kOpponent, c.slot);
    MarkSource({.used = true});
}

void TurnFaceDown(MagicTrapClickCall& c) {
    if (Refused(FaceUp(Target(c)), "You can't choose that card.")) return;
    Target(c).FaceDown = 1;
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneDestroyed);
    Done();
}

}  // namespace

FxRange<MagicTrapClickHandler> OppMagicTrapTargetCodes0001To1568() {
    return {"opponent Magic/Trap clicks 1-1568",
            1_fx,
            1568_fx,
            {{19_fx, &DestroyNonTrap, nullptr},
             {20_fx, &DestroyFaceUpTrap, nullptr},
             {161_fx, &RemoveWithCopies, nullptr},
             {170_fx, &TurnUpThenDestroy, nullptr},
             {325_fx, &ToHandAfterPlayed, nullptr},
             {368_fx, &DestroyAfterPlayed, nullptr},
             {414_fx, &EffectDestroysFaceUp, nullptr},
             {415_fx, &EffectDestroysSet, nullptr},
             {417_fx, &EffectDestroys, nullptr},
             {467_fx, &EffectDestroysFaceUpTrap, nullptr},
             {507_fx, &EffectDestroys, nullptr},
             {542_fx, &DestroyWithTrap, nullptr},
             {876_fx, &DiscardsThenToHand, nullptr},
             {964_fx, &DiscardThenDestroy, nullptr},
             {983_fx, &DiscardsThenToDeckBottom, nullptr},
             {1007_fx, &EffectRemoves, nullptr},
             {1568_fx, &TurnFaceDown, nullptr}}};
}

}  // namespace vantor::field_actions
