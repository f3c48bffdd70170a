#pragma once
// Questions about the board that change nothing but FoundEffect. kBothSides looks at the
// player's cards first, then the opponent's; a side an operation does not accept gives the
// empty answer. "Counts as card n": its number is n or its card's RulesName is n.
#include <string>

#include "state/sides.h"

namespace vantor {

// Places of FindCardIndex and zones of FindEffectOnField.
constexpr int kPlaceHand = 1, kPlaceMonsters = 2, kPlaceMagicTraps = 3, kPlaceDeck = 4,
              kPlaceCemetery = 5;
constexpr int kZoneMonsters = 1, kZoneMagicTraps = 2, kZoneBoth = 3;

bool CountsAsCard(int cardNumber, int card);

void FindCardIndex(Side side, int card, int place);
void FindEffectOnField(Side side, int effectCode, int zone);
int FindInHand(Side side, int card);
int FindInDeck(Side side, int card);
int FindInCemetery(Side side, int card);
int FindInRemovedPile(Side side, int card);
// Unlike the finders above, these match the card number alone (never its RulesName) and
// answer the first position in the side's hand or deck, 0 none.
int FirstExactCopyInHand(Side side, int card);
int FirstExactCopyInDeck(Side side, int card);
int FindFreeMonsterSlot(Side side);
int FindFreeMagicTrapSlot(Side side);
int FindFirstFaceUpMonster(Side side);
int FindFirstMonsterSlot(Side side);

bool IsEffectOnField(Side side, int effectCode, int zone);
bool IsFaceUpOnField(Side side, int card);
bool IsMonsterOnField(Side side, int card, int faceDownToo);
bool IsInCemetery(Side side, int card);
bool IsEquippedWith(Side side, int slot, int card);
bool HasRequiredCardOnField(Side side, int card);

int CountMonsters(Side side);
int CountMagicTraps(Side side);
int CountInCemetery(Side side, int card);
int CountOmbrakPieces(Side side);
int CountOmbrakPiecesEx(Side side);
// The field of a card the counts below compare with value.
enum class TypeField { MainType = 1, SubType = 2 };
int CountFaceUpMonstersBy(Side side, TypeField what, int value);
int CountFaceUpMonstersBy2(Side side, TypeField what, int value);
int CountFaceUpCopies(Side side, int card);
int CountMonstersNamed(Side side, const std::string& text);
int CountCemeteryMonstersBy(Side side, TypeField what, int value);
int CountCemeteryByClass(Side side, int cardClass);
int CountRemovedPileBy(Side side, TypeField what, int value);
int CountRemovedPileByClass(Side side, int cardClass);

}  // namespace vantor
