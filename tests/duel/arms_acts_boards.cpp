// The boards on which arms act that their road's common board only dispatches: the summon kind,
// the place of the card, the strength and Life Points their cards' conditions ask for. Each is a
// fallback of its road, played for an arm no entry before it made act.
#include <algorithm>
#include <string>
#include <vector>

#include "board/predicates.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "opponent/cards/card_plays.h"
#include "state/summon_kinds.h"
#include "support/arm_universe.h"

namespace vantor::testing {

namespace {

bool InTable(const std::vector<std::string>& tables, const std::string& name) {
    for (const std::string& t : tables)
        if (t == name) return true;
    return false;
}

void Rich(ArmsCheck& check, const Entry& e);

// A card no start board holds: not an ordinary monster, or one far past those the boards take.
bool Spare(const ArmsCheck& check, int card) {
    const auto at = std::find(check.ordinary.begin(), check.ordinary.end(), card);
    return at == check.ordinary.end() ||
           static_cast<size_t>(at - check.ordinary.begin()) >= check.nextOrdinary + 8;
}

// The monster stands in zone 3 as the summon of the kind left it, and its side's summon pass
// runs: a monster summoned by Sacrifices (by the optional rule that changed them), Special
// Summoned by an effect, or by its Ritual.
template <int kKind, bool kAltRule>
void SummonedAs(ArmsCheck& check, const Entry& e) {
    MonsterSlot& m = check.PutMonster(e.side, 3, e.card);
    m.SummonKind = kKind;
    if (kAltRule) check.d.Summoning.AltSummonFlag = -1;
    IdentifyCards();
}
// The same on the board of every condition (Rich).
void RichSparse(ArmsCheck& check, const Entry& e);
template <int kKind, bool kAltRule>
void RichSummonedAs(ArmsCheck& check, const Entry& e) {
    RichSparse(check, e);
    SummonedAs<kKind, kAltRule>(check, e);
}
template <int kKind>
void RunSummonPass(ArmsCheck&, const Entry& e) {
    OnSummonEffects(e.side, 3, e.card, kKind);
}

// The computer's card that takes Life Points or burns from the hand, not from a Set zone.
void BurnFromHand(ArmsCheck& check, const Entry& e) {
    check.SetHand(kOpponent, {check.start.front, check.start.mover, e.card, check.start.behind1});
    MagicTrapAt(kOpponent, 3) = MagicTrapSlot{};
    IdentifyCards();
}
void ActivateSetCards(ArmsCheck&, const Entry&) {
    oppActivateSetCards();
}

// The player's side outclasses the computer's: its monsters strong, a Set card of its own in
// each of two Magic/Trap zones, the computer's Life Points low and its hand full.
void PlayerAhead(ArmsCheck& check, const Entry& e) {
    for (int z = 1; z <= 2; ++z) {
        MonsterSlot& m = MonsterAt(kPlayer, z);
        m.BaseAttack = m.CurrentAttack = 3000;
        m.BaseDefense = m.CurrentDefense = 3000;
        check.PutMagicTrap(kPlayer, z, check.start.magicNewcomer, {.faceDown = 1});
    }
    LifePoints(kOpponent) = 1000;
    IdentifyCards();
    (void)e;
}
// The same with the computer's monsters gone.
void PlayerAheadAlone(ArmsCheck& check, const Entry& e) {
    PlayerAhead(check, e);
    for (int z = 1; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
}

// Every board a condition names at once, where conditions seldom exclude each other: the cards
// the arm's card names lie in its side's Cemetery and stand face up on its field; monsters of its
// card's Sub-Type fill both Cemeteries; the monsters in zone 1 and the arm's own were summoned by
// Sacrifices and are of Level 8; a Set card lies in two Magic/Trap zones of each side.
void RichBoard(ArmsCheck& check, const Entry& e, bool namedOnField) {
    const CardRecord& r = Card(e.card);
    std::vector<int> cemetery = ArmsCheck::Cards(CemeteryPile(e.side));
    // One named card of each kind on the field, in zone 5: a Param that names no card may still
    // be a card's number, and the field keeps room.
    int monsterZone = namedOnField ? 5 : 6, cardZone = namedOnField ? 5 : 6;
    for (const int named : {r.Param1, r.Param2, r.Param3}) {
        if (!ArmsCheck::IsHandCard(named)) continue;
        cemetery.push_back(named);
        if (Card(named).Class == kClassMonster) {
            if (monsterZone <= 5 && MonsterAt(e.side, monsterZone).CardNumber == 0)
                check.PutMonster(e.side, monsterZone++, named, {.turnsInPlay = 1});
        } else if (cardZone <= 5 && MagicTrapAt(e.side, cardZone).CardNumber == 0) {
            check.PutMagicTrap(e.side, cardZone++, named, {.faceDown = 0});
        }
    }
    check.SetCemetery(e.side, cemetery);
    // The named cards, a monster of Level 1 and the kind's monsters wait in the side's deck, and
    // the named cards and the low monster behind the hand as well.
    // The last ordinary monster of Level 1 or 2: no start board takes that far into the list.
    int low = 0;
    for (auto at = check.ordinary.rbegin(); at != check.ordinary.rend() && !low; ++at)
        if (Card(*at).Level <= 2) low = *at;
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(e.side));
    std::vector<int> hand = ArmsCheck::Cards(HandPile(e.side));
    for (const int named : {low, r.Param1, r.Param2, r.Param3}) {
        if (!ArmsCheck::IsHandCard(named)) continue;
        deck.insert(deck.begin(), named);
        if (hand.size() < 8) hand.push_back(named);
    }
    // Monsters of the card's Sub-Type and Main-Type, none of an effect.
    std::vector<int> kind;
    for (int card = 1; card <= kCardCount && kind.size() < 4; ++card) {
        const CardRecord& c = Card(card);
        if (ArmsCheck::IsHandCard(card) && c.Class == kClassMonster && c.EffectCode == 0 &&
            Spare(check, card) && c.SubType == r.SubType && c.MainType == r.MainType)
            kind.push_back(card);
    }
    deck.insert(deck.begin(), kind.begin(), kind.end());
    check.SetDeck(e.side, deck);
    check.SetHand(e.side, hand);
    for (int s = kPlayer; s <= kOpponent; ++s) {
        std::vector<int> more = ArmsCheck::Cards(CemeteryPile(s));
        more.insert(more.end(), kind.begin(), kind.end());
        check.SetCemetery(s, more);
        for (const int z : {1, 3}) {
            MonsterSlot& m = MonsterAt(s, z);
            if (m.CardNumber == 0) continue;
            m.SummonKind = kSummonSacrifice;
            m.Level = 8;
        }
        for (const int z : {1, 2})
            if (MagicTrapAt(s, z).CardNumber == 0)
                check.PutMagicTrap(s, z, check.start.magicNewcomer, {.faceDown = 1});
    }
    IdentifyCards();
}
void Rich(ArmsCheck& check, const Entry& e) {
    RichBoard(check, e, true);
}
void RichSparse(ArmsCheck& check, const Entry& e) {
    RichBoard(check, e, false);
}
// The same with the arm's side's Life Points low, or the other side's.
void RichOwnLifeLow(ArmsCheck& check, const Entry& e) {
    Rich(check, e);
    LifePoints(e.side) = 1000;
}
void RichOtherLifeLow(ArmsCheck& check, const Entry& e) {
    Rich(check, e);
    LifePoints(OtherSide(e.side)) = 1000;
}
// The same with the other side's monsters Set face down in defence position.
void RichOtherSet(ArmsCheck& check, const Entry& e) {
    Rich(check, e);
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = MonsterAt(OtherSide(e.side), z);
        if (m.CardNumber == 0) continue;
        m.Position = kDefencePosition;
        m.FaceDown = 1;
    }
}

// The card in the computer's hand on one of the boards above.
template <void (*kBoard)(ArmsCheck&, const Entry&)>
void FromHandOn(ArmsCheck& check, const Entry& e) {
    kBoard(check, e);
    BurnFromHand(check, e);
}

// --- Battles: the other fighter, the hands, piles and field card the arm's conditions name ---
// On both attack roads the other side's fighter stands in its zone 1; the arm's own fighter in
// zone 3 when the arm is a monster's, else in zone 1 beside the arm's Set card.
MonsterSlot& OtherFighter(const Entry& e) {
    return MonsterAt(OtherSide(e.side), 1);
}
int OwnFighterZone(const Entry& e) {
    return (Card(e.card).Class == kClassMonster) ? 3 : 1;
}

// The first monster a hand may hold whose name holds the word; 0 when none does.
int MonsterNamed(const std::string& word) {
    if (word.empty()) return 0;
    for (int card = 1; card <= kCardCount; ++card)
        if (ArmsCheck::IsHandCard(card) && (Card(card).Class == kClassMonster) &&
            NameContains(Card(card), word))
            return card;
    return 0;
}

// The fighter in the zone becomes the card, as strong as it was and lying as it lay.
void Replace(ArmsCheck& check, int side, int zone, int card) {
    const MonsterSlot was = MonsterAt(side, zone);
    if (card <= 0 || was.CardNumber == 0 || !(Card(card).Class == kClassMonster)) return;
    MonsterSlot& m = check.PutMonster(
        side, zone, card, {.position = was.Position, .faceDown = was.FaceDown, .turnsInPlay = 1});
    m.BaseAttack = was.BaseAttack;
    m.CurrentAttack = was.CurrentAttack;
    m.BaseDefense = was.BaseDefense;
    m.CurrentDefense = was.CurrentDefense;
    IdentifyCards();
}

// The other fighter of the Sub-Type and Main-Type the arm's card notes in its Param K, and of
// Level 1 (for arms that take low Levels).
template <int kParam>
void OtherOfNotedType(ArmsCheck&, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int noted = kParam == 1 ? r.Param1 : r.Param2;
    MonsterSlot& m = OtherFighter(e);
    if (m.CardNumber == 0) return;
    if (noted > 0) m.SubType = m.MainType = noted;
    m.Level = 1;
}
// The other fighter is the card the arm's card names: by a word of its name, else by number.
void OtherNamed(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int named = MonsterNamed(r.TextParam1);
    Replace(check, OtherSide(e.side), 1, named > 0 ? named : r.Param1);
}
// The arm's own fighter, beside its Set card, is the card it names.
void OwnNamed(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int named = MonsterNamed(r.TextParam1);
    Replace(check, e.side, OwnFighterZone(e), named > 0 ? named : r.Param1);
}
// The arm's side holds no hand, its Cemetery the five pieces, and each fighter stands alone.
void AloneAndBare(ArmsCheck& check, const Entry& e) {
    check.SetHand(e.side, {});
    check.SetCemetery(e.side, {7, 8, 9, 10, 11});
    for (int z = 1; z <= 5; ++z) {
        if (z != 1) MonsterAt(OtherSide(e.side), z) = MonsterSlot{};
        if (z != OwnFighterZone(e)) MonsterAt(e.side, z) = MonsterSlot{};
    }
    IdentifyCards();
}
// The other fighter face up in defence position.
void OtherFaceUpDefence(ArmsCheck&, const Entry& e) {
    MonsterSlot& m = OtherFighter(e);
    m.Position = kDefencePosition;
    m.FaceDown = 0;
}
// The arm's card is the field card, and its own fighter the monster the card lifts.
void AsFieldCard(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    FieldCardSlot& f = check.d.FieldCard;
    f = FieldCardSlot{};
    f.CardNo = e.card;
    f.Owner = e.side == kPlayer ? 1 : 0;
    f.EffectCode = e.code;
    f.Param1 = r.Param1;
    f.Param2 = r.Param2;
    f.TextParam1 = r.TextParam1;
    OwnNamed(check, e);
}
// Both fighters came out by the summon of kind K.
template <int kKind>
void FightersSummonedAs(ArmsCheck&, const Entry& e) {
    for (MonsterSlot* m : {&OtherFighter(e), &MonsterAt(e.side, OwnFighterZone(e))})
        if (m->CardNumber != 0) m->SummonKind = kKind;
}

using Arrange = void (*)(ArmsCheck&, const Entry&);

// --- The computer's card plays: its monsters, piles, hand and zones as the card asks ---------
// The first card of the data a hand may hold that fits; 0 when none does.
template <class Fits>
int FirstOf(Fits&& fits) {
    for (int card = 1; card <= kCardCount; ++card)
        if (ArmsCheck::IsHandCard(card) && fits(Card(card))) return card;
    return 0;
}
int FirstOfClass(int cls) {
    return FirstOf([cls](const CardRecord& c) { return c.Class == cls && c.EffectCode == 0; });
}
// A card of the class for a pile: one of no effect where there is one, else the first of the
// class (a pile holds cards; a 0 there is a gap no duel leaves).
int PileCardOfClass(int cls) {
    if (const int card = FirstOfClass(cls)) return card;
    return FirstOf([cls](const CardRecord& c) { return c.Class == cls; });
}
// The computer's Removed pile holding 40 cards: the last ordinary monster, one no start board
// takes.
void RemovedFull(ArmsCheck& check) {
    check.SetRemoved(kOpponent, std::vector<int>(40, check.ordinary.back()));
}

// The computer's monsters, face up in zones 1 and 2, of the Types, kind and Level the card
// notes: Sub-Type and Main-Type its Param1 (zone 2 Main-Type its Param2, a pair of types), kind
// its Param2, Level 1.
void OwnMonstersOfNotedKinds(ArmsCheck&, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (int z = 1; z <= 2; ++z) {
        MonsterSlot& m = MonsterAt(kOpponent, z);
        m.FaceDown = 0;
        m.SubType = r.Param1;
        m.MainType = z == 1 ? r.Param1 : r.Param2;
        m.SubKind = r.Param2;
        m.Level = 1;
    }
}
// The same, Main-Type its Param1 and Sub-Type its Param2.
void OwnMonstersOfTypePair(ArmsCheck&, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (int z = 1; z <= 2; ++z) {
        MonsterSlot& m = MonsterAt(kOpponent, z);
        m.FaceDown = 0;
        m.MainType = r.Param1;
        m.SubType = r.Param2;
    }
}
// The cards the card names stand face up on the computer's field (a monster by a word of its
// name in zone 3, those it names by number in zones 4 and 5, Magic and Trap cards in Magic/Trap
// zones 4 and 5) and wait in its hand beside the played card.
void NamedOnOwnField(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    std::vector<int> hand = ArmsCheck::Cards(HandPile(kOpponent));
    int monsterZone = 3, cardZone = 4;
    if (const int worded = MonsterNamed(r.TextParam1)) {
        check.PutMonster(kOpponent, monsterZone++, worded, {.turnsInPlay = 1});
        hand.push_back(worded);
    }
    for (const int named : {r.Param1, r.Param2, r.Param3}) {
        if (!ArmsCheck::IsHandCard(named)) continue;
        if (hand.size() < 8) hand.push_back(named);
        if (Card(named).Class == kClassMonster) {
            if (monsterZone <= 5)
                check.PutMonster(kOpponent, monsterZone++, named, {.turnsInPlay = 1});
        } else if (cardZone <= 5) {
            check.PutMagicTrap(kOpponent, cardZone++, named, {.faceDown = 0});
        }
    }
    check.SetHand(kOpponent, hand);
    IdentifyCards();
}
// The computer's Cemetery full of monsters (a monster of the card's word and the cards it names
// among them), the player's of Magic cards only; zones 4 and 5 free.
void FullCemeteries(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    std::vector<int> own;
    for (size_t k = 0; k < 20 && k < check.ordinary.size(); ++k)
        own.push_back(check.ordinary[check.ordinary.size() - 1 - k]);
    if (const int worded = MonsterNamed(r.TextParam1)) own.push_back(worded);
    for (const int named : {r.Param1, r.Param2, r.Param3})
        if (ArmsCheck::IsHandCard(named)) own.push_back(named);
    check.SetCemetery(kOpponent, own);
    const int magic = PileCardOfClass(kClassMagic);
    check.SetCemetery(kPlayer, std::vector<int>(16, magic));
    RemovedFull(check);
    for (int z = 4; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
    IdentifyCards();
}
// The computer's Cemetery empty.
void EmptyOwnCemetery(ArmsCheck& check, const Entry&) {
    check.SetCemetery(kOpponent, {});
    IdentifyCards();
}
// The five pieces in the computer's Cemetery, or on top of its deck.
void PiecesInOwnCemetery(ArmsCheck& check, const Entry&) {
    check.SetCemetery(kOpponent, {7, 8, 9, 10, 11});
    IdentifyCards();
}
void PiecesInOwnDeck(ArmsCheck& check, const Entry&) {
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(kOpponent));
    deck.insert(deck.begin(), {7, 8, 9, 10, 11});
    check.SetDeck(kOpponent, deck);
    IdentifyCards();
}
// The player's field full, its Magic/Trap cards face up of the class the card notes (Magic when
// it notes none); both sides' Life Points high.
void PlayerFieldFull(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int cls = r.Param1 == kClassTrap ? kClassTrap : kClassMagic;
    const int card = FirstOfClass(cls);
    for (int z = 1; z <= 5; ++z) {
        if (MonsterAt(kPlayer, z).CardNumber == 0)
            check.PutMonster(kPlayer, z, check.start.ownA, {.turnsInPlay = 1});
        check.PutMagicTrap(kPlayer, z, card, {.faceDown = 0});
    }
    LifePoints(kPlayer) = LifePoints(kOpponent) = 30000;
    IdentifyCards();
}
// The card Set in the computer's Magic/Trap zone 3 (or face up there), its hand as many cards
// as its Param1 counts; a face-up card is fed by the computer's field card it names.
template <int kFaceDown>
void InOwnZone(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    std::vector<int> hand;
    const std::vector<int> fillers{check.start.front, check.start.mover, check.start.behind1,
                                   check.start.behind2};
    for (int k = 0; k < std::clamp(r.Param1, 0, 8); ++k) hand.push_back(fillers[k % 4]);
    check.SetHand(kOpponent, hand);
    check.PutMagicTrap(kOpponent, 3, e.card, {.faceDown = kFaceDown});
    if (!kFaceDown && ArmsCheck::IsHandCard(r.Param1)) {
        FieldCardSlot& f = check.d.FieldCard;
        f = FieldCardSlot{};
        f.CardNo = r.Param1;
        f.Owner = 0;
        f.EffectCode = Card(r.Param1).EffectCode;
        f.Param1 = 5;
    }
    for (int z = 4; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
    IdentifyCards();
}
// The computer's hand holds the card alone.
void HandOfTheCardAlone(ArmsCheck& check, const Entry& e) {
    check.SetHand(kOpponent, {e.card});
    IdentifyCards();
}
// Two of the above at once.
template <void (*kFirst)(ArmsCheck&, const Entry&), void (*kSecond)(ArmsCheck&, const Entry&)>
void Both(ArmsCheck& check, const Entry& e) {
    kFirst(check, e);
    kSecond(check, e);
}

const std::vector<Arrange>& CardPlayConditions() {
    static const std::vector<Arrange> conditions{
        &OwnMonstersOfNotedKinds,
        &OwnMonstersOfTypePair,
        &NamedOnOwnField,
        &FullCemeteries,
        &PiecesInOwnCemetery,
        &PiecesInOwnDeck,
        &PlayerFieldFull,
        &InOwnZone<1>,
        &InOwnZone<0>,
        &HandOfTheCardAlone,
        &Both<&FullCemeteries, &InOwnZone<1>>,
        &Both<&PiecesInOwnCemetery, &PlayerFieldFull>,
        &Both<&OwnMonstersOfNotedKinds, &HandOfTheCardAlone>,
        &Both<&OwnMonstersOfNotedKinds, &PlayerFieldFull>,
        &Both<&FullCemeteries, &InOwnZone<0>>,
        &EmptyOwnCemetery,
        &Both<&PiecesInOwnDeck, &PlayerFieldFull>,
        &Both<&PiecesInOwnCemetery, &InOwnZone<1>>,
    };
    return conditions;
}

// --- Summon passes: the cells an earlier step leaves, the piles and the side's field ---------
// What the steps before a summon pass leave for it: a pick from the Cemetery resolving, the
// response event 1 (a monster summoned), the count a 1299 newcomer cleared, the summon's armed
// code and scratch, the last Sacrifice, an effect's amount, the alternative Sacrifice rule, and
// the side's field card the card names.
void EarlierSteps(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    DuelState& d = check.d;
    d.Play.CemeteryPickFlag = -1;
    d.ResponseEvent = 1;
    d.Summoning.RowCleared1299 = 2;
    d.Summoning.SummonScratch = e.code;
    d.PendingEffect.ArmedCode = e.code;
    d.Summoning.LastSacrificedCard = check.start.ownB;
    d.Summoning.AltSummonFlag = -1;
    d.EffectAmount = 3;
    if (ArmsCheck::IsHandCard(r.Param1)) {
        d.FieldCard = FieldCardSlot{};
        d.FieldCard.CardNo = r.Param1;
        d.FieldCard.Owner = e.side == kPlayer ? 1 : 0;
        d.FieldCard.EffectCode = Card(r.Param1).EffectCode;
    }
}
// The lowest-Level monster that fits; 0 when none does.
template <class Fits>
int LowestMonster(Fits&& fits) {
    int best = 0;
    for (int card = 1; card <= kCardCount; ++card) {
        const CardRecord& c = Card(card);
        if (ArmsCheck::IsHandCard(card) && c.Class == kClassMonster && fits(c) &&
            (best == 0 || c.Level < Card(best).Level))
            best = card;
    }
    return best;
}
// Both Cemeteries hold three of each monster of the Types the card notes (Sub-Type its Param1,
// 2 or 3 at a Level no higher than its Param1, Main-Type its Param1), the other side's three
// Magic and three Trap cards too; the partner the card names stands face up beside it and the
// card it calls waits in the deck.
void CemeteriesOfNotedTypes(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    std::vector<int> monsters;
    for (const int card : {
             LowestMonster([&](const CardRecord& c) { return c.SubType == r.Param1; }),
             LowestMonster([&](const CardRecord& c) { return c.SubType == r.Param2; }),
             LowestMonster([&](const CardRecord& c) { return c.SubType == r.Param3; }),
             LowestMonster([&](const CardRecord& c) { return c.MainType == r.Param1; }),
         })
        if (card > 0) monsters.insert(monsters.end(), 3, card);
    std::vector<int> other = monsters;
    other.insert(other.end(), 3, PileCardOfClass(kClassMagic));
    other.insert(other.end(), 3, PileCardOfClass(kClassTrap));
    check.SetCemetery(e.side, monsters);
    check.SetCemetery(OtherSide(e.side), other);
    if (ArmsCheck::IsHandCard(r.Param1) && Card(r.Param1).Class == kClassMonster)
        check.PutMonster(e.side, 4, r.Param1, {.turnsInPlay = 1});
    if (ArmsCheck::IsHandCard(r.Param2)) {
        std::vector<int> deck = ArmsCheck::Cards(DeckPile(e.side));
        deck.insert(deck.begin(), r.Param2);
        check.SetDeck(e.side, deck);
    }
    IdentifyCards();
}
// The side's Cemetery of Magic cards only, or of Trap cards only.
template <int kClass>
void CemeteryOfClass(ArmsCheck& check, const Entry& e) {
    check.SetCemetery(e.side, std::vector<int>(3, PileCardOfClass(kClass)));
    IdentifyCards();
}
// The summoned monster alone on its side, no Magic/Trap card beside it.
void SummonedAlone(ArmsCheck&, const Entry& e) {
    for (int z = 1; z <= 5; ++z) {
        if (z != 3) MonsterAt(e.side, z) = MonsterSlot{};
        MagicTrapAt(e.side, z) = MagicTrapSlot{};
    }
    IdentifyCards();
}
// The monster summoned by kind K into zone 3 on the board, the earlier steps' cells laid.
template <int kKind, void (*kBoard)(ArmsCheck&, const Entry&)>
void SummonedOn(ArmsCheck& check, const Entry& e) {
    kBoard(check, e);
    SummonedAs<kKind, true>(check, e);
    EarlierSteps(check, e);
}
template <int kKind>
void AddSummonBoards(std::vector<ArmBoard>& boards, Road road, int side, int code) {
    for (auto* arrange :
         {&SummonedOn<kKind, &CemeteriesOfNotedTypes>,
          &SummonedOn<kKind, &CemeteryOfClass<kClassMagic>>,
          &SummonedOn<kKind, &CemeteryOfClass<kClassTrap>>, &SummonedOn<kKind, &SummonedAlone>})
        boards.push_back({road, side, code, arrange, &RunSummonPass<kKind>});
}

// --- A card leaving the field: the way it leaves and what stays beside it --------------------
// The other side's effect destroys it, in the response window of a summon.
void LeavesByOtherSide(ArmsCheck& check, const Entry& e) {
    check.d.ActingSide = OtherSide(e.side);
    check.d.ResponseEvent = 1;
}
// The arm's Magic/Trap card bound to the monster in zone 1, or to the empty zone 4.
template <int kTarget>
void LeavesBound(ArmsCheck& check, const Entry& e) {
    LeavesByOtherSide(check, e);
    if (Card(e.card).Class == kClassMonster) return;
    check.PutMagicTrap(e.side, 3, e.card, {.faceDown = 0, .target = kTarget});
    IdentifyCards();
}
// Its kin beside it: a monster and a card of the next code on both fields, the monster the card
// notes by Type in zone 5; the cards it names twice in its side's Cemetery; its side's other
// zones empty.
void LeavesAmongKin(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    LeavesByOtherSide(check, e);
    for (int z = 1; z <= 5; ++z)
        if (z != 3) MonsterAt(e.side, z) = MonsterSlot{};
    const auto ofCode = [&](int cls) {
        return FirstOf(
            [&](const CardRecord& c) { return c.Class == cls && c.EffectCode == e.code + 1; });
    };
    for (const int s : {kPlayer, kOpponent}) {
        if (const int kin = ofCode(kClassMonster)) check.PutMonster(s, 4, kin, {.turnsInPlay = 1});
        if (const int typed = LowestMonster([&](const CardRecord& c) {
                return c.SubType == r.Param1 || c.MainType == r.Param1;
            }))
            check.PutMonster(s, 5, typed, {.turnsInPlay = 1});
    }
    for (const int cls : {kClassMagic, kClassTrap})
        if (const int kin = ofCode(cls)) check.PutMagicTrap(e.side, 4, kin, {.faceDown = 0});
    std::vector<int> cemetery;
    for (const int named : {r.Param1, r.Param2, r.Param3, r.Param4})
        if (ArmsCheck::IsHandCard(named)) cemetery.insert(cemetery.end(), 2, named);
    check.SetCemetery(e.side, cemetery);
    IdentifyCards();
}

// --- More battles: the other fighter a card of the noted Type; the named card in the hands ----
void OtherIsOfNotedType(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    int card = LowestMonster([&](const CardRecord& c) { return c.MainType == r.Param1; });
    if (card == 0) card = LowestMonster([&](const CardRecord& c) { return c.SubType == r.Param1; });
    Replace(check, OtherSide(e.side), 1, card);
}
void NamedInHands(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (const int s : {kPlayer, kOpponent}) {
        std::vector<int> hand = ArmsCheck::Cards(HandPile(s));
        for (const int named : {r.Param1, r.Param2})
            if (ArmsCheck::IsHandCard(named) && hand.size() < 8) hand.push_back(named);
        check.SetHand(s, hand);
    }
    IdentifyCards();
}

// The other fighter's Defence far below its Attack.
void OtherUneven(ArmsCheck&, const Entry& e) {
    MonsterSlot& m = OtherFighter(e);
    m.BaseDefense = m.CurrentDefense = 100;
    if (m.CurrentAttack < 1000) m.BaseAttack = m.CurrentAttack = 1000;
}
// The arm's card waits in its side's hand as well, its fighter face up in attack position.
void CardInOwnHand(ArmsCheck& check, const Entry& e) {
    std::vector<int> hand = ArmsCheck::Cards(HandPile(e.side));
    hand.insert(hand.begin(), e.card);
    check.SetHand(e.side, hand);
    MonsterSlot& own = MonsterAt(e.side, OwnFighterZone(e));
    own.FaceDown = 0;
    own.Position = kAttackPosition;
    IdentifyCards();
}
// The other fighter a Fusion monster.
void OtherIsFusion(ArmsCheck& check, const Entry& e) {
    int fusion = 0;
    for (int card = 1; card <= kCardCount && !fusion; ++card)
        if (Card(card).Class == kClassMonster && IsFusionMonster(card)) fusion = card;
    Replace(check, OtherSide(e.side), 1, fusion);
}

const std::vector<Arrange>& BattleConditions() {
    static const std::vector<Arrange> conditions{
        &OtherOfNotedType<1>,
        &OtherOfNotedType<2>,
        &OtherNamed,
        &OwnNamed,
        &AloneAndBare,
        &OtherFaceUpDefence,
        &AsFieldCard,
        &FightersSummonedAs<kSummonReverse>,
        &FightersSummonedAs<kSummonByEffect>,
        &FightersSummonedAs<kSummonRitual>,
        &FightersSummonedAs<kSummonOther>,
        &FightersSummonedAs<kSummonSacrifice>,
        &OtherIsOfNotedType,
        &NamedInHands,
        &OtherUneven,
        &CardInOwnHand,
        &OtherIsFusion,
    };
    return conditions;
}

// --- The player's summon rules: the hand, the field and the other side's numbers -------------
// The card the last in the player's hand; the monster it names face up in zone 4.
void PlayersLastCard(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    check.SetHand(kPlayer, {e.card});
    check.d.CurrentIndex = 1;
    for (const int named : {r.Param1, r.Param2})
        if (ArmsCheck::IsHandCard(named) && Card(named).Class == kClassMonster) {
            check.PutMonster(kPlayer, 4, named, {.turnsInPlay = 1});
            break;
        }
    IdentifyCards();
}
// The player's field empty, the computer's full.
void PlayerOutnumbered(ArmsCheck& check, const Entry&) {
    for (int z = 1; z <= 5; ++z) {
        MonsterAt(kPlayer, z) = MonsterSlot{};
        if (MonsterAt(kOpponent, z).CardNumber == 0)
            check.PutMonster(kOpponent, z, check.start.oppA, {.turnsInPlay = 1});
    }
    IdentifyCards();
}
// A copy of the card already stands on the player's field.
void CopyOnPlayersField(ArmsCheck& check, const Entry& e) {
    check.PutMonster(kPlayer, 4, e.card, {.turnsInPlay = 1});
    IdentifyCards();
}

// --- Arms of one card: the board its own conditions name -------------------------------------
// The side's Cemetery holds cards of the class the card's Param1 names.
void CemeteryOfNotedClass(ArmsCheck& check, const Entry& e) {
    const int cls = Card(e.card).Param1;
    check.SetCemetery(
        e.side,
        std::vector<int>(3, FirstOf([cls](const CardRecord& c) { return c.Class == cls; })));
    IdentifyCards();
}
// The monster in zone 3 holds counters.
void CountersOnIt(ArmsCheck&, const Entry& e) {
    MonsterAt(e.side, 3).Counters = 2;
}
// The card alone in the player's hand, the card its Param1 names face up in a Magic/Trap zone.
void LastCardBesideNamedCard(ArmsCheck& check, const Entry& e) {
    check.SetHand(kPlayer, {e.card});
    check.d.CurrentIndex = 1;
    check.PutMagicTrap(kPlayer, 4, Card(e.card).Param1, {.faceDown = 0});
    IdentifyCards();
}
// The arm's card face up in its Magic/Trap zone 3, beside it the card of code 859 face up.
void FaceUpBesideLasting(ArmsCheck& check, const Entry& e) {
    check.PutMagicTrap(e.side, 3, e.card, {.faceDown = 0});
    if (const int lasting = FirstOf([](const CardRecord& c) { return c.EffectCode == 859_fx; }))
        check.PutMagicTrap(e.side, 4, lasting, {.faceDown = 0});
    IdentifyCards();
}
// The arm's monster, face up, stands beside the attacked one (zone 4), which is another monster.
void BesideTheTarget(ArmsCheck& check, const Entry& e) {
    const MonsterSlot was = MonsterAt(e.side, 3);
    check.PutMonster(e.side, 4, e.card, {.position = kDefencePosition, .turnsInPlay = 1});
    MonsterSlot& target = check.PutMonster(e.side, 3, check.start.ownA, {.turnsInPlay = 1});
    target.BaseAttack = target.CurrentAttack = was.CurrentAttack;
    target.BaseDefense = target.CurrentDefense = was.CurrentDefense;
    IdentifyCards();
}
// The monsters the card Sacrifices (its Param2, twice) face up on its side, the one it calls
// (its Param3) in its deck and hand.
void SacrificesAndCalled(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (const int z : {2, 4}) check.PutMonster(e.side, z, r.Param2, {.turnsInPlay = 1});
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(e.side));
    deck.insert(deck.begin(), r.Param3);
    check.SetDeck(e.side, deck);
    std::vector<int> hand = ArmsCheck::Cards(HandPile(e.side));
    hand.push_back(r.Param3);
    check.SetHand(e.side, hand);
    IdentifyCards();
}
// The attacker alone on its side; the attacked monster Set, of a Reverse effect that mills a
// deck.
void LoneAttackerOnReverse(ArmsCheck& check, const Entry& e) {
    const int other = OtherSide(e.side);
    const int reverse = FirstOf(
        [](const CardRecord& c) { return c.Class == kClassMonster && c.EffectCode == 142_fx; });
    Replace(check, other, 1, reverse);
    for (int z = 1; z <= 5; ++z)
        if (z != 3) MonsterAt(e.side, z) = MonsterSlot{};
    MonsterSlot& m = MonsterAt(other, 1);
    m.Position = kDefencePosition;
    m.FaceDown = 1;
}
// Monsters of the Level the card's Param1 names in both hands.
void LevelInHands(ArmsCheck& check, const Entry& e) {
    const int level = Card(e.card).Param1;
    const int card = LowestMonster([level](const CardRecord& c) {
        return c.Level == level && c.EffectCode == 0 && c.SubKind == 0;
    });
    for (const int s : {kPlayer, kOpponent}) {
        std::vector<int> hand = ArmsCheck::Cards(HandPile(s));
        if (card > 0) hand.push_back(card);
        check.SetHand(s, hand);
    }
    IdentifyCards();
}
// Beside the attacked monster, one of the Main-Type the card's Param1 names and of ATK at most
// its Param2 (the Sacrifice of the card).
void SacrificeOfNotedType(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    if (const int card = LowestMonster([&](const CardRecord& c) {
            return c.MainType == r.Param1 && c.Attack <= r.Param2 && c.EffectCode == 0;
        }))
        check.PutMonster(e.side, 2, card, {.turnsInPlay = 1});
    IdentifyCards();
}
// The attacked monster is of the Sub-Type the card's Param1 names.
void TargetOfNotedSubType(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    Replace(check, e.side, 1, LowestMonster([&](const CardRecord& c) {
                return c.SubType == r.Param1 && c.EffectCode == 0;
            }));
}
// The attacked monster face up in defence position, another face-up monster beside it.
void DefenderWithPartner(ArmsCheck& check, const Entry& e) {
    MonsterSlot& m = MonsterAt(e.side, 1);
    m.Position = kDefencePosition;
    m.FaceDown = 0;
    check.PutMonster(e.side, 2, check.start.oppB, {.turnsInPlay = 1});
    IdentifyCards();
}
// The other side holds a Set card, the arm's side no Magic/Trap card but its own.
void OnlyOtherSideHoldsCards(ArmsCheck& check, const Entry& e) {
    for (int z = 1; z <= 5; ++z)
        if (z != 3) MagicTrapAt(e.side, z) = MagicTrapSlot{};
    check.PutMagicTrap(OtherSide(e.side), 1, check.start.magicNewcomer, {.faceDown = 1});
    IdentifyCards();
}
// The computer's cards removed from the game, beside the board named.
template <void (*kBoard)(ArmsCheck&, const Entry&)>
void RemovedCardsAnd(ArmsCheck& check, const Entry& e) {
    kBoard(check, e);
    RemovedFull(check);
}
// The computer's Main Phase 1, its deck holding a monster of the Sub-Type (Param2) and Level at
// most the card's Param1.
void MainPhaseDeckOfNotedLevel(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    check.d.OppPhase = Phase::Main1;
    if (const int card = LowestMonster(
            [&](const CardRecord& c) { return c.SubType == r.Param2 && c.Level <= r.Param1; })) {
        std::vector<int> deck = ArmsCheck::Cards(DeckPile(kOpponent));
        deck.insert(deck.begin(), card);
        check.SetDeck(kOpponent, deck);
    }
    for (int z = 4; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
    IdentifyCards();
}
// The monster the card names by its Param1 face up on the computer's field, having attacked;
// the one its Param2 names in its deck.
void AttackedNamedAndCalled(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    check.PutMonster(kOpponent, 4, r.Param1, {.turnsInPlay = 1}).AttackedThisTurn = 1;
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(kOpponent));
    deck.insert(deck.begin(), r.Param2);
    check.SetDeck(kOpponent, deck);
    IdentifyCards();
}
// The summoned monster's side's Cemetery holds two monsters of the Sub-Type its Param3 names, of
// 1400 ATK or more.
void StrongOfNotedSubTypeInCemetery(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int card = LowestMonster(
        [&](const CardRecord& c) { return c.SubType == r.Param3 && c.Attack >= 1400; });
    if (card > 0) check.SetCemetery(e.side, {card, card});
    IdentifyCards();
}
// Its side's Cemetery holds monsters of the Main-Type its Param1 names; the other side a Set card.
void OfNotedMainTypeInCemetery(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int card = LowestMonster([&](const CardRecord& c) { return c.MainType == r.Param1; });
    if (card > 0) check.SetCemetery(e.side, {card, card, card});
    check.PutMagicTrap(OtherSide(e.side), 1, check.start.magicNewcomer, {.faceDown = 1});
    IdentifyCards();
}
template <void (*kBoard)(ArmsCheck&, const Entry&)>
void SacrificedOn(ArmsCheck& check, const Entry& e) {
    SummonedAs<kSummonSacrifice, true>(check, e);
    kBoard(check, e);
}
// The summoned monster alone on its side, a monster of its keyword in the hand beside it.
void AloneWithKinInHand(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (int z = 1; z <= 5; ++z) MonsterAt(e.side, z) = MonsterSlot{};
    SummonedAs<kSummonNormal, false>(check, e);
    std::vector<int> hand = ArmsCheck::Cards(HandPile(e.side));
    for (int card = 1; card <= kCardCount; ++card)
        if (card != e.card && card != r.Param1 && ArmsCheck::IsHandCard(card) &&
            Card(card).Class == kClassMonster && NameContains(Card(card), r.TextParam1)) {
            hand.push_back(card);
            break;
        }
    check.SetHand(e.side, hand);
    IdentifyCards();
}
// A face-up monster of the computer with ATK to raise.
void OwnMonsterWithAttack(ArmsCheck& check, const Entry&) {
    MonsterSlot& m = check.PutMonster(kOpponent, 4, check.start.ownA, {.turnsInPlay = 1});
    m.BaseAttack = m.CurrentAttack = 1500;
    IdentifyCards();
}
// Another Field Magic card, of a code no block before the last step plays, in front of the card
// in the computer's hand: the last step plays Field Magic cards in the order of the hand.
void OtherFieldMagicInFront(ArmsCheck& check, const Entry& e) {
    const int other = FirstOf([&](const CardRecord& c) {
        return c.Class == kClassMagic && c.SubKind == kFieldMagic && c.EffectCode != 144_fx &&
               c.EffectCode != 145_fx && c.EffectCode != 433_fx;
    });
    check.SetHand(kOpponent, {other, e.card, check.start.front});
    check.d.CurrentIndex = 1;
    IdentifyCards();
}
// The player's Set card in Magic/Trap zone 1, its face-up Magic card in zone 2: the cards that
// destroy the first card and those that destroy the first face-up Magic card part.
void SetCardBeforeFaceUpMagic(ArmsCheck& check, const Entry&) {
    check.PutMagicTrap(kPlayer, 1, check.start.magicNewcomer, {.faceDown = 1});
    check.PutMagicTrap(kPlayer, 2, FirstOfClass(kClassMagic), {.faceDown = 0});
    IdentifyCards();
}
// The other side's field full of monsters.
void OtherFieldFull(ArmsCheck& check, const Entry& e) {
    const int other = OtherSide(e.side);
    for (int z = 1; z <= 5; ++z)
        if (MonsterAt(other, z).CardNumber == 0)
            check.PutMonster(other, z, check.start.ownA, {.turnsInPlay = 1});
    IdentifyCards();
}

// --- Arms that a card's rule arms under a code of its own, on the card that arms it -----------
// The monsters the summon rule lists as its Sacrifices (its Params) face up in the player's zones
// 1 to 3, where the clicks of the armed summon fall.
void ListedSacrificesOnField(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    int zone = 1;
    for (const int listed : {r.Param1, r.Param2, r.Param3})
        if (ArmsCheck::IsHandCard(listed)) check.PutMonster(kPlayer, zone++, listed);
    IdentifyCards();
}
// The contact fusion waits alone in the player's Fusion Deck, its materials face up in zones 1
// and on, nothing else on the player's field.
void ContactFusionBoard(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (int z = 1; z <= 5; ++z) MonsterAt(kPlayer, z) = MonsterSlot{};
    for (int k = 1; k <= r.MaterialCount && k <= 5; ++k)
        check.PutMonster(kPlayer, k, r.Material[k], {.turnsInPlay = 1});
    check.SetPile(FusionPile(kPlayer), {e.card});
    IdentifyCards();
}
// The viewer of the Fusion Deck opened on the card, its button pressed, the materials clicked.
void ViewerChoosesFusion(ArmsCheck& check, const Entry& e) {
    frmFusionDeck& viewer = FormOf<frmFusionDeck>();
    viewer.Show();
    viewer.FusionPosition = 1;
    viewer.cmdClose.OnClick();
    check.ClickWhileArmed(e);
}
// The side's fighter is the monster the Union card names (its Param1), the Union card equipped
// to it from Magic/Trap zone 3: the equipped monster fights with the card's battle code.
void UnionEquippedFighter(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int zone = OwnFighterZone(e);
    const MonsterSlot was = MonsterAt(e.side, zone);
    MonsterSlot& m = check.PutMonster(e.side, zone, r.Param1, {.turnsInPlay = 1});
    m.BaseAttack = m.CurrentAttack = std::max(was.CurrentAttack, 3000);
    m.Position = kAttackPosition;
    m.FaceDown = 0;
    for (int z = 4; z <= 5; ++z) MonsterAt(e.side, z) = MonsterSlot{};
    MagicTrapSlot& equip = check.PutMagicTrap(e.side, 3, e.card, {.faceDown = 0, .target = zone});
    equip.UnionEquipped = 1;
    IdentifyCards();
}

// The player's face-up monster in zone 1 is of the Sub-Type the computer's hand monster names
// (its Param1): discarded, it borrows that monster.
void BorrowableOfNotedSubType(ArmsCheck& check, const Entry& e) {
    const int card = LowestMonster([&](const CardRecord& c) {
        return c.SubType == Card(e.card).Param1 && c.Attack > 0 && c.EffectCode == 0;
    });
    // It takes the strongest, so the monster stands with its printed ATK, more than none.
    if (card > 0) {
        MonsterSlot& m = check.PutMonster(kPlayer, 1, card, {.turnsInPlay = 1});
        m.BaseAttack = m.CurrentAttack = Card(card).Attack;
    }
    for (int z = 4; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
    IdentifyCards();
}
void ComputersControlCards(ArmsCheck&, const Entry&) {
    oppControlCards();
}
// The computer's monster lies in its Cemetery, the card it calls (its Param1) in its deck.
void InOwnCemeteryCalledInDeck(ArmsCheck& check, const Entry& e) {
    std::vector<int> cemetery = ArmsCheck::Cards(CemeteryPile(kOpponent));
    cemetery.push_back(e.card);
    check.SetCemetery(kOpponent, cemetery);
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(kOpponent));
    deck.insert(deck.begin(), Card(e.card).Param1);
    check.SetDeck(kOpponent, deck);
    for (int z = 4; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
    IdentifyCards();
}
void ComputersForceDiscardCards(ArmsCheck&, const Entry&) {
    oppForceDiscardCards();
}
void ComputersMiscCards(ArmsCheck&, const Entry&) {
    oppMiscCards();
}
// The computer's monster face up in its zone 4 with the Magic Counters its effect spends (its
// Param2), a face-up monster of the player's to destroy.
void CountersToSpend(ArmsCheck& check, const Entry& e) {
    MonsterSlot& m = check.PutMonster(kOpponent, 4, e.card, {.turnsInPlay = 1});
    m.MagicCounters = std::max(Card(e.card).Param2, 1);
    MonsterAt(kPlayer, 1).FaceDown = 0;
    IdentifyCards();
}
void ComputersDestroyMonsterCards(ArmsCheck&, const Entry&) {
    oppDestroyMonsterCards();
}

// A battle board where the attacker falls (the variant of the attack roads).
ArmBoard Losing(ArmBoard b) {
    b.variant = 2;
    return b;
}

// A battle board where the attacker overpowers a target Set in defence position.
ArmBoard Breaking(ArmBoard b) {
    b.variant = 3;
    return b;
}

// The boards of the arms that act on one card's own conditions.
std::vector<ArmBoard> OneCardArmBoards() {
    return {
        {Road::PlayerFlip, kPlayer, 210_fx, &CemeteryOfNotedClass},
        {Road::SetCardClick, kPlayer, 292_fx, &NamedFieldCard},
        {Road::MonsterClick, kPlayer, 1405_fx, &CountersOnIt},
        {Road::HandSummon, kPlayer, 578_fx, &LastCardBesideNamedCard},
        {Road::ComputerAttacks, kPlayer, 909_fx, &FaceUpBesideLasting},
        {Road::PlayerAttacks, kOpponent, 909_fx, &FaceUpBesideLasting},
        {Road::ComputerAttacks, kPlayer, 1068_fx, &BesideTheTarget},
        {Road::ComputerAttacks, kPlayer, 1256_fx, &SacrificesAndCalled},
        {Road::PlayerAttacks, kOpponent, 1256_fx, &SacrificesAndCalled},
        {Road::PlayerAttacks, kOpponent, 1252_fx, &SacrificesAndCalled},
        Breaking({Road::ComputerAttacks, kOpponent, 461_fx, &LoneAttackerOnReverse}),
        Losing({Road::ComputerAttacks, kOpponent, 913_fx, &LevelInHands}),
        {Road::PlayerAttacks, kOpponent, 248_fx, &SacrificeOfNotedType},
        {Road::PlayerAttacks, kOpponent, 309_fx, &TargetOfNotedSubType},
        Losing({Road::PlayerAttacks, kOpponent, 771_fx, &DefenderWithPartner}),
        {Road::PlayerAttacks, kOpponent, 912_fx, &OnlyOtherSideHoldsCards},
        {Road::OppHandBlock, kOpponent, 627_fx, &RemovedCardsAnd<&PlayerFieldFull>},
        {Road::OppHandBlock, kOpponent, 628_fx, &RemovedCardsAnd<&EmptyOwnCemetery>},
        {Road::OppHandBlock, kOpponent, 697_fx, &MainPhaseDeckOfNotedLevel},
        {Road::OppHandBlock, kOpponent, 761_fx, &AttackedNamedAndCalled},
        {Road::OppHandBlock, kOpponent, 1312_fx, &OwnMonsterWithAttack},
        {Road::OppHandBlock, kOpponent, 144_fx, &OtherFieldMagicInFront},
        {Road::OppHandBlock, kOpponent, 145_fx, &OtherFieldMagicInFront},
        {Road::OppHandBlock, kOpponent, 368_fx, &SetCardBeforeFaceUpMagic},
        {Road::OppHandBlock, kOpponent, 1052_fx, &FromHandOn<&PiecesInOwnDeck>, &ActivateSetCards},
        {Road::ComputerNormalSummon, kOpponent, 459_fx,
         &SacrificedOn<&StrongOfNotedSubTypeInCemetery>, &RunSummonPass<kSummonSacrifice>},
        {Road::ComputerNormalSummon, kOpponent, 1061_fx, &SacrificedOn<&OfNotedMainTypeInCemetery>,
         &RunSummonPass<kSummonSacrifice>},
        {Road::ComputerNormalSummon, kOpponent, 1265_fx, &AloneWithKinInHand,
         &RunSummonPass<kSummonNormal>},
        {Road::ComputerEffects, kOpponent, 971_fx, &OtherFieldFull},
        // The summon rules of 156 and 492 arm 30 for their listed Sacrifices.
        {Road::HandSummon, kPlayer, 30_fx, &ListedSacrificesOnField, nullptr, 156},
        // The Fusion Deck viewer arms 949 and 1550 for its contact fusions.
        {Road::MonsterClick, kPlayer, 949_fx, &ContactFusionBoard, &ViewerChoosesFusion, 863},
        {Road::MonsterClick, kPlayer, 1550_fx, &ContactFusionBoard, &ViewerChoosesFusion, 1891},
        // A monster equipped with the Union card 989 (993) fights with the battle code 650 (652).
        {Road::PlayerAttacks, kPlayer, 650_fx, &UnionEquippedFighter, nullptr, 989},
        {Road::PlayerAttacks, kPlayer, 652_fx, &UnionEquippedFighter, nullptr, 993},
        {Road::ComputerAttacks, kOpponent, 650_fx, &UnionEquippedFighter, nullptr, 989},
        {Road::ComputerAttacks, kOpponent, 652_fx, &UnionEquippedFighter, nullptr, 993},
        // The computer's monsters that act from its hand, its Cemetery and its field.
        {Road::OppHandBlock, kOpponent, 1490_fx, &BorrowableOfNotedSubType, &ComputersControlCards,
         2028},
        {Road::OppHandBlock, kOpponent, 1545_fx, &InOwnCemeteryCalledInDeck, &ComputersMiscCards,
         2074},
        {Road::OppHandBlock, kOpponent, 568_fx, &CountersToSpend, &ComputersDestroyMonsterCards,
         1008},
        // The computer's forced-discard block tests no class: the monster 562 of its hand is
        // played as its Magic cards are.
        {Road::OppHandBlock, kOpponent, 244_fx, nullptr, &ComputersForceDiscardCards, 562},
        // The computer's monster clears the field card it names, its own.
        {Road::ComputerEffects, kOpponent, 753_fx, &NamedFieldCard},
    };
}

}  // namespace

// The field card is the one the card names by its Param1, its owner the side.
void NamedFieldCard(ArmsCheck& check, const Entry& e) {
    const int named = Card(e.card).Param1;
    FieldCardSlot& f = check.d.FieldCard;
    f = FieldCardSlot{};
    f.CardNo = named;
    f.Owner = e.side == kPlayer ? 1 : 0;
    f.EffectCode = Card(named).EffectCode;
    f.Param1 = Card(named).Param1;
    f.Param2 = Card(named).Param2;
}

std::vector<ArmBoard> ActingArmBoards() {
    std::vector<ArmBoard> boards;
    // Code 0: every arm the road enters, on the card its road plays.
    for (const Road road : AllRoads())
        for (const int side : {kPlayer, kOpponent})
            for (auto* rich :
                 {&Rich, &RichSparse, &RichOwnLifeLow, &RichOtherLifeLow, &RichOtherSet}) {
                boards.push_back({road, side, 0, rich});
                // The attacker loses, or overpowers a target Set in defence position.
                if (road == Road::PlayerAttacks || road == Road::ComputerAttacks)
                    for (const int variant : {2, 3}) {
                        ArmBoard b{road, side, 0, rich};
                        b.variant = variant;
                        boards.push_back(b);
                    }
            }
    // The battles' conditions, where the attacker wins and where it loses.
    for (const Road road : {Road::PlayerAttacks, Road::ComputerAttacks})
        for (const int side : {kPlayer, kOpponent})
            for (const Arrange condition : BattleConditions())
                for (const int variant : {1, 2}) {
                    ArmBoard b{road, side, 0, condition};
                    b.variant = variant;
                    boards.push_back(b);
                }
    // The ways of leaving the field, on the card the road destroys.
    for (const int side : {kPlayer, kOpponent})
        for (auto* leave : {&LeavesByOtherSide, &LeavesBound<1>, &LeavesBound<4>, &LeavesAmongKin})
            boards.push_back({Road::LeaveField, side, 0, leave});
    const ArmUniverse& arms = Arms();
    for (const int side : {kPlayer, kOpponent}) {
        const Road summon = side == kPlayer ? Road::HandSummon : Road::ComputerNormalSummon;
        for (const auto& [code, tables] : arms.tables[side == kPlayer ? 0 : 1]) {
            // A battle arm whose monster deals damage straight to the other side.
            bool battle = false;
            for (const std::string& t : tables) battle = battle || t.rfind("battle::", 0) == 0;
            if (battle) {
                // Its side attacks, or the other side attacks it with the card in its hand.
                for (const int variant : {0, 1}) {
                    ArmBoard b{Road::DirectAttacks, side, code};
                    b.variant = variant;
                    boards.push_back(b);
                }
            }
            if (side == kPlayer && InTable(tables, "summoning::SummonRuleTable"))
                for (auto* arrange : {&PlayersLastCard, &PlayerOutnumbered, &CopyOnPlayersField})
                    boards.push_back({Road::HandSummon, side, code, arrange});
            if (InTable(tables, "summoning::OnSummonTable")) {
                boards.push_back({summon, side, code, &SummonedAs<kSummonSacrifice, true>,
                                  &RunSummonPass<kSummonSacrifice>});
                boards.push_back({summon, side, code, &SummonedAs<kSummonSacrifice, false>,
                                  &RunSummonPass<kSummonSacrifice>});
                boards.push_back({summon, side, code, &SummonedAs<kSummonByEffect, false>,
                                  &RunSummonPass<kSummonByEffect>});
                boards.push_back({summon, side, code, &SummonedAs<kSummonNormal, false>,
                                  &RunSummonPass<kSummonNormal>});
                boards.push_back({summon, side, code, &RichSummonedAs<kSummonSacrifice, true>,
                                  &RunSummonPass<kSummonSacrifice>});
                boards.push_back({summon, side, code, &RichSummonedAs<kSummonSacrifice, false>,
                                  &RunSummonPass<kSummonSacrifice>});
                boards.push_back({summon, side, code, &RichSummonedAs<kSummonByEffect, false>,
                                  &RunSummonPass<kSummonByEffect>});
                boards.push_back({summon, side, code, &RichSummonedAs<kSummonNormal, false>,
                                  &RunSummonPass<kSummonNormal>});
                boards.push_back({summon, side, code, &RichSummonedAs<kSummonOther, false>,
                                  &RunSummonPass<kSummonOther>});
                boards.push_back({summon, side, code, &RichSummonedAs<kSummonReverse, false>,
                                  &RunSummonPass<kSummonReverse>});
                boards.push_back(
                    {summon, side, code, &RichSummonedAs<4, false>, &RunSummonPass<4>});
                AddSummonBoards<kSummonSet>(boards, summon, side, code);
                AddSummonBoards<kSummonNormal>(boards, summon, side, code);
                AddSummonBoards<kSummonReverse>(boards, summon, side, code);
                AddSummonBoards<kSummonByEffect>(boards, summon, side, code);
                AddSummonBoards<4>(boards, summon, side, code);
                AddSummonBoards<kSummonOther>(boards, summon, side, code);
                AddSummonBoards<kSummonSacrifice>(boards, summon, side, code);
            }
            if (side == kOpponent && InTable(tables, "card_plays::ActivateSetTable"))
                for (auto* arrange : {&BurnFromHand, &FromHandOn<&Rich>,
                                      &FromHandOn<&RichOwnLifeLow>, &FromHandOn<&RichOtherLifeLow>,
                                      &FromHandOn<&PlayerAhead>, &FromHandOn<&PlayerAheadAlone>})
                    boards.push_back({Road::OppHandBlock, side, code, arrange, &ActivateSetCards});
            if (side == kOpponent) {
                bool plays = false;
                for (const std::string& t : tables)
                    plays = plays || t.rfind("card_plays::", 0) == 0;
                if (plays) {
                    boards.push_back({Road::OppHandBlock, side, code, &PlayerAhead});
                    boards.push_back({Road::OppHandBlock, side, code, &PlayerAheadAlone});
                    for (const Arrange condition : CardPlayConditions())
                        boards.push_back({Road::OppHandBlock, side, code, condition});
                }
            }
        }
    }
    for (ArmBoard& b : OneCardArmBoards()) boards.push_back(b);
    for (ArmBoard& b : boards) b.acting = true;
    return boards;
}

}  // namespace vantor::testing
