// The computer's Normal Summon from the hand: how many Sacrifices each monster asks, whether it
// pays them with its weaker monsters, and the summon or Set itself. After the first success
// only the monsters that may follow the Normal Summon (128, 380) are tried.
#include <string>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "opponent/turn/opponent_tables.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

constexpr int kGodMainType = 7;

// The frame of one hand card: the steps below fill it in order.
struct TributeHandCall {
    int position = 0;
    int card = 0;
    HeldCard held;       // the copy tried: the Sacrifices' answers may move the hand
    int sacrifices = 0;  // N; 0 or less: none
    bool ok = false;
    Array1<int, 5> list{};  // the chosen Sacrifices, by zone
    int mode = 0;           // 1: Set
};

// The marks of a card not summoned must not reach a later card of the walk. The 1291 mark is the
// card's pending code, in its play's cells: the card's play ends with it.
void Step0ClearMarks() {
    DuelState& d = Duel();
    d.Summoning.AltSummonFlag = 0;
    if (d.Summoning.SummonScratch == 1292_fx) d.Summoning.SummonScratch = 0;
}

bool Step1Candidate(const TributeHandCall& c) {
    const CardRecord& r = Card(c.card);
    if (!IsSummonableMonster(kOpponent, c.card) || r.Class != kClassMonster) return false;
    if (r.EffectCode == 711_fx) return false;
    if (Duel().OppNormalSummoned != 0 && r.EffectCode != 128_fx && r.EffectCode != 380_fx)
        return false;
    return true;
}

void Step2SacrificeCount(TributeHandCall& c) {
    const DuelState& d = Duel();
    const CardRecord& r = Card(c.card);
    int reduction = 0;
    if (d.FieldCard.EffectCode == 432_fx && r.MainType == d.FieldCard.Param1) reduction = 1;
    for (int side : {kPlayer, kOpponent}) {
        for (int z = 1; z <= 5; ++z) {
            const MagicTrapSlot& mt = MagicTrapAt(side, z);
            if (mt.CardNumber == 0 || mt.FaceDown != 0) continue;
            if (mt.EffectCode == 698_fx) reduction -= mt.Param1;
            if (r.EffectCode == 917_fx) reduction += r.Param1;
        }
    }
    const int x = r.Level - reduction - d.PlayedCardValue;
    c.sacrifices = (x >= 5 && x <= 6) ? 1 : (x >= 7 && x <= 999) ? 2 : 0;
    if (r.MainType == kGodMainType) c.sacrifices += 1;
    if (r.EffectCode == 1027_fx) {
        const int pieces = CountOmbrakPiecesEx(kOpponent);
        if (pieces >= r.Param3) {
            c.sacrifices -= r.Param4;
        } else if (pieces >= r.Param1) {
            c.sacrifices -= r.Param2;
        }
    }
    if (const auto* row = opponent_turn::TributeCountTable().Find(r.EffectCode)) {
        opponent_turn::TributeCall call{c.card, c.sacrifices, true};
        row->computer(call);
        c.sacrifices = call.sacrifices;
    }
}

void Step3CemeteryKeyword(TributeHandCall& c) {
    DuelState& d = Duel();
    if (d.OppCemeteryTexts[1].empty() || c.sacrifices < 2) return;
    if (!NameContains(Card(c.card), d.OppCemeteryTexts[2])) return;
    int shown = 0;
    try {
        shown = std::stoi(d.OppCemeteryTexts[1]);
    } catch (...) {
        shown = 0;
    }
    Announce(shown > 0 && shown <= kCardCount ? shown : 0, "Your opponent uses this card's effect!",
             "Effect");
    c.sacrifices = 0;
    d.OppCemeteryTexts[1].clear();
    d.OppCemeteryTexts[2].clear();
}

void Step4MarkedMonsters(TributeHandCall& c) {
    DuelState& d = Duel();
    const int code = Card(c.card).EffectCode;
    if (code == 1291_fx && d.OppTurnCount > 1 && AiCardBeatsPlayer(c.card)) {
        d.PendingEffect.ArmedCode = 1291_fx;
        c.sacrifices = 0;
    }
    if (code == 1292_fx && AiCardBeatsPlayer(c.card)) {
        d.Summoning.SummonScratch = 1292_fx;
        c.sacrifices = 1;
    }
}

void Step5WhetherToSummon(TributeHandCall& c) {
    const CardRecord& r = Card(c.card);
    c.ok = CountMonsters(kOpponent) >= c.sacrifices;
    if (IsGuardianCard(c.card) && !HasRequiredCardOnField(kOpponent, c.card)) c.ok = false;
    if (const auto* row = opponent_turn::TributeRuleTable().Find(r.EffectCode)) {
        opponent_turn::TributeCall call{c.card, c.sacrifices, true};
        row->computer(call);
        if (!call.summon) c.ok = false;
    }
    const int monsters = CountMonsters(kOpponent);
    if (monsters < c.sacrifices || (monsters == 5 && c.sacrifices <= 0)) c.ok = false;
}

