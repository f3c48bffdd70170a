// The monster effects of codes 1-465, the player's and the computer's.
#include <string>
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

namespace vantor::monster_effects {

namespace {

// The positions 1..count of a pile whose card passes the test, in pile order.
template <class Test>
std::vector<int> PositionsIn(const PileRef& pile, Test test) {
    std::vector<int> found;
    for (int i = 1; i <= pile.Count(); ++i)
        if (test(pile[i])) found.push_back(i);
    return found;
}
// The zones 1-5 of the side whose monster passes the test.
template <class Test>
std::vector<int> ZonesOf(int side, Test test) {
    std::vector<int> found;
    for (int slot = 1; slot <= 5; ++slot)
        if (test(MonsterAt(side, slot))) found.push_back(slot);
    return found;
}
// Takes the card out of the pile: at `at` while it still lies there, else its last copy; false
// when it has gone (an effect on the way moved it).
bool TakeOutOf(const PileRef& pile, int at, int card, void (*remove)(int, int), int side) {
    if (at < 1 || at > pile.Count() || pile[at] != card) {
        at = 0;
        for (int i = pile.Count(); i >= 1 && at == 0; --i)
            if (pile[i] == card) at = i;
    }
    if (at == 0) return false;
    remove(side, at);
    return true;
}
void DeckOut(int side, int at) {
    RemoveFromDeck(side, at, 0);
}
void HandOut(int side, int at) {
    RemoveFromHand(side, at, 0);
}
void CemeteryOut(int side, int at) {
    RemoveFromCemetery(side, at);
}
// A Special Summon by the effect: face-up, owned, not the turn's Normal Summon.
void Summon(int side, int card, int position, int kind) {
    PlaceMonster(side, card, {.position = position, .summonKind = kind});
}
int Heads(int side, int tosses) {
    int heads = 0;
    for (int i = 0; i < tosses && !DuelIsOver(); ++i) heads += FlipCoin(side);
    return heads;
}

// --- 11: three coins against one monster ----------------------------------------------------

void ThreeCoins(MonsterCall& c) {
    if (c.target < 1 || c.target > 5 || !OwnWindow(c)) return;
    AnnounceSource(c, "Your Monster uses its effect!", "Effect");
    if (Heads(kPlayer, 3) >= 2 && Occupied(MonsterAt(kOpponent, c.target)))
        DestroyMonster(kOpponent, c.target, 0);
    MarkUsed(c);
    Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard(0, 0);
}
void ThreeCoinsComputer(MonsterCall& c) {
    if (c.target < 1 || c.target > 5) return;
    AnnounceSource(c, "Your opponent's Monster uses its effect!", Source(c).AbilityName);
    const int target = MonsterAt(kPlayer, c.target).CardNumber;
    const std::string targets = "It targets your " + CardName(target) + "!";
    Announce(target, targets, "Effect");
    if (Heads(kOpponent, 3) >= 2 && Occupied(MonsterAt(kPlayer, c.target)))
        DestroyMonster(kPlayer, c.target, 0);
    Announce(target, targets, "Effect");
    MarkUsed(c);
    RefreshBoard(0, 0);
}

// --- 44: one coin, all or nothing -----------------------------------------------------------

int HalfOfBaseAttacks(int side) {
    long long sum = 0;
    for (int slot = 1; slot <= 5; ++slot)
        if (Occupied(MonsterAt(side, slot))) sum += MonsterAt(side, slot).BaseAttack;
    return HalfToEven(sum);
}
void DestroyAllOf(int sides) {
    ResolveMassDestruction(sides, 0, 0);
}
// The zones holding the Sacrifice a 207 card asks for.
std::vector<int> SacrificesFor(int card) {
    const int wanted = Card(card).Param1;
    return ZonesOf(kPlayer,
                   [&](const MonsterSlot& m) { return Occupied(m) && m.CardNumber == wanted; });
}
// The last 207 card of the pile whose Sacrifice stands on the field: one without it is never
// offered, since its Sacrifice could not be chosen.
int Last207(const PileRef& pile) {
    for (int i = pile.Count(); i >= 1; --i)
        if (CardOrEmpty(pile[i]).EffectCode == 207_fx && !SacrificesFor(pile[i]).empty()) return i;
    return 0;
}
// Offers the 207 card at `at` of the pile; true when it was played.
bool Offer207(const PileRef& pile, int at, const char* from, void (*remove)(int, int)) {
    if (at == 0) return false;
    const int card = pile[at];
    if (!Ask(card, "Would you like to play a " + CardName(card) + " from your " + from + "?"))
        return false;
    const int sacrifice = ChoiceLoop(SacrificesFor(card), "Sacrifice this card?",
                                     [](int slot) { return MonsterAt(kPlayer, slot).CardNumber; });
    if (sacrifice == 0) return true;
    DestroyMonster(kPlayer, sacrifice, 0);
    if (DuelIsOver()) return true;
    const int position = ChooseDefenseMode(kPlayer, 0);
    if (!TakeOutOf(pile, at, card, remove, kPlayer)) return true;
    PlaceMonster(kPlayer, card, {.position = position, .summonKind = kSummonOther});
    if (remove == &DeckOut) ShuffleDeck(kPlayer);
    SearchDeckForKind(kPlayer, kClassMagic);
    return true;
}
void AllOrNothing(MonsterCall& c) {
    if (!OwnWindow(c)) return;
    const MonsterSlot& m = Source(c);
    AnnounceSource(c, CardName(m.CardNumber) + " uses its ability! A coin is flipped!",
                   m.AbilityName);
    if (FlipCoin(kPlayer) == 0) {
        const int n = HalfOfBaseAttacks(kPlayer);
        Announce(0,
                 "It is tails!  You lose " + std::to_string(n) +
                     " Life Points, and all of your monsters are destroyed!",
                 "Effect");
        InflictDamage(kPlayer, n, {.source = kOpponent, .unpreventable = true});
        MarkUsed(c);
        if (!DuelIsOver()) DestroyAllOf(3);
        RefreshBoard(1, 0);
        return;
    }
    Announce(0, "All of your opponent's Monsters are destroyed!", "Effect");
    DestroyAllOf(2);
    MarkUsed(c);
    RefreshBoard(1, 0);
    if (DuelIsOver()) return;
    if (!Offer207(DeckPile(kPlayer), Last207(DeckPile(kPlayer)), "deck", &DeckOut))
        Offer207(HandPile(kPlayer), Last207(HandPile(kPlayer)), "hand", &HandOut);
}
void AllOrNothingComputer(MonsterCall& c) {
    const MonsterSlot& m = Source(c);
    AnnounceSource(c, CardName(m.CardNumber) + " uses its ability! A coin is flipped!",
                   m.AbilityName);
    MarkUsed(c);
    if (FlipCoin(kOpponent) == 1) {
        Announce(0, "It is heads!  All of your monsters are destroyed!", "Effect");
        DestroyAllOf(3);
        return;
    }
    const int n = HalfOfBaseAttacks(kOpponent);
    Announce(0,
             "It is tails!  Your opponent loses " + std::to_string(n) +
                 " Life Points and all of your opponents monsters are destroyed!",
             "Effect");
    InflictDamage(kOpponent, n, {.source = kOpponent, .unpreventable = true});
    if (!DuelIsOver()) DestroyAllOf(2);
}

// --- 55: change into another monster --------------------------------------------------------

void ChangeInto(MonsterCall& c) {
    const MonsterSlot& m = Source(c);
    bool attached = false;
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MagicTrapAt(kPlayer, z)) && MagicTrapAt(kPlayer, z).Target == c.position)
            attached = true;
    if (!attached) {
        Announce(0, "You do not have a " + CardName(m.Param1) + " attached to this monster.",
                 "Effect");
        return;
    }
    const std::string from = CardName(m.CardNumber);
    const int into = m.Param2;
    DestroyMonsterByEffect(kPlayer, c.position, 2);
    const int at = FirstExactCopyInDeck(kPlayer, into);
    if (at == 0 || DuelIsOver()) {
        if (!DuelIsOver()) Refuse("You don't have a legal card in your deck.");
        return;
    }
    Announce(into, from + " changes into " + CardName(into) + "!", "Effect");
    RemoveFromDeck(kPlayer, at, 0);
    Summon(kPlayer, into, kAttackPosition, kSummonOther);
    ShuffleDeck(kPlayer);
    RefreshBoard(1, 0);
}

