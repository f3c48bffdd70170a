// The monster effects of codes 1-465, the player's and the computer's.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_arms.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"

namespace vantor::monster_effects {

namespace {

// The zones 1-5 of the side whose monster passes the test.
template <class Test>
std::vector<int> ZonesOf(int side, Test test) {
    std::vector<int> found;
    for (int slot = 1; slot <= 5; ++slot)
        if (test(MonsterAt(side, slot))) found.push_back(slot);
    return found;
}
// A Special Summon by the effect: face-up, owned, not the turn's Normal Summon.
void Summon(int side, int card, int position, int kind) {
    PlaceMonster(side, card, {.position = position, .summonKind = kind});
}
int Heads(int side, int tosses) {
    int heads = 0;
    for (int i = 0; i < tosses; ++i) heads += FlipCoin(side);
    return heads;
}

// --- 11: three coins against one monster ----------------------------------------------------

void ThreeCoins(MonsterCall& c) {
    if (c.target < 1 || c.target > 5 || !OwnWindow(c)) return;
    AnnounceSource(c, "Your Monster uses its effect!", "Effect");
    // The clicked monster is the target: one an answer brought into its zone is not.
    if (Heads(kPlayer, 3) >= 2 && c.aimed.Stands()) DestroyMonster(kOpponent, c.aimed.slot);
    MarkUsed(c);
    Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard();
}
void ThreeCoinsComputer(MonsterCall& c) {
    if (c.target < 1 || c.target > 5) return;
    AnnounceSource(c, "Your opponent's Monster uses its effect!", AbilityOf(c));
    // The monster aimed at before the window has left: the effect is spent without a target.
    if (!c.aimed.Stands()) {
        MarkUsed(c);
        RefreshBoard();
        return;
    }
    const int target = c.aimed.card;
    const std::string targets = "It targets your " + CardName(target) + "!";
    Announce(target, targets, "Effect");
    if (Heads(kOpponent, 3) >= 2 && c.aimed.Stands()) DestroyMonster(kPlayer, c.aimed.slot);
    Announce(target, targets, "Effect");
    MarkUsed(c);
    RefreshBoard();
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
bool Offer207(PileKind kind, int at, const char* from) {
    if (at == 0) return false;
    // Held across the question, the Sacrifice and what its going sets off.
    const HeldCard held = HoldCard({kPlayer, kind, at});
    const int card = held.card;
    if (!Ask(card, "Would you like to play a " + CardName(card) + " from your " + from + "?"))
        return false;
    const int sacrifice = ChoiceLoop(SacrificesFor(card), "Sacrifice this card?",
                                     [](int slot) { return MonsterAt(kPlayer, slot).CardNumber; });
    if (sacrifice == 0) return true;
    DestroyMonster(kPlayer, sacrifice);
    const int position = ChooseDefenseMode(kPlayer, 0);
    if (!PlaceFrom(kPlayer, held, {.position = position, .summonKind = kSummonOther})) return true;
    if (kind == PileKind::Deck) ShuffleDeck(kPlayer);
    SearchDeckForKind(kPlayer, kClassMagic);
    return true;
}
void AllOrNothing(MonsterCall& c) {
    if (!OwnWindow(c)) return;
    // The player clicked the source to get here: the box needs no card of its own.
    Announce(0, CardName(Known(c).card) + " uses its ability! A coin is flipped!", AbilityOf(c));
    if (FlipCoin(kPlayer) == 0) {
        const int n = HalfOfBaseAttacks(kPlayer);
        Announce(0,
                 "It is tails!  You lose " + std::to_string(n) +
                     " Life Points, and all of your monsters are destroyed!",
                 "Effect");
        InflictDamage(kPlayer, n, {.source = kOpponent, .unpreventable = true});
        MarkUsed(c);
        DestroyAllOf(kBothSides);
        RefreshBoard();
        return;
    }
    Announce(0, "All of your opponent's Monsters are destroyed!", "Effect");
    DestroyAllOf(kOpponent);
    MarkUsed(c);
    RefreshBoard();
    if (!Offer207(PileKind::Deck, Last207(DeckPile(kPlayer)), "deck"))
        Offer207(PileKind::Hand, Last207(HandPile(kPlayer)), "hand");
}
void AllOrNothingComputer(MonsterCall& c) {
    AnnounceSource(c, CardName(Known(c).card) + " uses its ability! A coin is flipped!",
                   AbilityOf(c));
    MarkUsed(c);
    if (FlipCoin(kOpponent) == 1) {
        Announce(0, "It is heads!  All of your monsters are destroyed!", "Effect");
        DestroyAllOf(kBothSides);
        return;
    }
    const int n = HalfOfBaseAttacks(kOpponent);
    Announce(0,
             "It is tails!  Your opponent loses " + std::to_string(n) +
                 " Life Points and all of your opponents monsters are destroyed!",
             "Effect");
    InflictDamage(kOpponent, n, {.source = kOpponent, .unpreventable = true});
    DestroyAllOf(kOpponent);
}

// --- 55: change into another monster --------------------------------------------------------

void ChangeInto(MonsterCall& c) {
    // The monster itself changes: once it has left, there is nothing to change.
    if (SourceLeft(c)) return;
    const MonsterSlot& m = Source(c);
    bool attached = false;
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MagicTrapAt(kPlayer, z)) &&
            BoundTo(MagicTrapAt(kPlayer, z), kPlayer, c.position))
            attached = true;
    if (!attached) {
        Announce(0, "You do not have a " + CardName(m.Param1) + " attached to this monster.",
                 "Effect");
        return;
    }
    const std::string from = CardName(m.CardNumber);
    const int into = m.Param2;
    DestroyMonsterByEffect(kPlayer, c.position, Cause::ByEffect);
    const int at = FirstExactCopyInDeck(kPlayer, into);
    if (at == 0) {
        Refuse("You don't have a legal card in your deck.");
        return;
    }
    const HeldCard copy = HoldCard({kPlayer, PileKind::Deck, at});
    Announce(into, from + " changes into " + CardName(into) + "!", "Effect");
    PlaceFrom(kPlayer, copy, {.position = kAttackPosition, .summonKind = kSummonOther});
    ShuffleDeck(kPlayer);
    RefreshBoard();
}

// --- 59: a Token after a battle win ----------------------------------------------------------

void TokenAfterWin(MonsterCall& c) {
    if (!SourceStands(c)) return;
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
    const int n = Known(c).param1;
    if (PlayersHalf(c)) {
        AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
        if (!OwnWindow(c)) return;
    } else {
        AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    }
    DrawCards(c.side, n);
    TriggerSetCards(OtherOf(c), 94_fx, 0, SetOffer::First);
}

// --- 146: double the statistics for the turn -------------------------------------------------

void DoubleForTheTurn(MonsterCall& c) {
    if (!OwnWindow(c) || SourceLeft(c)) return;
    MonsterSlot& m = Source(c);
    m.TurnAttackBonus += m.BaseAttack;
    m.TurnDefenseBonus += m.BaseDefense;
    m.Param1 = 1;
    RefreshBoard();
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
        const HeldCard chosen = HoldCard({kOpponent, PileKind::Deck, legal.front()});
        Announce(chosen.card, "Your opponent chooses this card.", "Effect");
        MoveCard(chosen, {kOpponent, Landing::Hand});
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
    // The copy chosen, held from its question or its box on: gone meanwhile, nothing comes.
    HeldCard chosen;
    if (player) {
        if (!Ask(SourceCard(c), "Would you like to activate this card's effect?")) return;
        if (!OwnWindow(c, NegationTail::kNone)) return;
        candidates = RevivableFor219(kPlayer, source);
        ChoiceLoop(candidates, "Special Summon this Monster?", [&](int i) {
            chosen = HoldCard({c.side, PileKind::Cemetery, i});
            return cemetery[i];
        });
    } else {
        Announce(SourceCard(c), "Your opponent's card's effect is activated!", "Effect");
        chosen = HoldCard({c.side, PileKind::Cemetery, candidates.front()});
        Announce(chosen.card, "Your opponent Special Summons this Monster.", "Effect");
    }
    if (chosen.card == 0 || CountMonsters(c.side) > 4) return;
    const int position = ChooseDefenseMode(c.side, player ? 0 : chosen.card);
    PlaceFrom(c.side, chosen, {.position = position, .summonKind = kSummonByEffect});
}

// --- 220, 221: Sacrifice an own monster by a click -------------------------------------------

void SacrificeByClick(MonsterCall& c) {
    TriggerSetCards(kOpponent, 168_fx, 0, SetOffer::First);
    if (IsEffectOnField(kBothSides, 168_fx, kZoneMagicTraps)) return;
    if (!OwnWindow(c)) return;
    // The click feeds or marks the source in its zone: one an answer took away leaves nothing to
    // wait for.
    if (SourceLeft(c)) return;
    Announce(0, "Choose a monster to sacrifice.", "Effect");
    // The own-monster click reads the source from the pending effect.
    Duel().PendingEffect.ArmedCode = c.code;
    ArmPendingSource(c.position, Known(c));
}

// --- 223: a coin doubles or halves the ATK for the turn --------------------------------------

void DoubleOrHalf(MonsterCall& c) {
    if (!OwnWindow(c) || SourceLeft(c)) return;
    Announce(0, "A coin is flipped!", "");
    const bool heads = FlipCoin(kPlayer) == 1;
    // The toss acts on the source held since the activation: gone by now, the effect is spent and
    // a monster that came into its zone is not doubled or halved.
    if (!SourceStands(c)) return;
    MonsterSlot& m = Source(c);
    if (heads)
        m.TurnAttackBonus += m.CurrentAttack;
    else
        m.TurnAttackBonus -= HalfToEven(m.CurrentAttack);
    RefreshBoard();
    MarkUsed(c);
}

// --- 224: a coin at the attack, tails halves the owner's Life Points -------------------------

void HalfOnTails(MonsterCall& c) {
    const std::string name = CardName(Known(c).card), ability = AbilityOf(c);
    if (PlayersHalf(c)) {
        // The player's own attacker: its name in the box is enough.
        Announce(0, "Your " + name + " effect is Triggered!A coin is flipped!", ability);
        if (!OwnWindow(c)) return;
        if (FlipCoin(kPlayer) == 0) HalveLifePoints(kPlayer);
        return;
    }
    // The computer's card stays on show through the toss and what the toss decides.
    const int source = SourceCard(c);
    ShowCard(source);
    Announce(0, "Your opponent's " + name + " effect is activated! A coin is flipped!", ability);
    if (FlipCoin(kOpponent) == 0) {
        // Shown again: a re-toss card asked about meanwhile closes the window.
        Announce(source, "Your opponent's Life Points are reduced by half!", "Effect");
        HalveLifePoints(kOpponent);
    }
    ShowCard(0);
}

// --- 225: the other side draws after battle damage -------------------------------------------

void OtherSideDraws(MonsterCall& c) {
    const int n = Known(c).param1;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    if (PlayersHalf(c)) {
        if (!OwnWindow(c, NegationTail::kAlwaysDestroy)) return;
        Announce(0, "Your opponent draws " + std::to_string(n) + " card(s)!", "Effect");
    } else {
        Announce(0, "You draw " + std::to_string(n) + " card(s)!", "Effect");
    }
    DrawCards(OtherOf(c), n);
}

// --- 235: pay, leave, and call a random monster ----------------------------------------------

void CallFromOutside(MonsterCall& c) {
    TriggerSetCards(kOpponent, 168_fx, 0, SetOffer::First);
    if (IsEffectOnField(kBothSides, 168_fx, kZoneMagicTraps)) return;
    if (!OwnWindow(c, NegationTail::kNone)) return;
    // The source is removed as the price: once an answer took it away, nothing is called.
    if (SourceLeft(c)) return;
    const MonsterSlot& m = Source(c);
    const int p2 = m.Param2, p3 = m.Param3;
    Pay(kPlayer, m.Param1);
    RemoveMonsterFromGame(kPlayer, SourceZone(c));
    // Drawn among the cards of either sub-kind, so the draw always ends; none: nothing comes.
    std::vector<int> callable;
    for (int card = 1; card <= kCardCount; ++card)
        if (Card(card).SubKind == p2 || Card(card).SubKind == p3) callable.push_back(card);
    if (callable.empty() || CountMonsters(kPlayer) >= 5) return;
    const int card =
        callable[static_cast<size_t>(game().rng.RandomInt(static_cast<int>(callable.size())) - 1)];
    Announce(card, "This card is Special Summoned!", "Special Summon");
    Duel().MonsterEffects.CalledCards.push_back(card);
    PlaceMonster(kPlayer, card, {.usesNormalSummon = true, .summonKind = kSummonByEffect});
}

// --- 240, 243: burn ------------------------------------------------------------------------

void Burn240(MonsterCall& c, bool askedBox) {
    const int n = Known(c).param1;
    if (PlayersHalf(c)) {
        AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
        if (!OwnWindow(c)) return;
        Damage(c, n, Preventable::No);
        return;
    }
    const std::string text =
        "Your opponent's monster does " + std::to_string(n) + " damage to you!";
    // 240's box offers Yes and No; either answer leads to the same damage.
    if (askedBox)
        AskYesNo(SourceCard(c), text, "Effect");
    else
        AnnounceSource(c, text, "Effect");
    Damage(c, n, Preventable::No);
}
void BurnWhenAttacked(MonsterCall& c) {
    Burn240(c, true);
}
void BurnAtAttack(MonsterCall& c) {
    Burn240(c, false);
}

// --- 241: mill at the attack ---------------------------------------------------------------

void MillAtAttack(MonsterCall& c) {
    const int n = Known(c).param1;
    if (PlayersHalf(c)) {
        AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
        if (!OwnWindow(c)) return;
        for (int i = 0; i < n && DeckCount(kOpponent) > 0; ++i)
            MoveCard(DeckPile(kOpponent)[1], {kOpponent, PileKind::Deck, 1},
                     {kOpponent, Landing::Cemetery});
        return;
    }
    AnnounceSource(
        c, "Your opponent's monster discards " + std::to_string(n) + " card from your deck!",
        "Effect");
    // Straight onto the Cemetery: nothing answers these cards arriving there.
    PileRef deck = DeckPile(kPlayer);
    PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 0; i < n && deck.Count() > 0 && !cemetery.Full(); ++i) {
        const int card = deck[1];
        TakeOutNow(HoldCopy(card, {kPlayer, PileKind::Deck, 1}));
        cemetery.Append(card);
    }
}

