// The monster effects of codes 969-1568, the player's and the computer's.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_arms.h"
#include "effects/monster/monster_effects.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor::monster_effects {

namespace {

// --- 1035, 1039, 1040: battle damage gained back, Life Points halved, a hand discarded ---------

// The caller leaves the damage just dealt in Param4; it is used up here.
void GainDamageDealt(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    GainLifePoints(c.side, Known(c).param4);
    if (SourceStands(c)) Source(c).Param4 = 0;
}
void HalveOther(MonsterCall& c) {
    AnnounceSource(c, MonsterTriggered(c.side), "Effect");
    HalveLifePoints(OtherOf(c));
}
void DiscardOthersHand(MonsterCall& c) {
    AnnounceSource(c, MonsterTriggered(c.side), "Effect");
    DiscardHand(OtherOf(c), c.side);
}

// --- 1041: discards for an attack bonus ------------------------------------------------------

void DiscardForAttack(MonsterCall& c) {
    // The bonus is the monster's own: once it has left, nothing is paid for it.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    const int discards = Known(c).param2, bonus = Known(c).param3;
    if (!PlayersHalf(c) && Source(c).Position != kAttackPosition) return;
    if (HandCount(c.side) < discards) {
        Refuse("You don't have enough cards in your hand.");
        return;
    }
    if (PlayersHalf(c)) {
        for (int i = 0; i < discards; ++i) {
            d.PendingEffect.ArmedCode = 1041_fx;
            if (DiscardFormHasChoice()) ShowDiscardFormForCost();
        }
        d.PendingEffect.ArmedCode = 0;
    } else {
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
        int n = discards;
        OppDiscardCards(n);
    }
    if (SourceStands(c)) Source(c).AttackModifier += bonus;
}

// --- 1073: random discards, and no monster placed after a direct attack ----------------------

void DiscardsAndLock(MonsterCall& c) {
    DuelState& d = Duel();
    const int other = OtherOf(c);
    if (HandCount(other) > 0) {
        const int n = std::min(Known(c).param1, HandCount(other));
        AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
        for (int i = 0; i < n && HandCount(other) > 0; ++i) {
            const int r = game().rng.RandomInt(HandCount(other));
            const HeldCard shown = HoldCard({other, PileKind::Hand, r});
            Announce(
                shown.card,
                SideText(c.side, "Your opponent discards this card.", "You discard this card."),
                "Effect");
            DiscardCard(shown, c.side, Discarded::ByEffect);
        }
    }
    if (d.Battle.DirectAttack != -1) return;
    AnnounceSource(c, MonsterTriggered(c.side), "Triggered Effect");
    OfSide(other, d.PlayerPlaceLock, d.OppPlaceLock) = -1;
}

// --- 1219, 1240, 1408, 1451, 1473: damage (1093: 503's arm); 1293: the battle's damage gained --

void DamageByThird(MonsterCall& c) {
    AnnounceSource(c, c.code == 1219_fx ? CardTriggered(c.side) : MonsterActivated(c.side),
                   "Triggered Effect");
    Damage(c, Known(c).param3, Preventable::Yes);
}
void DamageByFirst(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    Damage(c, Known(c).param1, Preventable::Yes);
}
void DamageByFusionDeck(MonsterCall& c) {
    AnnounceSource(c, MonsterTriggered(c.side), "Triggered Effect");
    Damage(c, Known(c).param1 * FusionPile(OtherOf(c)).Count(), Preventable::Yes);
}
void GainBattleDamage(MonsterCall& c) {
    AnnounceSource(c, MonsterTriggered(c.side), "Triggered Effect");
    GainLifePoints(c.side, Duel().Battle.BattleDamage);
}

// --- 1165: a copy of itself from the deck ------------------------------------------------------

// The copy held where it was found: gone meanwhile, no other copy comes.
void SummonTheCopy(int side, const HeldCard& copy) {
    const int position = ChooseDefenseMode(side, copy.card);
    PlaceFrom(side, copy, {.position = position, .summonKind = kSummonByEffect});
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
    SummonTheCopy(kPlayer, HoldCard({kPlayer, PileKind::Deck, copies.front()}));
}
void CopyFromDeckComputer(MonsterCall& c) {
    const int card = Known(c).param1;
    // The copy itself, not a card that only counts as it: that is the card placed.
    const int at = FirstExactCopyInDeck(kOpponent, card);
    if (CountMonsters(kOpponent) > 4 || at < 1) return;
    const HeldCard copy = HoldCard({kOpponent, PileKind::Deck, at});
    AnnounceSource(c, "Your opponent activates this card's effect!", "Triggered Effect");
    SummonTheCopy(kOpponent, copy);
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
        if (chosen.second != 0) return chosen;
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
    if (Known(c).baseAttack < 2400) return kRaise;
    if (CountMonsters(kOpponent) < 5) return kSummonToken;
    // The player's Field card counts: the destruction would take it over a zone's card.
    if (FaceUpMagicTrapOf(kPlayer) || (d.FieldCard.CardNo != 0 && d.FieldCard.Owner == 1))
        return kDestroyFaceUp;
    return kRaise;
}
void RewardForWin(MonsterCall& c) {
    DuelState& d = Duel();
    int& option = game().effects.PickResult2;
    const int token = Known(c).param2;
    AnnounceSource(c, CardTriggered(c.side), "Triggered Effect");
    // The window and the token read the code and the source from the armed cells, borrowed for
    // them: a trigger is no play of its own, and what they held before comes back.
    const PendingEffectRecord pending = d.PendingEffect;
    const KnownMonster armedSource = d.ArmedSource;
    if (PlayersHalf(c)) {
        // A window closed without a choice must not stand for an earlier one.
        option = 0;
        d.PendingEffect.ArmedCode = 1287_fx;
        FormOf<frmSelect>().ShowModal();
        d.PendingEffect = pending;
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
    if (option == kRaise) {
        if (SourceStands(c)) Source(c).BaseAttack += Known(c).param1;
    } else if (option == kDestroyFaceUp) {
        const auto [side, slot] = PlayersHalf(c) ? PlayerChoosesFaceUp() : ComputerChoosesFaceUp();
        if (slot != 0) DestroyMagicTrap(side, slot);
    } else if (option == kSummonToken && CountMonsters(c.side) < 5) {
        // The token takes the source's fighting values while the code is armed.
        d.PendingEffect.ArmedCode = 1287_fx;
        ArmPendingSource(c.position, Known(c));
        const int position = ChooseDefenseMode(c.side, token);
        if (CountMonsters(c.side) < 5)
            PlaceMonster(c.side, token, {.position = position, .summonKind = kSummonByEffect});
        d.PendingEffect = pending;
        d.ArmedSource = armedSource;
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

// --- 1290: draw, under a second response window --------------------------------------------------

void DrawUnderWindow(MonsterCall& c) {
    AnnounceSource(c, MonsterTriggered(c.side), "Triggered Effect");
    if (!OwnWindow(c)) return;
    DrawAnswered(c.side, Known(c).param1);
}

// --- 969: this monster to the Cemetery, monsters of the Sub-Type from the deck ------------------

void SummonsFromDeck(MonsterCall& c) {
    DuelState& d = Duel();
    // The source goes to the Cemetery as the price: once an answer took it away, nothing comes.
    if (SourceLeft(c)) return;
    const int summons = Known(c).param1, level = Known(c).param2, subType = Known(c).param3;
    SendMonsterToCemetery(kPlayer, SourceZone(c));
    for (int i = 0; i < summons; ++i) {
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
    if (UsedUp(c)) return;
    if (!player)
        AnnounceSource(c, "Your opponent activates this Monster's effect!", "Effect Activation");
    int heads = 0;
    for (int i = 0; i < Known(c).param1; ++i) heads += FlipCoin(c.side);
    while (heads > 0 && AnyTargetableMonster(c.side)) {
        const auto [side, z] = player ? OnePassChoice() : RuleChoice();
        if (side == 0) continue;
        --heads;
        if (Occupied(MonsterAt(side, z))) DestroyMonster(side, z);
    }
    // Used up also when the source itself fell: the mark goes only where it still stands.
    MarkUsed(c);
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
    const int subType = Known(c).param2;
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
    const std::vector<int> found = SummonableOfSubType(kOpponent, Known(c).param2);
    if (found.empty() || CountMonsters(kOpponent) > 4) return;
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Hand, found.back()});
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    Announce(chosen.card, "Your opponent Special Summons this card.", "Effect");
    const int position = ChooseDefenseMode(kOpponent, chosen.card);
    PlaceFrom(kOpponent, chosen, {.position = position});
    MarkUsed(c);
    ReportUsed(true);
}

// --- 991: the other side's deck milled after battle damage --------------------------------------

void MillOtherDeck(MonsterCall& c) {
    const int other = OtherOf(c);
    if (DeckCount(other) < 1) return;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    for (int i = 0; i < Known(c).param1 && DeckCount(other) > 0; ++i) {
        // The card shown is the card milled.
        const HeldCard top = HoldCard({other, PileKind::Deck, 1});
        Announce(top.card,
                 SideText(c.side, "This card is put into your opponent's Cemetery.",
                          "This card is put into your Cemetery."),
                 "Effect");
        MoveCard(top, {other, Landing::Cemetery});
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
    const int subType = Known(c).param2;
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
    if (d.PlayerHandCount == handBefore) {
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
    if (chosen && at >= 1 && at <= cemetery.Count()) {
        const HeldCard picked = HoldCard({kPlayer, PileKind::Cemetery, at});
        const int position = ChooseDefenseMode(kPlayer, 0);
        PlaceFrom(kPlayer, picked, {.position = position});
        MarkUsed(c);
    }
    d.PendingEffect.ArmedCode = 0;
}
void DiscardForLowerLevelComputer(MonsterCall& c) {
    const int subType = Known(c).param2;
    if (UsedUp(c) || CountMonsters(kOpponent) >= 5) return;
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
    // Both copies held as found: the boxes and the discard's answers between may move either.
    const HeldCard revived = HoldCard({kOpponent, PileKind::Cemetery, from});
    const HeldCard discarded = HoldCard({kOpponent, PileKind::Hand, discard});
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    Announce(discarded.card, "Your opponent discards this card.", "Discard");
    DiscardCard(discarded, kOpponent, Discarded::AsCost);
    Announce(revived.card, "Your opponent Special Summons this card!", "Special Summon");
    const int position = ChooseDefenseMode(kOpponent, revived.card);
    PlaceFrom(kOpponent, revived, {.position = position});
    MarkUsed(c);
    ReportUsed(true);
}

// --- 999: discards to destroy a monster of lower base ATK ---------------------------------------

bool WeakerTarget(int side, int z, int attack, int actingSide) {
    const MonsterSlot& m = MonsterAt(side, z);
    return FaceUp(m) && m.BaseAttack < attack &&
           CanTargetMonster(side, z, kClassMonster, actingSide);
}
void DiscardsForWeaker(MonsterCall& c) {
    // As 1224: the strength to beat is the source's, and the click marks it.
    if (SourceLeft(c)) return;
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
    ArmPendingSource(c.position, Known(c));
}
void DiscardsForWeakerComputer(MonsterCall& c) {
    if (SourceLeft(c)) return;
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
    if (MonsterAt(kPlayer, victim).CardNumber == card) DestroyMonster(kPlayer, victim);
    MarkUsed(c);
    ReportUsed(true);
}

// --- 1000: ATK raised for a direct attack
// ---------------------------------------------------------

void RaiseForDirectAttack(MonsterCall& c) {
    AnnounceSource(c, MonsterTriggered(c.side), "Triggered Effect");
    if (SourceStands(c)) Source(c).AttackModifier += Known(c).param1;
}

// --- 1006-1309: the ignitions of the second range -------------------------------------------

// The zones 1-5 of the side that pass the test, in zone order.
template <class Test>
std::vector<int> Zones(int side, Test test) {
    std::vector<int> found;
    for (int z = 1; z <= 5; ++z)
        if (test(z)) found.push_back(z);
    return found;
}
bool AnyZone(int side, bool (*test)(int, int)) {
    for (int z = 1; z <= 5; ++z)
        if (test(side, z)) return true;
    return false;
}
bool MonsterThere(int side, int z) {
    return Occupied(MonsterAt(side, z));
}
bool FaceUpMonsterThere(int side, int z) {
    return FaceUp(MonsterAt(side, z));
}
bool MagicTrapThere(int side, int z) {
    return Occupied(MagicTrapAt(side, z));
}
std::string Numbered(const std::string& text, int n) {
    return text + std::to_string(n) + ")";
}
// The player's discards through the window, one a showing, while it can accept a card; the
// count made. The window offers Done only when no hand card can pass, so it is asked first.
int PlayerDiscards(int code, int n) {
    DuelState& d = Duel();
    int made = 0;
    for (int i = 0; i < n; ++i) {
        d.PendingEffect.ArmedCode = code;
        if (!DiscardFormHasChoice()) break;
        const int before = d.PlayerHandCount;
        ShowDiscardFormForCost();
        if (d.PlayerHandCount < before) ++made;
    }
    d.PendingEffect.ArmedCode = 0;
    return made;
}
// Whether the discard window would accept a hand card under the code.
bool WindowAccepts(int code) {
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = code;
    const bool accepts = DiscardFormHasChoice();
    d.PendingEffect.ArmedCode = 0;
    return accepts;
}
// The computer's discards by its own preference; true when all n were made.
bool ComputerDiscards(int n) {
    OppDiscardCards(n);
    return n <= 0;
}
// The hand positions of the side's cards of the class.
std::vector<int> HandOfClass(int side, int cls) {
    return PositionsIn(HandPile(side), [cls](int card) { return CardOrEmpty(card).Class == cls; });
}
// The computer discards the first hand card of the class n times, each shown; true when all
// were made.
bool ComputerDiscardsOfClass(int cls, int n) {
    for (int i = 0; i < n; ++i) {
        const std::vector<int> fit = HandOfClass(kOpponent, cls);
        if (fit.empty()) return false;
        const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, fit.front()});
        Announce(shown.card, "Your opponent discards this card.", "Discard");
        DiscardCard(shown, kOpponent, Discarded::AsCost);
    }
    return true;
}
void ActivatesCard(const MonsterCall& c, const std::string& title) {
    AnnounceSource(c, "Your opponent activates this card's effect!", title);
}
void ChoosesYours(int card) {
    Announce(card, "Your opponent chooses this card of yours.", "Effect");
}
// The source is still there to be marked.
void MarkUsedIfThere(const MonsterCall& c) {
    if (SourceStands(c)) MarkUsed(c);
}
// The second stage holds the source as the first one knew it: once an answer took it away,
// another monster brought into its zone is not it, and its values are the ones it last stood with.
int Resolve(const MonsterCall& c, int targetSide, int choice1 = 0, int choice2 = 0) {
    return ResolveMonsterEffect(c.side, SourceCard(c),
                                {.targetSide = targetSide,
                                 .sourceSlot = SourceOnField(c) ? c.position : 0,
                                 .choice1 = choice1,
                                 .choice2 = choice2,
                                 .known = Known(c)});
}

// --- 1006: a discard, then an opposing monster turned over -----------------------------------
// Completed by the click on an opponent's monster while 1006 is armed: a face-down one is
// refused with "That target is illegal.", a face-up one changes position.

void DiscardToTurnOver(MonsterCall& c) {
    DuelState& d = Duel();
    if (!AnyZone(kOpponent, &FaceUpMonsterThere) || d.PlayerHandCount < 1 ||
        !WindowAccepts(1006_fx)) {
        Refuse("There are no legal targets.");
        return;
    }
    if (PlayerDiscards(1006_fx, 1) < 1) return;
    Announce(0, "Choose a target.", "Effect");
    d.PendingEffect.ArmedCode = 1006_fx;
    ArmPendingSource(c.position, Known(c));
}
void DiscardToTurnOverComputer(MonsterCall& c) {
    int target = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (FaceUp(m) && m.CurrentAttack != m.CurrentDefense) target = z;
    }
    if (target == 0 || Duel().OppHandCount < 1) return;
    AnnounceSource(c, "Your opponent activates this Monster's effect!", "Effect");
    if (!ComputerDiscards(1)) return;
    MonsterSlot& m = MonsterAt(kPlayer, target);
    if (!FaceUp(m)) return;
    ChoosesYours(m.CardNumber);
    m.Position = m.Position == 1 ? 0 : 1;
    RefreshBoard();
    ReportUsed(true);
}

// --- 1007: an opposing card removed from the game ---------------------------------------------
// Completed by the click on an opponent's monster or Magic/Trap card while 1007 is armed: the
// card is removed from the game and the source used up.

void RemoveOpposingCard(MonsterCall& c) {
    DuelState& d = Duel();
    // The click marks the source in its zone: one an answer took away leaves nothing to wait for.
    if (SourceLeft(c) || UsedUp(c)) return;
    if (!AnyZone(kOpponent, &MonsterThere) && !AnyZone(kOpponent, &MagicTrapThere)) {
        Refuse("There are no legal targets.");
        return;
    }
    Announce(0, "Choose a target.", "Effect");
    d.PendingEffect.ArmedCode = 1007_fx;
    ArmPendingSource(c.position, Known(c));
}
void RemoveOpposingCardComputer(MonsterCall& c) {
    int monster = 0, magicTrap = 0;
    for (int z = 1; z <= 5; ++z) {
        if (MonsterThere(kPlayer, z)) monster = z;
        if (magicTrap == 0 && MagicTrapThere(kPlayer, z)) magicTrap = z;
    }
    if ((monster == 0 && magicTrap == 0) || Duel().OppHandCount < 1) return;
    AnnounceSource(c, "Your opponent activates this Monster's effect!", "Effect");
    if (monster != 0) {
        ChoosesYours(MonsterAt(kPlayer, monster).CardNumber);
        RemoveMonsterFromGame(kPlayer, monster);
    } else {
        ChoosesYours(MagicTrapAt(kPlayer, magicTrap).CardNumber);
        RemoveMagicTrapFromGame(kPlayer, magicTrap);
    }
    ReportUsed(true);
    MarkUsedIfThere(c);
}

// --- 1013: a look at the opponent's Set cards --------------------------------------------------

void LookAtSetCards(MonsterCall& c) {
    if (UsedUp(c)) return;
    auto setMonster = [](int z) {
        return MonsterThere(kOpponent, z) && MonsterAt(kOpponent, z).FaceDown != 0;
    };
    auto setMagicTrap = [](int z) {
        return MagicTrapThere(kOpponent, z) && MagicTrapAt(kOpponent, z).FaceDown != 0;
    };
    const std::vector<int> monsters = Zones(kOpponent, setMonster);
    const std::vector<int> magicTraps = Zones(kOpponent, setMagicTrap);
    if (monsters.empty() && magicTraps.empty()) {
        Refuse("Your opponent has no Set cards on the Field.");
        return;
    }
    for (int z : monsters)
        Announce(MonsterAt(kOpponent, z).CardNumber,
                 "This is the card in your opponent's Monster Slot " + std::to_string(z) + ".",
                 "Effect");
    for (int z : magicTraps)
        Announce(MagicTrapAt(kOpponent, z).CardNumber,
                 "This is the card in your opponent's Magic/Trap Slot " + std::to_string(z) + ".",
                 "Effect");
    MarkUsed(c);
}

// --- 1014: an opposing monster forced into defence ----------------------------------------------
// Completed by the click on an opponent's monster while 1014 is armed: one in defence position is
// refused with "You can't choose that card." and the code cleared; else the resolution follows.

bool AttackingTarget(int side, int z, int actingSide) {
    return MonsterThere(side, z) && MonsterAt(side, z).Position == kAttackPosition &&
           CanTargetMonster(side, z, kClassMonster, actingSide);
}
void ForceToDefence(MonsterCall& c) {
    DuelState& d = Duel();
    if (Zones(kOpponent, [](int z) { return AttackingTarget(kOpponent, z, kPlayer); }).empty()) {
        Refuse("Your opponent has no legal targets on the Field.");
        return;
    }
    d.PendingEffect.ArmedCode = 1014_fx;
    ArmPendingSource(c.position, Known(c));
    Announce(0, "Choose an opponent's Monster on the Field.", "Effect");
}
bool ComputerBeatsPlayer() {
    for (int z = 1; z <= 5; ++z)
        if (MonsterThere(kOpponent, z) && AiCardBeatsPlayer(MonsterAt(kOpponent, z).CardNumber))
            return true;
    return false;
}
void ForceToDefenceComputer(MonsterCall& c) {
    if (UsedUp(c) || !ComputerBeatsPlayer()) return;
    int target = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (AttackingTarget(kPlayer, z, kOpponent) && m.CurrentDefense < m.CurrentAttack)
            target = z;
    }
    if (target == 0) return;
    ActivatesCard(c, "Effect Activation");
    ChoosesYours(MonsterAt(kPlayer, target).CardNumber);
    Resolve(c, kPlayer, target);
}

// --- 1037: discards of one class for a burn
// -------------------------------------------------------

void DiscardClassToBurn(MonsterCall& c) {
    const int n = Known(c).param2, cls = Known(c).param3, burn = Known(c).param4;
    if (UsedUp(c)) return;
    if (static_cast<int>(HandOfClass(c.side, cls).size()) < n) {
        Refuse("You can't use that effect.");
        return;
    }
    game().effects.PickResult2 = cls;
    if (PlayersHalf(c)) {
        if (PlayerDiscards(1037_fx, n) < n) return;
    } else {
        ActivatesCard(c, "Effect Activation");
        if (!ComputerDiscardsOfClass(cls, n)) return;
    }
    Damage(c, burn, Preventable::Yes);
    MarkUsedIfThere(c);
    Duel().PendingEffect.ArmedCode = 0;
}

// --- 1038: discards to empty the other side's Cemetery ----------------------------------------

void DiscardToClearCemetery(MonsterCall& c) {
    const int n = Known(c).param2, other = OtherOf(c);
    if (UsedUp(c)) return;
    if (!PlayersHalf(c) && CemeteryCount(kPlayer) < 8) return;
    if (HandCount(c.side) < n) {
        if (PlayersHalf(c)) Refuse("You can't use that effect.");
        return;
    }
    if (PlayersHalf(c) ? PlayerDiscards(1038_fx, n) < n : !ComputerDiscards(n)) return;
    // A Removed pile without room ends the removal.
    while (CemeteryCount(other) > 0)
        if (!MoveCard(CemeteryPile(other)[1], {other, PileKind::Cemetery, 1},
                      {other, Landing::Removed}))
            break;
    MarkUsedIfThere(c);
    Duel().PendingEffect.ArmedCode = 0;
}

// --- 1076: the whole field cleared under the right Field card ----------------------------------

void WipeUnderFieldCard(MonsterCall& c) {
    const DuelState& d = Duel();
    const int named = Known(c).param2, other = OtherOf(c);
    const int field = d.FieldCard.CardNo;
    const bool ours = d.FieldCard.Owner == (PlayersHalf(c) ? 1 : 0);
    if (field == 0 || !ours || (field != named && CardOrEmpty(field).RulesName != named)) {
        if (PlayersHalf(c)) Refuse("You can't activate that effect.");
        return;
    }
    if (!PlayersHalf(c)) ActivatesCard(c, "Effect");
    DestroyMagicTrap(c.side, kFieldCardSlot);
    for (int z = 1; z <= 5; ++z) {
        // Only the source is spared, while it stands: a monster brought into its zone is not it.
        const bool source = z == c.position && SourceStands(c);
        if (!source && MonsterThere(c.side, z)) DestroyMonster(c.side, z);
        if (MagicTrapThere(c.side, z)) DestroyMagicTrap(c.side, z);
    }
    DiscardHand(c.side, c.side);
    for (int z = 1; z <= 5; ++z) {
        if (MonsterThere(other, z)) DestroyMonster(other, z);
        if (MagicTrapThere(other, z)) DestroyMagicTrap(other, z);
    }
    DiscardHand(other, c.side);
}

// --- 1130, 1149: discards, then a monster of the Removed pile or the deck Special Summoned -----

bool Candidate1130(int side, int card, const MonsterCall& c) {
    const CardRecord& r = CardOrEmpty(card);
    return r.Class == kClassMonster && CanSpecialSummon(side, card) &&
           (c.code == 1130_fx || r.SubType == Known(c).param3);
}
void DiscardsForSummon(MonsterCall& c) {
    DuelState& d = Duel();
    const int n = Known(c).param1, cls = Known(c).param2, subType = Known(c).param3;
    const bool fromDeck = c.code == 1149_fx;
    if (UsedUp(c)) return;
    if (static_cast<int>(HandOfClass(kPlayer, cls).size()) < n) {
        Refuse("You don't have enough legal cards in your hand.");
        return;
    }
    if (!OwnWindow(c, NegationTail::kAlwaysDestroy)) return;
    game().effects.PickResult2 = cls;
    if (fromDeck) d.EffectAmount = subType;
    if (PlayerDiscards(c.code, n) < n) return;
    d.PendingEffect.ArmedCode = c.code;
    const int deckBefore = DeckCount(kPlayer);
    if (fromDeck ? DeckFormHasChoice() : !PositionsIn(RemovedPile(kPlayer), [&c](int card) {
                                              return Candidate1130(kPlayer, card, c);
                                          }).empty()) {
        d.PickerSide = kPlayer;
        if (fromDeck)
            ShowDeckFormModal();
        else
            ShowRemovedPicker();
    } else {
        Refuse("You have no legal cards in your deck.");
    }
    // The deck window shuffles after its own summon.
    if (fromDeck && DeckCount(kPlayer) == deckBefore) ShuffleDeck(kPlayer);
    MarkUsedIfThere(c);
    d.PendingEffect.ArmedCode = 0;
}
void DiscardsForSummonComputer(MonsterCall& c) {
    DuelState& d = Duel();
    const int n = Known(c).param1, cls = Known(c).param2;
    const bool fromDeck = c.code == 1149_fx;
    const PileRef pile = fromDeck ? DeckPile(kOpponent) : RemovedPile(kOpponent);
    if (UsedUp(c) || CountMonsters(kOpponent) >= 5) return;
    if (static_cast<int>(HandOfClass(kOpponent, cls).size()) < n) return;
    const auto strongest = [&]() {
        int at = 0;
        for (int i = 1; i <= pile.Count(); ++i) {
            const int atk = CardOrEmpty(pile[i]).Attack;
            if (atk > 0 && Candidate1130(kOpponent, pile[i], c) &&
                (at == 0 || atk > CardOrEmpty(pile[at]).Attack))
                at = i;
        }
        return at;
    };
    // Any monster it may summon is reason enough to pay; the pick below passes over one
    // without ATK, so such a lone candidate costs the discards and brings nothing.
    if (PositionsIn(pile, [&c](int card) { return Candidate1130(kOpponent, card, c); }).empty())
        return;
    ActivatesCard(c, "Effect Activation");
    if (!ComputerDiscardsOfClass(cls, n) || !OwnWindow(c, NegationTail::kAlwaysDestroy)) return;
    d.PendingEffect.ArmedCode = c.code;
    if (const int at = strongest(); at != 0 && CountMonsters(kOpponent) < 5) {
        const HeldCard chosen =
            HoldCard({kOpponent, fromDeck ? PileKind::Deck : PileKind::Removed, at});
        Announce(chosen.card, "Your opponent Special Summon this card!", "Effect");
        const int position = ChooseDefenseMode(kOpponent, chosen.card);
        PlaceFrom(kOpponent, chosen, {.position = position, .summonKind = kSummonByEffect});
    }
    MarkUsedIfThere(c);
    d.PendingEffect.ArmedCode = 0;
}

// --- 1211: discards, then every face-up opposing monster destroyed ---------------------------
// The computer's arm does what the player's does: it discards and destroys.

void DiscardsToDestroyFaceUp(MonsterCall& c) {
    const int n = Known(c).param2, other = OtherOf(c);
    if (SourceStands(c) && !FaceUp(Source(c))) return;
    const bool ready = AnyZone(other, &FaceUpMonsterThere) && HandCount(c.side) > 0;
    if (PlayersHalf(c)) {
        if (!ready) {
            Refuse("You can't activate that effect.");
            return;
        }
        if (PlayerDiscards(1211_fx, n) < n) return;
    } else {
        if (!ready || HandCount(kOpponent) < n) return;
        ActivatesCard(c, "Effect Activation");
        if (!ComputerDiscards(n)) return;
    }
    for (int z = 1; z <= 5; ++z)
        if (FaceUpMonsterThere(other, z)) DestroyMonster(other, z);
}

// --- 1218: a Set Magic/Trap card destroyed ------------------------------------------------------

void DestroySetCard(MonsterCall& c) {
    const int other = OtherOf(c);
    if (UsedUp(c)) return;
    const auto set = [other](int z) {
        return MagicTrapThere(other, z) && MagicTrapAt(other, z).FaceDown != 0;
    };
    if (Zones(other, set).empty()) {
        if (PlayersHalf(c)) Refuse("Your opponent has no Set Magic or Trap cards.");
        return;
    }
    int slot = 0;
    if (PlayersHalf(c)) {
        slot = OfferUntilAccepted(
            {.candidate = set,
             .shown = [](int) { return -1; },
             .question =
                 [](int z) { return Numbered("Destroy this card? (Opponent's M/T Slot ", z); }});
    } else {
        AnnounceSource(c, "Your opponent activates this Monster's effect!", "Effect Activation");
        slot = Zones(other, set).front();
        ChoosesYours(MagicTrapAt(other, slot).CardNumber);
    }
    if (slot != 0) DestroyMagicTrap(other, slot);
    MarkUsedIfThere(c);
}

// --- 1224: a monster at least as strong destroyed -----------------------------------------------
// Completed by the click on a monster of either side while 1224 is armed: one whose ATK, or
// face-up DEF, reaches the source's ATK is destroyed and the source used up; another is refused
// with "You can't choose that Monster." and the code stays armed. A Set monster is judged by
// its ATK alone, so the click may take one that the arming here does not count.

void DestroyAtLeastAsStrong(MonsterCall& c) {
    DuelState& d = Duel();
    // Both halves measure against the source: one an answer took away leaves no strength, and
    // nothing to destroy or wait for.
    if (SourceLeft(c)) return;
    const int strength = Known(c).attack;
    const auto candidate = [strength](int side, int z) {
        const MonsterSlot& m = MonsterAt(side, z);
        return FaceUp(m) && (m.CurrentAttack >= strength || m.CurrentDefense >= strength);
    };
    if (PlayersHalf(c)) {
        const bool any = !Zones(kPlayer, [&](int z) { return candidate(kPlayer, z); }).empty() ||
                         !Zones(kOpponent, [&](int z) { return candidate(kOpponent, z); }).empty();
        if (!any || UsedUp(c)) {
            Refuse("There are no legal targets on the Field.");
            return;
        }
        d.PendingEffect.ArmedCode = 1224_fx;
        ArmPendingSource(c.position, Known(c));
        Announce(0, "Choose a Monster on the Field.", "Effect");
        return;
    }
    const std::vector<int> targets = Zones(kPlayer, [&](int z) {
        return candidate(kPlayer, z) && CanTargetMonster(kPlayer, z, kClassMonster, kOpponent);
    });
    if (targets.empty() || UsedUp(c)) return;
    ActivatesCard(c, "Effect");
    ChoosesYours(MonsterAt(kPlayer, targets.front()).CardNumber);
    DestroyMonster(kPlayer, targets.front());
    MarkUsedIfThere(c);
}

// --- 1243: pay, then every other card destroyed ------------------------------------------------

int CardsOnField(int side) {
    return CountMonsters(side) + CountMagicTraps(side);
}
void PayToDestroyAll(MonsterCall& c) {
    const DuelState& d = Duel();
    const int cost = Known(c).param2;
    const int life = PlayersHalf(c) ? d.PlayerLP : d.OppLP;
    if (PlayersHalf(c)) {
        if (CardsOnField(kPlayer) + CardsOnField(kOpponent) <= 1 || life <= cost) {
            Refuse("You can't activate that effect.");
            return;
        }
    } else {
        if (CardsOnField(kPlayer) < 4 || life <= cost) return;
        ActivatesCard(c, "Effect Activation");
    }
    Pay(c.side, cost);
    Resolve(c, kBothSides);
}

// --- 1264: three named monsters for a fourth ---------------------------------------------------

// The copy that leaves its pile is the card that lands, and it leaves only when a zone is free.
void SummonFourth(int side, int card, bool fromDeck) {
    const int at = fromDeck ? FirstExactCopyInDeck(side, card) : FirstExactCopyInHand(side, card);
    if (at == 0) return;
    const HeldCard copy = HoldCard({side, fromDeck ? PileKind::Deck : PileKind::Hand, at});
    const int position = ChooseDefenseMode(side, card);
    if (PlaceFrom(side, copy, {.position = position, .summonKind = kSummonByEffect}) && fromDeck)
        ShuffleDeck(side);
}
void ThreeForAFourth(MonsterCall& c) {
    const CardRecord& r = CardOrEmpty(c.card);
    const int named[3] = {r.Param1, r.Param2, r.Param3};
    const int fourth = r.Param4;
    for (int card : named)
        if (!IsMonsterOnField(c.side, card, 1)) {
            if (PlayersHalf(c)) Refuse("You do not have the required Monsters on the Field.");
            return;
        }
    if (!PlayersHalf(c)) {
        if (FirstExactCopyInHand(kOpponent, fourth) == 0 &&
            FirstExactCopyInDeck(kOpponent, fourth) == 0)
            return;
        ActivatesCard(c, "Effect Activation");
        for (int card : named) {
            const std::vector<int> at = Zones(
                kOpponent, [card](int z) { return MonsterAt(kOpponent, z).CardNumber == card; });
            if (at.empty()) continue;
            Announce(card, "Your opponent sends this card to the Cemetery!", "Effect");
            SendMonsterToCemetery(kOpponent, at.front());
        }
        const bool fromDeck = FirstExactCopyInDeck(kOpponent, fourth) > 0;
        Announce(fourth,
                 fromDeck ? "Your opponent Special Summons this card from his or her deck!"
                          : "Your opponent Special Summons this card from his or her hand!",
                 "Special Summon");
        SummonFourth(kOpponent, fourth, fromDeck);
        return;
    }
    for (int card : named) {
        const int slot = OfferUntilAccepted(
            {.candidate = [card](int z) { return MonsterAt(kPlayer, z).CardNumber == card; },
             .shown = [](int z) { return MonsterAt(kPlayer, z).CardNumber; },
             .question = [](int) { return std::string("Send this card to the Cemetery?"); }});
        if (slot != 0) SendMonsterToCemetery(kPlayer, slot);
    }
    if (FirstExactCopyInHand(kPlayer, fourth) == 0 && FirstExactCopyInDeck(kPlayer, fourth) == 0) {
        Refuse("You have no legal targets in your hand or deck.");
        ShuffleDeck(kPlayer);
        return;
    }
    for (;;) {
        if (FirstExactCopyInHand(kPlayer, fourth) > 0 &&
            Ask(fourth, "Special Summon this card from your hand?")) {
            SummonFourth(kPlayer, fourth, false);
            return;
        }
        if (FirstExactCopyInDeck(kPlayer, fourth) > 0 &&
            Ask(fourth, "Special Summon this card from your deck?")) {
            SummonFourth(kPlayer, fourth, true);
            return;
        }
    }
}

// --- 1268: the source for three monsters of the Cemetery ----------------------------------------

// The Cemetery copy of the card itself: a card that only counts as it is not the card placed.
int CopyInCemetery(int card) {
    const std::vector<int> at =
        PositionsIn(CemeteryPile(kPlayer), [card](int x) { return x == card; });
    return at.empty() ? 0 : at.back();
}
void SourceForThree(MonsterCall& c) {
    // The source goes to the Cemetery as the price: once an answer took it away, nothing comes.
    if (SourceLeft(c)) return;
    const CardRecord& r = CardOrEmpty(c.card);
    const int cards[3] = {r.Param2, r.Param3, r.Param4};
    for (int card : cards)
        if (CopyInCemetery(card) == 0) {
            Refuse("You don't have the required cards in your Cemetery.");
            return;
        }
    if (CountMonsters(kPlayer) > 2) {
        Refuse("You don't have enough open Monster Slots.");
        return;
    }
    SendMonsterToCemetery(kPlayer, SourceZone(c));
    for (int card : cards) {
        const int at = CopyInCemetery(card);
        if (at == 0) continue;
        const HeldCard copy = HoldCard({kPlayer, PileKind::Cemetery, at});
        // The question names no card: the one it is about stays on show until it lands.
        ShowCard(card);
        const int position = ChooseDefenseMode(kPlayer, card);
        if (CountMonsters(kPlayer) < 5)
            PlaceFrom(kPlayer, copy, {.position = position, .summonKind = kSummonByEffect});
        ShowCard(0);
    }
}

// --- 1278: an opposing monster removed for a while ----------------------------------------------
// Completed by the click on an opponent's monster while 1278 is armed: a targetable one is
// removed under the lowest free mark with the source's first value (as it last stood), the player
// skips a Battle Phase and the source is used up; otherwise "You can't target that Monster.".

void RemoveForAWhile(MonsterCall& c) {
    DuelState& d = Duel();
    if (Zones(kOpponent, [](int z) {
            return MonsterThere(kOpponent, z) &&
                   CanTargetMonster(kOpponent, z, kClassMonster, kPlayer);
        }).empty()) {
        Refuse("There are no legal cards on your opponent's Field.");
        return;
    }
    d.PendingEffect.ArmedCode = 1278_fx;
    // The click counts the source's value even once the source has left.
    ArmPendingSource(c.position, Known(c));
    Announce(0, "Choose a Monster on your opponent's Field.", "Choose");
}
void RemoveForAWhileComputer(MonsterCall& c) {
    if (ComputerBeatsPlayer()) return;
    int target = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (FaceUp(m) && m.CurrentAttack > 0 &&
            CanTargetMonster(kPlayer, z, kClassMonster, kOpponent) &&
            (target == 0 || m.CurrentAttack > MonsterAt(kPlayer, target).CurrentAttack))
            target = z;
    }
    if (target == 0) return;
    AnnounceSource(c, "Your opponent activate this card's effect!", "Effect Activation");
    Announce(MonsterAt(kPlayer, target).CardNumber, "Your opponent chooses this Monster of yours.",
             "Effect");
    Resolve(c, kPlayer, target);
}

