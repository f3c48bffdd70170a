// The targeted arms as data, in code order, and the handlers that run them.
#include "effects/play/target_arms.h"

#include <stdexcept>
#include <string>

#include "board/board_access.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_arms.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

// --- Questions about the board -----------------------------------------------------------------

template <class Test>
bool AnyMonster(int side, Test test) {
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(side, slot);
        if (Occupied(m) && test(m, slot)) return true;
    }
    return false;
}

// The side holds this very card (not a card that only counts as it), face-up or face-down.
bool HoldsCard(int side, int card) {
    return AnyMonster(side, [card](const MonsterSlot& m, int) { return m.CardNumber == card; });
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string SubTypeName(int subType) {
    return MainOrSubTypeName(2, subType);
}

// --- Conditions --------------------------------------------------------------------------------

bool MagicTrapZoneFree(const PlayCall&) {
    return CountMagicTraps(kPlayer) < 5;
}
bool MonsterZoneFree(const PlayCall&) {
    return CountMonsters(kPlayer) < 5;
}
bool PlayerHasMonster(const PlayCall&) {
    return CountMonsters(kPlayer) >= 1;
}
bool OpponentHasMonster(const PlayCall&) {
    return CountMonsters(kOpponent) >= 1;
}
bool OpponentHasMagicTrap(const PlayCall&) {
    return CountMagicTraps(kOpponent) >= 1;
}
bool AnyMagicTrap(const PlayCall&) {
    return CountMagicTraps(kPlayer) + CountMagicTraps(kOpponent) > 0;
}
bool AnyFaceUpMonster(const PlayCall&) {
    for (int side : {kPlayer, kOpponent})
        if (AnyMonster(side, [](const MonsterSlot& m, int) { return FaceUp(m); })) return true;
    return false;
}
bool PlayerHasFaceUpMonster(const PlayCall&) {
    return AnyMonster(kPlayer, [](const MonsterSlot& m, int) { return FaceUp(m); });
}
bool AnyFusionMonster(const PlayCall&) {
    for (int side : {kPlayer, kOpponent})
        if (AnyMonster(side,
                       [](const MonsterSlot& m, int) { return IsFusionMonster(m.CardNumber); }))
            return true;
    return false;
}
bool HoldsParam1Card(const PlayCall& c) {
    return HoldsCard(kPlayer, c.param1);
}
bool EnoughOtherHandCards(const PlayCall& c) {
    return OtherHandCards(c) >= c.param1;
}
// 934: Param1 other hand cards of Class Param2, the discards its completion takes (a count begun
// below zero asked for one card more than it discards).
bool EnoughOtherHandCardsOfClass(const PlayCall& c) {
    const DuelState& d = Duel();
    int n = 0;
    for (int i = 1; i <= d.PlayerHandCount; ++i)
        if (i != c.handIndex && Card(d.PlayerHand[i]).Class == c.param2) ++n;
    return n >= c.param1;
}
bool HandHoldsParam1Cards(const PlayCall& c) {
    return Duel().PlayerHandCount >= c.param1;
}
bool EnoughLifePoints(const PlayCall& c) {
    return LifePoints(kPlayer) >= c.param1;
}
bool InMainPhase1(const PlayCall&) {
    return Duel().Phase == Phase::Main1;
}
bool FaceUpOfMainTypes(const PlayCall& c) {
    return CountFaceUpMonstersBy(kPlayer, TypeField::MainType, c.param1) >= 1 &&
           CountFaceUpMonstersBy(kPlayer, TypeField::MainType, c.param2) >= 1;
}
bool FaceUpOfEitherSubType(const PlayCall& c) {
    return AnyMonster(kPlayer, [&c](const MonsterSlot& m, int) {
        return FaceUp(m) && (m.SubType == c.param1 || m.SubType == c.param2);
    });
}
bool SubTypeTargetAndZoneFree(const PlayCall& c) {
    return CountFaceUpMonstersBy(kPlayer, TypeField::SubType, c.param1) >= 1 &&
           CountMonsters(kPlayer) <= 4;
}
bool NamedFaceUpInMainPhase1(const PlayCall& c) {
    const bool named = AnyMonster(kPlayer, [&c](const MonsterSlot& m, int) {
        return FaceUp(m) && NameContains(Card(m.CardNumber), c.text1);
    });
    return named && Duel().Phase == Phase::Main1;
}
bool FreshParam1InMainPhase1(const PlayCall& c) {
    const bool fresh = AnyMonster(kPlayer, [&c](const MonsterSlot& m, int) {
        return FaceUp(m) && CountsAsCard(m.CardNumber, c.param1) && m.AttackedThisTurn == 0;
    });
    return fresh && Duel().Phase == Phase::Main1;
}
bool OpposingCardToTarget(const PlayCall&) {
    for (int slot = 1; slot <= 5; ++slot) {
        if (Occupied(MonsterAt(kOpponent, slot)) &&
            CanTargetMonster(kOpponent, slot, kClassTrap, kPlayer))
            return true;
        if (Occupied(MagicTrapAt(kOpponent, slot))) return true;
    }
    return false;
}
bool FaceUpAttacker(const PlayCall&) {
    return AnyMonster(kPlayer,
                      [](const MonsterSlot& m, int) { return FaceUp(m) && m.Position == 0; });
}
bool WeakFaceUpOfSubType(const PlayCall& c) {
    return AnyMonster(kPlayer, [&c](const MonsterSlot& m, int) {
        return FaceUp(m) && m.SubType == c.param1 && m.CurrentAttack <= c.param2;
    });
}
bool TargetAndOmbrakPieces(const PlayCall& c) {
    bool target = false;
    for (int side : {kOpponent, kPlayer})
        target = target || AnyMonster(side, [side](const MonsterSlot&, int slot) {
                     return CanTargetMonster(side, slot, kClassMagic, kPlayer);
                 });
    return target && CountOmbrakPiecesEx(kPlayer) >= c.param1;
}
bool Param1FaceUp(const PlayCall& c) {
    return IsMonsterOnField(kPlayer, c.param1, 0);
}
bool EnoughFaceUpAttackersOfSubType(const PlayCall& c) {
    int n = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(kPlayer, slot);
        if (FaceUp(m) && m.Position == 0 && m.SubType == c.param2) ++n;
    }
    return n >= c.param1;
}
bool FaceUpTargetForItsClass(const PlayCall& c) {
    const int cardClass = Card(c.card).Class;
    return AnyMonster(kPlayer, [cardClass](const MonsterSlot& m, int slot) {
        return FaceUp(m) && CanTargetMonster(kPlayer, slot, cardClass, kPlayer);
    });
}
bool Param1ItselfFaceUp(const PlayCall& c) {
    return AnyMonster(
        kPlayer, [&c](const MonsterSlot& m, int) { return FaceUp(m) && m.CardNumber == c.param1; });
}