// --- 263, 418: random discards after battle damage -------------------------------------------

int RandomPosition(int count) {
    return game().rng.RandomInt(count);
}
void RandomDiscards(MonsterCall& c, bool triggers) {
    const int other = OtherOf(c);
    if (HandCount(other) <= 0) return;
    const int n = std::min(Known(c).param1, HandCount(other));
    if (PlayersHalf(c)) {
        AnnounceWhose(
            c, triggers ? "Monster's effect is triggered!" : "Monster's effect is activated!",
            "Triggered Effect");
        if (triggers && !OwnWindow(c)) return;
    } else {
        AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    }
    for (int i = 0; i < n && HandCount(other) > 0; ++i) {
        const int r = RandomPosition(HandCount(other));
        const HeldCard shown = HoldCard({other, PileKind::Hand, r});
        Announce(shown.card,
                 SideText(c.side, "Your opponent discards this card.", "You discard this card."),
                 "Effect");
        if (triggers)
            DiscardCard(shown, PlayersHalf(c) ? kPlayer : kOpponent, Discarded::ByEffect);
        else
            MoveCard(shown, {other, Landing::Cemetery});
    }
}
void DiscardsWithTriggers(MonsterCall& c) {
    RandomDiscards(c, true);
}
void DiscardsWithoutTriggers(MonsterCall& c) {
    RandomDiscards(c, false);
}