bool EligibleSacrifice(const TributeHandCall& c, const MonsterSlot& m) {
    const CardRecord& r = Card(c.card);
    switch (m.EffectCode) {
        case 42_fx:
        case 648_fx:
        case 677_fx:
            return false;
        case 707_fx:
            return true;
        case 1274_fx:
            return m.TurnsInPlay != 0;
        default:
            break;
    }
    return m.CurrentAttack < r.Attack || r.EffectCode == 369_fx || r.EffectCode == 733_fx ||
           (r.EffectCode == 60_fx && Duel().OppHandCount >= 3);
}

// False when too few monsters may be offered.
bool Step6Sacrifices(TributeHandCall& c) {
    DuelState& d = Duel();
    if (c.sacrifices <= 0) {
        d.OpponentTurn.OppSummonKind = 1;
        return true;
    }
    int found = 0;
    for (int m = 1; m <= 5 && found < c.sacrifices; ++m) {
        const MonsterSlot& slot = MonsterAt(kOpponent, m);
        if (slot.CardNumber != 0 && EligibleSacrifice(c, slot)) c.list[++found] = m;
    }
    if (found < c.sacrifices) return false;
    d.OpponentTurn.OppSummonKind = 7;
    // Held by identity: a Sacrifice's own effect can open a window in which an answer replaces a
    // later one, and the newcomer in its zone was never chosen.
    HeldMonster held[6];
    for (int k = 1; k <= found; ++k) held[k] = HoldMonster(kOpponent, c.list[k]);
    for (int k = 1; k <= found; ++k) {
        if (!held[k].Stands()) continue;
        const MonsterSlot& slot = MonsterAt(kOpponent, c.list[k]);
        Announce(slot.CardNumber, "Your opponent sacrifices this Monster!", "Sacrifice");
        d.Summoning.SacrificeAtkSum += slot.CurrentAttack;
        d.Summoning.SacrificeDefSum += slot.CurrentDefense;
        d.Summoning.LastSacrificedCard = slot.CardNumber;
        DestroyMonsterByEffect(kOpponent, c.list[k], Cause::SacrificeSummon);
        d.Summoning.LastSacrificedId = LandedAs(held[k].id);
    }
    return true;
}

// A yes/no answer of the position rules (-1) counts as defence.
int Position(int card) {
    const int answer = ChooseDefenseMode(kOpponent, card);
    return answer == 0 ? 0 : 1;
}

void Step7Announce(TributeHandCall& c, bool& lockSet) {
    DuelState& d = Duel();
    c.mode = Position(c.card);
    if (c.mode == 1 && d.OppPlaceLock == -1) c.mode = 0;
    lockSet = !IsSummonAllowedByLocks(kOpponent, c.card, 0) &&
              IsSummonAllowedByLocks(kOpponent, c.card, 4);
    if (lockSet) c.mode = 1;
    if (c.mode == 1) {
        d.OpponentTurn.OppSummonKind = 0;
        Announce(-1, "Your opponent Sets this Monster.", "Summon");
    } else {
        Announce(c.card, "Your opponent Summons this Monster!", "Summon");
    }
}

// Where the card to summon is in the hand now: the summon's answers may have moved the hand.
// Gone from it, no copy of its number is summoned in its place.
int HandPositionNow(const TributeHandCall& c) {
    return WhereNow(c.held);
}

void Step8Place(TributeHandCall& c, bool lockSet) {
    const int position = lockSet ? 1 : Position(c.card);
    // The card leaves the hand before it is placed: its own on-summon effect, which may take
    // hand cards, must not find it there a second time.
    // Gone from the hand by now (an answer took it), it is not placed: that would make a copy.
    const int at = HandPositionNow(c);
    if (at == 0 || !TakeOutNow(c.held)) {
        Duel().OppNormalSummoned = 1;
        return;
    }
    c.card = PlaceMonster(kOpponent, c.card,
                          {.position = position,
                           .faceDown = c.mode != 0,
                           .summonKind = Duel().OpponentTurn.OppSummonKind});
    Duel().OppNormalSummoned = 1;
}

}  // namespace

void oppTributeSummon() {
    DuelState& d = Duel();
    d.Summoning.AltSummonFlag = 0;
    const int bound = d.OppHandCount;
    for (int i = 1; i <= bound; ++i) {
        TributeHandCall c;
        c.position = i;
        c.card = i <= d.OppHandCount ? d.OppHand[i] : 0;
        if (c.card <= 0) continue;
        c.held = HoldCard({kOpponent, PileKind::Hand, i});
        // Each hand card is a play: marked, summoned or neither, it leaves nothing armed.
        OppPlayScope play("The computer's Normal Summon");
        Step0ClearMarks();
        if (!Step1Candidate(c)) continue;
        Step2SacrificeCount(c);
        Step3CemeteryKeyword(c);
        Step4MarkedMonsters(c);
        Step5WhetherToSummon(c);
        if (!c.ok || !Step6Sacrifices(c)) continue;
        // A Sacrifice's own trigger may have taken the card out of the hand already (a piece
        // reaching the Cemetery calls a card of its set onto the field).
        if (HandPositionNow(c) == 0) continue;
        // A Sacrifice's effect may have filled the zones it freed: the card stays in the hand.
        if (FindFreeMonsterSlot(kOpponent) == 0) continue;
        bool lockSet = false;
        Step7Announce(c, lockSet);
        Step8Place(c, lockSet);
    }
    // The last card of the walk may have been marked and not summoned.
    Step0ClearMarks();
}

}  // namespace vantor
