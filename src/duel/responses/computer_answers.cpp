// The computer's answers inside the response window: it answers with every card whose fixed
// condition holds, pays before the player may answer, and announces each answer.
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
#include "duel/responses/answers.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"

namespace vantor {

namespace {

using responses::Answer1474;
using responses::Can1474;

// Handed out as a reference so the helpers below can both test and set the one duel-wide flag. It
// serves two questions in turn: whether the card being answered is negated, and, during the
// player's reply, whether the computer's own answer is.
int& Negated() {
    return Duel().EffectNegated;
}

int HandSize() {
    return HandPile(kOpponent).Count();
}

// A cost of half the Life Points is only paid while something is left after it.
bool CanPayHalf() {
    // With 0 Life Points the half is 0 as well, so 0 > 0 fails and the cost is refused; with 8000
    // the test is 8000 > 4000 and it passes.
    return Duel().OppLP > HalfToEven(Duel().OppLP);
}

void Discard(int count) {
    int n = count;
    OppDiscardCards(n);
}

// Chooses the wording of the announcement and the moment the card is turned up; kCardFaceDown
// leaves the slot's FaceDown mark as it was.
enum class Form { kTrap, kCard, kCardFaceDown, kCounterTrap };

void AnnounceActivation(int zone, Form form) {
    MagicTrapSlot& mt = MagicTrapAt(kOpponent, zone);
    const int card = mt.CardNumber;
    switch (form) {
        case Form::kTrap:
            // A trap is shown and turned up on the redrawn board before its text appears, while
            // the two card forms below announce first.
            ShowCard(card);
            mt.FaceDown = 0;
            RefreshBoard(Redraw::MagicTrapZones);
            Announce(card, "Your opponent activates a " + Card(card).Name + "!", "Trap Card");
            break;
        case Form::kCounterTrap:
            mt.FaceDown = 0;
            RefreshBoard(Redraw::MagicTrapZones);
            Announce(card, "Your opponent activates this card!", "Counter Trap Activation");
            break;
        case Form::kCard:
        case Form::kCardFaceDown:
            Announce(card, "Your opponent activates this card!", "Card Activation");
            // Turned up only after the text, and with no redraw here, so the change shows at the
            // next refresh.
            if (form == Form::kCard) mt.FaceDown = 0;
            break;
    }
}

// What an answer costs and how the player may reply to it. The defaults describe a free trap, so
// callers name only the fields that differ, and an empty initialiser is enough for effect 1088.
struct Counter {
    Form form = Form::kTrap;
    int lifeCost = 0;
    int discards = 0;
    int nestedKind = 3;
};

// The computer's counter card: announced, paid for, then open to the player's answer; used up
// either way.
void RunCounter(int zone, const Counter& c) {
    AnnounceActivation(zone, c.form);
    // The answering card itself: the player's answers may destroy it and bring another card into
    // its zone, which is not used up with it.
    const HeldMagicTrap answer = HoldMagicTrap(kOpponent, zone);
    // Costs are paid before the player is asked and are not handed back below, even when the reply
    // negates this answer.
    if (c.lifeCost > 0) PayLifeCost(kOpponent, c.lifeCost);
    if (c.discards > 0) Discard(c.discards);
    CheckTrapResponse(kPlayer, c.nestedKind, 0);
    // Callers enter with the flag at 0, so after the reply 0 means the answer stood and the
    // original card is negated (1); otherwise the answer itself was negated and the original goes
    // through (0). The result is kept aside and stored last, so the destruction in between cannot
    // disturb it.
    const int outcome = Negated() == 0 ? 1 : 0;
    if (MagicTrapZoneNow(answer) > 0) DestroyMagicTrap(kOpponent, zone);
    Negated() = outcome;
}

// A monster that negates at once, paying with discards one by one.
void MonsterNegates(int zone, int discards, const std::string& text, bool& followUps) {
    // Unlike RunCounter, this opens no reply for the player: the flag goes straight to 1. With
    // discards at 0, as for effects 837 and 872, the loop does not run and the negation is free.
    Announce(MonsterAt(kOpponent, zone).CardNumber, text, "Effect Activation");
    followUps = false;
    for (int i = 0; i < discards; ++i) Discard(1);
    Negated() = 1;
}

// The cost is the monster's Param1. Callers check first that the hand holds at least that many
// cards, because nothing here does.
void HandDiscarder(int zone, bool& followUps) {
    MonsterNegates(zone, MonsterAt(kOpponent, zone).Param1,
                   "Your opponent activates this Monster's effect!", followUps);
}

// The last monster card of the hand, or its last card when it holds no monster.
int CardToDiscard() {
    const PileRef hand = HandPile(kOpponent);
    // Piles count from 1, so the walk starts at Count() and ends at 1. In a hand of monster,
    // magic, monster, trap, entry 4 is passed over and entry 3 is returned.
    for (int i = hand.Count(); i >= 1; --i) {
        if (hand[i] > 0 && Card(hand[i]).Class == kClassMonster) return hand[i];
    }
    // 0 stands for an empty hand; DiscardAnswer is reached only when the hand holds a card.
    return hand.Count() > 0 ? hand[hand.Count()] : 0;
}

// Effect 302: destroyed with its discard before the player may answer it.
void DiscardAnswer(int zone) {
    MagicTrapSlot& mt = MagicTrapAt(kOpponent, zone);
    const int card = mt.CardNumber;
    ShowCard(card);
    mt.FaceDown = 0;
    Announce(card, "Your opponent activates a " + Card(card).Name + "!", "Trap Reaction");
    // The copy is chosen and held before the trap is destroyed, while the hand is still the one
    // the choice was made from.
    const HeldCard discarded = HoldCopy(CardToDiscard(), {kOpponent, PileKind::Hand});
    Negated() = 1;
    // No held reference is needed as in RunCounter, because the player has not been asked yet and
    // the zone still holds this trap.
    DestroyMagicTrap(kOpponent, zone);
    // The destruction may have moved the hand: the copy chosen goes, wherever it lies now.
    if (MoveCard(discarded, {kOpponent, Landing::Cemetery}))
        Announce(discarded.card, "Your opponent discard this card.", "Discard");
    CheckTrapResponse(kPlayer, kRespondToTrap, 0);
    Negated() = Negated() == 0 ? 1 : 0;
}

// Effect 321: negates a Magic card that destroys Magic/Trap cards and takes the player's first
// face-up monster with it, dealing its ATK.
void DestructionAnswer(int zone) {
    MagicTrapSlot& mt = MagicTrapAt(kOpponent, zone);
    const int card = mt.CardNumber;
    mt.FaceDown = 0;
    RefreshBoard(Redraw::MagicTrapZones);
    Announce(card, "Your opponent activates this card!", "Card Activation");
    const HeldMagicTrap answer = HoldMagicTrap(kOpponent, zone);
    // The caller has already checked that the hand covers Param1. It is read from the slot now,
    // since after the player's reply the zone may hold another card.
    Discard(mt.Param1);
    CheckTrapResponse(kPlayer, kRespondToTrap, 0);
    const int outcome = Negated() == 0 ? 1 : 0;
    // The target is looked for only after the reply, so it fits the board as it then stands. With
    // no face-up monster the Magic card is still negated, just without destruction or damage.
    const int target = FindFirstFaceUpMonster(kPlayer);
    if (outcome == 1 && target > 0) {
        Announce(card, "Your opponent uses this card's destruction effect!", "Effect");
        Announce(MonsterAt(kPlayer, target).CardNumber, "Your opponent chooses this Monster.",
                 "Effect");
        // The ATK is read before the monster is destroyed, because afterwards the slot no longer
        // describes it.
        const int attack = MonsterAt(kPlayer, target).CurrentAttack;
        DestroyMonster(kPlayer, target);
        InflictDamage(kPlayer, attack, {.source = kOpponent});
    }
    if (MagicTrapZoneNow(answer) > 0) DestroyMagicTrap(kOpponent, zone);
    Negated() = outcome;
}

// Each test starts from the flag being 0, so the first answer that stands ends the run, while one
// the player negates leaves the flag at 0 and lets later cards try. With 8000 Life Points, a first
// 187 pays 4000; if it is negated, a second one pays 2000.
void Kind1(int summonKind, bool& followUps) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kOpponent, z, 187_fx) &&
            CanPayHalf()) {
            RunCounter(z, {.lifeCost = HalfToEven(Duel().OppLP)});
        }
        // Strictly greater, so that at least 1 Life Point is left after paying Param1.
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kOpponent, z, 188_fx) &&
            Duel().OppLP > mt.Param1) {
            RunCounter(z, {.lifeCost = mt.Param1});
        }
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kOpponent, z, 1060_fx) &&
            CountOmbrakPieces(kOpponent) >= mt.Param2) {
            RunCounter(z, {.form = Form::kCard});
        }
        // Asks for more than one and a half times the cost: with Param1 at 2000, 3000 Life Points
        // fail (6000 > 6000) and 3001 pass (6002 > 6000). Whole-number products avoid a fraction,
        // and the LL factors keep them from overflowing. A summonKind of 0 is accepted here too.
        if (Negated() == 0 && summonKind >= 0 && ReadySetCard(kOpponent, z, 1150_fx) &&
            CountFaceUpMonstersBy(kBothSides, TypeField::SubType, Duel().SummonedSubType) > 0 &&
            2LL * Duel().OppLP > 3LL * mt.Param1) {
            RunCounter(z, {.form = Form::kCounterTrap, .lifeCost = mt.Param1});
        }
        if (Negated() == 0 && FaceUpMonster(kOpponent, z, 1033_fx) &&
            HandSize() >= MonsterAt(kOpponent, z).Param1) {
            HandDiscarder(z, followUps);
        }
    }
    // The answers below belong to summonKind -1 alone and are tried only if the first loop negated
    // nothing.
    if (summonKind != -1 || Negated() != 0) return;
    for (int z = 1; z <= 5; ++z) {
        if (Negated() == 0 && Can1474(kOpponent, z)) Answer1474(kOpponent, z);
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        // The hand must hold twice the cost, so that at least as many cards stay as are paid: a
        // Param1 of 2 needs 4 cards.
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 1089_fx) && HandSize() >= 2 * mt.Param1) {
            RunCounter(z, {.form = Form::kCardFaceDown,
                           .discards = mt.Param1,
                           .nestedKind = Card(mt.CardNumber).Class});
        }
    }
}

