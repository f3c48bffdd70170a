// Magic cards that stay on the computer's field, and their uses from there.
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/cards/card_play_tables.h"
#include "opponent/cards/card_plays.h"
#include "opponent/cards/hand_block_frame.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

constexpr int kWithoutRetry = 1;
constexpr int kMostMagicTraps = 4;  // a card that stays never takes the last free zone
constexpr int kCountersThatCashIn = 4;
const OppAction kPlaysMagic{.text = "Your opponent plays this card!", .title = "Magic Card"};

bool OneCopyOnly(int code) {
    return code == 28_fx || code == 976_fx || code == 260_fx || code == 812_fx || code == 1055_fx;
}

bool CopyInOwnZone(int card) {
    for (int z = 1; z <= 5; ++z)
        if (MagicTrapAt(kOpponent, z).CardNumber == card) return true;
    return false;
}

bool ControlsMonsterNumbered(int card) {
    for (int z = 1; z <= 5; ++z)
        if (card > 0 && MonsterAt(kOpponent, z).CardNumber == card) return true;
    return false;
}

// The player's Set monsters turn face up together; then each runs its Reverse effect in zone
// order, unless an earlier one has moved it or turned it down again.
void TurnPlayersFaceUp() {
    std::vector<int> turned(6, 0);
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber <= 0 || m.FaceDown != 1) continue;
        m.FaceDown = 0;
        turned[s] = m.CardNumber;
        RefreshBoard(Redraw::MagicTrapZones);
    }
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (turned[s] == 0 || m.CardNumber != turned[s] || m.FaceDown != 0) continue;
        ReverseEffects(kPlayer, m.CardNumber, m.EffectCode, 0, s, m.CardNumber);
    }
}

// The player's face-up monsters turn face down in defence position; nothing is set off.
void TurnPlayersFaceDown() {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber <= 0 || m.FaceDown != 0) continue;
        m.FaceDown = 1;
        m.Position = kDefencePosition;
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

// Every hand card of the code that passes goes into the lowest free zone, one scan.
void PlaceFromHand(int code, const std::function<void()>& effect = {}) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [code, &effect](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card)) return false;
        const CardRecord& r = Card(card);
        if (r.EffectCode != code || CountMagicTraps(kOpponent) >= kMostMagicTraps) return false;
        if (OneCopyOnly(code) && CopyInOwnZone(card)) return false;
        if (code == 658_fx && !ControlsMonsterNumbered(r.Param1)) return false;
        OppPlace(i, kPlaysMagic, {}, effect);
        return true;
    });
}

void StaysOnField(CardPlayCall& call) {
    PlaceFromHand(call.code);
}

void RevealsPlayersMonsters(CardPlayCall& call) {
    PlaceFromHand(call.code, &TurnPlayersFaceUp);
}

void HidesPlayersMonsters(CardPlayCall& call) {
    PlaceFromHand(call.code, &TurnPlayersFaceDown);
}

// The counters grow each Standby Phase; the card is cashed in at four, or as soon as it is
// enough to end the duel.
void CashInCounters() {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(kOpponent, z);
        if (!FaceUp(m) || m.EffectCode != 442_fx) continue;
        const int damage = Clamp16(static_cast<long long>(m.Param1) * m.Param2);
        if (m.Param2 != kCountersThatCashIn && damage < Duel().PlayerLP) continue;
        const int card = m.CardNumber;
        ShowCard(card);
        Announce(0, "Your opponent uses this card!", "Effect");
        Announce(0, std::to_string(damage) + " damage is done to you!", "Effect");
        ShowCard(0);
        DestroyMagicTrap(kOpponent, z);
        DamagePlayer(damage, kLifeDamage);
    }
}

void CounterCard(CardPlayCall& call) {
    PlaceFromHand(call.code);
    CashInCounters();
}

// Each face-up card summons one Union monster of a low enough Level from the hand a turn.
void SummonUnions() {
    for (int t = 1; t <= 5; ++t) {
        const int source = MagicTrapAt(kOpponent, t).CardNumber;
        if (!FaceUp(MagicTrapAt(kOpponent, t))) continue;
        if (!OppGateOpen(source) || Card(source).EffectCode != 560_fx) continue;
        const int bound = HandCount(kOpponent);
        for (int i = 1; i <= bound; ++i) {
            MagicTrapSlot& z = MagicTrapAt(kOpponent, t);
            const int card = OppHandCardAt(i);
            if (z.CardNumber != source || CountMonsters(kOpponent) >= 5 || z.Param2 != 0) break;
            if (card == 0 || !IsUnionCard(card) || Card(card).Level > z.Param1) continue;
            // The copy announced is the one summoned, held across the boxes.
            const HeldCard held = HoldCard({kOpponent, PileKind::Hand, i});
            Announce(source, "Your opponent activates this card!", "Effect");
            Announce(card, "This card is Special Summoned.", "Special Summon");
            // Out of the hand before it lands: an answer to the summon must not find it there.
            PlaceFrom(kOpponent, held,
                      {.position = kDefencePosition, .summonKind = kSummonByEffect});
            MagicTrapSlot& after = MagicTrapAt(kOpponent, t);
            if (after.CardNumber == source) after.Param2 = 1;
        }
    }
}

void UnionSummoner(CardPlayCall& call) {
    PlaceFromHand(call.code);
    SummonUnions();
}

// A Trap that feeds counters to the computer's own Field card, and goes either way.
void FeedsFieldCard(CardPlayCall&) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(kOpponent, z);
        if (!FaceUp(m) || m.EffectCode != 1549_fx) continue;
        if (!CanActivateCard(kOpponent, Card(m.CardNumber).Class, z)) continue;
        const FieldCardSlot& f = Duel().FieldCard;
        if (f.CardNo != m.Param1 || f.Owner != 0 || f.Counters >= f.Param1) continue;
        const int card = m.CardNumber, added = m.Param2;
        const HeldMagicTrap held = HoldMagicTrap(kOpponent, z);
        Announce(card, "Your opponent activates this card!", "Card Activation");
        if (PlayerLetsItRun(kRespondToTrap)) {
            FieldCardSlot& field = Duel().FieldCard;
            field.Counters = Clamp16(static_cast<long long>(field.Counters) + added);
        }
        if (MagicTrapZoneNow(held) == z) DestroyMagicTrap(kOpponent, z);
    }
}

}  // namespace

// 442 and 560 are each one row: the hand block, then the use of the face-up cards.
FxOrderedList<CardPlayBlock> ContinuousBlocks() {
    return {"continuous cards",
            {{28_fx, nullptr, &RevealsPlayersMonsters},
             {976_fx, nullptr, &HidesPlayersMonsters},
             {260_fx, nullptr, &StaysOnField},
             {442_fx, nullptr, &CounterCard},
             {560_fx, nullptr, &UnionSummoner},
             {646_fx, nullptr, &StaysOnField},
             {658_fx, nullptr, &StaysOnField},
             {812_fx, nullptr, &StaysOnField},
             {1055_fx, nullptr, &StaysOnField},
             {977_fx, nullptr, &StaysOnField},
             {974_fx, nullptr, &StaysOnField},
             {1254_fx, nullptr, &StaysOnField},
             {1549_fx, nullptr, &FeedsFieldCard}}};
}

}  // namespace card_plays

void oppContinuousCards() {
    card_plays::RunBlocks(card_plays::ContinuousTable());
}

void OppCashInCounters() {
    card_plays::CashInCounters();
}

}  // namespace vantor
