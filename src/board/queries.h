#pragma once
// Questions about the board that change nothing but FoundEffect. Side 3 looks at the
// player's cards first, then the opponent's; a side an operation does not accept gives the
// empty answer. "Counts as card n": its number is n or its card's RulesName is n.
#include <string>

namespace vantor {

// Places of FindCardIndex and zones of FindEffectOnField.
constexpr int kPlaceHand = 1, kPlaceMonsters = 2, kPlaceMagicTraps = 3, kPlaceDeck = 4,
              kPlaceCemetery = 5;
constexpr int kZoneMonsters = 1, kZoneMagicTraps = 2, kZoneBoth = 3;

bool CountsAsCard(int cardNumber, int card);

void FindCardIndex(int side, int card, int place);
void FindEffectOnField(int side, int effectCode, int zone);
int FindInHand(int side, int card);
int FindInDeck(int side, int card);
int FindInCemetery(int side, int card);
int FindInRemovedPile(int side, int card);
// Unlike the finders above, these match the card number alone (never its RulesName) and
// answer the first position in the side's hand or deck, 0 none.
int FirstExactCopyInHand(int side, int card);
int FirstExactCopyInDeck(int side, int card);
int FindFreeMonsterSlot(int side);
int FindFreeMagicTrapSlot(int side);
int FindFirstFaceUpMonster(int side);
int FindFirstMonsterSlot(int side);

bool IsEffectOnField(int side, int effectCode, int zone);
bool IsFaceUpOnField(int side, int card);
bool IsMonsterOnField(int side, int card, int faceDownToo);
bool IsInCemetery(int side, int card);
bool IsEquippedWith(int side, int slot, int card);
bool HasRequiredCardOnField(int side, int card);

int CountMonsters(int side);
int CountMagicTraps(int side);
int CountInCemetery(int side, int card);
int CountOmbrakPieces(int side);
int CountOmbrakPiecesEx(int side);
int CountFaceUpMonstersBy(int side, int what, int value);
int CountFaceUpMonstersBy2(int side, int what, int value);
int CountFaceUpCopies(int side, int card);
int CountMonstersNamed(int side, const std::string& text);
int CountCemeteryMonstersBy(int side, int what, int value);
int CountCemeteryByClass(int side, int cardClass);
int CountRemovedPileBy(int side, int what, int value);
int CountRemovedPileByClass(int side, int cardClass);

}  // namespace vantor
