#pragma once
// Small questions about a card, answered from the card table by card number (never from the
// copies in the zones), the words that name its kinds, and its picture file names.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "cards/card_library.h"
#include "state/duel_state.h"
#include "state/sides.h"

namespace vantor {

// The name keyword that Set effect-1327 traps look for in the name of a monster that left
// the field.
inline constexpr const char* kNameKeyword1327 = "Qoradrim";
// The name keyword of the family whose monsters, in battle, weaken an opposing monster by the
// A counters it carries.
inline constexpr const char* kACounterKeyword = "Quillbrow";

// Whether the value is one of those listed (effect codes, most often).
inline bool IsOneOf(int value, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A Set card of the side in Magic/Trap zone `zone` with the code, that may be activated now.
bool ReadySetCard(Side side, int zone, int code);
// A face-up card with the code in the side's zone.
bool FaceUpMonster(Side side, int zone, int code);
bool FaceUpMagicTrap(Side side, int zone, int code);

bool IsToonCard(int card);
bool IsNoSpecialSummonCard(int card);
bool IsUnionCard(int card);
bool IsEndPhaseFusionReturnCard(int card);
bool IsGuardianCard(int card);
bool IsFusionSubstitute(int card);
bool IsStandardFusion(int card);
bool AllowsFusionSubstitute(int card);
bool IsTargetingEffect(int effectCode);
bool IsMagicTrapDestroyEffect(int effectCode);
bool IsTokenCard(int card);
bool IsOmbrakPiece(int card);
bool CanNormalSummon(int card);
bool IsReverseEffectCard(int card);
bool IsSummonableMonster(Side side, int card);
bool CanAttackAgain(const MonsterSlot& monster);
bool NameContains(const CardRecord& record, const std::string& text);
// A monster whose name holds the keyword; a family's Magic and Trap cards share the keyword but
// cannot take a Monster zone.
bool IsKeywordMonster(const CardRecord& record, const std::string& keyword);
bool IsFusionMonster(int card);  // SubKind 2 or 12

std::string CardClassName(int cardClass);
std::string SubKindName(int card, int subKind);
std::string DescriptionSubKindName(int subKind);
std::string MainOrSubTypeName(int which, int value);
std::string OrdinalText(int n);
std::string CardPictureFile(int card);
std::string CardSmallPictureFile(int card);
// The placeholder file of the card's kind (its thumbnail when small); "" for a kind without one.
std::string CardPlaceholderFile(int card, bool small);

}  // namespace vantor