// --- 339, 340: turn an opponent monster over to the other position ---------------------------

void TurnOver(MonsterCall& c) {
    // The callers look for a face-up target first; none left by now ends the effect.
    const int slot = ChoiceLoop(ZonesOf(kOpponent, [](const MonsterSlot& m) { return FaceUp(m); }),
                                "Will you choose this Monster of your opponent's?",
                                [](int z) { return MonsterAt(kOpponent, z).CardNumber; });
    // The chosen monster is held across the window: one an answer brought into its zone was
    // not chosen, and with the chosen one gone the effect is spent.
    const HeldMonster chosen = slot != 0 ? HoldMonster(kOpponent, slot) : HeldMonster{};
    if (slot != 0 && OwnWindow(c)) {
        if (chosen.Stands())
            SetMonsterPosition(kOpponent, chosen.slot,
                               MonsterAt(kOpponent, chosen.slot).Position == kDefencePosition
                                   ? kAttackPosition
                                   : kDefencePosition,
                               Changed::Forced);
        MarkUsed(c);
    }
    RefreshBoard();
}

// --- 358: burn after a battle win ----------------------------------------------------------

void BurnAfterWin(MonsterCall& c) {
    const int n = Known(c).param1;
    if (PlayersHalf(c)) {
        AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
        if (!OwnWindow(c)) return;
    } else {
        AnnounceWhose(c, "monster's effect is activated!", "Effect Activation");
    }
    Damage(c, n, Preventable::No);
}

