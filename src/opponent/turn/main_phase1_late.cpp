// The end of each pass of the computer's Main Phase 1 (its Sub-Type boosts, the removal of the
// player's strongest monster, its discards and monster effects) and the first steps of the
// tail that runs once after the last pass.
#include <initializer_list>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

const OppAction kMagicCard{.text = "Your opponent plays this card!", .title = "Magic Card"};
constexpr int kDestroyerCard = 3;  // 195 is played only while this card stands face-up

void BoostFaceUp(int side, int subType, int bonus) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(side, s);
        if (FaceUp(m) && m.SubType == subType) m.TurnAttackBonus += bonus;
    }
}

bool IsMagicOfCode(int card, int code) {
    const CardRecord& r = Card(card);
    return r.Class == kClassMagic && r.EffectCode == code;
}

void Step51SubTypeBoostForBoth() {
    if (CountMonsters(kOpponent) == 0) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || !IsMagicOfCode(card, 204_fx)) return false;
        const CardRecord& r = Card(card);
        if (CountFaceUpMonstersBy(kOpponent, TypeField::SubType, r.Param1) == 0) return false;
        OppPlay(i, kMagicCard, [&r] {
            BoostFaceUp(kOpponent, r.Param1, r.Param2);
            BoostFaceUp(kPlayer, r.Param1, r.Param2);
        });
        return true;
    });
}

void Step52SubTypeBoostByCount() {
    if (CountMonsters(kOpponent) == 0) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || !IsMagicOfCode(card, 982_fx)) return false;
        const CardRecord& r = Card(card);
        const int n = CountFaceUpMonstersBy(kOpponent, TypeField::SubType, r.Param1);
        if (n == 0) return false;
        const int bonus = n * r.Param2;
        OppPlay(i, kMagicCard, [&r, bonus] { BoostFaceUp(kOpponent, r.Param1, bonus); });
        return true;
    });
}

// The player's face-up monster the card may target with the highest ATK, then DEF, then the
// lowest zone; 0 when none qualifies.
int StrongestTarget(int cardClass) {
    int best = 0;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!FaceUp(m) || !CanTargetMonster(kPlayer, s, cardClass, kOpponent)) continue;
        if (best != 0) {
            const MonsterSlot& b = MonsterAt(kPlayer, best);
            if (m.CurrentAttack < b.CurrentAttack) continue;
            if (m.CurrentAttack == b.CurrentAttack && m.CurrentDefense <= b.CurrentDefense)
                continue;
        }
        best = s;
    }
    return best;
}

// With no monster left to choose the card is still played, without effect.
void Step53DestroyStrongest() {
    if (CountMonsters(kPlayer) == 0) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || !IsMagicOfCode(card, 195_fx)) return false;
        FindCardIndex(kOpponent, kDestroyerCard, kPlaceMonsters);
        if (Duel().FoundEffect == 0) return false;
        const int victim = StrongestTarget(Card(card).Class);
        OppPlayAgainst(i, kMagicCard, victim, [victim] {
            Announce(0,
                     "Your " + CardName(MonsterAt(kPlayer, victim).CardNumber) + " is destroyed!",
                     "Effect");
            DestroyMonster(kPlayer, victim);
        });
        return true;
    });
}

// The repeat decision that follows is the turn's: it reads OpponentTurn.RepeatMainPhase1.
void Step54DiscardsAndMonsterEffects() {
    oppForceDiscardCards();
    oppMonsterEffects();
}

int FirstEquipmentInCemetery() {
    const DuelState& d = Duel();
    for (int i = 1; i <= d.OppCemeteryCount; ++i)
        if (d.OppCemetery[i] > 0 && Card(d.OppCemetery[i]).SubKind == 5) return i;
    return 0;
}

// The removed Equipment card goes to the Removed pile, as the player's card of the same effect
// does, instead of leaving the game without a trace.
void Step55RecycleEquipment() {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& z = MagicTrapAt(kOpponent, s);
        if (!FaceUp(z) || z.EffectCode != 684_fx) continue;
        const int position = FirstEquipmentInCemetery();
        if (position == 0) continue;
        // The card found is the one removed, held across the boxes.
        const HeldCard equipment = HoldCard({kOpponent, PileKind::Cemetery, position});
        Announce(z.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
        Announce(equipment.card, "Your opponent removes this card from his or her Cemetery.",
                 "Effect");
        MoveCard(equipment, {kOpponent, Landing::Removed});
        const int holder = HolderTarget(z, kOpponent);
        if (holder >= 1 && holder <= 5 && Occupied(MonsterAt(kOpponent, holder)))
            HolderZone(z, kOpponent).TurnAttackBonus += z.Param1;
    }
}

int FirstTargetableFaceUp(int cardClass) {
    for (int s = 1; s <= 5; ++s)
        if (CanTargetMonster(kPlayer, s, cardClass, kOpponent) && FaceUp(MonsterAt(kPlayer, s)))
            return s;
    return 0;
}

void Step56DestroyAtCost() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        const CardRecord& r = Card(card);
        if (!OppGateOpen(card) || r.EffectCode != 45_fx) return false;
        if (CountMonsters(kPlayer) == 0 || Duel().OppLP <= r.Param1) return false;
        const int victim = FirstTargetableFaceUp(r.Class);
        if (victim == 0) return false;
        const std::string text = "Your opponent plays this card! Your " +
                                 CardName(MonsterAt(kPlayer, victim).CardNumber) + " is destroyed!";
        const OppAction play{.text = text, .title = "Magic Card"};
        const int cost = r.Param1;
        OppPlayAgainst(i, play, victim, [victim, cost] {
            DestroyMonster(kPlayer, victim);
            PayLifeCost(kOpponent, cost);
        });
        RefreshBoard();
        return true;
    });
}

using LateStep = void (*)();

void RunSteps(std::initializer_list<LateStep> steps) {
    for (LateStep step : steps) {
        step();
    }
}

}  // namespace

int OppHandCardAt(int position) {
    return position >= 1 && position <= kHandSize ? Duel().OppHand[position] : 0;
}

bool OppPlayAgainst(int position, const OppAction& action, int slot,
                    const std::function<void()>& effect) {
    const int card = OppHandCardAt(position);
    if (card == 0) return false;
    const AimedMonster aimed = AimAt(kPlayer, slot);
    Announce(card, action.text, action.title);
    CheckTrapResponse(kPlayer, action.kind, action.summonKind);
    const bool negated = Duel().EffectNegated != 0;
    // A monster that came into the zone meanwhile was never aimed at: it neither answers nor
    // takes the effect.
    const bool answered = aimed.Stands() && TargetedResponses(kPlayer, slot);
    const bool runs = !negated && !answered && aimed.Stands();
    if (runs && effect) effect();
    // An answer may have moved the hand: by its old position another card would go instead.
    OppHandCardToCemetery(position, card);
    return runs;
}

void OppMainPhase1LateSteps() {
    RunSteps({Step51SubTypeBoostForBoth, Step52SubTypeBoostByCount, Step53DestroyStrongest,
              Step54DiscardsAndMonsterEffects});
}

void OppMainPhase1TailRemovals() {
    RunSteps({Step55RecycleEquipment, Step56DestroyAtCost});
}

}  // namespace vantor