void Kind2(int summonKind, bool& followUps) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (FaceUpMagicTrap(kPlayer, z, 162_fx)) Negated() = 1;
        if (FaceUpMagicTrap(kOpponent, z, 162_fx)) Negated() = 1;
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 134_fx) && Duel().OppLP > mt.Param1) {
            RunCounter(z, {.lifeCost = mt.Param1});
        }
        // Handled outside RunCounter because this card is not used up when it works; it leaves the
        // field only if the player negates it.
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 162_fx)) {
            AnnounceActivation(z, Form::kTrap);
            const HeldMagicTrap answer = HoldMagicTrap(kOpponent, z);
            CheckTrapResponse(kPlayer, kRespondToTrap, 0);
            followUps = false;
            if (Negated() == 0) {
                Negated() = 1;  // it stays face-up and negates every later Magic card
            } else {
                // Clearing the flag lets the Magic card go ahead and gives the remaining cards
                // their chance to answer it.
                Negated() = 0;
                if (MagicTrapZoneNow(answer) > 0) DestroyMagicTrap(kOpponent, z);
            }
        }
        if (FaceUpMagicTrap(kOpponent, z, 162_fx)) {
            Negated() = 1;
            followUps = false;
        }
        if (FaceUpMonster(kOpponent, z, 985_fx) || FaceUpMonster(kPlayer, z, 985_fx)) {
            Negated() = 1;
            followUps = false;
        }
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 302_fx) && HandSize() > 0)
            DiscardAnswer(z);
        // Looks at the effect now pending, so the answer is spent only on a card that would
        // destroy Magic or Trap cards.
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 321_fx) &&
            IsMagicTrapDestroyEffect(Duel().PendingEffect.ArmedCode) && HandSize() >= mt.Param1) {
            DestructionAnswer(z);
        }
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 702_fx) &&
            CountCemeteryByClass(kOpponent, kClassMonster) >= mt.Param1) {
            RunCounter(z, {.form = Form::kCard});
        }
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 187_fx) && CanPayHalf()) {
            RunCounter(z, {.lifeCost = HalfToEven(Duel().OppLP)});
        }
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kOpponent, z, 1060_fx) &&
            CountOmbrakPieces(kOpponent) >= mt.Param1) {
            followUps = false;
            RunCounter(z, {.form = Form::kCard});
        }
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kOpponent, z, 1199_fx) &&
            IsFaceUpOnField(kOpponent, mt.Param1)) {
            followUps = false;
            RunCounter(z, {.form = Form::kCard});
        }
        if (Negated() == 0 && FaceUpMonster(kOpponent, z, 410_fx) &&
            HandSize() >= MonsterAt(kOpponent, z).Param1) {
            HandDiscarder(z, followUps);
        }
        if (Negated() == 0 && FaceUpMonster(kOpponent, z, 1033_fx) &&
            HandSize() >= MonsterAt(kOpponent, z).Param1) {
            HandDiscarder(z, followUps);
        }
        if (Negated() == 0 && FaceUpMonster(kOpponent, z, 837_fx)) {
            MonsterNegates(z, 0, "Your opponent activates this Monster's effect!", followUps);
        }
        MonsterSlot& m = MonsterAt(kOpponent, z);
        // Tests the slot's code directly instead of asking for a face-up monster, so a face-down
        // one answers too and is turned up first.
        if (Negated() == 0 && Occupied(m) && m.EffectCode == 676_fx) {
            m.FaceDown = 0;
            RefreshBoard();
            Announce(m.CardNumber, "Your opponent activates this card's effect.", "Effect");
            followUps = false;
            DestroyMonsterByEffect(kOpponent, z, Cause::ByEffect);
            // Set after the monster's own destruction, so the flag ends at 1 whatever that step
            // did to it.
            Negated() = 1;
        }
        if (Negated() == 0 && Can1474(kOpponent, z)) Answer1474(kOpponent, z);
    }
}

