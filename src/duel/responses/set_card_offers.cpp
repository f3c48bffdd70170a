// The hook through which an event reaches the Magic/Trap cards waiting for it: the side's Set
// cards with the event's code are offered (the computer uses each one it may), then the cards
// with that code act. The player is asked; the computer decides by fixed rules.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/responses/responses_tables.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "state/game.h"

namespace vantor {

namespace {

using responses::SetCardCall;

// Lets the face-down and face-up cards in a side's five Magic/Trap zones answer an event code.
// TriggerSetCards is the entry: OfferSetCards first turns up the face-down cards that are used,
// then the handler listed for that code and side scans the zones again and applies the effect, so
// a card turned up in the first step can act in the second. The handlers for 246 and 905 look for
// face-down cards instead and do their own asking. CheckTrapResponse gives the other side its
// answer and Negated reads the outcome from the shared duel state, so it has to be read straight
// after that call.
bool Negated() {
    return Duel().EffectNegated == 1;
}

const std::string& Name(int card) {
    return Card(card).Name;
}

enum class Lying { FaceUp, FaceDown };

// An empty zone never matches, even if an old EffectCode is still in it, because CardNumber must
// be above 0.
bool HoldsCode(const MagicTrapSlot& mt, int code, Lying lying) {
    return mt.CardNumber > 0 && mt.EffectCode == code &&
           mt.FaceDown == (lying == Lying::FaceDown ? 1 : 0);
}

// A face-up 209 card lets the player use a Trap the turn it was Set.
bool PlayerMayUseNewTraps() {
    // The search leaves its answer in the shared FoundEffect, so it must be read before another
    // search runs.
    FindEffectOnField(kPlayer, 209_fx, kZoneBoth);
    return Duel().FoundEffect > 0;
}

// The card's wait is over: a Magic card at once, a Trap from the turn after it was Set.
bool Ready(const MagicTrapSlot& mt, bool newTrapsAllowed) {
    return Card(mt.CardNumber).Class == kClassMagic || mt.TurnsInPlay > 0 || newTrapsAllowed;
}

// Zones are read one at a time as the loop reaches them, so a card that an earlier answer removed
// is no longer offered.
void OfferSetCards(int side, int code) {
    // Worked out once for the whole walk and only for the player; the computer's cards depend on
    // CanActivateCard alone.
    const bool newTraps = side == kPlayer && PlayerMayUseNewTraps();
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& mt = MagicTrapAt(side, z);
        // HoldsCode stands first so that Card is looked up only for a zone that holds a card.
        if (!HoldsCode(mt, code, Lying::FaceDown) ||
            !CanActivateCard(side, Card(mt.CardNumber).Class, z)) {
            continue;
        }
        const int card = mt.CardNumber;
        if (side == kPlayer) {
            if (!Ready(mt, newTraps)) continue;
            if (!AskYesNo(card,
                          "You have a " + Name(card) + " placed.  Would you like to activate it?"))
                continue;
            // The card activated, not a card the answers brought into its zone.
            const HeldMagicTrap offered = HoldMagicTrap(kPlayer, z);
            // The player's card is still face-down while the opponent answers; it is turned up
            // only if it was not negated.
            CheckTrapResponse(kOpponent, kRespondToTrap, 0);
            if (Negated()) {
                DestroyHeldMagicTrap(offered);
            } else {
                TurnHeldFaceUp(offered);
            }
            RefreshBoard(Redraw::MagicTrapZones);
        } else {
            // The computer's card is turned up before the answer, so one that is not negated needs
            // no further step to be found by the face-up scan.
            mt.FaceDown = 0;
            const HeldMagicTrap offered = HoldMagicTrap(kOpponent, z);
            RefreshBoard(Redraw::MagicTrapZones);
            Announce(card, "Your opponent activates a " + Name(card) + "!", "Trap Card 1");
            CheckTrapResponse(kPlayer, kRespondToTrap, 0);
            if (Negated()) DestroyHeldMagicTrap(offered);
            RefreshBoard(Redraw::MagicTrapZones);
        }
    }
}

// --- 94: cards drawn outside the Draw Phase ----------------------------------------------------

void PlayerDrawsToo(SetCardCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (!HoldsCode(mt, 94_fx, Lying::FaceUp)) continue;
        // Copied before the question and the draw, since mt refers to the live zone.
        const int n = mt.Param1;
        if (AskYesNo(0, "You have a " + Name(mt.CardNumber) + " placed.  Would you like to draw " +
                            std::to_string(n) + " cards?")) {
            DrawCards(kPlayer, n);
        }
    }
}
void OppDrawsToo(SetCardCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (!HoldsCode(mt, 94_fx, Lying::FaceUp)) continue;
        FindEffectOnField(kOpponent, 99_fx, kZoneBoth);
        // The hand is tested before the draw, not after it: with Param1 at 2, a hand of 7 passes,
        // while a hand of 8 is skipped unless a 99 was found. The count is read again for each
        // zone.
        if (HandPile(kOpponent).Count() >= 8 && Duel().FoundEffect <= 0) continue;
        const int n = mt.Param1;
        Announce(mt.CardNumber,
                 "Your opponent uses " + Name(mt.CardNumber) + " and draws " + std::to_string(n) +
                     " cards!",
                 "Trap Activate 2");
        DrawCards(kOpponent, n);
    }
}

