#pragma once
// The card record and the card table: one record per card number 1-2096, element 0 empty.
// Built at start-up by LoadCardLibrary and read-only afterwards.
#include <cstdint>
#include <string>

#include "platform/array1.h"

namespace vantor {

constexpr int kCardCount = 2096;
// A deck holds 40 cards and a Fusion Deck 20, in a duel and in a saved deck alike.
constexpr int kDeckSize = 40;
constexpr int kFusionDeckSize = 20;

// Class
constexpr int kClassMonster = 1;
constexpr int kClassMagic = 2;
constexpr int kClassTrap = 3;

// SubKind of a Magic card, where the rules tell the kinds apart.
constexpr int kInstantMagic = 4;
constexpr int kPermanentMagic = 6;
constexpr int kFieldMagic = 11;

struct CardRecord {
    std::string Name;
    int Class = 0;
    int SubKind = 0;
    int MainType = 0;
    int SubType = 0;
    int Level = 0;
    int Attack = 0;
    int Defense = 0;
    std::string Code;
    int EffectCode = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    int Param4 = 0;
    std::string TextParam1;
    std::string TextParam2;
    std::string AttackName;
    std::string AbilityName;
    std::string Picture;
    std::string SmallPicture;
    int CardSet = 0;
    int Rarity = 0;
    int RulesName = 0;
    int Origin = 0;
    int MaterialCount = 0;
    Array1<int, 5> Material{};  // elements 1..MaterialCount; element 0 never used
    bool operator==(const CardRecord&) const = default;
};

using CardLibrary = Array1<CardRecord, kCardCount>;

// Param1-Param4 of a record by number (any other number reads Param4).
inline int ParamOf(const CardRecord& r, int param) {
    return param == 1 ? r.Param1 : param == 2 ? r.Param2 : param == 3 ? r.Param3 : r.Param4;
}

}  // namespace vantor
