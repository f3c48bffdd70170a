// The computer's closing cards of Main Phase 1, after its last pass and tail: the DEF-for-ATK
// card, its Set card that returns a monster of the player's, the direct-attack card, the
// fixed-ATK card that locks the player's Traps, and then the second position pass.
#include <functional>
#include <initializer_list>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

const OppAction kActivation{.text = "Your opponent activates this card!",
                            .title = "Card Activation"};

using MonsterTest = bool (*)(const MonsterSlot& m, const CardRecord& card);

bool HasOwnMonster(const CardRecord& card, MonsterTest test) {
    for (int s = 1; s <= 5; ++s)
        if (test(MonsterAt(kOpponent, s), card)) return true;
    return false;
}

// The chosen monster is looked for again after the player's window, from zone 5 down; the
// window may have left none.
int LastOwnMonster(const CardRecord& card, MonsterTest test) {
    for (int s = 5; s >= 1; --s)
        if (test(MonsterAt(kOpponent, s), card)) return s;
    return 0;
}

bool DefenseForAttackCandidate(const MonsterSlot& m, const CardRecord& card) {
    return FaceUp(m) && m.Position == 0 && (m.SubType == card.Param1 || m.SubType == card.Param2);
}

bool DirectAttackCandidate(const MonsterSlot& m, const CardRecord& card) {
    return FaceUp(m) && m.Position == 0 && m.EffectFlag == 0 && m.SubType == card.Param1 &&
           m.CurrentAttack <= card.Param2;
}

// Plays the hand card with the closing steps' announcement; the effect runs unless negated,
// and the card goes to the Cemetery in any case.
void PlayClosingCard(int i, const OppAction& action, const std::function<void()>& effect) {
    const int card = OppHandCardAt(i);
    Announce(card, action.text, action.title);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    if (Duel().EffectNegated == 0 && effect) effect();
    // By its old position the card behind it would go instead, and this one would stay.
    OppHandCardToCemetery(i, card);
}

void DefenseForAttack() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Card(card).EffectCode != 741_fx) return false;
        const CardRecord& r = Card(card);
        if (!HasOwnMonster(r, DefenseForAttackCandidate) || CountMonsters(kOpponent) <= 1)
            return false;
        PlayClosingCard(i, kActivation, [&r] {
            const int s = LastOwnMonster(r, DefenseForAttackCandidate);
            if (s == 0) return;
            MonsterSlot& m = MonsterAt(kOpponent, s);
            Announce(m.CardNumber, "Your opponent chooses this card", "Chosen");
            m.EndTurnFate = 1;
            m.TurnAttackBonus += m.CurrentDefense;
        });
        return true;
    });
}

// An attack-position monster first, else the first monster at all; 0 when the player's zones
// hold none (a zone blocked by 852 counts as a monster without being one).
int ReturnVictim() {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& p = MonsterAt(kPlayer, s);
        if (Occupied(p) && p.Position == 0) return s;
    }
    for (int s = 1; s <= 5; ++s)
        if (Occupied(MonsterAt(kPlayer, s))) return s;
    return 0;
}

void ReturnToHandSetCards() {
    for (int z = 1; z <= 5; ++z) {
        if (CountMonsters(kPlayer) == 0) return;
        const MagicTrapSlot& c = MagicTrapAt(kOpponent, z);
        if (!Occupied(c) || c.FaceDown != 1 || c.EffectCode != 767_fx) continue;
        const int cardClass = Card(c.CardNumber).Class;
        if (!CanActivateCard(kOpponent, cardClass, z)) continue;
        const int victim = ReturnVictim();
        const AimedMonster aimed = AimAt(kPlayer, victim);
        Announce(c.CardNumber, kActivation.text, kActivation.title);
        if (victim != 0)
            Announce(aimed.card, "Your opponent chooses this Monster of yours.", "Choice");
        CheckTrapResponse(kPlayer, cardClass, 0);
        const bool negated = Duel().EffectNegated != 0;
        const bool answered = aimed.Stands() && TargetedResponses(kPlayer, victim);
        if (!negated && !answered && aimed.Stands()) ReturnMonsterToHand(kPlayer, victim);
        DestroyMagicTrap(kOpponent, z);
    }
}

void DirectAttackCards() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Card(card).EffectCode != 992_fx) return false;
        const CardRecord& r = Card(card);
        if (!HasOwnMonster(r, DirectAttackCandidate)) return false;
        PlayClosingCard(i, kActivation, [&r] {
            const int s = LastOwnMonster(r, DirectAttackCandidate);
            if (s == 0) return;
            Announce(MonsterAt(kOpponent, s).CardNumber, "Your opponent chooses this card.",
                     "Chosen");
            MonsterAt(kOpponent, s).EffectFlag = 1;
        });
        return true;
    });
}

void SetAttackOfNamed(int side, const CardRecord& r) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(side, s);
        if (FaceUp(m) && m.CardNumber == r.Param1) m.TurnAttackBonus += r.Param2 - m.CurrentAttack;
    }
}

// Once per turn: the lock it sets keeps a second copy in the hand.
void FixedAttackCards() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Duel().PlayerTrapLock != 0) return false;
        const CardRecord& r = Card(card);
        if (!IsFaceUpOnField(kBothSides, r.Param1) || r.EffectCode != 901_fx) return false;
        PlayClosingCard(i, {.text = "Your opponent plays this card!", .title = "Card Activation"},
                        [&r] {
                            SetAttackOfNamed(kOpponent, r);
                            SetAttackOfNamed(kPlayer, r);
                            Duel().PlayerTrapLock = -1;
                        });
        return true;
    });
}

}  // namespace

void OppMainPhase1Closing() {
    for (auto step : {DefenseForAttack, ReturnToHandSetCards, DirectAttackCards, FixedAttackCards,
                      OppPositionPass}) {
        step();
    }
}

}  // namespace vantor
