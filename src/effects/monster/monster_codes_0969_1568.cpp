// The monster effects of codes 969-1568, the player's and the computer's.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_arms.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "opponent/turn/opponent_turn.h"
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

}  // namespace

// LEAST FORM: no row yet for 969, 971, 972, 991, 994, 999, 1000, 1006, 1007, 1013, 1014, 1037, 1038, 1076, 1130, 1149, 1211, 1218, 1224, 1243, 1264, 1268, 1278, 1280, 1289, 1300, 1309
FxRange<MonsterHandler> MonsterCodes0969To1568() {
    return {"monster effects 969-1568",
            969_fx,
            1568_fx,
            {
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