// --- 382: trade ATK for piercing -----------------------------------------------------------

void Pierce(MonsterCall& c) {
    if (PlayersHalf(c)) {
        if (!Ask(SourceCard(c), "Would you like to activate this card's effect?")) return;
        if (!OwnWindow(c)) return;
    } else {
        AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    }
    if (SourceLeft(c)) return;
    MonsterSlot& m = Source(c);
    m.TurnAttackBonus -= m.Param1;
    m.Param2 = 1;
}

// --- 391: pay Life Points for an attack modifier -------------------------------------------

void PayForAttack(MonsterCall& c) {
    AnnounceWhose(c, "Monster's effect is activated!", "Effect Activation");
    // The price buys the monster's own attack: once it has left, nothing is paid.
    if ((PlayersHalf(c) && !OwnWindow(c)) || SourceLeft(c)) return;
    MonsterSlot& m = Source(c);
    const int boost = m.Param2;
    InflictDamage(c.side, m.Param1, {.source = c.side, .unpreventable = true});
    if (SourceStands(c)) Source(c).AttackModifier += boost;
    RefreshBoard();
}

// --- 398: discard from hand or deck, two effects -------------------------------------------

// 1 the other side's hand, 2 its deck, 0 neither; the player is asked when both hold cards,
// the computer takes the first.
int HandOrDeck(const MonsterCall& c) {
    const int other = OtherOf(c);
    const bool hand = HandCount(other) > 0, deck = DeckCount(other) > 0;
    if (!hand) return deck ? 2 : 0;
    if (!deck) return 1;
    if (!PlayersHalf(c)) return 1;
    return Ask(SourceCard(c),
               "Would you like to activate this Monster's first effect?  (If no, the second "
               "effect will be activated.)")
               ? 1
               : 2;
}
void HandOrDeckDiscards(MonsterCall& c) {
    const int p1 = Known(c).param1, p2 = Known(c).param2;
    const int other = OtherOf(c);
    const bool player = PlayersHalf(c);
    const int choice = HandOrDeck(c);
    if (player) {
        if (!OwnWindow(c)) return;
    } else if (choice != 0) {
        Announce(SourceCard(c),
                 choice == 1 ? "Your opponent's Monsters's first effect is activated!"
                             : "Your opponent's Monsters's second effect is activated!",
                 "Effect Activation");
    }
    if (choice == 1) {
        const int n = std::min(p1, HandCount(other));
        for (int i = 0; i < n && HandCount(other) > 0; ++i) {
            const int r = RandomPosition(HandCount(other));
            const HeldCard shown = HoldCard({other, PileKind::Hand, r});
            Announce(shown.card,
                     SideText(c.side, "Your opponent discards this card from his or her hand.",
                              "Your discard this card from your hand."),
                     "Effect");
            if (player)
                DiscardCard(shown, kPlayer, Discarded::ByEffect);
            else
                MoveCard(shown, {other, Landing::Cemetery});
        }
    } else if (choice == 2) {
        const int n = std::min(p2, DeckCount(other));
        for (int i = 0; i < n && DeckCount(other) > 0; ++i) {
            // The card shown is the card milled.
            const HeldCard top = HoldCard({other, PileKind::Deck, 1});
            Announce(top.card,
                     SideText(c.side, "Your opponent discards this card from his or her deck.",
                              "Your discard this card from your deck."),
                     "Effect");
            MoveCard(top, {other, Landing::Cemetery});
        }
    }
}

