// The boards on which the player's arms that refused on every other board meet their card's own
// conditions: the removed cards, the phase, the hand, the Life Points, the monsters of the Types
// and names, the free Monster zones, a monster gone this turn, the field card, the Fusion Deck
// and the piles their card asks for.
#include <algorithm>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"

namespace vantor::testing {

namespace {

// The first monster a hand may hold that fits, of no effect where one fits; 0 when none does.
template <class Fits>
int MonsterThat(Fits&& fits) {
    int any = 0;
    for (int card = 1; card <= kCardCount; ++card) {
        const CardRecord& c = Card(card);
        if (!ArmsCheck::IsHandCard(card) || c.Class != kClassMonster || !fits(c)) continue;
        if (c.EffectCode == 0) return card;
        if (any == 0) any = card;
    }
    return any;
}

// Ordinary monsters no start board takes lie removed from play.
void RemovedMonsters(ArmsCheck& check, const Entry& e) {
    std::vector<int> removed;
    for (size_t k = 0; k < 3 && k < check.ordinary.size(); ++k)
        removed.push_back(check.ordinary[check.ordinary.size() - 1 - k]);
    check.SetPile(RemovedPile(e.side), removed);
    IdentifyCards();
}
// The same with the side's Cemetery empty.
void RemovedMonstersEmptyCemetery(ArmsCheck& check, const Entry& e) {
    RemovedMonsters(check, e);
    check.SetCemetery(e.side, {});
    IdentifyCards();
}
// The played card is the side's only hand card, its Life Points at the card's threshold.
void LoneCardLowLife(ArmsCheck& check, const Entry& e) {
    check.SetHand(e.side, {e.card});
    check.d.CurrentIndex = 1;
    LifePoints(e.side) = std::max(Card(e.card).Param1, 1);
    IdentifyCards();
}
// The side's Standby Phase.
void InStandby(ArmsCheck& check, const Entry&) {
    check.d.Phase = Phase::Standby;
}
// The side's hand holds as many cards as the card's Param1 counts (none for 0).
void HandOfParam1(ArmsCheck& check, const Entry& e) {
    std::vector<int> hand = ArmsCheck::Cards(HandPile(e.side));
    hand.resize(std::min(hand.size(), static_cast<size_t>(std::max(Card(e.card).Param1, 0))));
    check.SetHand(e.side, hand);
    IdentifyCards();
}
// Param1 copies of the monster the card's Param2 names stand face up in the side's zones.
void CopiesOfParam2FaceUp(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (int z = 1; z <= 5; ++z) MonsterAt(e.side, z) = MonsterSlot{};
    for (int z = 1; z <= r.Param1 && z <= 5; ++z)
        check.PutMonster(e.side, z, r.Param2, {.turnsInPlay = 1});
    IdentifyCards();
}
// A normal monster of Level Param1 or lower stands face up in the side's zone 4.
void LowNormalFaceUp(ArmsCheck& check, const Entry& e) {
    const int level = Card(e.card).Param1;
    const int card =
        MonsterThat([&](const CardRecord& c) { return c.SubKind == 0 && c.Level <= level; });
    if (card > 0) check.PutMonster(e.side, 4, card, {.turnsInPlay = 1});
    IdentifyCards();
}
// The monsters the card names (its Params) stand face up in the side's zones 1, 2 and 4.
void NamedMonstersFaceUp(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    const int zones[] = {1, 2, 4};
    int k = 0;
    for (const int named : {r.Param1, r.Param2, r.Param3})
        if (named > 0 && named <= kCardCount && Card(named).Class == kClassMonster && k < 3)
            check.PutMonster(e.side, zones[k++], named, {.turnsInPlay = 1});
    IdentifyCards();
}
// Only the monster the card's Param1 names stands face up, in the side's zone 4.
void Param1FaceUp(ArmsCheck& check, const Entry& e) {
    const int named = Card(e.card).Param1;
    if (named > 0 && named <= kCardCount && Card(named).Class == kClassMonster)
        check.PutMonster(e.side, 4, named, {.turnsInPlay = 1});
    IdentifyCards();
}
// The monster the card's Param1 names stands face up in the side's zone 4, and the card its Param2
// names waits on top of the side's deck, with no copy of it in the hand (the hand's copy is the
// mover's card, which the scripted player keeps in the hand).
void Param1FaceUpParam2InDeck(ArmsCheck& check, const Entry& e) {
    const int called = Card(e.card).Param2;
    Param1FaceUp(check, e);
    std::vector<int> hand = ArmsCheck::Cards(HandPile(e.side));
    std::erase(hand, called);
    check.SetHand(e.side, hand);
    check.d.CurrentIndex =
        static_cast<int>(std::find(hand.begin(), hand.end(), e.card) - hand.begin()) + 1;
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(e.side));
    deck.insert(deck.begin(), called);
    check.SetDeck(e.side, deck);
    IdentifyCards();
}
// The card kCard stands face up in the side's Magic/Trap zone 4: the card a summon rule asks for by
// its own number, not by a Param.
template <int kCard>
void CardFaceUpInMagicTrapZone(ArmsCheck& check, const Entry& e) {
    check.PutMagicTrap(e.side, 4, kCard, {.faceDown = 0});
    IdentifyCards();
}
// The same in the side's Main Phase 1.
void NamedMonstersFaceUpInMain(ArmsCheck& check, const Entry& e) {
    NamedMonstersFaceUp(check, e);
    check.d.Phase = Phase::Main1;
}
// The five pieces lie on top of the side's deck.
void PiecesOnDeck(ArmsCheck& check, const Entry& e) {
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(e.side));
    deck.insert(deck.begin(), {7, 8, 9, 10, 11});
    check.SetDeck(e.side, deck);
    IdentifyCards();
}
// The side's Fusion Deck holds the card its Param2 names, or a Fusion monster of the Sub-Type its
// Param1 names.
void FusionOfParams(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    std::vector<int> fusion;
    if (r.Param2 > 0 && r.Param2 <= kCardCount && IsFusionMonster(r.Param2))
        fusion.push_back(r.Param2);
    for (int card = 1; card <= kCardCount && fusion.size() < 2; ++card)
        if (Card(card).SubKind == 2 && Card(card).SubType == r.Param1 && card != r.Param2)
            fusion.push_back(card);
    check.SetPile(FusionPile(e.side), fusion);
    IdentifyCards();
}
// A Fusion monster stands face up in the other side's zone 1.
void FusionOnField(ArmsCheck& check, const Entry& e) {
    for (int card = 1; card <= kCardCount; ++card)
        if (Card(card).SubKind == 2 && Card(card).Class == kClassMonster) {
            check.PutMonster(OtherSide(e.side), 1, card, {.turnsInPlay = 1});
            break;
        }
    IdentifyCards();
}
// The side's face-up monsters in zones 1 and 2 are of the Main-Types its Param1 and Param2 name.
void OwnOfMainTypes(ArmsCheck&, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (int z = 1; z <= 2; ++z) {
        MonsterSlot& m = MonsterAt(e.side, z);
        m.FaceDown = 0;
        m.MainType = z == 1 ? r.Param1 : r.Param2;
    }
}
// The side's face-up monster in zone 1 is of the Sub-Type its Param1 names, with ATK Param2 (or
// its own where the card gives none).
void OwnOfSubTypeWeak(ArmsCheck&, const Entry& e) {
    const CardRecord& r = Card(e.card);
    MonsterSlot& m = MonsterAt(e.side, 1);
    m.FaceDown = 0;
    m.SubType = r.Param1;
    if (r.Param2 > 0) m.CurrentAttack = std::min(m.CurrentAttack, r.Param2);
}
// A Magic card no effect plays waits in the side's hand behind the played one.
void OtherMagicInHand(ArmsCheck& check, const Entry& e) {
    std::vector<int> hand = ArmsCheck::Cards(HandPile(e.side));
    for (int card = 1; card <= kCardCount; ++card)
        if (ArmsCheck::IsHandCard(card) && Card(card).Class == kClassMagic && card != e.card) {
            hand.push_back(card);
            break;
        }
    check.SetHand(e.side, hand);
    IdentifyCards();
}
// Monsters whose name holds the card's keyword lie in the side's Cemetery, behind its other cards
// or in front of them (where the pick takes the first card it shows).
template <bool kInFront>
void KeywordInCemetery(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    std::vector<int> cemetery = ArmsCheck::Cards(CemeteryPile(e.side)), kin;
    for (int card = 1; card <= kCardCount; ++card)
        if (card != e.card && ArmsCheck::IsHandCard(card) && Card(card).Class == kClassMonster &&
            NameContains(Card(card), r.TextParam1))
            kin.push_back(card);
    cemetery.insert(kInFront ? cemetery.begin() : cemetery.end(), kin.begin(), kin.end());
    check.SetCemetery(e.side, cemetery);
    for (int z = 3; z <= 5; ++z) MonsterAt(e.side, z) = MonsterSlot{};
    IdentifyCards();
}
// A Fusion monster whose name holds the card's keyword lies in the side's Cemetery: one the card's
// condition counts, though no hand ever holds it.
void KeywordFusionInCemetery(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    std::vector<int> cemetery = ArmsCheck::Cards(CemeteryPile(e.side));
    for (int card = 1; card <= kCardCount; ++card)
        if (IsFusionMonster(card) && Card(card).Class == kClassMonster &&
            NameContains(Card(card), r.TextParam1)) {
            cemetery.push_back(card);
            break;
        }
    check.SetCemetery(e.side, cemetery);
    IdentifyCards();
}
// The monster the card's Param1 names, a Fusion monster, stands face up in the side's zone 4.
void NamedFusionFaceUp(ArmsCheck& check, const Entry& e) {
    const int named = Card(e.card).Param1;
    if (named > 0 && named <= kCardCount && Card(named).Class == kClassMonster)
        check.PutMonster(e.side, 4, named, {.turnsInPlay = 1});
    IdentifyCards();
}
// The side's monsters in zones 1 and 2 are of the Sub-Type the card's Param1 names and of its
// Param2 Level.
void OwnOfSubTypeAndLevel(ArmsCheck&, const Entry& e) {
    const CardRecord& r = Card(e.card);
    for (int z = 1; z <= 2; ++z) {
        MonsterSlot& m = MonsterAt(e.side, z);
        m.SubType = r.Param1;
        m.Level = std::max(m.Level, r.Param2);
    }
}
// The side's monster in zone 1 is of the Main-Type the card's Param1 names, with ATK Param2.
void OwnOfMainTypeWeak(ArmsCheck&, const Entry& e) {
    const CardRecord& r = Card(e.card);
    MonsterSlot& m = MonsterAt(e.side, 1);
    m.FaceDown = 0;
    m.MainType = r.Param1;
    m.BaseAttack = m.CurrentAttack = r.Param2;
}

