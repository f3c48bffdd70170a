// The boards on which the arms that refused on every other board get past their conditions: the
// cards their card names, by number, keyword, Sub-Type or kind, stand on its side's field and
// wait in its hand, deck and Cemetery; the Cemetery is deep and holds the five pieces.
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/predicates.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"

namespace vantor::testing {

namespace {

// Cards a hand may hold that fit, up to n, none of them the arm's own card.
template <class Fits>
std::vector<int> CardsThat(const Entry& e, Fits&& fits, size_t n) {
    std::vector<int> found;
    for (int card = 1; card <= kCardCount && found.size() < n; ++card)
        if (card != e.card && ArmsCheck::IsHandCard(card) && fits(Card(card)))
            found.push_back(card);
    return found;
}

// The cards the arm's card names: by number (its Params), by a word of their name (its first
// text), of the Sub-Type, kind or Main-Type its Param1 names.
std::vector<int> Kin(const Entry& e) {
    const CardRecord& r = Card(e.card);
    std::vector<int> kin;
    for (const int named : {r.Param1, r.Param2, r.Param3, r.Param4})
        if (ArmsCheck::IsHandCard(named) && named != e.card) kin.push_back(named);
    const auto add = [&](const std::vector<int>& cards) {
        kin.insert(kin.end(), cards.begin(), cards.end());
    };
    if (!r.TextParam1.empty())
        add(CardsThat(
            e, [&](const CardRecord& c) { return NameContains(c, r.TextParam1); }, 3));
    if (r.Param1 > 0) {
        add(CardsThat(
            e,
            [&](const CardRecord& c) { return c.Class == kClassMonster && c.SubType == r.Param1; },
            2));
        add(CardsThat(
            e, [&](const CardRecord& c) { return c.SubKind == r.Param1; }, 2));
        add(CardsThat(
            e,
            [&](const CardRecord& c) { return c.Class == kClassMonster && c.MainType == r.Param1; },
            1));
    }
    return kin;
}

// The kin stand face up on the side's field (monsters in zones 4 and 5, Magic and Trap cards in
// Magic/Trap zones 4 and 5) where kOnField, wait on top of its deck, in its hand and in its
// Cemetery, which holds the five pieces and twenty cards besides.
template <bool kOnField>
void KinAround(ArmsCheck& check, const Entry& e) {
    const std::vector<int> kin = Kin(e);
    int monsterZone = kOnField ? 4 : 6, cardZone = kOnField ? 4 : 6;
    for (const int card : kin) {
        if (Card(card).Class == kClassMonster) {
            if (monsterZone <= 5) check.PutMonster(e.side, monsterZone++, card, {.turnsInPlay = 1});
        } else if (cardZone <= 5) {
            check.PutMagicTrap(e.side, cardZone++, card, {.faceDown = 0});
        }
    }
    std::vector<int> deck = ArmsCheck::Cards(DeckPile(e.side));
    deck.insert(deck.begin(), kin.begin(), kin.end());
    check.SetDeck(e.side, deck);
    std::vector<int> hand = ArmsCheck::Cards(HandPile(e.side));
    for (const int card : kin)
        if (hand.size() < 8) hand.push_back(card);
    check.SetHand(e.side, hand);
    std::vector<int> cemetery{7, 8, 9, 10, 11};
    cemetery.insert(cemetery.end(), kin.begin(), kin.end());
    for (size_t k = 0; k < 20 && k < check.ordinary.size(); ++k)
        cemetery.push_back(check.ordinary[check.ordinary.size() - 1 - k]);
    check.SetCemetery(e.side, cemetery);
    IdentifyCards();
}
void KinEverywhere(ArmsCheck& check, const Entry& e) {
    KinAround<true>(check, e);
}
// The same with the field left as the road laid it: an arm that counts the side's monsters.
void KinInPiles(ArmsCheck& check, const Entry& e) {
    KinAround<false>(check, e);
}
// The same with the kin monsters standing in zones 1 and 2 as well, where the clicks fall first.
void KinInFront(ArmsCheck& check, const Entry& e) {
    KinEverywhere(check, e);
    int zone = 1;
    for (const int card : Kin(e))
        if (Card(card).Class == kClassMonster && zone <= 2)
            check.PutMonster(e.side, zone++, card, {.turnsInPlay = 1});
    IdentifyCards();
}

}  // namespace

std::vector<ArmBoard> KinArmBoards() {
    std::vector<ArmBoard> boards;
    for (const Road road : AllRoads())
        for (const int side : {kPlayer, kOpponent})
            for (auto* kin : {&KinEverywhere, &KinInFront, &KinInPiles})
                boards.push_back({road, side, 0, kin});
    for (ArmBoard& b : boards) b.acting = true;
    return boards;
}

}  // namespace vantor::testing
