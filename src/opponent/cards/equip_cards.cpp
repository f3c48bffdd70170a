// Equip cards the computer binds to its own monsters.
#include <string>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "opponent/cards/card_play_tables.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

const std::string kPlays = "Your opponent plays this card!";
constexpr int kWithoutRetry = 1;
constexpr int kMostMagicTraps = 4;  // the fifth zone is never filled by an equip card
constexpr int kFusion = 2, kRitual = 3, kFusionToo = 12, kRitualToo = 10;

// The code that shares a block with the row's code.
int PartnerCode(int code) {
    if (code == 10_fx) return 118_fx;
    if (code == 17_fx) return 545_fx;
    return 0;
}

bool ExtraConditionHolds(int code, const CardRecord& r) {
    if (code == 13_fx) return Duel().OppLP < Duel().PlayerLP;
    if (code == 692_fx) return Duel().OppHandCount <= r.Param2;
    return true;
}

// A card number or rules name of 0 names no card, so it never matches an unused parameter.
bool NamedBy(int value, int card) {
    return value > 0 && (card == value || Card(card).RulesName == value);
}

// The block's own rule for the monster in the computer's zone.
bool FitsRule(int code, const CardRecord& r, int card, int zone) {
    const MonsterSlot& m = MonsterAt(kOpponent, zone);
    switch (code) {
        case 9_fx:
            return m.MainType == r.Param1;
        case 10_fx:
        case 362_fx:
        case 608_fx:
        case 148_fx:
            return m.SubType == r.Param1;
        case 858_fx: {
            const bool kind = m.SubKind == r.Param2 ||
                              (r.Param2 == kFusion && m.SubKind == kFusionToo) ||
                              (r.Param2 == kRitual && m.SubKind == kRitualToo);
            return kind && m.Level <= r.Param1;
        }
        case 110_fx:
            return m.MainType == r.Param1 && m.SubType == r.Param2;
        case 586_fx:
            return !IsEquippedWith(kOpponent, zone, card);
        case 625_fx:
            return NameContains(Card(m.CardNumber), r.TextParam1);
        case 17_fx:
            return NamedBy(r.Param1, m.CardNumber) || NamedBy(r.Param2, m.CardNumber);
        default:
            return true;
    }
}

// The lowest own zone the card may be bound to; 0 for none. The card's code is armed while
// the zones are asked, so that the targeting rules of the field see which card asks.
int EquipTarget(int code, const CardRecord& r, int card) {
    int target = 0;
    Duel().PendingEffect.ArmedCode = r.EffectCode;
    for (int z = 1; z <= 5 && target == 0; ++z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        if (!FaceUp(m) || m.EffectCode == 122_fx) continue;
        if (CanTargetMonster(kOpponent, z, r.Class, kOpponent) && FitsRule(code, r, card, z))
            target = z;
    }
    Duel().PendingEffect.ArmedCode = 0;
    return target;
}

bool PaysWithDiscard(int code) {
    return code == 588_fx || code == 589_fx || code == 590_fx;
}

void Equip(int position, int code, int card, int target) {
    const AimedMonster aimed = AimAt(kOpponent, target);
    Announce(card, kPlays, "Magic Card");
    CheckTrapResponse(kPlayer, kClassMagic, 0);
    // The card leaves the hand from where it lies after the window, before it lands; an answer
    // that took it from the hand leaves nothing to bind. A monster gone from its zone during the
    // window leaves nothing to bind to: the card is spent as a negated one.
    const int at = WhereInHandNow(position, card);
    if (at != 0 && (Duel().EffectNegated != 0 || !aimed.Stands())) {
        OppHandCardToCemetery(at, card);
    } else if (at != 0 && FindFreeMagicTrapSlot(kOpponent) != 0) {
        TakeOutNow(HoldCopy(card, {kOpponent, PileKind::Hand, at}));
        if (code == 148_fx) game().effects.PickResult2 = 1;
        oppPlaceMTCard(card, target);
        const MonsterSlot& m = MonsterAt(kOpponent, target);
        if (m.EffectCode == 965_fx) MonsterEffect(kOpponent, 965_fx, target, 0, m.CardNumber);
    }
    // The cost is owed from a hand that may now be empty: nothing is then discarded.
    if (PaysWithDiscard(code) && Duel().OppHandCount > 0) {
        int discards = 1;
        OppDiscardCards(discards);
    }
    ShowOppHandDebug();
    if (code == 110_fx) RefreshBoard(Redraw::MagicTrapZones);
}