// --- Built texts -------------------------------------------------------------------------------

std::string NoParam1OnField(const PlayCall& c) {
    return "You don't have a " + CardName(c.param1) + " on the Field.";
}
std::string ChooseParam1(const PlayCall& c) {
    return "Choose a(n) " + CardName(c.param1) + " on your Field.";
}
std::string ChooseParam1OrSubType(const PlayCall& c) {
    return "Choose one of your " + CardName(c.param1) + " or " + SubTypeName(c.param2) +
           " Sub-Type Monsters on the Field.";
}
std::string ChooseEitherSubType(const PlayCall& c) {
    return "Choose a face-up " + SubTypeName(c.param1) + " or " + SubTypeName(c.param2) +
           " Monster on your Field.";
}
std::string ChooseBracketedParam1(const PlayCall& c) {
    return "Choose a [" + CardName(c.param1) + "] on your Field.";
}
std::string ChooseAnBracketedParam1(const PlayCall& c) {
    return "Choose a(n) [" + CardName(c.param1) + "] on your Field.";
}
std::string ChooseOfSubTypeParam1(const PlayCall& c) {
    return "Choose a(n) " + SubTypeName(c.param1) + " Sub-Type Monster on your Field.";
}
std::string ChooseOfSubTypeParam2(const PlayCall& c) {
    return "Choose a " + SubTypeName(c.param2) + " Sub-Type Monster on your Field.";
}
std::string ChooseByKeyword(const PlayCall& c) {
    return "Choose a Monster with [" + Trimmed(c.text1) + "] on your Field.";
}

// --- Hand-overs --------------------------------------------------------------------------------