void Kind3(int summonKind, bool& followUps) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 138_fx) && Duel().OppLP > mt.Param1) {
            RunCounter(z, {.lifeCost = mt.Param1});
        }
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 187_fx) && CanPayHalf()) {
            RunCounter(z, {.lifeCost = HalfToEven(Duel().OppLP)});
        }
        // Costs nothing, but is held back unless the computer is in its own Battle Phase.
        if (Negated() == 0 && ReadySetCard(kOpponent, z, 1088_fx) &&
            Duel().OppPhase == Phase::Battle)
            RunCounter(z, {});
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kOpponent, z, 1060_fx) &&
            CountOmbrakPieces(kOpponent) >= mt.Param1) {
            RunCounter(z, {.form = Form::kCard});
        }
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kOpponent, z, 1199_fx) &&
            IsFaceUpOnField(kOpponent, mt.Param1)) {
            followUps = false;
            RunCounter(z, {.form = Form::kCard});
        }
        if (Negated() == 0 && FaceUpMonster(kOpponent, z, 872_fx)) {
            MonsterNegates(z, 0, "Your opponent activates this card's effect!", followUps);
        }
        if (Negated() == 0 && FaceUpMonster(kOpponent, z, 1033_fx) &&
            HandSize() >= MonsterAt(kOpponent, z).Param1) {
            HandDiscarder(z, followUps);
        }
        if (Negated() == 0 && Can1474(kOpponent, z)) Answer1474(kOpponent, z);
    }
}

}  // namespace

// A kind other than 1, 2 or 3 does nothing. The outcome is left in the duel's negated flag, and
// followUps is only ever cleared by these functions, so the caller must give it its starting
// value.
void ComputerAnswers(int kind, int summonKind, bool& followUps) {
    if (kind == 1) Kind1(summonKind, followUps);
    if (kind == 2) Kind2(summonKind, followUps);
    if (kind == 3) Kind3(summonKind, followUps);
}

}  // namespace vantor
