// How the other cards of a side answer one of its monsters being destroyed: traps that bring it
// back, traps that fetch by name, and hand cards that summon it again. A card brought back is
// looked up in its Cemetery afresh: other effects may have moved it, and then nothing comes.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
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

// How a destroyed card comes back: placed as the side's Normal Summon of the turn, or Special
// Summoned by an effect, which the turn does not count.
enum class Back { AsNormalSummon, ByEffect };

// Takes the destroyed card out of the side's Cemetery and places it; false when it is not there.
bool BringBack(int side, int card, int position, Back how) {
    const int at = FindInCemetery(side, card);
    if (at <= 0 || CountMonsters(side) >= 5) return false;
    const bool byEffect = how == Back::ByEffect;
    PlaceFrom(side, card, {side, PileKind::Cemetery, at},
              {.position = position,
               .usesNormalSummon = !byEffect,
               .summonKind = byEffect ? kSummonByEffect : kSummonSet});
    return true;
}

void AnnounceOppTrap(int zone) {
    MagicTrapSlot& mt = MagicTrapAt(kOpponent, zone);
    ShowCard(mt.CardNumber);
    mt.FaceDown = 0;
    RefreshBoard(Redraw::MagicTrapZones);
    Announce(mt.CardNumber, "Your opponent activates a " + Card(mt.CardNumber).Name + "!",
             "Trap Activation");
}

bool AskPlaced(int zone) {
    const int card = MagicTrapAt(kPlayer, zone).CardNumber;
    return AskYesNo(card,
                    "You have a " + Card(card).Name + " placed.  Would you like to activate it?");
}

// --- The player's side -------------------------------------------------------------------------

// The player's 318 and 426 traps bring a monster destroyed in battle back; 946 fetches.
void PlayerReturnTraps(const DestroyedMonster& gone) {
    if (gone.byBattle != 1) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (mt.CardNumber <= 0) continue;
        const int cls = Card(mt.CardNumber).Class;
        // The trap itself: an answer may take it away and bring another card into its zone.
        const HeldMagicTrap trap = HoldMagicTrap(kPlayer, z);
        if (mt.EffectCode == 318_fx) {
            if (!AskPlaced(z)) continue;
            CheckTrapResponse(kOpponent, kRespondToTrap, 0);
            const bool back =
                !Negated() && BringBack(kPlayer, gone.card, gone.position, Back::AsNormalSummon);
            DestroyHeldMagicTrap(trap);
            if (back) return;
        } else if (mt.EffectCode == 426_fx && CanActivateCard(kPlayer, cls, z)) {
            if (!AskPlaced(z)) continue;
            DiscardHand(kPlayer, kPlayer);
            CheckTrapResponse(kOpponent, kRespondToTrap, 0);
            bool back = false;
            if (!Negated() && !IsCemeteryRemovalBlocked(kPlayer, 426_fx)) {
                const OwnCodeArmed armed(426_fx);
                // The bonus is the held trap's (Bonus426): a card the answers brought into its
                // zone gives none. A play the battle interrupted gets its cells back.
                DuelState& d = Duel();
                const int slotBefore = d.CurrentMTSlot;
                const HeldMagicTrap cardBefore = d.PlayedZoneCard;
                d.CurrentMTSlot = z;
                d.PlayedZoneCard = trap;
                back = BringBack(kPlayer, gone.card, ChooseDefenseMode(kPlayer, 0),
                                 Back::AsNormalSummon);
                d.CurrentMTSlot = slotBefore;
                d.PlayedZoneCard = cardBefore;
            }
            DestroyHeldMagicTrap(trap);
            if (back) return;
        } else if (mt.EffectCode == 946_fx && CanActivateCard(kPlayer, cls, z)) {
            if (!AskYesNo(mt.CardNumber, "Would you like to activate this card?")) continue;
            resolveMTEffect(kPlayer, mt.CardNumber, 0, 0, 0, 0);
            DestroyHeldMagicTrap(trap);
        }
    }
}

// A 600 hand card that brought its monster back goes to the Cemetery: the copy that was offered,
// while it is still in the hand. The pass over the hand (at position i) goes on behind it.
void SendAskedReviver(const HeldCard& asked, int& i) {
    const int at = WhereNow(asked);
    if (at == 0) return;
    MoveCard(asked.card, {asked.side, PileKind::Hand, at}, {asked.side, Landing::Cemetery});
    if (at <= i) --i;  // the cards behind it slid forward
}

// The player's 600 hand cards summon the destroyed card again from the Cemetery; with the card
// gone from there, none is offered.
void PlayerHandRevivers(const DestroyedMonster& gone) {
    if (!gone.owned) return;
    PileRef hand = HandPile(kPlayer);
    for (int i = 1; i <= hand.Count(); ++i) {
        const int card = hand[i];
        if (card <= 0 || Card(card).EffectCode != 600_fx || Card(card).Param3 != gone.card ||
            FindInCemetery(kPlayer, gone.card) <= 0) {
            continue;
        }
        // The copy asked about is the one sent, found where the summon's answers left it.
        const HeldCard asked = HoldCard({kPlayer, PileKind::Hand, i});
        if (!AskYesNo(card, "Would you like to activate this card's effect?")) continue;
        BringBack(kPlayer, gone.card, ChooseDefenseMode(kPlayer, 0), Back::ByEffect);
        SendAskedReviver(asked, i);
    }
}