void EquipBlock(CardPlayCall& call) {
    if (CountMagicTraps(kOpponent) >= kMostMagicTraps || CountMonsters(kOpponent) == 0) return;
    const int code = call.code;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [code](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card)) return false;
        const CardRecord& r = Card(card);
        if (r.EffectCode != code && (PartnerCode(code) == 0 || r.EffectCode != PartnerCode(code)))
            return false;
        if (code != 17_fx && r.Class != kClassMagic) return false;
        if (CountMagicTraps(kOpponent) >= kMostMagicTraps || !ExtraConditionHolds(code, r))
            return false;
        const int target = EquipTarget(code, r, card);
        if (target == 0) return false;
        Equip(i, code, card, target);
        return true;
    });
}

// The strongest own face-up monster by current ATK, the lowest zone on a tie; never one of 0 ATK.
int StrongestOwn() {
    int best = 0, chosen = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        if (CanTargetMonster(kOpponent, z, kClassMagic, kOpponent) && FaceUp(m) &&
            m.CurrentAttack > best) {
            best = m.CurrentAttack;
            chosen = z;
        }
    }
    return chosen;
}

void PiercingBoost(CardPlayCall&) {
    if (CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Card(card).EffectCode != 1312_fx) return false;
        const int chosen = StrongestOwn();
        if (chosen == 0) return false;
        const AimedMonster aimed = AimAt(kOpponent, chosen);
        Announce(card, kPlays, "Card Activation");
        Announce(aimed.card, "Your opponent chooses this Monster.", "Effect");
        CheckTrapResponse(kPlayer, kClassMagic, 0);
        MonsterSlot& m = MonsterAt(kOpponent, chosen);
        if (Duel().EffectNegated == 0 && aimed.Stands()) {
            m.TurnAttackBonus += Card(card).Param1;
            m.Piercing = 1;
        }
        OppHandCardToCemetery(i, card);
        return true;
    });
}

}  // namespace

FxOrderedList<CardPlayBlock> EquipBlocks() {
    return {"equip cards", {{9_fx, nullptr, &EquipBlock},      {10_fx, nullptr, &EquipBlock},
                            {858_fx, nullptr, &EquipBlock},    {362_fx, nullptr, &EquipBlock},
                            {608_fx, nullptr, &EquipBlock},    {148_fx, nullptr, &EquipBlock},
                            {110_fx, nullptr, &EquipBlock},    {88_fx, nullptr, &EquipBlock},
                            {586_fx, nullptr, &EquipBlock},    {587_fx, nullptr, &EquipBlock},
                            {588_fx, nullptr, &EquipBlock},    {589_fx, nullptr, &EquipBlock},
                            {590_fx, nullptr, &EquipBlock},    {89_fx, nullptr, &EquipBlock},
                            {585_fx, nullptr, &EquipBlock},    {96_fx, nullptr, &EquipBlock},
                            {625_fx, nullptr, &EquipBlock},    {299_fx, nullptr, &EquipBlock},
                            {200_fx, nullptr, &EquipBlock},    {684_fx, nullptr, &EquipBlock},
                            {699_fx, nullptr, &EquipBlock},    {692_fx, nullptr, &EquipBlock},
                            {935_fx, nullptr, &EquipBlock},    {1047_fx, nullptr, &EquipBlock},
                            {183_fx, nullptr, &EquipBlock},    {573_fx, nullptr, &EquipBlock},
                            {13_fx, nullptr, &EquipBlock},     {17_fx, nullptr, &EquipBlock},
                            {1312_fx, nullptr, &PiercingBoost}}};
}

}  // namespace card_plays

void oppEquipCards() {
    card_plays::RunBlocks(card_plays::EquipTable());
}

}  // namespace vantor
