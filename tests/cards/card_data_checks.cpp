/*
 * Answers questions about card records for the tests: what kind a record is, what a field named in
 * text holds, and whether the loaded table agrees with the stated values. The kind checks build on
 * one another, so HasKind and IsToken rest on Class, SubKind and EffectCode, and for Tokens on the
 * card number too. ExpectPins looks each card up through Card, so the table must be loaded before
 * it runs.
 */
#include "cards/card_data_checks.h"

#include "cards/effect_codes.h"

namespace vantor::card_checks {

bool IsMonster(const CardRecord& r) {
    return r.Class == kClassMonster;
}
bool IsFusion(const CardRecord& r) {
    return IsMonster(r) && (r.SubKind == 2 || r.SubKind == 12);
}
bool IsRitualMonster(const CardRecord& r) {
    return IsMonster(r) && (r.SubKind == 3 || r.SubKind == 10);
}
bool IsTokenCode(int code) {
    for (int c : {42_fx, 480_fx, 552_fx, 553_fx, 648_fx, 665_fx, 731_fx, 1274_fx, 1275_fx}) {
        if (code == c) return true;
    }
    return false;
}
// Cards 1087 and 1088 count as Tokens by number, whatever effect code they carry.
bool IsToken(int n, const CardRecord& r) {
    return IsTokenCode(r.EffectCode) || n == 1087 || n == 1088;
}

int NumberField(const CardRecord& r, std::string_view f) {
    if (f == "Class") return r.Class;
    if (f == "SubKind") return r.SubKind;
    if (f == "MainType") return r.MainType;
    if (f == "SubType") return r.SubType;
    if (f == "Level") return r.Level;
    if (f == "Attack") return r.Attack;
    if (f == "Defense") return r.Defense;
    if (f == "EffectCode") return r.EffectCode;
    if (f == "Param1") return r.Param1;
    if (f == "Param2") return r.Param2;
    if (f == "Param3") return r.Param3;
    if (f == "Param4") return r.Param4;
    if (f == "CardSet") return r.CardSet;
    if (f == "Rarity") return r.Rarity;
    if (f == "RulesName") return r.RulesName;
    if (f == "Origin") return r.Origin;
    if (f == "MaterialCount") return r.MaterialCount;
    // The last character picks the slot: "Material3" gives '3' - '0' = 3. A caller must pass a
    // digit that is a valid slot.
    if (f.size() == 9 && f.substr(0, 8) == "Material") return r.Material[f[8] - '0'];
    // An unknown name fails the running test but still returns a value, so the caller's later
    // checks go on.
    ADD_FAILURE() << "no field " << f;
    return -32768;
}

bool HasKind(const CardRecord& r, Kind k) {
    switch (k) {
        case Kind::Monster:
            return IsMonster(r);
        case Kind::Fusion:
            return IsFusion(r);
        case Kind::RitualMonster:
            return IsRitualMonster(r);
        case Kind::Magic:
            return r.Class == kClassMagic;
        case Kind::NormalMagic:
            return r.Class == kClassMagic && r.SubKind == 0;
        case Kind::EquipMagic:
            return r.Class == kClassMagic && r.SubKind == 5;
        case Kind::Trap:
            return r.Class == kClassTrap;
    }
    return false;
}

void ExpectPins(std::span<const Pin> pins) {
    for (const Pin& p : pins) {
        EXPECT_EQ(NumberField(Card(p.card), p.field), p.value)
            << "card " << p.card << " " << p.field;
    }
}

std::vector<BlockFacts> AllFacts() {
    return {FactsOfCards1To199(), FactsOfCards200To900(), FactsOfCards901To1500(),
            FactsOfCards1501To2096()};
}

}  // namespace vantor::card_checks