// --- 59: a Token after a battle win ----------------------------------------------------------

void TokenAfterWin(MonsterCall& c) {
    if (!SourceOnField(c) || !Occupied(Source(c))) return;
    MonsterSlot& m = Source(c);
    if (m.EffectUsed != 1) {
        m.EffectUsed = 1;
        return;
    }
    const int token = m.Param3;
    m.EffectUsed = 0;
    if (CountMonsters(c.side) >= 5) return;
    AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
    Summon(c.side, token, kAttackPosition, kSummonByEffect);
}

// --- 102: draw after battle damage -----------------------------------------------------------

void DrawAfterDamage(MonsterCall& c) {
    const int n = Source(c).Param1;
    if (PlayersHalf(c)) {
        AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
        if (!OwnWindow(c)) return;
    } else {
        AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    }
    DrawCards(c.side, n);
    if (!DuelIsOver()) TriggerSetCards(OtherOf(c), 94_fx, 0, 1);
}

// --- 146: double the statistics for the turn -------------------------------------------------

void DoubleForTheTurn(MonsterCall& c) {
    if (!OwnWindow(c)) return;
    MonsterSlot& m = Source(c);
    m.TurnAttackBonus += m.BaseAttack;
    m.TurnDefenseBonus += m.BaseDefense;
    m.Param1 = 1;
    RefreshBoard(0, 0);
    m.EffectUsed = 1;
    m.EndTurnFate = 1;
}