// --- 399: give way to a named monster ------------------------------------------------------

void GiveWay(MonsterCall& c) {
    // The source gives way: once an answer took it away, nothing gives way for the named card
    // (a monster brought into its zone is not it).
    if (SourceLeft(c)) return;
    const int named = Known(c).param1;
    DestroyMonsterByEffect(kPlayer, SourceZone(c), Cause::ByEffect);
    const int inHand = FindInHand(kPlayer, named);
    const int inDeck = FindInDeck(kPlayer, named);
    if (inHand == 0 && inDeck == 0) return;
    bool fromDeck = false;
    for (bool chosen = false; !chosen;) {
        if (inHand > 0 &&
            Ask(HandPile(kPlayer)[inHand], "Special Summon this card from your hand?")) {
            chosen = true;
            fromDeck = false;
        }
        if (inDeck > 0 &&
            Ask(DeckPile(kPlayer)[inDeck], "Special Summon this card from your deck?")) {
            chosen = true;
            fromDeck = true;
        }
    }
    // The copy chosen, not its position: an answer in the window may move the pile or take
    // the copy away, and then nothing comes in its place.
    const HeldCard chosen =
        HoldCard({kPlayer, fromDeck ? PileKind::Deck : PileKind::Hand, fromDeck ? inDeck : inHand});
    if (!OwnWindow(c, NegationTail::kNone)) {
        RefreshBoard();
        return;
    }
    const int at = WhereNow(chosen);
    if (at == 0) {
        RefreshBoard();
        return;
    }
    const int position = ChooseDefenseMode(kPlayer, 0);
    if (CountMonsters(kPlayer) < 5)
        PlaceFrom(kPlayer, chosen.card, {kPlayer, chosen.pile, at},
                  {.position = position, .summonKind = kSummonByEffect});
    RefreshBoard();
}

