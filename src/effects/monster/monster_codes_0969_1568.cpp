// The monster effects of codes 969-1568, the player's and the computer's.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_arms.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor::monster_effects {

namespace {

// --- The battle triggers' four announcements ---------------------------------------------------

void ActivatedA(const MonsterCall& c) {
    AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
}
void TriggeredB(const MonsterCall& c) {
    AnnounceWhose(c, "Monster's effect is triggered!", "Effect");
}
void TriggeredC(const MonsterCall& c) {
    AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
}
void CardTriggeredD(const MonsterCall& c) {
    AnnounceWhose(c, "card's effect is triggered!", "Triggered Effect");
}

// --- 1035, 1039, 1040: battle damage gained back, Life Points halved, a hand discarded ---------

// The caller leaves the damage just dealt in Param4; it is used up here.
void GainDamageDealt(MonsterCall& c) {
    ActivatedA(c);
    GainLifePoints(c.side, Source(c).Param4);
    Source(c).Param4 = 0;
}
void HalveOther(MonsterCall& c) {
    TriggeredB(c);
    HalveLifePoints(OtherOf(c));
}
void DiscardOthersHand(MonsterCall& c) {
    TriggeredB(c);
    DiscardHand(OtherOf(c), c.side);
}

// --- 1041: discards for an attack bonus ------------------------------------------------------

void DiscardForAttack(MonsterCall& c) {
    DuelState& d = Duel();
    const int discards = Source(c).Param2, bonus = Source(c).Param3;
    if (!PlayersHalf(c) && Source(c).Position != kAttackPosition) return;
    if (HandCount(c.side) < discards) {
        Refuse("You don't have enough cards in your hand.");
        return;
    }
    if (PlayersHalf(c)) {
        for (int i = 0; i < discards && !DuelIsOver(); ++i) {
            d.PendingEffect.ArmedCode = 1041_fx;
            if (DiscardFormHasChoice()) ShowDiscardFormForCost();
        }
        d.PendingEffect.ArmedCode = 0;
    } else {
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
        int n = discards;
        OppDiscardCards(n);
    }
    if (!DuelIsOver() && SourceOnField(c) && Occupied(Source(c))) Source(c).AttackModifier += bonus;
}

// --- 1073: random discards, and no monster placed after a direct attack ----------------------

void DiscardsAndLock(MonsterCall& c) {
    DuelState& d = Duel();
    const int other = OtherOf(c);
    if (HandCount(other) > 0) {
        const int n = std::min(Source(c).Param1, HandCount(other));
        ActivatedA(c);
        for (int i = 0; i < n && HandCount(other) > 0 && !DuelIsOver(); ++i) {
            const int r = game().rng.RandomInt(HandCount(other));
            Announce(
                HandPile(other)[r],
                SideText(c.side, "Your opponent discards this card.", "You discard this card."),
                "Effect");
            DiscardFromHand(other, r, c.side, 2);
        }
    }
    if (DuelIsOver() || d.Battle.DirectAttack != -1) return;
    TriggeredC(c);
    OfSide(other, d.PlayerPlaceLock, d.OppPlaceLock) = -1;
}

// --- 1093, 1219, 1240, 1408, 1451, 1473: damage; 1293: the battle's damage gained --------------

// The caller leaves the amount in BattleDamage.
void DamageOfBattle(MonsterCall& c) {
    ActivatedA(c);
    Damage(c, Duel().Battle.BattleDamage, false);
    Source(c).Param2 = 0;
}
void DamageByThird(MonsterCall& c) {
    (c.code == 1219_fx ? CardTriggeredD : ActivatedA)(c);
    Damage(c, Source(c).Param3, false);
}
void DamageByFirst(MonsterCall& c) {
    ActivatedA(c);
    Damage(c, Source(c).Param1, false);
}
void DamageByFusionDeck(MonsterCall& c) {
    TriggeredC(c);
    Damage(c, Source(c).Param1 * FusionPile(OtherOf(c)).Count(), false);
}
void GainBattleDamage(MonsterCall& c) {
    TriggeredC(c);
    GainLifePoints(c.side, Duel().Battle.BattleDamage);
}

// --- 1165: a copy of itself from the deck ------------------------------------------------------

void SummonTheCopy(int side, int at, int card) {
    RemoveFromDeck(side, at, 0);
    const int position = ChooseDefenseMode(side, card);
    PlaceMonster(side, card, {.position = position, .summonKind = kSummonByEffect});
}
void CopyFromDeck(MonsterCall& c) {
    if (CountMonsters(kPlayer) > 4) return;
    if (!Ask(c.card, "Would you like to activate this card's effect?")) return;
    const std::vector<int> copies =
        PositionsIn(DeckPile(kPlayer), [&c](int card) { return card == c.card; });
    if (copies.empty()) {
        Refuse("You have no legal cards in your deck.");
        return;
    }
    if (!DuelIsOver()) SummonTheCopy(kPlayer, copies.front(), c.card);
}
void CopyFromDeckComputer(MonsterCall& c) {
    const int card = Source(c).Param1;
    const int at = FindInDeck(kOpponent, card);
    if (CountMonsters(kOpponent) > 4 || at < 1) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Triggered Effect");
    if (!DuelIsOver() && DeckPile(kOpponent)[at] == card) SummonTheCopy(kOpponent, at, card);
}

// --- 1287: one of three rewards for a win --------------------------------------------------------

enum Reward1287 { kRaise = 1, kDestroyFaceUp = 2, kSummonToken = 3 };

bool FaceUpMagicTrapOf(int side) {
    for (int z = 1; z <= 5; ++z)
        if (FaceUp(MagicTrapAt(side, z))) return true;
    return false;
}
int FieldCardSide() {
    return Duel().FieldCard.Owner == 1 ? kPlayer : kOpponent;
}
// The player's passes: the opponent's face-up cards, else the own ones, and the Field card,
// whose Yes stands over the pass's earlier one. Answers the side and the slot (7 the Field
// card); 0 for the slot when nothing may be taken.
std::pair<int, int> PlayerChoosesFaceUp() {
    DuelState& d = Duel();
    if (!FaceUpMagicTrapOf(kOpponent) && !FaceUpMagicTrapOf(kPlayer) && d.FieldCard.CardNo == 0)
        return {0, 0};
    for (;;) {
        std::pair<int, int> chosen{0, 0};
        for (int z = 1; z <= 5 && chosen.second == 0; ++z) {
            const MagicTrapSlot& m = MagicTrapAt(kOpponent, z);
            if (FaceUp(m) && Ask(m.CardNumber, "Destroy this card of your opponent's?"))
                chosen = {kOpponent, z};
        }
        for (int z = 1; z <= 5 && chosen.second == 0; ++z) {
            const MagicTrapSlot& m = MagicTrapAt(kPlayer, z);
            if (FaceUp(m) && Ask(m.CardNumber, "Destroy this card of yours?"))
                chosen = {kPlayer, z};
        }
        if (d.FieldCard.CardNo != 0 && Ask(d.FieldCard.CardNo, "Destroy this Field card?"))
            chosen = {FieldCardSide(), 7};
        if (chosen.second != 0 || DuelIsOver()) return chosen;
    }
}
std::pair<int, int> ComputerChoosesFaceUp() {
    DuelState& d = Duel();
    std::pair<int, int> chosen{0, 0};
    for (int z = 1; z <= 5 && chosen.second == 0; ++z)
        if (FaceUp(MagicTrapAt(kPlayer, z))) chosen = {kPlayer, z};
    if (chosen.second != 0)
        Announce(MagicTrapAt(kPlayer, chosen.second).CardNumber,
                 "Your opponent chooses this card of yours.", "Effect");
    if (d.FieldCard.CardNo != 0 && d.FieldCard.Owner == 1) {
        chosen = {kPlayer, 7};
        Announce(d.FieldCard.CardNo, "Your opponent chooses this card of yours.", "Effect");
    }
    return chosen;
}
int ComputersReward(const MonsterCall& c) {
    DuelState& d = Duel();
    if (Source(c).BaseAttack < 2400) return kRaise;
    if (CountMonsters(kOpponent) < 5) return kSummonToken;
    if (FaceUpMagicTrapOf(kPlayer) || (d.FieldCard.CardNo != 0 && d.FieldCard.Owner == 1))
        return kDestroyFaceUp;
    return kRaise;
}
void RewardForWin(MonsterCall& c) {
    DuelState& d = Duel();
    int& option = game().effects.PickResult2;
    const int token = Source(c).Param2;
    CardTriggeredD(c);
    if (PlayersHalf(c)) {
        // A window closed without a choice must not stand for an earlier one.
        option = 0;
        d.PendingEffect.ArmedCode = 1287_fx;
        FormOf<frmSelect>().ShowModal();
        d.PendingEffect.ArmedCode = 0;
    } else {
        option = ComputersReward(c);
        Announce(0,
                 option == kRaise ? std::string("Your opponent chooses to increases its attack "
                                                "strength.")
                 : option == kDestroyFaceUp
                     ? std::string("Your opponent chooses to destroy a face-up Magic or Trap "
                                   "card on the Field.")
                     : "Your opponent chooses to Special Summon a(n) " + CardName(token) + ".",
                 "Effect");
    }
    if (DuelIsOver()) return;
    if (option == kRaise) {
        if (SourceOnField(c) && Occupied(Source(c))) Source(c).BaseAttack += Source(c).Param1;
    } else if (option == kDestroyFaceUp) {
        const auto [side, slot] = PlayersHalf(c) ? PlayerChoosesFaceUp() : ComputerChoosesFaceUp();
        if (slot != 0 && !DuelIsOver()) DestroyMagicTrap(side, slot);
    } else if (option == kSummonToken && CountMonsters(c.side) < 5) {
        // The token takes the source's fighting values while the code is armed.
        d.PendingEffect.ArmedCode = 1287_fx;
        d.PendingEffect.SourceSlot = c.position;
        const int position = ChooseDefenseMode(c.side, token);
        if (!DuelIsOver() && CountMonsters(c.side) < 5)
            PlaceMonster(c.side, token, {.position = position, .summonKind = kSummonByEffect});
        d.PendingEffect.ArmedCode = 0;
    }
    RefreshBoard(1, 1);
}

// --- 1290: draw, under a second response window --------------------------------------------------

void DrawUnderWindow(MonsterCall& c) {
    TriggeredC(c);
    if (!OwnWindow(c)) return;
    DrawAnswered(c.side, Source(c).Param1);
}

// --- 969: this monster to the Cemetery, monsters of the Sub-Type from the deck ------------------

void SummonsFromDeck(MonsterCall& c) {
    DuelState& d = Duel();
    const int summons = Source(c).Param1, level = Source(c).Param2, subType = Source(c).Param3;
    SendMonsterToCemetery(kPlayer, c.position);
    for (int i = 0; i < summons && !DuelIsOver(); ++i) {
        const std::vector<int> found = PositionsIn(DeckPile(kPlayer), [&](int card) {
            const CardRecord& r = CardOrEmpty(card);
            return r.Class == kClassMonster && r.SubType == subType && r.Level <= level;
        });
        if (found.empty()) {
            Refuse("You have no legal cards in your deck.");
            return;
        }
        // A full field would take the card from the deck and place it nowhere.
        if (CountMonsters(kPlayer) >= 5) return;
        game().effects.PickResult2 = level;
        d.EffectAmount = subType;
        d.PendingEffect.ArmedCode = 969_fx;
        ShowDeckFormModal();
        d.PendingEffect.ArmedCode = 0;
    }
}

// --- 971: coins, one monster destroyed for every head ------------------------------------------

bool AnyTargetableMonster(int actingSide) {
    return !TargetableMonsters(kPlayer, actingSide).empty() ||
           !TargetableMonsters(kOpponent, actingSide).empty();
}
// The player's choice for one head: a pass over the opposing monsters, then, when none was
// chosen, a pass over the own; side and zone of the Yes, or {0, 0}.
std::pair<int, int> OnePassChoice() {
    for (int z : TargetableMonsters(kOpponent, kPlayer))
        if (Ask(ShownMonster(kOpponent, z),
                "Choose this card? (Opponent's slot " + std::to_string(z) + ")"))
            return {kOpponent, z};
    for (int z : TargetableMonsters(kPlayer, kPlayer))
        if (Ask(MonsterAt(kPlayer, z).CardNumber,
                "Choose this card? (Your slot " + std::to_string(z) + ")"))
            return {kPlayer, z};
    return {0, 0};
}
// The computer's choice for one head: the player's lowest monster, its own only when none.
std::pair<int, int> RuleChoice() {
    const std::vector<int> players = TargetableMonsters(kPlayer, kOpponent);
    if (!players.empty()) {
        const int z = players.front();
        Announce(MonsterAt(kPlayer, z).CardNumber, "Your opponent chooses this Monster of yours.",
                 "Effect");
        return {kPlayer, z};
    }
    const int z = TargetableMonsters(kOpponent, kOpponent).front();
    Announce(ShownMonster(kOpponent, z),
             "Your opponent chooses this card on your opponent's Field.", "Effect");
    return {kOpponent, z};
}
void CoinsForMonsters(MonsterCall& c) {
    const bool player = PlayersHalf(c);
    const int source = SourceCard(c);
    if (Source(c).EffectUsed != 0) return;
    if (!player)
        AnnounceSource(c, "Your opponent activates this Monster's effect!", "Effect Activation");
    int heads = 0;
    for (int i = 0; i < Source(c).Param1 && !DuelIsOver(); ++i) heads += FlipCoin(c.side);
    while (heads > 0 && !DuelIsOver() && AnyTargetableMonster(c.side)) {
        const auto [side, z] = player ? OnePassChoice() : RuleChoice();
        if (side == 0) continue;
        --heads;
        if (Occupied(MonsterAt(side, z))) DestroyMonster(side, z, 0);
    }
    // Used up also when the source itself fell: the mark goes only where it still stands.
    if (SourceOnField(c) && Source(c).CardNumber == source) MarkUsed(c);
    if (!player) ReportUsed(true);
}

// --- 972: a hand monster of the Sub-Type Special Summoned --------------------------------------

std::vector<int> SummonableOfSubType(int side, int subType) {
    return PositionsIn(HandPile(side), [&](int card) {
        return CardOrEmpty(card).SubType == subType && CanSpecialSummon(side, card);
    });
}
void SummonFromHandBySubType(MonsterCall& c) {
    DuelState& d = Duel();
    const int subType = Source(c).Param2;
    if (SummonableOfSubType(kPlayer, subType).empty()) {
        Refuse("You have no legal cards in your hand.");
        return;
    }
    // A full field would take the card from the hand and place it nowhere.
    if (CountMonsters(kPlayer) >= 5) {
        Refuse("You can't activate that effect.");
        return;
    }
    d.PendingEffect.ArmedCode = 972_fx;
    game().effects.PickResult2 = subType;
    FormOf<frmHand>().ShowModal();
    MarkUsed(c);
    d.PendingEffect.ArmedCode = 0;
}
void SummonFromHandBySubTypeComputer(MonsterCall& c) {
    const std::vector<int> found = SummonableOfSubType(kOpponent, Source(c).Param2);
    if (found.empty() || CountMonsters(kOpponent) > 4) return;
    const int at = found.back(), card = HandPile(kOpponent)[at];
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    Announce(card, "Your opponent Special Summons this card.", "Effect");
    PlaceMonster(kOpponent, card, {.position = ChooseDefenseMode(kOpponent, card)});
    RemoveFromHand(kOpponent, at, 0);
    MarkUsed(c);
    ReportUsed(true);
}

// --- 991: the other side's deck milled after battle damage --------------------------------------

void MillOtherDeck(MonsterCall& c) {
    const int other = OtherOf(c);
    if (DeckCount(other) < 1) return;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    for (int i = 0; i < Source(c).Param1 && DeckCount(other) > 0 && !DuelIsOver(); ++i) {
        Announce(DeckPile(other)[1],
                 SideText(c.side, "This card is put into your opponent's Cemetery.",
                          "This card is put into your Cemetery."),
                 "Effect");
        RemoveFromDeck(other, 1, kToCemetery);
    }
}

// --- 994: a discard of the Sub-Type for a lower-Level monster from the Cemetery ----------------

// Whether the Cemetery holds a monster the side may summon of the Sub-Type below the Level.
bool LowerInCemetery(int side, int subType, int level) {
    return !PositionsIn(CemeteryPile(side), [&](int card) {
                const CardRecord& r = CardOrEmpty(card);
                return r.SubType == subType && r.Level < level && CanSpecialSummon(side, card);
            }).empty();
}
void DiscardForLowerLevel(MonsterCall& c) {
    DuelState& d = Duel();
    const int subType = Source(c).Param2;
    const std::vector<int> hand = PositionsIn(HandPile(kPlayer), [&](int card) {
        const CardRecord& r = CardOrEmpty(card);
        return r.SubType == subType && LowerInCemetery(kPlayer, subType, r.Level);
    });
    if (hand.empty()) {
        Refuse("You don't have a legal card in your hand and/or legal targets in your Cemetery.");
        return;
    }
    // A full field would take the card from the Cemetery and place it nowhere.
    if (CountMonsters(kPlayer) >= 5) {
        Refuse("You can't activate that effect.");
        return;
    }
    d.PendingEffect.ArmedCode = 994_fx;
    game().effects.PickResult2 = subType;
    const int handBefore = d.PlayerHandCount;
    if (DiscardFormHasChoice()) ShowDiscardFormForCost();
    if (DuelIsOver() || d.PlayerHandCount == handBefore) {
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    d.PickerSide = kPlayer;
    if (CemeteryFormHasChoice()) ShowCemeteryPicker();
    // The window sets PickerSide to 0 only when it took a card.
    const bool chosen = d.PickerSide == 0;
    d.PickerSide = 0;
    const int at = d.EffectAmount;
    PileRef cemetery = CemeteryPile(kPlayer);
    if (chosen && !DuelIsOver() && at >= 1 && at <= cemetery.Count()) {
        const int card = cemetery[at];
        SummonFromCemetery(kPlayer, at, card, ChooseDefenseMode(kPlayer, 0));
        MarkUsed(c);
    }
    d.PendingEffect.ArmedCode = 0;
}
void DiscardForLowerLevelComputer(MonsterCall& c) {
    const int subType = Source(c).Param2;
    if (Source(c).EffectUsed != 0 || CountMonsters(kOpponent) >= 5) return;
    PileRef cemetery = CemeteryPile(kOpponent);
    PileRef hand = HandPile(kOpponent);
    int from = 0, discard = 0;
    for (int i = 1; i <= cemetery.Count() && from == 0; ++i) {
        const CardRecord& r = CardOrEmpty(cemetery[i]);
        if (r.SubType != subType || r.Level < 4 || r.Class != kClassMonster ||
            !CanSpecialSummon(kOpponent, cemetery[i]))
            continue;
        for (int h = 1; h <= hand.Count(); ++h) {
            const CardRecord& hr = CardOrEmpty(hand[h]);
            if (hr.SubType == subType && hr.Level > r.Level) {
                from = i;
                discard = h;
                break;
            }
        }
    }
    if (from == 0) return;
    const int card = cemetery[from];
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    Announce(hand[discard], "Your opponent discards this card.", "Discard");
    DiscardFromHand(kOpponent, discard, 2, 1);
    if (DuelIsOver()) return;
    Announce(card, "Your opponent Special Summons this card!", "Special Summon");
    SummonFromCemetery(kOpponent, from, card, ChooseDefenseMode(kOpponent, card));
    MarkUsed(c);
    ReportUsed(true);
}

// --- 999: discards to destroy a monster of lower base ATK ---------------------------------------

bool WeakerTarget(int side, int z, int attack, int actingSide) {
    const MonsterSlot& m = MonsterAt(side, z);
    return FaceUp(m) && m.BaseAttack < attack && CanTargetMonster(side, z, 1, actingSide);
}
void DiscardsForWeaker(MonsterCall& c) {
    DuelState& d = Duel();
    const MonsterSlot& m = Source(c);
    if (m.EffectUsed != 0) return;
    bool any = false;
    for (int side : {kPlayer, kOpponent})
        for (int z = 1; z <= 5; ++z) any = any || WeakerTarget(side, z, m.CurrentAttack, kPlayer);
    if (!any || d.PlayerHandCount < m.Param1) {
        Refuse("You can't activate that effect.");
        return;
    }
    Announce(0, "Choose a target.", "Choose");
    d.PendingEffect.ArmedCode = 999_fx;
    d.PendingEffect.SourceSlot = c.position;
}
void DiscardsForWeakerComputer(MonsterCall& c) {
    const MonsterSlot& m = Source(c);
    if (m.EffectUsed != 0) return;
    int victim = 0;
    for (int z = 5; z >= 1; --z)
        if (WeakerTarget(kPlayer, z, m.CurrentAttack, kOpponent)) victim = z;
    if (victim == 0 || HandCount(kOpponent) < m.Param1) return;
    const int card = MonsterAt(kPlayer, victim).CardNumber;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    Announce(card, "Your opponent chooses this card of yours.", "Effect");
    int n = m.Param1;
    OppDiscardCards(n);
    if (DuelIsOver()) return;
    if (MonsterAt(kPlayer, victim).CardNumber == card) DestroyMonster(kPlayer, victim, 0);
    MarkUsed(c);
    ReportUsed(true);
}

// --- 1000: ATK raised for a direct attack
// ---------------------------------------------------------

void RaiseForDirectAttack(MonsterCall& c) {
    TriggeredC(c);
    if (SourceOnField(c) && Occupied(Source(c))) Source(c).AttackModifier += Source(c).Param1;
}

}  // namespace

// clang-format off
// LEAST FORM: no row yet for 1006, 1007, 1013, 1014, 1037, 1038, 1076, 1130, 1149, 1211, 1218, 1224, 1243, 1264, 1268, 1278, 1280, 1289, 1300, 1309
const std::vector<int> kMonsterCodes0969To1568Missing{1006, 1007, 1013, 1014, 1037, 1038, 1076, 1130, 1149, 1211, 1218, 1224, 1243, 1264, 1268, 1278, 1280, 1289, 1300, 1309};
// clang-format on
FxRange<MonsterHandler> MonsterCodes0969To1568() {
    return {"monster effects 969-1568",
            969_fx,
            1568_fx,
            {
                {969_fx, &SummonsFromDeck, nullptr},
                {971_fx, &CoinsForMonsters, &CoinsForMonsters},
                {972_fx, &SummonFromHandBySubType, &SummonFromHandBySubTypeComputer},
                {991_fx, &MillOtherDeck, &MillOtherDeck},
                {994_fx, &DiscardForLowerLevel, &DiscardForLowerLevelComputer},
                {999_fx, &DiscardsForWeaker, &DiscardsForWeakerComputer},
                {1000_fx, &RaiseForDirectAttack, &RaiseForDirectAttack},
                {1035_fx, &GainDamageDealt, &GainDamageDealt},
                {1039_fx, &HalveOther, &HalveOther},
                {1040_fx, &DiscardOthersHand, &DiscardOthersHand},
                {1041_fx, &DiscardForAttack, &DiscardForAttack},
                {1073_fx, &DiscardsAndLock, &DiscardsAndLock},
                {1093_fx, &DamageOfBattle, &DamageOfBattle},
                {1165_fx, &CopyFromDeck, &CopyFromDeckComputer},
                {1219_fx, &DamageByThird, &DamageByThird},
                {1240_fx, &DamageByFusionDeck, &DamageByFusionDeck},
                {1287_fx, &RewardForWin, &RewardForWin},
                {1290_fx, &DrawUnderWindow, &DrawUnderWindow},
                {1293_fx, &GainBattleDamage, &GainBattleDamage},
                {1408_fx, &DamageByThird, &DamageByThird},
                {1451_fx, &DamageByFirst, &DamageByFirst},
                {1473_fx, &DamageByFirst, &DamageByFirst},
            }};
}

}  // namespace vantor::monster_effects