// --- 173: search the deck when destroyed -----------------------------------------------------

bool LegalFor173(const CardRecord& source, int card) {
    const CardRecord& r = CardOrEmpty(card);
    if (r.Class != kClassMonster) return false;
    return source.Param1 >= 1 ? r.Attack <= source.Param1 : r.Defense <= source.Param2;
}
void SearchWhenDestroyed(MonsterCall& c) {
    const CardRecord& source = SourceRecord(c);
    Announce(SourceCard(c), "Your card's effect is triggered!", "Triggered Effect");
    if (!OwnWindow(c, NegationTail::kNone)) return;
    DuelState& d = Duel();
    if (!PositionsIn(DeckPile(kPlayer), [&](int card) {
             return LegalFor173(source, card);
         }).empty()) {
        game().effects.PickResult2 = source.Param1 >= 1 ? source.Param1 : 0;
        d.EffectAmount = source.Param1 < 1 ? source.Param2 : 0;
        d.PendingEffect.ArmedCode = 173_fx;
        ShowDeckFormModal();
        d.PendingEffect.ArmedCode = 0;
    } else {
        Refuse("You have no legal targets in your deck.");
    }
    ShuffleDeck(kPlayer);
}
void SearchWhenDestroyedComputer(MonsterCall& c) {
    const CardRecord& source = SourceRecord(c);
    Announce(SourceCard(c), "Your opponent's " + source.Name + "'s effect is activated!",
             "Reverse Effect");
    const std::vector<int> legal =
        PositionsIn(DeckPile(kOpponent), [&](int card) { return LegalFor173(source, card); });
    if (!legal.empty()) {
        const int card = DeckPile(kOpponent)[legal.front()];
        Announce(card, "Your opponent chooses this card.", "Effect");
        RemoveFromDeck(kOpponent, legal.front(), 0);
        AddCardToHand(kOpponent, card, 0);
    }
    ShuffleDeck(kOpponent);
    if (legal.empty()) Refuse("No legal Monsters were in your opponent's deck.");
}

// --- 216: come back next Standby Phase for a price ------------------------------------------

void ReviveAtStandby(MonsterCall& c, int price) {
    Pay(c.side, price);
    auto& revive = OfSide(c.side, Duel().PlayerReviveAtStandby, Duel().OppReviveAtStandby);
    revive[1] += 1;
    revive[2] = SourceCard(c);
}
void ComeBack(MonsterCall& c) {
    const int price = SourceRecord(c).Param1;
    if (Duel().PlayerLP <= 0) return;
    if (!Ask(SourceCard(c), "Would you like to activate this card's effect?")) return;
    if (OwnWindow(c, NegationTail::kNone)) ReviveAtStandby(c, price);
}
void ComeBackComputer(MonsterCall& c) {
    const int price = SourceRecord(c).Param1;
    if (2LL * price >= Duel().OppLP) return;
    Announce(SourceCard(c), "Your opponent activates this Monster's effect.", "Effect");
    ReviveAtStandby(c, price);
}

// --- 219: revive one of two monsters from the Cemetery ---------------------------------------

// One rule for the test and the pick: a card counts as either named card (its RulesName too).
std::vector<int> RevivableFor219(int side, const CardRecord& source) {
    return PositionsIn(CemeteryPile(side), [&](int card) {
        return CountsAsCard(card, source.Param1) || CountsAsCard(card, source.Param2);
    });
}
void ReviveOneOfTwo(MonsterCall& c) {
    if (CountMonsters(c.side) > 4) return;
    const CardRecord& source = SourceRecord(c);
    const bool player = PlayersHalf(c);
    std::vector<int> candidates = RevivableFor219(c.side, source);
    if (candidates.empty()) return;
    PileRef cemetery = CemeteryPile(c.side);
    int at = 0;
    if (player) {
        if (!Ask(SourceCard(c), "Would you like to activate this card's effect?")) return;
        if (!OwnWindow(c, NegationTail::kNone)) return;
        candidates = RevivableFor219(kPlayer, source);
        at = ChoiceLoop(candidates, "Special Summon this Monster?",
                        [&](int i) { return cemetery[i]; });
    } else {
        Announce(SourceCard(c), "Your opponent's card's effect is activated!", "Effect");
        at = candidates.front();
        Announce(cemetery[at], "Your opponent Special Summons this Monster.", "Effect");
    }
    if (at == 0 || DuelIsOver() || CountMonsters(c.side) > 4) return;
    const int card = cemetery[at];
    const int position = ChooseDefenseMode(c.side, player ? 0 : card);
    if (!TakeOutOf(cemetery, at, card, &CemeteryOut, c.side)) return;
    Summon(c.side, card, position, kSummonByEffect);
}