void ClearPickResults(const PlayCall&) {
    game().effects.PickResult1 = 0;
    game().effects.PickResult2 = 0;
}
void Param1ToPick1(const PlayCall& c) {
    game().effects.PickResult1 = c.param1;
}
void Param1ToPick2(const PlayCall& c) {
    game().effects.PickResult2 = c.param1;
}
void Param1AsPrice(const PlayCall& c) {
    Duel().Summoning.SelectionRemaining = c.param1;
}
void ClearTwoSelections(const PlayCall&) {
    Duel().Summoning.SelectionList[1] = 0;
    Duel().Summoning.SelectionList[2] = 0;
}
void Param1And2(const PlayCall& c) {
    game().effects.PickResult2 = c.param1;
    Duel().EffectAmount = c.param2;
}
void Param1To3(const PlayCall& c) {
    Param1And2(c);
    Duel().Summoning.SummonScratch = c.param3;
}
void Param2And3(const PlayCall& c) {
    game().effects.PickResult2 = c.param2;
    Duel().EffectAmount = c.param3;
}
void KeywordOfText1(const PlayCall& c) {
    Duel().Play.NameKeyword = c.text1;
}

// --- The arms ----------------------------------------------------------------------------------

constexpr const char* kFiveMagicTraps = "You already have five Magic/Trap cards on the Field.";
constexpr const char* kAttach = "Choose a target for the attachment.";

constexpr TargetCondition kZonesFree{&MagicTrapZoneFree, kFiveMagicTraps, "Effect"};
constexpr TargetCondition kZonesFreeCant{&MagicTrapZoneFree, kFiveMagicTraps, "Can't"};
constexpr TargetCondition kOpponentMonstersCant{&OpponentHasMonster,
                                                "Your opponent has no monsters on the Field."};
constexpr TargetCondition kOpponentMonstersEffect{
    &OpponentHasMonster, "Your opponent has no monsters on the field.", "Effect"};
constexpr TargetCondition kHandCards{&EnoughOtherHandCards,
                                     "You don't have enough cards in your hand."};

// An equipment card looking for its monster.
constexpr TargetArm Attachment(int code, TargetCondition zones, int arms = 0,
                               void (*handOver)(const PlayCall&) = nullptr) {
    return {code, {zones}, arms, handOver, kAttach, "Effect"};
}