// --- 400: turn itself face-down ------------------------------------------------------------

void FaceDownAgain(MonsterCall& c) {
    if (!OwnWindow(c)) return;
    // Only the source turns: another monster an answer brought into its zone stays as it is.
    if (SourceLeft(c)) return;
    Source(c).FaceDown = 1;
    SetMonsterPosition(kPlayer, c.position, kDefencePosition, Changed::Forced);
    MarkUsed(c);
    RefreshBoard();
}

// --- 404: the other side discards cards of a chosen class from its deck ---------------------

const char* ClassWord(int cls) {
    return cls == kClassMonster ? "Monster." : cls == kClassMagic ? "Magic." : "Trap.";
}
std::vector<int> OfClass(int side, int cls) {
    return PositionsIn(DeckPile(side), [cls](int card) { return CardOrEmpty(card).Class == cls; });
}
void DiscardByClass(MonsterCall& c) {
    if (DeckCount(kOpponent) == 0) return;
    const int n0 = Known(c).param1;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    DuelState& d = Duel();
    int& chosen = game().effects.PickResult2;
    // A window closed without a choice must not stand for an earlier one.
    chosen = 0;
    d.PendingEffect.ArmedCode = 404_fx;
    FormOf<frmSelect>().ShowModal();
    d.PendingEffect.ArmedCode = 0;
    const int cls = chosen;
    if (cls < 1 || cls > 3 || !OwnWindow(c)) return;
    // Never more than the deck holds of the class: the draw is made among those cards.
    int n = std::min(n0, static_cast<int>(OfClass(kOpponent, cls).size()));
    if (OfClass(kOpponent, cls).empty())
        Refuse("Your opponent has no legal cards left in his or her deck.");
    for (; n > 0; --n) {
        const std::vector<int> legal = OfClass(kOpponent, cls);
        if (legal.empty()) break;
        const int r =
            legal[static_cast<size_t>(RandomPosition(static_cast<int>(legal.size())) - 1)];
        const HeldCard card = HoldCard({kOpponent, PileKind::Deck, r});
        Announce(card.card, "Your opponent discards this card to the Cemetery.", "Effect");
        MoveCard(card, {kOpponent, Landing::Cemetery});
    }
}
void DiscardByClassComputer(MonsterCall& c) {
    if (DeckCount(kPlayer) == 0) return;
    const int n0 = Known(c).param1;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    const int die = game().rng.RandomInt(6);
    const int cls = die <= 3 ? kClassMagic : die <= 5 ? kClassTrap : kClassMonster;
    Announce(0, std::string("Your opponent chooses ") + ClassWord(cls), "Effect");
    int n = std::min(n0, static_cast<int>(OfClass(kPlayer, cls).size()));
    if (OfClass(kPlayer, cls).empty()) Refuse("You have no legal cards left in your deck.");
    PileRef deck = DeckPile(kPlayer);
    while (n > 0) {
        for (int i = 1; i <= deck.Count() && n > 0; ++i) {
            const HeldCard asked = HoldCard({kPlayer, PileKind::Deck, i});
            if (CardOrEmpty(asked.card).Class != cls) continue;
            if (!AskYesNo(asked.card, "Put this card into your Cemetery?", "Effect")) continue;
            MoveCard(asked, {kPlayer, Landing::Cemetery});
            --n;
        }
    }
}

// --- 412, 413: Union equip by a click ------------------------------------------------------

void UnionByClick(MonsterCall& c) {
    // The monster itself is equipped: once it has left, nothing is.
    if (SourceLeft(c)) return;
    const MonsterSlot& m = Source(c);
    const int first = m.Param1;
    const int second = c.code == 413_fx ? m.Param2 : -1;
    if (CountMagicTraps(kPlayer) > 4) {
        Refuse("Your Magic/Trap Zone is full.");
        return;
    }
    if (ZonesOf(kPlayer, [&](const MonsterSlot& z) {
            return FaceUp(z) && (z.CardNumber == first || z.CardNumber == second);
        }).empty()) {
        Refuse("You don't have a legal target on the Field.");
        return;
    }
    if (!OwnWindow(c) || SourceLeft(c)) return;
    std::string text = "Choose 1 of your [" + CardName(first) + "]";
    if (c.code == 413_fx) text += " or [" + CardName(second) + "]";
    Announce(0, text + " on the Field.", "Choose");
    Duel().PendingEffect.ArmedCode = c.code;
    ArmPendingSource(c.position, Known(c));
}

// --- 414-417: discard one card, then destroy an opponent card --------------------------------