void PlayerReactions(const DestroyedMonster& gone) {
    PlayerReturnTraps(gone);
    PlayerSearchReaction(498_fx, true, gone);
    NameKeywordTrapTrigger(kPlayer, gone.card);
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
        if (MagicTrapAt(kOpponent, z).CardNumber > 0 &&
            MagicTrapAt(kOpponent, z).EffectCode == 318_fx) {
            const HeldMagicTrap trap = HoldMagicTrap(kOpponent, z);
            AnnounceOppTrap(z);
            CheckTrapResponse(kPlayer, kRespondToTrap, 0);
            back =
                !Negated() && BringBack(kOpponent, gone.card, gone.position, Back::AsNormalSummon);
            DestroyHeldMagicTrap(trap);
        }
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (!back && mt.CardNumber > 0 && mt.EffectCode == 426_fx &&
            CanActivateCard(kOpponent, Card(mt.CardNumber).Class, z) &&
            Card(gone.card).Attack >= 1600) {
            const HeldMagicTrap trap = HoldMagicTrap(kOpponent, z);
            AnnounceOppTrap(z);
            DiscardHand(kOpponent, kOpponent);
            CheckTrapResponse(kPlayer, kRespondToTrap, 0);
            if (!Negated() && !IsCemeteryRemovalBlocked(kPlayer, 426_fx)) {
                // The Trap held before the window gives the bonus (Bonus426), not a card the
                // answers brought into its zone.
                DuelState& d = Duel();
                d.CurrentMTSlot = z;
                d.OppZoneCard = trap;
                const OwnCodeArmed armed(426_fx);
                back = BringBack(kOpponent, gone.card, 0, Back::AsNormalSummon);
                NoteOppZoneCard(0);
            }
            DestroyHeldMagicTrap(trap);
        }
        if (back) return;
    }
}

// The computer's 736 traps call the strongest monster of their Level from the deck.
void OppLevelCallers() {
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (mt.CardNumber <= 0 || mt.FaceDown != 1 || mt.EffectCode != 736_fx ||
            Duel().OppLP <= mt.Param1)
            continue;
        const int cost = mt.Param1, level = mt.Param2;
        mt.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(mt.CardNumber, "Your opponent activates this card!", "Card Activation");
        // The card activated, not one the answers brought into its zone.
        const HeldMagicTrap activated = HoldMagicTrap(kOpponent, z);
        PayLifeCost(kOpponent, cost);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        if (!Negated()) {
            const PileRef deck = DeckPile(kOpponent);
            int best = 0, bestAttack = 0;
            for (int i = 1; i <= deck.Count(); ++i) {
                const CardRecord& r = Card(deck[i]);
                if (deck[i] > 0 && r.Class == kClassMonster && r.Level == level &&
                    CanSpecialSummon(kOpponent, deck[i]) && r.Attack > bestAttack) {
                    best = i;
                    bestAttack = r.Attack;
                }
            }
            if (best > 0 && CountMonsters(kOpponent) < 5) {
                const HeldCard chosen = HoldCard({kOpponent, PileKind::Deck, best});
                const int card = chosen.card;
                Announce(card, "Your opponent chooses this card.", "Effect");
                const int position = Card(card).Attack >= Card(card).Defense ? 0 : 1;
                PlaceFrom(
                    kOpponent, chosen,
                    {.position = position, .usesNormalSummon = true, .summonKind = kSummonSet});
            } else {
                Announce(0, "Your opponent has no legal cards in his or her deck.", "Can't");
            }
            ShuffleDeck(kOpponent);
        }
        DestroyHeldMagicTrap(activated);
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
        const PileRef deck = DeckPile(kOpponent);
        for (int i = 1; i <= deck.Count(); ++i) {
            const CardRecord& r = Card(deck[i]);
            if (deck[i] <= 0 || r.Class != kClassMonster || !NameContains(r, keyword) ||
                r.Level >= gone.level)
                continue;
            const HeldCard chosen = HoldCard({kOpponent, PileKind::Deck, i});
            Announce(chosen.card, "Your opponent chooses this card.", "Effect");
            MoveCard(chosen, {kOpponent, Landing::Hand});
            break;
        }
    }
    ShuffleDeck(kOpponent);
}

void OppHandRevivers(const DestroyedMonster& gone) {
    if (!gone.owned) return;
    const int start = HandPile(kOpponent).Count();
    for (int i = 1; i <= start && i <= HandPile(kOpponent).Count(); ++i) {
        const int card = HandPile(kOpponent)[i];
        if (card <= 0 || Card(card).EffectCode != 600_fx || Card(card).Param3 != gone.card ||
            FindInCemetery(kOpponent, gone.card) <= 0) {
            continue;
        }
        const HeldCard asked = HoldCard({kOpponent, PileKind::Hand, i});
        Announce(card, "your opponent activates this card's effect!", "Multi-Trigger Effect");
        BringBack(kOpponent, gone.card, 0, Back::ByEffect);
        SendAskedReviver(asked, i);
    }
}

void OppReactions(const DestroyedMonster& gone) {
    OppReturnTraps(gone);
    NameKeywordTrapTrigger(kOpponent, gone.card);
    OppLevelCallers();
    OppFieldFetch(gone);
    OppHandRevivers(gone);
}

}  // namespace

void LeaveFieldReactions(int side, const DestroyedMonster& gone) {
    if (side == kPlayer) PlayerReactions(gone);
    if (side == kOpponent) OppReactions(gone);
}

}  // namespace vantor