constexpr TargetArm kArms[] = {
    Attachment(9_fx, kZonesFree),
    Attachment(10_fx, kZonesFree),
    {.code = 12_fx,
     .handOver = &ClearPickResults,
     .text = "Choose the first target.",
     .title = "Choose"},
    Attachment(13_fx, kZonesFree),
    {.code = 14_fx,
     .conditions = {{{&OpponentHasMonster, "Your opponent has no Monsters on the Field."}}},
     .text = "Choose a target for the effect.",
     .title = "Choose"},
    {.code = 15_fx,
     .conditions = {{{&OpponentHasMonster, "Your opponent has no monsters on the field.",
                      "Effect"}}},
     .text = "Choose a target for the effect.",
     .title = "Effect"},
    Attachment(17_fx, kZonesFree),
    {.code = 19_fx, .text = "Choose a Magic card to destroy.", .title = "Choose"},
    {.code = 20_fx,
     .conditions = {{{&AnyMagicTrap, "There are no Magic/Trap cards on the Field.", "Effect"}}},
     .text = "Choose a face-up Trap card to destroy.",
     .title = "Effect"},
    {.code = 45_fx,
     .handOver = &Param1AsPrice,
     .text = "Choose a target to destroy.",
     .title = "Choose"},
    {.code = 73_fx, .text = "Choose a target to enhance.", .title = "Choose"},
    {.code = 79_fx, .text = "Choose a monster to sacrifice.", .title = "Choose"},
    {.code = 81_fx,
     .conditions = {{{&AnyFaceUpMonster, "There are no legal targets on the Field."}}},
     .text = "Choose a face-up Monster on the Field.",
     .title = "Effect"},
    {.code = 93_fx,
     .conditions = {{{&MonsterZoneFree, "You already have five monsters on the Field."},
                     kOpponentMonstersCant}},
     .text = "Choose a target.",
     .title = "Choose"},
    {.code = 97_fx,
     .conditions = {{{&PlayerHasMonster, "You don't have any monsters on the field."}}},
     .text = "Choose one of your monsters.",
     .title = "Choose"},
    Attachment(110_fx, kZonesFree),
    Attachment(118_fx, kZonesFree, 10_fx),
    Attachment(148_fx, kZonesFree),
    {.code = 160_fx, .handOver = &Param1ToPick1, .text = "Choose a target.", .title = "Select"},
    {.code = 161_fx, .handOver = &Param1ToPick1, .text = "Choose a target", .title = "Choose"},
    {.code = 170_fx,
     .conditions = {{{&AnyMagicTrap, "There are no Magic/Trap cards on the Field.", "Choose"}}},
     .text = "Choose a Magic card to destroy.",
     .title = "Choose"},
    Attachment(183_fx, kZonesFree),
    {.code = 193_fx,
     .conditions = {{{&OpponentHasMonster, "Your opponent has no monsters on the field."},
                     {&PlayerHasMonster, "You have no monsters on the field."}}},
     .handOver = &ClearTwoSelections,
     .text = "Choose one of your opponent's monsters, and one of yours.",
     .title = "Effect",
     .handOverFirst = true},
    {.code = 195_fx,
     .conditions = {{{&HoldsParam1Card, &NoParam1OnField}}},
     .text = "Choose an opponent's monster.",
     .title = "Effect"},
    Attachment(200_fx, kZonesFree),
    Attachment(231_fx, kZonesFree),
    Attachment(232_fx, kZonesFree),
    Attachment(233_fx, kZonesFree),
    Attachment(236_fx, kZonesFree),
    {.code = 256_fx,
     .conditions = {{kHandCards, kOpponentMonstersEffect}},
     .handOver = &Param1ToPick2,
     .text = "Choose a target.",
     .title = "Effect"},
    {.code = 269_fx, .conditions = {{kZonesFree}}, .text = "Choose a target.", .title = "Effect"},
    {.code = 276_fx,
     .conditions = {{{&PlayerHasMonster, "You have no monsters on the field."}}},
     .handOver = &Param1ToPick1,
     .text = "Choose a monster to sacrifice.",
     .title = "Select"},
    {.code = 288_fx,
     .handOver = &ClearPickResults,
     .text = "Choose the first target.",
     .title = "Choose"},
    Attachment(299_fx, kZonesFreeCant),
    {.code = 300_fx,
     .conditions = {{kZonesFreeCant, kOpponentMonstersCant}},
     .text = kAttach,
     .title = "Effect"},
    Attachment(306_fx, kZonesFreeCant),
    {.code = 315_fx,
     .conditions = {{{&PlayerHasMonster, "You have no monsters on the Field."}}},
     .text = &ChooseParam1,
     .title = "Effect"},
    {.code = 317_fx,
     .conditions = {{{&PlayerHasMonster, "You have no monsters on the Field."}}},
     .text = &ChooseParam1OrSubType,
     .title = "Effect"},
    {.code = 323_fx,
     .conditions = {{{&AnyFusionMonster, "There are no legal targets on the Field."}}},
     .text = "Choose a Fusion Monster on the Field.",
     .title = "Choose"},
    {.code = 325_fx,
     .conditions = {{{&OpponentHasMagicTrap,
                      "Your opponent has no Magic/Trap cards on the Field."}}},
     .text = "Choose a target.",
     .title = "Effect"},
    {.code = 359_fx,
     .conditions = {{kZonesFreeCant, kOpponentMonstersCant}},
     .text = kAttach,
     .title = "Effect"},
    Attachment(362_fx, kZonesFree),
    {.code = 368_fx, .text = "Choose a Magic card to destroy.", .title = "Choose"},
    {.code = 475_fx,
     .conditions = {{{&HoldsParam1Card, "You don't have a legal target on the Field."}}},
     .text = "Choose a target.",
     .title = "Choose"},
    {.code = 519_fx, .text = "Choose a Monster card on the Field.", .title = "Choose"},
    {.code = 520_fx, .text = "Choose a face-down Monster card on the Field.", .title = "Choose"},
    {.code = 540_fx,
     .conditions = {{{&PlayerHasMonster, "You have no Monsters on the Field."}}},
     .text = "Choose a Monster on your Field.",
     .title = "Choose"},
    Attachment(545_fx, kZonesFree),
    {.code = 546_fx,
     .text = "Choose an opponent's face-up Monster card on the Field.",
     .title = "Choose"},
    {.code = 562_fx,
     .conditions = {{kHandCards, kOpponentMonstersEffect}},
     .handOver = &Param1ToPick2,
     .text = "Choose a target.",
     .title = "Effect"},
    Attachment(573_fx, kZonesFree),
    {.code = 606_fx,
     .conditions = {{kZonesFreeCant, kOpponentMonstersCant}},
     .text = kAttach,
     .title = "Effect"},
    Attachment(608_fx, kZonesFree),
    {.code = 656_fx, .text = "Choose a target.", .title = "Choose"},
    {.code = 659_fx, .text = "Choose a target.", .title = "Choose"},
    Attachment(684_fx, kZonesFreeCant),
    {.code = 685_fx,
     .conditions = {{{&FaceUpOfMainTypes, "You have no legal cards on the Field."},
                     {&OpponentHasMonster, "Your opponent has no Monsters on the Field."}}},
     .text = "Choose a target on your opponent's Field.",
     .title = "Effect"},
    Attachment(692_fx, kZonesFreeCant),
    Attachment(699_fx, kZonesFreeCant),
    {.code = 727_fx,
     .conditions = {{{&InMainPhase1, "You can't play that card during this phase."}}},
     .text = "Choose a face-up Monster on your opponent's Field.",
     .title = "Choose"},
    {.code = 741_fx,
     .conditions = {{{&FaceUpOfEitherSubType, "You don't have a legal Monster on the Field."}}},
     .text = &ChooseEitherSubType,
     .title = "Choose"},
    {.code = 761_fx,
     .conditions = {{{&HoldsParam1Card, "You don't have all of the legal targets."}}},
     .handOver = &Param1And2,
     .text = &ChooseBracketedParam1,
     .title = "Choose"},
    {.code = 764_fx,
     .conditions = {{{&SubTypeTargetAndZoneFree, "You can't activate that card."}}},
     .handOver = &Param1To3,
     .text = &ChooseOfSubTypeParam1,
     .title = "Choose"},
    {.code = 771_fx,
     .conditions = {{{&PlayerHasFaceUpMonster, "You have no legal targets on the Field."}}},
     .text = "Choose a target.",
     .title = "Choose"},
    {.code = 855_fx,
     .conditions = {{{&NamedFaceUpInMainPhase1, "You can't activate that card."}}},
     .handOver = &KeywordOfText1,
     .text = &ChooseByKeyword,
     .title = "Choose"},
    {.code = 856_fx,
     .conditions = {{{&FreshParam1InMainPhase1, "You can't activate that card."}}},
     .handOver = &Param1ToPick1,
     .text = &ChooseBracketedParam1,
     .title = "Choose"},
    Attachment(858_fx, kZonesFree),
    {.code = 902_fx,
     .conditions = {{kHandCards, kOpponentMonstersEffect}},
     .handOver = &Param1ToPick2,
     .text = "Choose a target.",
     .title = "Effect"},
    {.code = 934_fx,
     .conditions = {{{&EnoughOtherHandCardsOfClass, "You can't play that card."},
                     kOpponentMonstersEffect}},
     .handOver = &Param1And2,
     .text = "Choose a target.",
     .title = "Effect"},
    Attachment(935_fx, kZonesFreeCant),
    {.code = 941_fx,
     .conditions = {{{&OpponentHasMonster, "Your opponent has no Monsters on the Field."},
                     {&EnoughLifePoints, "You don't have enough Life Points."}}},
     .handOver = &Param1ToPick2,
     .text = "Choose a Monster on your opponent's Field.",
     .title = "Choose"},
    {.code = 983_fx,
     .conditions = {{{&OpposingCardToTarget, "Your opponent has no legal cards on the Field."},
                     {&HandHoldsParam1Cards, "You don't have enough cards in your hand."}}},
     .handOver = &Param1ToPick2,
     .text = "Choose a card on your opponent's Field.",
     .title = "Choose"},
    {.code = 990_fx,
     .conditions = {{{&FaceUpAttacker, "You can't play that card."}}},
     .text = "Choose a target.",
     .title = "Choose"},
    {.code = 992_fx,
     .conditions = {{{&WeakFaceUpOfSubType, "You have no legal cards on the Field."}}},
     .text = "Choose a target.",
     .title = "Choose"},
    Attachment(1012_fx, kZonesFree, 0, &Param1ToPick2),
    Attachment(1047_fx, kZonesFreeCant),
    {.code = 1049_fx,
     .conditions = {{{&TargetAndOmbrakPieces, "You can't play that card."}}},
     .text = "Choose a target.",
     .title = "Effect"},
    Attachment(1146_fx, kZonesFree),
    {.code = 1185_fx,
     .conditions = {{{&Param1FaceUp, "You don't have the required card on the Field."}}},
     .text = &ChooseAnBracketedParam1,
     .title = "Choose"},
    {.code = 1202_fx,
     .conditions = {{{&EnoughFaceUpAttackersOfSubType,
                      "You don't have the required number of Monsters on the Field."}}},
     .handOver = &Param2And3,
     .text = &ChooseOfSubTypeParam2,
     .title = "Choose"},
    Attachment(1250_fx, kZonesFree, 0, &Param1ToPick2),
    {.code = 1312_fx,
     .conditions = {{{&FaceUpTargetForItsClass, "You have no legal Monsters on the Field."}}},
     .handOver = &Param1ToPick2,
     .text = "Choose a Monster on your Field.",
     .title = "Choose"},
    {.code = 1317_fx,
     .conditions = {{{&Param1ItselfFaceUp, "You don't have the required card on the Field."}}},
     .handOver = &Param1ToPick2,
     .text = &ChooseBracketedParam1,
     .title = "Choose"},
    {.code = 1558_fx,
     .conditions = {{{&HoldsParam1Card, "You don't have a legal target on the Field."}}},
     .text = "Choose a target.",
     .title = "Choose"},
    {.code = 1566_fx, .text = "Choose a target to enhance.", .title = "Choose"},
    {.code = 1568_fx, .text = "Choos a face-up Magic or Trap card.", .title = "Choose"},
};