bool LegalFor414(int code) {
    bool any = false;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& t = MagicTrapAt(kOpponent, z);
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        if (code == 414_fx) any = any || FaceUp(t);
        if (code == 415_fx) any = any || (Occupied(t) && t.FaceDown != 0);
        if (code == 416_fx) any = any || (Occupied(m) && m.FaceDown != 0);
    }
    if (code == 417_fx) any = CountMagicTraps(kOpponent) + CountMonsters(kOpponent) > 0;
    return any;
}
void DiscardToDestroy(MonsterCall& c) {
    DuelState& d = Duel();
    if (!LegalFor414(c.code) || d.PlayerHandCount < 1) {
        Refuse("There are no legal targets.");
        return;
    }
    // The window offers Done only when no hand card can pass; the effect follows a discard only.
    if (!DiscardFormHasChoice()) {
        Refuse("There are no legal targets.");
        return;
    }
    const int before = d.PlayerHandCount;
    ShowDiscardFormForCost();
    if (d.PlayerHandCount >= before) return;
    if (c.code != 417_fx && !OwnWindow(c)) return;
    Announce(0, "Choose a target.", "Effect");
    d.PendingEffect.ArmedCode = c.code;
}
void DiscardToDestroyComputer(MonsterCall& c) {
    int monster = 0, magicTrap = 0;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& t = MagicTrapAt(kPlayer, z);
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (c.code == 414_fx && magicTrap == 0 && FaceUp(t)) magicTrap = z;
        if (c.code == 415_fx && magicTrap == 0 && Occupied(t) && t.FaceDown != 0) magicTrap = z;
        if (c.code == 416_fx && Occupied(m) && m.FaceDown != 0) monster = z;
        if (c.code == 417_fx && Occupied(m)) monster = z;
        if (c.code == 417_fx && magicTrap == 0 && Occupied(t)) magicTrap = z;
    }
    if (monster != 0) magicTrap = 0;
    if ((monster == 0 && magicTrap == 0) || HandCount(kOpponent) < 1) return;
    AnnounceSource(c, "Your opponent activates this Monster's effect!", "Effect");
    int one = 1;
    OppDiscardCards(one);
    const int target = monster != 0 ? MonsterAt(kPlayer, monster).CardNumber
                                    : MagicTrapAt(kPlayer, magicTrap).CardNumber;
    Announce(target, "Your opponent chooses this card of yours.", "Effect");
    if (monster != 0 && MonsterAt(kPlayer, monster).CardNumber == target)
        DestroyMonster(kPlayer, monster);
    else if (magicTrap != 0 && MagicTrapAt(kPlayer, magicTrap).CardNumber == target)
        DestroyMagicTrap(kPlayer, magicTrap);
    ReportUsed(true);
}

// --- 419: draw after battle damage -----------------------------------------------------------

void DrawOnDamage(MonsterCall& c) {
    AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    DrawAnswered(c.side, Known(c).param1);
}

// --- 444: lower an opposing monster's ATK at the Standby Phase ------------------------------

void LowerAtStandby(MonsterCall& c) {
    const int other = OtherOf(c);
    const std::vector<int> faceUp = ZonesOf(other, [](const MonsterSlot& m) { return FaceUp(m); });
    if (faceUp.empty()) return;
    const int by = Known(c).param1;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect Activation");
    int chosen = 0;
    if (PlayersHalf(c)) {
        while (chosen == 0)
            for (int z : faceUp)
                if (chosen == 0 && Ask(MonsterAt(other, z).CardNumber,
                                       "Choose this Monster? (Slot " + std::to_string(z) + ")"))
                    chosen = z;
    } else {
        chosen = faceUp.front();
        Announce(MonsterAt(other, chosen).CardNumber, "Your opponent chooses this Monster.",
                 "Effect");
    }
    if (chosen != 0 && FaceUp(MonsterAt(other, chosen)))
        MonsterAt(other, chosen).TurnAttackBonus -= by;
}

// --- 450: a monster back to its owner's hand when destroyed ----------------------------------