// --- 1280: the top card of the deck looked at ---------------------------------------------------

void LookAtTopCard(MonsterCall& c) {
    if (DeckCount(kPlayer) == 0) {
        Refuse("You have no cards in your deck.");
        return;
    }
    Resolve(c, kPlayer);
}

// --- 1289: one card of the other side destroyed
// ---------------------------------------------------

void DestroyOneCard(MonsterCall& c) {
    const DuelState& d = Duel();
    const int other = OtherOf(c);
    const auto monster = [&c, other](int z) {
        return MonsterThere(other, z) && CanTargetMonster(other, z, kClassMonster, c.side);
    };
    const auto magicTrap = [other](int z) { return MagicTrapThere(other, z); };
    const auto fieldCard = [&d, &c] {
        return d.FieldCard.CardNo != 0 && d.FieldCard.Owner == (PlayersHalf(c) ? 0 : 1);
    };
    if (Zones(other, monster).empty() && Zones(other, magicTrap).empty() && !fieldCard()) {
        if (PlayersHalf(c)) Refuse("Your opponent has no cards on the Field.");
        return;
    }
    if (!PlayersHalf(c) && UsedUp(c)) return;
    int kind = 0, slot = 0;
    if (PlayersHalf(c)) {
        while (slot == 0) {
            for (int z : Zones(other, monster))
                if (slot == 0 && Ask(Shown(MonsterAt(other, z)),
                                     Numbered("Choose this card? (Opponent's Monster Slot ", z)))
                    kind = 1, slot = z;
            for (int z : Zones(other, magicTrap))
                if (slot == 0 &&
                    Ask(-1, Numbered("Choose this card? (Opponent's Magic/Trap Slot ", z)))
                    kind = 2, slot = z;
            if (slot == 0 && fieldCard() && Ask(d.FieldCard.CardNo, "Destroy this Field card?"))
                kind = 2, slot = kFieldCardSlot;
            if (Zones(other, monster).empty() && Zones(other, magicTrap).empty() && !fieldCard())
                break;
        }
    } else {
        ActivatesCard(c, "Effect Activation");
        if (const std::vector<int> m = Zones(other, monster); !m.empty()) {
            kind = 1, slot = m.front();
            ChoosesYours(MonsterAt(other, slot).CardNumber);
        } else if (const std::vector<int> t = Zones(other, magicTrap); !t.empty()) {
            kind = 2, slot = t.front();
            ChoosesYours(MagicTrapAt(other, slot).CardNumber);
        } else {
            kind = 2, slot = kFieldCardSlot;
            Announce(d.FieldCard.CardNo, "Your opponent chooses this Field card.", "Effect");
        }
    }
    if (slot == 0) return;
    // The card chosen is held: the resolution's window may take it away and bring another into
    // its zone (or another Field card into play), which nobody chose.
    ResolveMonsterEffect(c.side, SourceCard(c),
                         {.targetSide = other,
                          .sourceSlot = SourceOnField(c) ? c.position : 0,
                          .choice1 = kind,
                          .choice2 = slot,
                          .chosen = kind == 1 ? HoldMonster(other, slot) : HeldMonster{},
                          .chosenCard = kind != 2                ? HeldMagicTrap{}
                                        : slot == kFieldCardSlot ? HoldFieldCard()
                                                                 : HoldMagicTrap(other, slot),
                          .known = Known(c)});
    MarkUsedIfThere(c);
}