// The side's Monster zones stand empty, so that as many as the card's Param2 are free.
void EmptyMonsterZones(ArmsCheck&, const Entry& e) {
    for (int z = 1; z <= 5; ++z) MonsterAt(e.side, z) = MonsterSlot{};
}
// A monster of Level Param1 of the side went to the Cemetery this turn, and the card its Param2
// names waits on top of the side's deck.
void HighLevelGoneParam2InDeck(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    OfSide(e.side, check.d.PlayerHighestDestroyedLevel, check.d.OppHighestDestroyedLevel) =
        r.Param1;
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(e.side));
    deck.insert(deck.begin(), r.Param2);
    check.SetDeck(e.side, deck);
    IdentifyCards();
}
// A monster of the Sub-Type the card's Param1 names lies first in the side's Cemetery, where the
// scripted player's pick looks first.
void SubTypeOfParam1InCemetery(ArmsCheck& check, const Entry& e) {
    const int subType = Card(e.card).Param1;
    const int card = MonsterThat([&](const CardRecord& c) { return c.SubType == subType; });
    std::vector<int> cemetery = ArmsCheck::Cards(CemeteryPile(e.side));
    if (card > 0) cemetery.insert(cemetery.begin(), card);
    check.SetCemetery(e.side, cemetery);
    IdentifyCards();
}

}  // namespace