// The player's choice: the opponent's monsters first, then the player's own, until a Yes.
// Answers the side and the zone.
std::pair<int, int> ChooseAnyMonster() {
    const std::vector<int> theirs =
        ZonesOf(kOpponent, [](const MonsterSlot& m) { return Occupied(m); });
    const std::vector<int> mine =
        ZonesOf(kPlayer, [](const MonsterSlot& m) { return Occupied(m); });
    if (theirs.empty() && mine.empty()) return {0, 0};
    for (;;) {
        for (int z : theirs)
            if (Ask(Shown(MonsterAt(kOpponent, z)),
                    "Choose this Monster of your opponents? (Slot " + std::to_string(z) + ")"))
                return {kOpponent, z};
        for (int z : mine)
            if (Ask(MonsterAt(kPlayer, z).CardNumber,
                    "Choose this Monster of yours? (Slot " + std::to_string(z) + ")"))
                return {kPlayer, z};
    }
}
int FirstOccupied(int side) {
    const std::vector<int> zones = ZonesOf(side, [](const MonsterSlot& m) { return Occupied(m); });
    return zones.empty() ? 0 : zones.front();
}
void BounceWhenDestroyed(MonsterCall& c) {
    if (CountMonsters(kOpponent) + CountMonsters(kPlayer) < 1) return;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    int side = 0, zone = 0;
    if (PlayersHalf(c)) {
        std::tie(side, zone) = ChooseAnyMonster();
    } else if (const int z = FirstOccupied(kPlayer); z != 0) {
        side = kPlayer;
        zone = z;
        Announce(MonsterAt(kPlayer, z).CardNumber,
                 "Your opponent chooses this Monster of yours. (Slot " + std::to_string(z) + ")",
                 "Effect");
    } else if (const int own = FirstOccupied(kOpponent); own != 0) {
        side = kOpponent;
        zone = own;
        Announce(Shown(MonsterAt(kOpponent, own)),
                 "Your opponent chooses this Monster on his or her Field. (Slot " +
                     std::to_string(own) + ")",
                 "Effect");
    }
    if (zone != 0 && Occupied(MonsterAt(side, zone))) ReturnMonsterToHand(side, zone);
}

// --- 454: Life Points when Sacrificed ---------------------------------------------------------

void GainWhenSacrificed(MonsterCall& c) {
    const int n = SourceRecord(c).Param1;
    AnnounceSource(
        c,
        SideText(c.side, "You gain ", "You opponent gains ") + std::to_string(n) + " Life Points.",
        "Effect");
    GainLifePoints(c.side, n);
}

// --- 464: pay for a named card of the Cemetery -------------------------------------------------

void PayForCemeteryCard(MonsterCall& c) {
    const int cost = Known(c).param1, named = Known(c).param2;
    const std::vector<int> copies =
        PositionsIn(CemeteryPile(kPlayer), [named](int card) { return card == named; });
    if (copies.empty()) {
        Refuse("You have no legal targets in your Cemetery.");
        return;
    }
    const HeldCard copy = HoldCard({kPlayer, PileKind::Cemetery, copies.back()});
    Pay(kPlayer, cost);
    MoveCard(copy, {kPlayer, Landing::Hand});
}

}  // namespace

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
                {235_fx, &CallFromOutside, nullptr},
                {240_fx, &BurnWhenAttacked, &BurnWhenAttacked},
                {241_fx, &MillAtAttack, &MillAtAttack},
                {243_fx, &BurnAtAttack, &BurnAtAttack},
                {263_fx, &DiscardsWithTriggers, &DiscardsWithTriggers},
                {339_fx, &TurnOver, nullptr},
                {340_fx, &TurnOver, nullptr},
                {358_fx, &BurnAfterWin, &BurnAfterWin},
                {382_fx, &Pierce, &Pierce},
                {391_fx, &PayForAttack, &PayForAttack},
                {398_fx, &HandOrDeckDiscards, &HandOrDeckDiscards},
                {399_fx, &GiveWay, nullptr},
                {400_fx, &FaceDownAgain, nullptr},
                {404_fx, &DiscardByClass, &DiscardByClassComputer},
                {412_fx, &UnionByClick, nullptr},
                {413_fx, &UnionByClick, nullptr},
                {414_fx, &DiscardToDestroy, &DiscardToDestroyComputer},
                {415_fx, &DiscardToDestroy, &DiscardToDestroyComputer},
                {416_fx, &DiscardToDestroy, &DiscardToDestroyComputer},
                {417_fx, &DiscardToDestroy, &DiscardToDestroyComputer},
                {418_fx, &DiscardsWithoutTriggers, &DiscardsWithoutTriggers},
                {419_fx, &DrawOnDamage, &DrawOnDamage},
                {435_fx, &UnionToNamed, nullptr},
                {436_fx, &UnionToNamed, nullptr},
                {444_fx, &LowerAtStandby, &LowerAtStandby},
                {450_fx, &BounceWhenDestroyed, &BounceWhenDestroyed},
                {454_fx, &GainWhenSacrificed, &GainWhenSacrificed},
                {464_fx, &PayForCemeteryCard, nullptr},
            }};
}

}  // namespace vantor::monster_effects