// --- 230: the side draws -----------------------------------------------------------------------

void PlayerGainsOnDraw(SetCardCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (!HoldsCode(mt, 230_fx, Lying::FaceUp)) continue;
        // Both values are copied because mt refers to the zone itself, which the opponent's answer
        // may change.
        const int card = mt.CardNumber, n = mt.Param1;
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        if (Negated()) continue;  // the card stays and simply gives nothing
        Announce(card, "You gain " + std::to_string(n) + " Life Points!", "Triggered Effect");
        GainLifePoints(kPlayer, n);
    }
}
void OppGainsOnDraw(SetCardCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (!HoldsCode(mt, 230_fx, Lying::FaceUp)) continue;
        const int card = mt.CardNumber, n = mt.Param1;
        // Held before the answer, so that a negation destroys this card and not another that has
        // come into the zone.
        const HeldMagicTrap offered = HoldMagicTrap(kOpponent, z);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        if (Negated()) {
            DestroyHeldMagicTrap(offered);
        } else {
            Announce(card, "Your opponent gains " + std::to_string(n) + " Life Points!",
                     "Reaction");
            GainLifePoints(kOpponent, n);
        }
        // Leaves after the first face-up 230, negated or not. Two such cards worth 500 each give
        // the player 1000 but the computer 500.
        return;  // only the first one
    }
}

// --- 234: an attack is declared ----------------------------------------------------------------

void CoinAgainstAttacker(int side) {
    // The coin belongs to the side that holds the Trap; the monster it weakens stands on the other
    // side.
    const int attackerSide = OtherSide(side);
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(side, z);
        if (!HoldsCode(mt, 234_fx, Lying::FaceUp)) continue;
        Announce(mt.CardNumber, Whose(side) + "Trap card is activated!", "Triggered Effect");
        Announce(0, "A coin is flipped!", "Coin Flip");
        // A result of 1 is heads. Tails moves on to the next zone, so a second face-up 234 flips a
        // coin of its own.
        if (FlipCoin(side) != 1) {
            Announce(0, "It is tails!  Nothing happens.", "Effect");
            continue;
        }
        Announce(0,
                 SideText(side, "It is heads!  Your opponent's attack strength is reduced to 0!",
                          "It is heads!  Your attack strength is reduced to 0!"),
                 "Effect");
        // The attacker named, not its zone: one that came into it since is not attacking.
        const HeldMonster named = NamedAttacker(attackerSide);
        if (named.Stands()) {
            MonsterSlot& attacker = MonsterAt(attackerSide, named.slot);
            // The modifier is replaced, not added to: a CurrentAttack of 1800 sets it to -1800.
            attacker.AttackModifier = -attacker.CurrentAttack;
        }
        RefreshBoard();
        // One heads is enough, and it ends the scan even when the named attacker has already left.
        return;
    }
}
void Coin(SetCardCall& c) {
    CoinAgainstAttacker(c.side);
}

// --- 246: Life Points were lost ----------------------------------------------------------------

void LowLifeTrap(SetCardCall& c) {
    const int s = c.side, o = OtherSide(s);
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(s, z);
        // The other side's Life Points must be at or below Param1: with 1000, a total of 1000
        // qualifies and 1001 does not.
        if (!HoldsCode(mt, 246_fx, Lying::FaceDown) || LifePoints(o) > mt.Param1) continue;
        // The search for a 209 runs only for the player, so a Trap the computer Set this turn has
        // to wait.
        if (!Ready(mt, s == kPlayer && PlayerMayUseNewTraps())) continue;
        const int card = mt.CardNumber;
        if (s == kPlayer) {
            if (!AskYesNo(
                    0, "You have a " + Name(card) + " placed. Would you like to activate it now?"))
                continue;
        } else {
            Announce(card, "Your opponent activates a " + Name(card) + "!", "Trap Activation");
        }
        const HeldMagicTrap offered = HoldMagicTrap(s, z);
        CheckTrapResponse(o, kRespondToTrap, 0);
        // Turning the card face-up is the whole result here, and the zones are redrawn only if the
        // held card could be turned.
        if (Negated()) {
            DestroyHeldMagicTrap(offered);
        } else if (TurnHeldFaceUp(offered)) {
            RefreshBoard(Redraw::MagicTrapZones);
        }
    }
}

// --- 247: battle damage dealt; random discards -------------------------------------------------