std::vector<ArmBoard> OwnConditionArmBoards() {
    std::vector<ArmBoard> boards = {
        {Road::HandMagic, kPlayer, 627_fx, &RemovedMonsters},
        {Road::HandMagic, kPlayer, 628_fx, &RemovedMonstersEmptyCemetery},
        {Road::SetCardClick, kPlayer, 870_fx, &RemovedMonsters},
        {Road::HandMagic, kPlayer, 937_fx, &LoneCardLowLife},
        {Road::SetCardClick, kPlayer, 939_fx, &InStandby},
        {Road::HandMagic, kPlayer, 1107_fx, &CopiesOfParam2FaceUp},
        {Road::SetCardClick, kPlayer, 1134_fx, &HandOfParam1},
        {Road::HandMagic, kPlayer, 818_fx, &LowNormalFaceUp},
        {Road::SetCardClick, kPlayer, 564_fx, &NamedMonstersFaceUpInMain},
        {Road::HandMagic, kPlayer, 626_fx, &NamedMonstersFaceUp},
        {Road::HandMagic, kPlayer, 1185_fx, &Param1FaceUp},
        {Road::HandMagic, kPlayer, 476_fx, &Param1FaceUpParam2InDeck},
        // 380's rule names card 397 itself.
        {Road::HandSummon, kPlayer, 380_fx, &CardFaceUpInMagicTrapZone<397>},
        {Road::SetCardClick, kPlayer, 248_fx, &OwnOfMainTypeWeak},
        {Road::HandMagic, kPlayer, 1048_fx, &PiecesOnDeck},
        {Road::HandMagic, kPlayer, 1054_fx, &PiecesOnDeck},
        {Road::HandMagic, kPlayer, 1017_fx, &FusionOfParams},
        {Road::HandMagic, kPlayer, 1277_fx, &FusionOfParams},
        {Road::HandMagic, kPlayer, 323_fx, &FusionOnField},
        {Road::HandMagic, kPlayer, 685_fx, &OwnOfMainTypes},
        {Road::HandMagic, kPlayer, 764_fx, &OwnOfSubTypeWeak},
        {Road::HandMagic, kPlayer, 992_fx, &OwnOfSubTypeWeak},
        {Road::HandMagic, kPlayer, 934_fx, &OtherMagicInHand},
        {Road::HandMagic, kPlayer, 1113_fx, &KeywordInCemetery<false>},
        {Road::HandMagic, kPlayer, 1547_fx, &KeywordInCemetery<false>},
        {Road::SetCardClick, kPlayer, 541_fx, &KeywordInCemetery<true>},
        {Road::HandMagic, kPlayer, 1315_fx, &KeywordFusionInCemetery},
        {Road::HandSummon, kPlayer, 871_fx, &NamedFusionFaceUp},
        {Road::HandSummon, kPlayer, 872_fx, &OwnOfSubTypeAndLevel},
        {Road::HandMagic, kPlayer, 155_fx, &EmptyMonsterZones},
        {Road::HandMagic, kPlayer, 498_fx, &HighLevelGoneParam2InDeck},
        {Road::HandMagic, kPlayer, 521_fx, &SubTypeOfParam1InCemetery},
        {Road::HandMagic, kPlayer, 539_fx, &NamedFieldCard},
        {Road::SetCardClick, kPlayer, 1549_fx, &NamedFieldCard},
    };
    for (ArmBoard& b : boards) b.acting = true;
    return boards;
}

}  // namespace vantor::testing
