#pragma once
// Small questions about a card, answered from the card table by card number (never from the
// copies in the zones), the words that name its kinds, and its picture file names.
#include <string>

#include "cards/card_library.h"
#include "state/duel_state.h"

namespace vantor {

// The name keyword that Set effect-1327 traps look for in the name of a monster that left
// the field.
inline constexpr const char* kNameKeyword1327 = "Qoradrim";
// The name keyword of the family whose monsters, in battle, weaken an opposing monster by the
// A counters it carries.
inline constexpr const char* kACounterKeyword = "Quillbrow";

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
bool IsSummonableMonster(int side, int card);
bool CanAttackAgain(const MonsterSlot& monster);
bool NameContains(const CardRecord& record, const std::string& text);
bool IsFusionMonster(int card);  // SubKind 2 or 12

std::string CardClassName(int cardClass);
std::string SubKindName(int card, int subKind);
std::string DescriptionSubKindName(int subKind);
std::string MainOrSubTypeName(int which, int value);
std::string OrdinalText(int n);
std::string CardPictureFile(int card);
std::string CardSmallPictureFile(int card);

}  // namespace vantor
