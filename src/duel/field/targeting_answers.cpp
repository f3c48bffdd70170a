// The answers a monster's side gives when a Magic or Trap card targets it, and the hand card
// that answers a forced discard.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"

namespace vantor {

namespace {

std::string MonsterEffectText(int side, bool misspelt) {
    if (side == kOpponent) return "Your opponent's Monster's effect is activated!";
    return misspelt ? "You Monster's effect is activated!" : "Your Monster's effect is activated!";
}

// The die decides: announced with the monster, then rolled for its side.
bool DieAnswers(int side, const MonsterSlot& m, bool misspelt, int hits) {
    Announce(m.CardNumber, MonsterEffectText(side, misspelt), "Triggered Effect");
    const int roll = RollDie(side, 6);
    return roll == m.Param2 || (hits >= 2 && roll == m.Param3) || (hits >= 3 && roll == m.Param4);
}

// The last hand position of the side holding a card of the class, 0 none.
int LastOfClass(int side, int cardClass) {
    const PileRef hand = HandPile(side);
    int found = 0;
    for (int i = 1; i <= hand.Count(); ++i) {
        if (Card(hand[i]).Class == cardClass) found = i;
    }
    return found;
}

// The 1148 answer: a hand card of the targeting card's class is discarded, and the answer stands
// unless the other side's window negates it. A discard that did not happen negates nothing.
bool DiscardAnswer(int side, int slot) {
    DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(side, slot);
    // The answering monster itself: the discard and its window may take it away and bring
    // another into its zone, which has used nothing.
    const HeldMonster answering = HoldMonster(side, slot);
    const int cardClass = d.ResponseEvent;
    if (m.EffectUsed != 0 || LastOfClass(side, cardClass) == 0) return false;
    const int handBefore = HandCount(side);
    // The answer is nested in the targeting play: once it is over, the play's code, pick,
    // event and negation are as the play left them, and only the answer's outcome is told.
    const int armed = d.PendingEffect.ArmedCode, pick = game().effects.PickResult2;
    const int negated = d.EffectNegated;
    const auto putBack = [&d, armed, pick, negated, cardClass] {
        d.PendingEffect.ArmedCode = armed;
        game().effects.PickResult2 = pick;
        d.ResponseEvent = cardClass;
        d.EffectNegated = negated;
    };
    if (side == kPlayer) {
        if (!AskYesNo(m.CardNumber,
                      "This card has been targeted by a " + CardClassName(cardClass) +
                          " card.  Would you like to activate its effect?",
                      "Confirmation")) {
            return false;
        }
        d.PendingEffect.ArmedCode = 1148_fx;
        game().effects.PickResult2 = cardClass;
        d.DiscardsLeft = 1;
        FormOf<DiscardForm>().ShowModal();
        putBack();
    } else {
        const HeldCard discarded = HoldCard({side, PileKind::Hand, LastOfClass(side, cardClass)});
        Announce(m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
        Announce(discarded.card, "Your opponent discards this card.", "Effect");
        DiscardCard(discarded, kOpponent, Discarded::AsCost);
    }
    if (answering.Stands()) MonsterAt(side, slot).EffectUsed = 1;
    if (HandCount(side) >= handBefore) return false;
    CheckTrapResponse(OtherSide(side), kClassMonster, kNoSummon);
    const bool stands = d.EffectNegated == 0;
    putBack();
    return stands;
}

// The targeted monster's own answer.
bool OwnAnswer(int side, int slot) {
    const DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(side, slot);
    const int event = d.ResponseEvent;
    switch (m.EffectCode) {
        case 1033_fx:
            return true;
        case 356_fx:
            return event == kClassTrap;
        case 386_fx:
            return event == kClassMagic;
        case 928_fx:
            return event == kClassMagic || event == kClassTrap;
        case 883_fx:
            return event == kClassMagic && d.ActingSide == OtherSide(side);
        case 597_fx:
        case 598_fx:
        case 600_fx:
            return DieAnswers(side, m, false, 1);
        case 601_fx:
        case 602_fx:
            return DieAnswers(side, m, true, 2);
        case 603_fx:
            return DieAnswers(side, m, true, 3);
        case 872_fx:
            return side == kPlayer &&
                   AskYesNo(m.CardNumber, "Would you like to negate the effect just played?",
                            "Confirmation");
        case 1148_fx:
            return DiscardAnswer(side, slot);
        default:
            return false;
    }
}

// Face-up 599 monsters of the side roll for a targeted monster whose name holds their keyword;
// each is announced, matching name or not.
bool KeywordDiceProtect(int side, int slot) {
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& guard = MonsterAt(side, z);
        if (!FaceUp(guard) || guard.EffectCode != 599_fx) continue;
        Announce(guard.CardNumber, MonsterEffectText(side, false), "Triggered Effect");
        const MonsterSlot& target = MonsterAt(side, slot);
        if (!NameContains(Card(target.CardNumber), guard.TextParam1)) continue;
        const int roll = RollDie(side, 6);
        if (roll == guard.Param2 || roll == guard.Param3 || roll == guard.Param4) return true;
    }
    return false;
}

// Every unused 906 card bound to the targeted zone answers once, all of them marked.
bool BoundCardsProtect(int side, int slot) {
    bool negated = false;
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& card = MagicTrapAt(side, z);
        if (!Occupied(card) || card.EffectCode != 906_fx || !BoundTo(card, side, slot) ||
            card.Param3 != 0)
            continue;
        card.Param3 = 1;
        negated = true;
    }
    return negated;
}

}  // namespace

bool TargetedResponses(int side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return false;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (!Occupied(m) || m.FaceDown != 0) return false;
    const HeldMonster target = HoldMonster(side, slot);
    bool negated = OwnAnswer(side, slot);
    // The own answer may open windows: once the target has left there, what guards its zone now
    // guards another monster, not the one targeted.
    if (!target.Stands()) return negated;
    if (side == kPlayer) {
        if (!negated) negated = KeywordDiceProtect(side, slot);
        if (BoundCardsProtect(side, slot)) negated = true;
    } else {
        if (BoundCardsProtect(side, slot)) negated = true;
        if (!negated) negated = KeywordDiceProtect(side, slot);
    }
    return negated;
}

bool DiscardResponses(int side, int effectCode) {
    switch (effectCode) {
        case 82_fx:
        case 90_fx:
        case 95_fx:
        case 143_fx:
        case 244_fx:
        case 352_fx:
        case 448_fx:
        case 539_fx:
            break;
        default:
            return false;
    }
    if (!IsSide(side)) return false;
    const PileRef hand = HandPile(side);
    int position = 0;
    for (int i = 1; i <= hand.Count() && position == 0; ++i) {
        if (Card(hand[i]).EffectCode == 660_fx) position = i;
    }
    if (position == 0) return false;
    // Held across the question and the draw: the copy that answered is the one spent.
    const HeldCard held = HoldCard({side, PileKind::Hand, position});
    const int card = held.card;
    if (side == kPlayer) {
        if (!AskYesNo(card, "Would you like to activate this card's effect?", "Confirmation"))
            return false;
    } else {
        Announce(card, "Your opponent activates this card's effect.", "Effect");
    }
    DrawCards(side, Card(card).Param1);
    // What the draw set off may have moved the hand: the answering copy is found where it lies.
    MoveCard(held, {side, Landing::Cemetery});
    return true;
}

}  // namespace vantor