// --- 1300: an own monster of the Main-Type Sacrificed --------------------------------------------
// Completed by the click on an own monster while 1300 is armed.

void SacrificeOfMainType(MonsterCall& c) {
    // The monster summoned is bound to the source: once the source has left, nothing is armed.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    const int mainType = Known(c).param1;
    if (CountFaceUpMonstersBy(kPlayer, TypeField::MainType, mainType) < 2) {
        Refuse("You don't have any legal cards on the Field.");
        return;
    }
    if (PositionsIn(HandPile(kPlayer), [mainType](int card) {
            const CardRecord& r = CardOrEmpty(card);
            return r.Class == kClassMonster && r.MainType == mainType &&
                   CanSpecialSummon(kPlayer, card);
        }).empty()) {
        Refuse("You don't have a legal Monster in your hand.");
        return;
    }
    d.PendingEffect.ArmedCode = 1300_fx;
    game().effects.PickResult2 = mainType;
    ArmPendingSource(c.position, Known(c));
    Announce(0,
             "Choose a(n) " + MainOrSubTypeName(1, mainType) + " Main-Type Monster to sacrifice.",
             "Choose");
}

// --- 1309: discards, then a Magic/Trap card destroyed
// ---------------------------------------------

void DiscardsToDestroyMagicTrap(MonsterCall& c) {
    const DuelState& d = Duel();
    const int n = Known(c).param1;
    const auto theirs = [](int z) { return MagicTrapThere(kOpponent, z); };
    const auto ours = [](int z) { return MagicTrapThere(kPlayer, z); };
    if (!PlayersHalf(c)) {
        ActivatesCard(c, "Effect Activation");
        if (!ComputerDiscards(n)) return;
        // Without a Magic/Trap card of the player nothing is chosen.
        const std::vector<int> at = Zones(kPlayer, ours);
        if (at.empty()) return;
        ChoosesYours(MagicTrapAt(kPlayer, at.front()).CardNumber);
        Resolve(c, kPlayer, at.front());
        return;
    }
    if (Zones(kOpponent, theirs).empty() && Zones(kPlayer, ours).empty()) {
        Refuse("There are no Magic/Trap cards on the Field.");
        return;
    }
    if (PlayerDiscards(1309_fx, n) < n) return;
    int side = 0, slot = 0;
    while (slot == 0) {
        if (Zones(kOpponent, theirs).empty() && Zones(kPlayer, ours).empty() &&
            d.FieldCard.CardNo == 0)
            return;
        for (int z : Zones(kOpponent, theirs))
            if (slot == 0 && Ask(Shown(MagicTrapAt(kOpponent, z)),
                                 Numbered("Choose this card? (Opponent's Magic/Trap Slot ", z)))
                side = kOpponent, slot = z;
        for (int z : Zones(kPlayer, ours))
            if (slot == 0 && Ask(MagicTrapAt(kPlayer, z).CardNumber,
                                 Numbered("Choose this card? (Your Magic/Trap Slot ", z)))
                side = kPlayer, slot = z;
        if (slot == 0 && d.FieldCard.CardNo != 0 &&
            Ask(d.FieldCard.CardNo, "Destroy this Field card?"))
            side = d.FieldCard.Owner == 1 ? kPlayer : kOpponent, slot = kFieldCardSlot;
    }
    if (slot != 0) Resolve(c, side, slot);
}

}  // namespace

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
                {1006_fx, &DiscardToTurnOver, &DiscardToTurnOverComputer},
                {1007_fx, &RemoveOpposingCard, &RemoveOpposingCardComputer},
                {1013_fx, &LookAtSetCards, nullptr},
                {1014_fx, &ForceToDefence, &ForceToDefenceComputer},
                {1035_fx, &GainDamageDealt, &GainDamageDealt},
                {1037_fx, &DiscardClassToBurn, &DiscardClassToBurn},
                {1038_fx, &DiscardToClearCemetery, &DiscardToClearCemetery},
                {1039_fx, &HalveOther, &HalveOther},
                {1040_fx, &DiscardOthersHand, &DiscardOthersHand},
                {1041_fx, &DiscardForAttack, &DiscardForAttack},
                {1073_fx, &DiscardsAndLock, &DiscardsAndLock},
                {1076_fx, &WipeUnderFieldCard, &WipeUnderFieldCard},
                {1093_fx, &DamageOnWin, &DamageOnWin},
                {1130_fx, &DiscardsForSummon, &DiscardsForSummonComputer},
                {1149_fx, &DiscardsForSummon, &DiscardsForSummonComputer},
                {1165_fx, &CopyFromDeck, &CopyFromDeckComputer},
                {1211_fx, &DiscardsToDestroyFaceUp, &DiscardsToDestroyFaceUp},
                {1218_fx, &DestroySetCard, &DestroySetCard},
                {1219_fx, &DamageByThird, &DamageByThird},
                {1224_fx, &DestroyAtLeastAsStrong, &DestroyAtLeastAsStrong},
                {1240_fx, &DamageByFusionDeck, &DamageByFusionDeck},
                {1243_fx, &PayToDestroyAll, &PayToDestroyAll},
                {1264_fx, &ThreeForAFourth, &ThreeForAFourth},
                {1268_fx, &SourceForThree, nullptr},
                {1278_fx, &RemoveForAWhile, &RemoveForAWhileComputer},
                {1280_fx, &LookAtTopCard, nullptr},
                {1287_fx, &RewardForWin, &RewardForWin},
                {1289_fx, &DestroyOneCard, &DestroyOneCard},
                {1290_fx, &DrawUnderWindow, &DrawUnderWindow},
                {1293_fx, &GainBattleDamage, &GainBattleDamage},
                {1300_fx, &SacrificeOfMainType, nullptr},
                {1309_fx, &DiscardsToDestroyMagicTrap, &DiscardsToDestroyMagicTrap},
                {1408_fx, &DamageByThird, &DamageByThird},
                {1451_fx, &DamageByFirst, &DamageByFirst},
                {1473_fx, &DamageByFirst, &DamageByFirst},
            }};
}

}  // namespace vantor::monster_effects
