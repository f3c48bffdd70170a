// How the other cards of a side answer one of its monsters being destroyed: traps that bring it
// back, traps that fetch by name, and hand cards that summon it again. A card brought back is
// looked up in its Cemetery afresh: other effects may have moved it, and then nothing comes.
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor {

namespace {

bool Negated() {
    return Duel().EffectNegated == 1;
}

// Takes the destroyed card out of the side's Cemetery and places it; false when it is not there.
bool BringBack(int side, int card, int position, int notCounted, int summonKind) {
    const int at = FindInCemetery(side, card);
    if (at <= 0 || CountMonsters(side) >= 5) return false;
    PlaceFrom(
        side, card, {side, PileKind::Cemetery, at},
        {.position = position, .usesNormalSummon = notCounted == 0, .summonKind = summonKind});
    return true;
}

void AnnounceOppTrap(int zone) {
    MagicTrapSlot& mt = MagicTrapAt(2, zone);
    ShowCard(mt.CardNumber);
    mt.FaceDown = 0;
    RefreshBoard(Redraw::MagicTrapZones);
    Announce(mt.CardNumber, "Your opponent activates a " + Card(mt.CardNumber).Name + "!",
             "Trap Activation");
}

bool AskPlaced(int zone) {
    const int card = MagicTrapAt(1, zone).CardNumber;
    return AskYesNo(card,
                    "You have a " + Card(card).Name + " placed.  Would you like to activate it?");
}

// --- The player's side -------------------------------------------------------------------------

// The player's 318 and 426 traps bring a monster destroyed in battle back; 946 fetches.
void PlayerReturnTraps(const DestroyedMonster& gone) {
    if (gone.byBattle != 1) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(1, z);
        if (mt.CardNumber <= 0) continue;
        const int cls = Card(mt.CardNumber).Class;
        if (mt.EffectCode == 318_fx) {
            if (!AskPlaced(z)) continue;
            CheckTrapResponse(kOpponent, kRespondToTrap, 0);
            const bool back = !Negated() && BringBack(1, gone.card, gone.position, 0, 0);
            DestroyMagicTrap(kPlayer, z);
            if (back) return;
        } else if (mt.EffectCode == 426_fx && CanActivateCard(1, cls, z)) {
            if (!AskPlaced(z)) continue;
            DiscardHand(1, 1);
            CheckTrapResponse(kOpponent, kRespondToTrap, 0);
            bool back = false;
            if (!Negated() && !IsCemeteryRemovalBlocked(1, 426_fx)) {
                Duel().PendingEffect.ArmedCode = 426_fx;
                Duel().CurrentMTSlot = z;
                back = BringBack(1, gone.card, ChooseDefenseMode(1, 0), 0, 0);
                Duel().PendingEffect.ArmedCode = 0;
                Duel().CurrentMTSlot = 0;
            }
            DestroyMagicTrap(kPlayer, z);
            if (back) return;
        } else if (mt.EffectCode == 946_fx && CanActivateCard(1, cls, z)) {
            if (!AskYesNo(mt.CardNumber, "Would you like to activate this card?")) continue;
            resolveMTEffect(1, mt.CardNumber, 0, 0, 0, 0);
            DestroyMagicTrap(kPlayer, z);
        }
    }
}

// The player's 600 hand cards summon the destroyed card again from the Cemetery; with the card
// gone from there, none is offered.
void PlayerHandRevivers(const DestroyedMonster& gone) {
    if (!gone.owned) return;
    PileRef hand = HandPile(1);
    for (int i = 1; i <= hand.Count(); ++i) {
        const int card = hand[i];
        if (card <= 0 || Card(card).EffectCode != 600_fx || Card(card).Param3 != gone.card ||
            FindInCemetery(1, gone.card) <= 0) {
            continue;
        }
        if (!AskYesNo(card, "Would you like to activate this card's effect?")) continue;
        BringBack(1, gone.card, ChooseDefenseMode(1, 0), 1, 3);
        MoveCard(card, {1, PileKind::Hand, FindInHand(1, card)}, {1, Landing::Cemetery});
        --i;  // the next card slid into this position
    }
}

void PlayerReactions(const DestroyedMonster& gone) {
    PlayerReturnTraps(gone);
    PlayerSearchReaction(498_fx, true, gone);
    NameKeywordTrapTrigger(1, gone.card);
    PlayerSearchReaction(736_fx, false, gone);
    PlayerHandRevivers(gone);
    PlayerSearchReaction(611_fx, false, gone);
    PlayerSearchReaction(498_fx, false, gone);
}

// --- The computer's side -----------------------------------------------------------------------

void OppReturnTraps(const DestroyedMonster& gone) {
    if (gone.byBattle != 1) return;
    for (int z = 1; z <= 5; ++z) {
        bool back = false;
        if (MagicTrapAt(2, z).CardNumber > 0 && MagicTrapAt(2, z).EffectCode == 318_fx) {
            AnnounceOppTrap(z);
            CheckTrapResponse(kPlayer, kRespondToTrap, 0);
            back = !Negated() && BringBack(2, gone.card, gone.position, 0, 0);
            DestroyMagicTrap(kOpponent, z);
        }
        const MagicTrapSlot& mt = MagicTrapAt(2, z);
        if (!back && mt.CardNumber > 0 && mt.EffectCode == 426_fx &&
            CanActivateCard(2, Card(mt.CardNumber).Class, z) && Card(gone.card).Attack >= 1600) {
            AnnounceOppTrap(z);
            DiscardHand(2, 2);
            CheckTrapResponse(kPlayer, kRespondToTrap, 0);
            if (!Negated() && !IsCemeteryRemovalBlocked(1, 426_fx)) {
                Duel().CurrentMTSlot = z;
                Duel().PendingEffect.ArmedCode = 426_fx;
                back = BringBack(2, gone.card, 0, 0, 0);
                Duel().CurrentMTSlot = 0;
                Duel().PendingEffect.ArmedCode = 0;
            }
            DestroyMagicTrap(kOpponent, z);
        }
        if (back) return;
    }
}

// The computer's 736 traps call the strongest monster of their Level from the deck.
void OppLevelCallers() {
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& mt = MagicTrapAt(2, z);
        if (mt.CardNumber <= 0 || mt.FaceDown != 1 || mt.EffectCode != 736_fx ||
            Duel().OppLP <= mt.Param1)
            continue;
        const int cost = mt.Param1, level = mt.Param2;
        mt.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(mt.CardNumber, "Your opponent activates this card!", "Card Activation");
        PayLifeCost(kOpponent, cost);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        if (!Negated()) {
            const PileRef deck = DeckPile(2);
            int best = 0, bestAttack = 0;
            for (int i = 1; i <= deck.Count(); ++i) {
                const CardRecord& r = Card(deck[i]);
                if (deck[i] > 0 && r.Class == kClassMonster && r.Level == level &&
                    CanSpecialSummon(2, deck[i]) && r.Attack > bestAttack) {
                    best = i;
                    bestAttack = r.Attack;
                }
            }
            if (best > 0 && CountMonsters(2) < 5) {
                const int card = deck[best];
                Announce(card, "Your opponent chooses this card.", "Effect");
                const int position = Card(card).Attack >= Card(card).Defense ? 0 : 1;
                PlaceFrom(
                    kOpponent, card, {kOpponent, PileKind::Deck, best},
                    {.position = position, .usesNormalSummon = true, .summonKind = kSummonSet});
            } else {
                Announce(0, "Your opponent has no legal cards in his or her deck.", "Can't");
            }
            ShuffleDeck(2);
        }
        DestroyMagicTrap(kOpponent, z);
    }
}

