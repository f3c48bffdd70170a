// Coin tosses and die rolls, with the cards of both sides that make them again. Only the last
// result reaches the calling effect.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "platform/ui.h"

namespace vantor {

namespace {

// A face-up re-toss card of the side not used this turn.
bool RetossReady(const MagicTrapSlot& z) {
    return FaceUp(z) && z.EffectCode == 437_fx && z.Param1 == 0;
}

// The player may spend one re-toss card; true when one was spent.
bool PlayerRetosses() {
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& card = MagicTrapAt(kPlayer, z);
        if (!RetossReady(card)) continue;
        if (AskYesNo(card.CardNumber, "Would you like to activate this card?", "Confirmation")) {
            card.Param1 = 1;
            return true;
        }
    }
    return false;
}

// The computer spends its first re-toss card.
bool OpponentRetosses() {
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& card = MagicTrapAt(kOpponent, z);
        if (!RetossReady(card)) continue;
        Announce(card.CardNumber, "Your opponent activates this card.", "Effect Activation");
        card.Param1 = 1;
        return true;
    }
    return false;
}

// A Set re-roll card of the side that may be activated now.
bool RerollReady(int side, int zone) {
    const MagicTrapSlot& z = MagicTrapAt(side, zone);
    return Occupied(z) && z.FaceDown == 1 && z.EffectCode == 614_fx &&
           CanActivateCard(side, Card(z.CardNumber).Class, zone);
}

// The card is spent whether or not the other side negates it; true when it stands.
bool SpendReroll(int side, int zone) {
    // The re-roll card itself: the answers may take it and bring another card into its zone.
    const HeldMagicTrap reroll = HoldMagicTrap(side, zone);
    CheckTrapResponse(OtherSide(side), kClassTrap, 0);
    const bool stands = Duel().EffectNegated == 0;
    DestroyHeldMagicTrap(reroll);
    return stands;
}

}  // namespace

int FlipCoin(int side) {
    game().rng.Randomize();
    for (;;) {
        const bool heads = game().rng.RandomInt(100) <= 50;
        Announce(0, heads ? "The coin toss is heads!" : "The coin toss is tails!", "Coin Flip");
        bool again = PlayerRetosses();
        // The computer only undoes a toss that went the player's way.
        if (!again && side == kPlayer && heads) again = OpponentRetosses();
        if (!again) return heads ? 1 : 0;
    }
}

int RollDie(int side, int faces) {
    game().rng.Randomize();
    for (;;) {
        const int roll = game().rng.RandomInt(faces);
        Announce(0, "The roll is a " + std::to_string(roll) + "!", "Die Roll");
        bool again = false;
        for (int z = 1; z <= 5; ++z) {
            if (!RerollReady(kPlayer, z)) continue;
            const int card = MagicTrapAt(kPlayer, z).CardNumber;
            if (!AskYesNo(card, "Would you like to activate this card?", "Confirmation",
                          platform::vbDefaultButton2))
                continue;
            if (SpendReroll(kPlayer, z)) again = true;
        }
        // The computer re-rolls what is bad for it: a high roll of the player's, a low one of
        // its own.
        const bool bad = (side == kPlayer && roll >= 4) || (side == kOpponent && roll <= 3);
        for (int z = 1; z <= 5 && bad; ++z) {
            if (!RerollReady(kOpponent, z)) continue;
            Announce(MagicTrapAt(kOpponent, z).CardNumber, "Your opponent activates this card!",
                     "Activation");
            if (SpendReroll(kOpponent, z)) again = true;
        }
        if (!again) return roll;
    }
}

}  // namespace vantor