// --- 220, 221: Sacrifice an own monster by a click -------------------------------------------

void SacrificeByClick(MonsterCall& c) {
    TriggerSetCards(kOpponent, 168_fx, 0, 1);
    if (DuelIsOver() || IsEffectOnField(3, 168_fx, kZoneMagicTraps)) return;
    if (!OwnWindow(c)) return;
    Announce(0, "Choose a monster to sacrifice.", "Effect");
    // The own-monster click reads the source from the pending effect.
    Duel().PendingEffect.ArmedCode = c.code;
    Duel().PendingEffect.SourceSlot = c.position;
}

// --- 223: a coin doubles or halves the ATK for the turn --------------------------------------

void DoubleOrHalf(MonsterCall& c) {
    if (!OwnWindow(c)) return;
    Announce(0, "A coin is flipped!", "");
    MonsterSlot& m = Source(c);
    if (FlipCoin(kPlayer) == 1)
        m.TurnAttackBonus += m.CurrentAttack;
    else
        m.TurnAttackBonus -= HalfToEven(m.CurrentAttack);
    RefreshBoard(0, 0);
    MarkUsed(c);
}

// --- 224: a coin at the attack, tails halves the owner's Life Points -------------------------

void HalfOnTails(MonsterCall& c) {
    const MonsterSlot& m = Source(c);
    if (PlayersHalf(c)) {
        AnnounceSource(c,
                       "Your " + CardName(m.CardNumber) + " effect is Triggered!A coin is flipped!",
                       m.AbilityName);
        if (!OwnWindow(c)) return;
        if (FlipCoin(kPlayer) == 0) HalveLifePoints(kPlayer);
        return;
    }
    AnnounceSource(
        c, "Your opponent's " + CardName(m.CardNumber) + " effect is activated! A coin is flipped!",
        m.AbilityName);
    if (FlipCoin(kOpponent) == 0) {
        Announce(SourceCard(c), "Your opponent's Life Points are reduced by half!", "Effect");
        HalveLifePoints(kOpponent);
    }
}

// --- 225: the other side draws after battle damage -------------------------------------------

void OtherSideDraws(MonsterCall& c) {
    const int n = Source(c).Param1;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    if (PlayersHalf(c)) {
        if (!OwnWindow(c, NegationTail::kAlwaysDestroy)) return;
        Announce(0, "Your opponent draws " + std::to_string(n) + " card(s)!", "Effect");
    } else {
        Announce(0, "You draw " + std::to_string(n) + " card(s)!", "Effect");
    }
    DrawCards(OtherOf(c), n);
}

}  // namespace

// LEAST FORM: no row yet for 235, 240, 241, 243, 263, 339, 340, 358, 382, 391, 398, 399, 400, 404, 412, 413, 414, 415, 416, 417, 418, 419, 435, 436, 444, 450, 454, 464
FxRange<MonsterHandler> MonsterCodes0001To0465() {
    return {"monster effects 1-465",
            1_fx,
            465_fx,
            {
                {11_fx, &ThreeCoins, &ThreeCoinsComputer},
                {44_fx, &AllOrNothing, &AllOrNothingComputer},
                {55_fx, &ChangeInto, nullptr},
                {59_fx, &TokenAfterWin, &TokenAfterWin},
                {102_fx, &DrawAfterDamage, &DrawAfterDamage},
                {146_fx, &DoubleForTheTurn, nullptr},
                {173_fx, &SearchWhenDestroyed, &SearchWhenDestroyedComputer},
                {216_fx, &ComeBack, &ComeBackComputer},
                {219_fx, &ReviveOneOfTwo, &ReviveOneOfTwo},
                {220_fx, &SacrificeByClick, nullptr},
                {221_fx, &SacrificeByClick, nullptr},
                {223_fx, &DoubleOrHalf, nullptr},
                {224_fx, &HalfOnTails, &HalfOnTails},
                {225_fx, &OtherSideDraws, &OtherSideDraws},
            }};
}

}  // namespace vantor::monster_effects