void RandomDiscards(SetCardCall& c) {
    const int s = c.side, o = OtherSide(s);
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(s, z);
        // With no card in the other hand the Trap is passed over without being announced.
        if (!HoldsCode(mt, 247_fx, Lying::FaceUp) || HandPile(o).Count() < 1) continue;
        const int n = mt.Param1;
        Announce(mt.CardNumber, Whose(s) + Name(mt.CardNumber) + " is activated!", "Trap Reaction");
        // The hand is counted again before each discard: with Param1 at 3 and two cards in hand,
        // two are discarded and the loop stops.
        for (int i = 0; i < n && HandPile(o).Count() > 0; ++i) {
            // The card is held before it is shown, so the one announced is the one moved.
            const HeldCard held =
                HoldCard({o, PileKind::Hand, game().rng.RandomInt(HandPile(o).Count())});
            Announce(held.card,
                     SideText(s, "Your opponent discards this card.", "You discard this card."),
                     "Effect");
            MoveCard(held, {o, Landing::Cemetery});
        }
    }
}

// --- 357: a monster was destroyed --------------------------------------------------------------

void DestroyedBurn(SetCardCall& c) {
    const int s = c.side;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(s, z);
        if (!HoldsCode(mt, 357_fx, Lying::FaceUp)) continue;
        const int n = mt.Param1;
        Announce(mt.CardNumber, Whose(s) + Name(mt.CardNumber) + " is activated!",
                 "Trap Activation");
        // The event's value names the side that takes the damage, and anything other than kPlayer
        // counts as kOpponent. The Trap's own side is passed only as the source.
        InflictDamage(c.value == kPlayer ? kPlayer : kOpponent, n, {.source = s});
    }
}

// --- 768: battle damage dealt; mills -----------------------------------------------------------

void Mills(SetCardCall& c) {
    const int s = c.side, o = OtherSide(s);
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(s, z);
        if (!HoldsCode(mt, 768_fx, Lying::FaceUp) || DeckPile(o).Count() < 1) continue;
        const int n = mt.Param1;
        Announce(mt.CardNumber, Whose(s) + Name(mt.CardNumber) + " is activated!", "Trap Reaction");
        // Stops early when the Deck runs out: Param1 at 3 with one card left mills one.
        for (int i = 0; i < n && DeckPile(o).Count() > 0; ++i) {
            // Position 1 is held afresh in each round, because the card there before has been
            // moved away.
            const HeldCard top = HoldCard({o, PileKind::Deck, 1});
            Announce(top.card,
                     SideText(s, "Your opponent put this card into the Cemetery.",
                              "You put this card into the Cemetery."),
                     "Effect");
            MoveCard(top, {o, Landing::Cemetery});
        }
    }
}

// --- 905: a face-up monster changed its position -----------------------------------------------

void DefenceSweep(SetCardCall& c) {
    const int s = c.side, o = OtherSide(s);
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(s, z);
        // The Trap is not offered while the other side has no monsters.
        if (!HoldsCode(mt, 905_fx, Lying::FaceDown) ||
            !CanActivateCard(s, Card(mt.CardNumber).Class, z) || CountMonsters(o) <= 0)
            continue;
        if (s == kPlayer) {
            if (!AskYesNo(mt.CardNumber, "Would you like to activate this card?")) continue;
        } else {
            Announce(mt.CardNumber, "Your opponent activates this card!", "Activation");
        }
        const HeldMagicTrap offered = HoldMagicTrap(s, z);
        CheckTrapResponse(o, kRespondToTrap, 0);
        if (!Negated()) {
            for (int m = 1; m <= 5; ++m) {
                const MonsterSlot& target = MonsterAt(o, m);
                // Only Position is tested, so a face-down monster in position 1 is swept as well.
                if (target.CardNumber <= 0 || target.Position != 1) continue;
                // Must come before the destruction, because target refers to the zone and its
                // EffectCode is read from there.
                OfferSummonFromHandOrDeck(o, target.EffectCode, Pairs::Count);
                DestroyMonster(o, m);
            }
        }
        // The Trap is spent whether or not it was negated.
        DestroyHeldMagicTrap(offered);
        OfferSummonFromHandOrDeck(o, 0, Pairs::Offer);
    }
}

}  // namespace

namespace responses {

// Each row gives a code, the player's handler and the computer's. Handlers that take their side
// from the call stand in both places; those for 94 and 230 are written for one side each and
// ignore the call's side.
FxRange<SetCardHandler> SetCardCodes() {
    return {"set-card offers",
            1_fx,
            1568_fx,
            {
                {94_fx, PlayerDrawsToo, OppDrawsToo},
                {230_fx, PlayerGainsOnDraw, OppGainsOnDraw},
                {234_fx, Coin, Coin},
                {246_fx, LowLifeTrap, LowLifeTrap},
                {247_fx, RandomDiscards, RandomDiscards},
                {357_fx, DestroyedBurn, DestroyedBurn},
                {768_fx, Mills, Mills},
                {905_fx, DefenceSweep, DefenceSweep},
            }};
}

}  // namespace responses

// An invalid side does nothing. The offer must precede the lookup, or a card turned up now would
// miss this event. A code without a row still has its Set cards offered, but no handler follows.
void TriggerSetCards(Side side, int effectCode, int value, SetOffer offer) {
    if (!IsSide(side)) return;
    if (offer == SetOffer::First) OfferSetCards(side, effectCode);
    SetCardCall call{side, value};
    if (auto act = responses::SetCardTable().For(side, effectCode)) act(call);
}

}  // namespace vantor