const TargetArm& ArmOf(const PlayCall& c) {
    const TargetArm* arm = TargetArmOf(c.code);
    if (!arm) throw std::logic_error("no targeted arm for code " + std::to_string(c.code));
    return *arm;
}

// The first condition that fails shows its refusal; the card stays, and its play ends.
bool ConditionsHold(const TargetArm& arm, PlayCall& c) {
    if (arm.handOverFirst && arm.handOver) arm.handOver(c);
    for (const TargetCondition& condition : arm.conditions) {
        if (!condition.holds || condition.holds(c)) continue;
        Refuse(c, condition.refusal.For(c), condition.title);
        return false;
    }
    return true;
}

void Arm(const TargetArm& arm, PlayCall& c) {
    if (arm.handOver && !arm.handOverFirst) arm.handOver(c);
    ArmTarget(c, arm.arms != 0 ? arm.arms : c.code, arm.text.For(c), arm.title);
}

}  // namespace

const TargetArm* TargetArmOf(int code) {
    for (const TargetArm& arm : kArms)
        if (arm.code == code) return &arm;
    return nullptr;
}

void ArmForTarget(PlayCall& c) {
    const TargetArm& arm = ArmOf(c);
    if (ConditionsHold(arm, c)) Arm(arm, c);
}

void ArmUnlessSacrificesForbidden(PlayCall& c) {
    TriggerSetCards(kOpponent, 168_fx, 0, SetOffer::First);
    FindEffectOnField(kBothSides, 168_fx, kZoneMagicTraps);
    if (Duel().FoundEffect != 0) return;  // spent without effect
    ArmForTarget(c);
}

void ArmOnceAnswered(PlayCall& c) {
    if (Answered(c)) ArmForTarget(c);
}

void ArmIfAnswered(PlayCall& c) {
    const TargetArm& arm = ArmOf(c);
    if (!ConditionsHold(arm, c)) return;
    // 1317 is answered as the kind of card it is; 276 as a Magic card.
    const int kind = c.code == 1317_fx ? Card(c.card).Class : 2;
    if (Answered(c, kind)) Arm(arm, c);
}

void ArmAgainstFaceUpOpponent(PlayCall& c) {
    const TargetArm& arm = ArmOf(c);
    if (!ConditionsHold(arm, c)) return;
    if (!AnyMonster(kOpponent, [](const MonsterSlot& m, int) { return FaceUp(m); })) return;
    Arm(arm, c);
}

// A count against the Magic/Trap zone number let a card activated from zone 3 through with an
// empty hand.
int OtherHandCards(const PlayCall& c) {
    return Duel().PlayerHandCount - (c.handIndex > 0 ? 1 : 0);
}

}  // namespace vantor::play_effects