// A 611 field card of either side hands the computer a lower monster of its keyword.
void OppFieldFetch(const DestroyedMonster& gone) {
    const FieldCardSlot& field = Duel().FieldCard;
    if (gone.byBattle != 0 || field.CardNo <= 0 || field.EffectCode != 611_fx) return;
    Announce(field.CardNo, "Your opponent activates this card's effect.", "Effect");
    const std::string keyword = field.TextParam1;
    if (!NameContains(Card(gone.card), keyword)) {
        Announce(0, "Your opponent has no legal targets in his or her deck.", "Can't'");
    } else if (gone.owned) {
        const PileRef deck = DeckPile(2);
        for (int i = 1; i <= deck.Count(); ++i) {
            const CardRecord& r = Card(deck[i]);
            if (deck[i] <= 0 || r.Class != kClassMonster || !NameContains(r, keyword) ||
                r.Level >= gone.level)
                continue;
            const int card = deck[i];
            Announce(card, "Your opponent chooses this card.", "Effect");
            MoveCard(card, {kOpponent, PileKind::Deck, i}, {kOpponent, Landing::Hand});
            break;
        }
    }
    ShuffleDeck(2);
}

void OppHandRevivers(const DestroyedMonster& gone) {
    if (!gone.owned) return;
    const int start = HandPile(2).Count();
    for (int i = 1; i <= start && i <= HandPile(2).Count(); ++i) {
        const int card = HandPile(2)[i];
        if (card <= 0 || Card(card).EffectCode != 600_fx || Card(card).Param3 != gone.card ||
            FindInCemetery(2, gone.card) <= 0) {
            continue;
        }
        Announce(card, "your opponent activates this card's effect!", "Multi-Trigger Effect");
        BringBack(2, gone.card, 0, 1, 3);
        MoveCard(card, {2, PileKind::Hand, FindInHand(2, card)}, {2, Landing::Cemetery});
        --i;
    }
}

void OppReactions(const DestroyedMonster& gone) {
    OppReturnTraps(gone);
    NameKeywordTrapTrigger(2, gone.card);
    OppLevelCallers();
    OppFieldFetch(gone);
    OppHandRevivers(gone);
}

}  // namespace

void LeaveFieldReactions(int side, const DestroyedMonster& gone) {
    if (side == 1) PlayerReactions(gone);
    if (side == 2) OppReactions(gone);
}

}  // namespace vantor
