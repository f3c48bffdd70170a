/*
 * Searches and counts cards in the piles and zones of one side or of both. Queries that accept
 * kBothSides walk the list from SidesOf, the player first, and read piles through PileRef views
 * and zones through MonsterAt and MagicTrapAt, with positions starting at 1 and 0 meaning not
 * found. Two rules of sameness are in use: exact card number, and CountsAsCard, which also accepts
 * a card's RulesName. FindCardIndex and FindEffectOnField return nothing and leave their answer in
 * the duel's shared FoundEffect, so it must be read before the next such search.
 */
#include "board/queries.h"

#include <initializer_list>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/zones.h"
#include "cards/effect_codes.h"

namespace vantor {

namespace {

// The sides a query visits, the player's first. A value, not a vector: the board scans run
// it thousands of times a duel and must not allocate.
class SideList {
public:
    const int* begin() const { return sides_; }
    // Stops after the filled entries, so a list for one side gives one pass and an empty list
    // none.
    const int* end() const { return sides_ + count_; }

private:
    friend SideList SidesOf(int side, bool bothAllowed);
    int sides_[2] = {0, 0};
    int count_ = 0;
};

// An unknown side gives an empty list, so the scans built on it find nothing or count 0, where a
// pile look-up such as HandPile would throw.
SideList SidesOf(int side, bool bothAllowed) {
    SideList list;
    if (side == kPlayer || side == kOpponent) {
        list.sides_[list.count_++] = side;
    } else if (side == kBothSides && bothAllowed) {
        list.sides_[list.count_++] = kPlayer;
        list.sides_[list.count_++] = kOpponent;
    }
    return list;
}

// Last position in the pile of each visited side whose entry counts as card.
int LastInPile(int side, int card, PileRef (*pileOf)(int)) {
    // Each match overwrites the one before, and the opponent is visited last. With kBothSides, a
    // match at 4 for the player and at 2 for the opponent gives 2, and the result does not tell
    // whose pile it is.
    int found = 0;
    for (int s : SidesOf(side, true)) {
        PileRef pile = pileOf(s);
        for (int i = 1; i <= pile.Count(); ++i)
            if (CountsAsCard(pile[i], card)) found = i;
    }
    return found;
}

template <class Match>
int CountPile(int side, PileRef (*pileOf)(int), Match match) {
    int n = 0;
    for (int s : SidesOf(side, true)) {
        PileRef pile = pileOf(s);
        for (int i = 1; i <= pile.Count(); ++i)
            if (match(pile[i])) ++n;
    }
    return n;
}

bool TypeMatches(const CardRecord& r, TypeField what, int value) {
    if (what == TypeField::MainType) return r.MainType == value;
    if (what == TypeField::SubType) return r.SubType == value;
    return false;
}

}  // namespace

// Works in one direction: a card numbered 50 with RulesName 12 counts as 12, but that does not
// make 12 count as 50. The range test keeps invalid numbers out of the card table, and a RulesName
// of 0 means no other name, so it must not match a search for 0.
bool CountsAsCard(int cardNumber, int card) {
    if (cardNumber == card) return true;
    if (cardNumber < 0 || cardNumber > kCardCount) return false;
    const int rules = Card(cardNumber).RulesName;
    return rules != 0 && rules == card;
}

void FindCardIndex(int side, int card, int place) {
    // A reference into the duel state: clearing it first makes 0 the answer when nothing matches
    // or the place is unknown, and each later match replaces the earlier one.
    int& found = Duel().FoundEffect;
    found = 0;
    for (int s : SidesOf(side, true)) {
        switch (place) {
            case kPlaceHand:
            case kPlaceDeck:
            case kPlaceCemetery: {
                PileRef pile = place == kPlaceHand   ? HandPile(s)
                               : place == kPlaceDeck ? DeckPile(s)
                                                     : CemeteryPile(s);
                // Compares exact numbers, unlike FindInHand and its siblings, which go through
                // CountsAsCard.
                for (int i = 1; i <= pile.Count(); ++i)
                    if (pile[i] == card) found = i;
                break;
            }
            case kPlaceMonsters:
                for (int i = 1; i <= 5; ++i) {
                    const MonsterSlot& m = MonsterAt(s, i);
                    if (m.CardNumber == card && m.FaceDown == 0) found = i;
                }
                break;
            case kPlaceMagicTraps:
                for (int i = 1; i <= 5; ++i) {
                    const MagicTrapSlot& z = MagicTrapAt(s, i);
                    if (z.CardNumber == card && z.FaceDown == 0) found = i;
                }
                break;
            default:
                break;
        }
    }
}

// Shares FoundEffect with FindCardIndex. Magic/Trap zones are scanned after Monster zones, so with
// kZoneBoth a match in Monster zone 2 and another in Magic/Trap zone 4 of the same side leave 4.
// The number alone tells neither the row nor the side.
void FindEffectOnField(int side, int effectCode, int zone) {
    int& found = Duel().FoundEffect;
    found = 0;
    for (int s : SidesOf(side, true)) {
        if (zone == kZoneMonsters || zone == kZoneBoth)
            for (int i = 1; i <= 5; ++i)
                if (FaceUp(MonsterAt(s, i)) && MonsterAt(s, i).EffectCode == effectCode) found = i;
        if (zone == kZoneMagicTraps || zone == kZoneBoth)
            for (int i = 1; i <= 5; ++i)
                if (FaceUp(MagicTrapAt(s, i)) && MagicTrapAt(s, i).EffectCode == effectCode)
                    found = i;
    }
}

int FindInHand(int side, int card) {
    return LastInPile(side, card, HandPile);
}
int FindInDeck(int side, int card) {
    return LastInPile(side, card, DeckPile);
}
int FindInCemetery(int side, int card) {
    return LastInPile(side, card, CemeteryPile);
}
int FindInRemovedPile(int side, int card) {
    return LastInPile(side, card, RemovedPile);
}

namespace {

// Returns the lowest position and ignores RulesName, whereas LastInPile gives the highest and
// honours it. The view is passed by value but still points at the live pile.
int FirstExactCopy(PileRef pile, int card) {
    for (int i = 1; i <= pile.Count(); ++i)
        if (pile[i] == card) return i;
    return 0;
}

}  // namespace

// Takes a single side: HandPile throws for kBothSides.
int FirstExactCopyInHand(int side, int card) {
    return FirstExactCopy(HandPile(side), card);
}
int FirstExactCopyInDeck(int side, int card) {
    return FirstExactCopy(DeckPile(side), card);
}

// Looks at card numbers alone. Zones blocked by effect 852 are included in CountMonsters, not
// here, so the two answers can differ.
int FindFreeMonsterSlot(int side) {
    if (!IsSide(side)) return 0;
    for (int i = 1; i <= 5; ++i)
        if (MonsterAt(side, i).CardNumber == 0) return i;
    return 0;
}

int FindFreeMagicTrapSlot(int side) {
    if (!IsSide(side)) return 0;
    for (int i = 1; i <= 5; ++i)
        if (MagicTrapAt(side, i).CardNumber == 0) return i;
    return 0;
}

int FindFirstFaceUpMonster(int side) {
    if (!IsSide(side)) return 0;
    for (int i = 1; i <= 5; ++i)
        if (FaceUp(MonsterAt(side, i))) return i;
    return 0;
}

int FindFirstMonsterSlot(int side) {
    if (!IsSide(side)) return 0;
    // A face-up monster is preferred even when a face-down one stands in a lower zone.
    if (int slot = FindFirstFaceUpMonster(side)) return slot;
    // The count can be above 0 through blocked zones alone; the loop then finds no card and the
    // answer stays 0.
    if (CountMonsters(side) > 0)
        for (int i = 1; i <= 5; ++i)
            if (MonsterAt(side, i).CardNumber > 0) return i;
    return 0;
}

// The same scan as FindEffectOnField, but it stops at the first match and leaves FoundEffect
// untouched, so it can be asked while a stored position is still needed.
bool IsEffectOnField(int side, int effectCode, int zone) {
    for (int s : SidesOf(side, true)) {
        if (zone == kZoneMonsters || zone == kZoneBoth)
            for (int i = 1; i <= 5; ++i)
                if (FaceUp(MonsterAt(s, i)) && MonsterAt(s, i).EffectCode == effectCode)
                    return true;
        if (zone == kZoneMagicTraps || zone == kZoneBoth)
            for (int i = 1; i <= 5; ++i)
                if (FaceUp(MagicTrapAt(s, i)) && MagicTrapAt(s, i).EffectCode == effectCode)
                    return true;
    }
    return false;
}

bool IsFaceUpOnField(int side, int card) {
    for (int s : SidesOf(side, true))
        for (int i = 1; i <= 5; ++i) {
            if (FaceUp(MonsterAt(s, i)) && CountsAsCard(MonsterAt(s, i).CardNumber, card))
                return true;
            if (FaceUp(MagicTrapAt(s, i)) && CountsAsCard(MagicTrapAt(s, i).CardNumber, card))
                return true;
        }
    return false;
}

bool IsMonsterOnField(int side, int card, int faceDownToo) {
    bool answer = false;
    for (int s : SidesOf(side, true))
        for (int i = 1; i <= 5; ++i) {
            const MonsterSlot& m = MonsterAt(s, i);
            if (m.CardNumber > 0 && CountsAsCard(m.CardNumber, card))
                answer = m.FaceDown == 0 ? true : faceDownToo == 1;
        }
    return answer;
}

bool IsInCemetery(int side, int card) {
    return CountInCemetery(side, card) > 0;
}

// Only the side's own Magic/Trap zones are searched, so a card bound to this monster from the
// other side's zones is not seen. Face-down cards are not excluded here.
bool IsEquippedWith(int side, int slot, int card) {
    if (!IsSide(side)) return false;
    for (int i = 1; i <= 5; ++i) {
        const MagicTrapSlot& z = MagicTrapAt(side, i);
        if (z.CardNumber > 0 && z.CardNumber == card && BoundTo(z, side, slot)) return true;
    }
    return false;
}

bool HasRequiredCardOnField(int side, int card) {
    if (!IsSide(side)) return false;
    // Param1 is used as a card number and matched exactly, so a card that merely counts as the
    // required one through its RulesName does not satisfy this.
    const int required = Card(card).Param1;
    for (int i = 1; i <= 5; ++i) {
        const MagicTrapSlot& z = MagicTrapAt(side, i);
        if (FaceUp(z) && z.CardNumber == required) return true;
    }
    return false;
}

// Gives the Monster zones unavailable to the side rather than a pure count of its monsters.
int CountMonsters(int side) {
    if (!IsSide(side)) return 0;
    int n = 0;
    for (int i = 1; i <= 5; ++i)
        if (MonsterAt(side, i).CardNumber > 0) ++n;
    // A face-up effect-852 monster blocks zones of the other side.
    for (int i = 1; i <= 5; ++i) {
        const MonsterSlot& m = MonsterAt(OtherSide(side), i);
        if (FaceUp(m) && m.EffectCode == 852_fx) n += m.Param1;
    }
    // Blocked zones are added without checking whether they are occupied, so the sum can pass the
    // five zones: four monsters and a Param1 of 2 make 6, returned as 5.
    return n > 5 ? 5 : n;
}

int CountMagicTraps(int side) {
    if (!IsSide(side)) return 0;
    int n = 0;
    for (int i = 1; i <= 5; ++i)
        if (MagicTrapAt(side, i).CardNumber > 0) ++n;
    return n;
}

int CountInCemetery(int side, int card) {
    // CountPile would accept kBothSides; this test limits the count to one side, so IsInCemetery
    // is false for kBothSides as well.
    if (!IsSide(side)) return 0;
    return CountPile(side, CemeteryPile, [card](int c) { return c == card; });
}

int CountOmbrakPieces(int side) {
    if (!IsSide(side)) return 0;
    // One flag per piece makes duplicates count once: cards 7, 7 and 9 give 2.
    bool seen[5] = {};
    PileRef cemetery = CemeteryPile(side);
    for (int i = 1; i <= cemetery.Count(); ++i)
        if (IsOmbrakPiece(cemetery[i])) seen[cemetery[i] - 7] = true;
    int n = 0;
    for (bool b : seen) n += b ? 1 : 0;
    return n;
}

int CountOmbrakPiecesEx(int side) {
    if (!IsSide(side)) return 0;
    int n = CountOmbrakPieces(side);
    PileRef cemetery = CemeteryPile(side);
    // Each effect-1056 card adds its Param1, copies included, so this total can exceed five.
    for (int i = 1; i <= cemetery.Count(); ++i)
        if (Card(cemetery[i]).EffectCode == 1056_fx) n += Card(cemetery[i]).Param1;
    return n;
}

int CountFaceUpMonstersBy(Side side, TypeField what, int value) {
    int n = 0;
    for (int s : SidesOf(side, true))
        for (int i = 1; i <= 5; ++i) {
            const MonsterSlot& m = MonsterAt(s, i);
            if (!FaceUp(m)) continue;
            // Compares the types held in the slot, not those in the card table, so the answer
            // follows whatever the zone currently records.
            if ((what == TypeField::MainType && m.MainType == value) ||
                (what == TypeField::SubType && m.SubType == value))
                ++n;
        }
    return n;
}

int CountFaceUpMonstersBy2(Side side, TypeField what, int value) {
    return CountFaceUpMonstersBy(side, what, value);
}

int CountFaceUpCopies(int side, int card) {
    int n = 0;
    for (int s : SidesOf(side, true))
        for (int i = 1; i <= 5; ++i)
            if (FaceUp(MonsterAt(s, i)) && MonsterAt(s, i).CardNumber == card) ++n;
    return n;
}

int CountMonstersNamed(int side, const std::string& text) {
    int n = 0;
    for (int s : SidesOf(side, true))
        for (int i = 1; i <= 5; ++i)
            if (FaceUp(MonsterAt(s, i)) && NameContains(Card(MonsterAt(s, i).CardNumber), text))
                ++n;
    return n;
}

int CountCemeteryMonstersBy(Side side, TypeField what, int value) {
    // The class test keeps Magic and Trap cards out whatever type values their records hold.
    return CountPile(side, CemeteryPile, [what, value](int c) {
        return Card(c).Class == kClassMonster && TypeMatches(Card(c), what, value);
    });
}

int CountCemeteryByClass(int side, int cardClass) {
    return CountPile(side, CemeteryPile, [cardClass](int c) { return Card(c).Class == cardClass; });
}

int CountRemovedPileBy(Side side, TypeField what, int value) {
    // There is no class test here, unlike the Cemetery count: any removed card whose record has
    // the type value is counted.
    return CountPile(side, RemovedPile,
                     [what, value](int c) { return TypeMatches(Card(c), what, value); });
}

int CountRemovedPileByClass(int side, int cardClass) {
    return CountPile(side, RemovedPile, [cardClass](int c) { return Card(c).Class == cardClass; });
}

}  // namespace vantor
