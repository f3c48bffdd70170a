// The dispatch lists of battle: which range files make up each table, in order, and the order
// in which each side tests its answers to an attack.
#include "duel/battle/battle_tables.h"

namespace vantor::battle {

const FxTable<DefenseTrapHandler>& DefenseTrapTable() {
    static const FxTable<DefenseTrapHandler> table{DefenseTrapCodesAttack(),
                                                   DefenseTrapCodesField()};
    return table;
}

const std::vector<DefenseTrapTest>& PlayerDefenseTrapOrder() {
    static const std::vector<DefenseTrapTest> order{
        {39_fx, true},    {1058_fx, true},  {615_fx, true},   {1458_fx, true},  {767_fx, true},
        {642_fx, true},   {912_fx, true},   {336_fx, true},   {116_fx, true},   {194_fx, true},
        {800_fx, true},   {178_fx, false},  {427_fx, false},  {439_fx, false},  {191_fx, true},
        {111_fx, false},  {255_fx, false},  {248_fx, false},  {997_fx, false},  {217_fx, false},
        {81_fx, false},   {542_fx, false},  {153_fx, false},  {130_fx, false},  {519_fx, false},
        {137_fx, false},  {271_fx, false},  {310_fx, false},  {290_fx, false},  {859_fx, false},
        {1059_fx, false}, {1090_fx, false}, {862_fx, false},  {983_fx, false},  {1004_fx, false},
        {1143_fx, false}, {1210_fx, false}, {1252_fx, false}, {1256_fx, false}, {1328_fx, false},
    };
    return order;
}

const std::vector<DefenseTrapTest>& OppDefenseTrapOrder() {
    static const std::vector<DefenseTrapTest> order{
        {39_fx, true},    {1058_fx, true},  {615_fx, true},   {1458_fx, true},  {767_fx, true},
        {642_fx, true},   {912_fx, true},   {336_fx, true},   {111_fx, false},  {248_fx, false},
        {997_fx, false},  {217_fx, false},  {81_fx, false},   {542_fx, false},  {116_fx, true},
        {153_fx, false},  {194_fx, true},   {800_fx, true},   {130_fx, false},  {519_fx, false},
        {178_fx, false},  {427_fx, false},  {439_fx, false},  {191_fx, true},   {271_fx, false},
        {310_fx, false},  {290_fx, false},  {859_fx, false},  {1059_fx, false}, {1090_fx, false},
        {862_fx, false},  {983_fx, false},  {1004_fx, false}, {1143_fx, false}, {1210_fx, false},
        {1252_fx, false}, {1256_fx, false}, {1328_fx, false},
    };
    return order;
}

const FxTable<BattleTrapHandler>& BattleTrapTable() {
    static const FxTable<BattleTrapHandler> table{BattleTrapCodes()};
    return table;
}

const FxTable<DestructionHandler>& DestructionTable() {
    static const FxTable<DestructionHandler> table{DestructionCodes()};
    return table;
}

const FxTable<DestructionHandler>& DestructionEquipTable() {
    static const FxTable<DestructionHandler> table{DestructionEquipCodes()};
    return table;
}

const FxTable<BattleDamageHandler>& AfterDamageTable() {
    static const FxTable<BattleDamageHandler> table{AfterDamageCodes()};
    return table;
}

// The computer's attack: one table for each point of its road that looks codes up.
const FxTable<OppAttackHandler>& OppDeclarationTable() {
    static const FxTable<OppAttackHandler> table{OppDeclarationCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppDeclaredTable() {
    static const FxTable<OppAttackHandler> table{OppDeclaredCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppAttackTriggerTable() {
    static const FxTable<OppAttackHandler> table{OppAttackTriggerCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppNoBattleDestroyTable() {
    static const FxTable<OppAttackHandler> table{OppNoBattleDestroyCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppAttachmentTable() {
    static const FxTable<OppAttackHandler> table{OppAttachmentCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppRevealTable() {
    static const FxTable<OppAttackHandler> table{OppRevealCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppAfterReplayTable() {
    static const FxTable<OppAttackHandler> table{OppAfterReplayCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppEquipModifierTable() {
    static const FxTable<OppAttackHandler> table{OppEquipModifierCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppDamageStepTable() {
    static const FxTable<OppAttackHandler> table{OppDamageStepCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppDirectAttackTable() {
    static const FxTable<OppAttackHandler> table{OppDirectAttackCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppBattleOpeningTable() {
    static const FxTable<OppAttackHandler> table{OppBattleOpeningCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppBattleValueTable() {
    static const FxTable<OppAttackHandler> table{OppBattleValueCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppPiercingTable() {
    static const FxTable<OppAttackHandler> table{OppPiercingCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppPiercingEquipTable() {
    static const FxTable<OppAttackHandler> table{OppPiercingEquipCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppRemovalTable() {
    static const FxTable<OppAttackHandler> table{OppRemovalCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppVictoryTable() {
    static const FxTable<OppAttackHandler> table{OppVictoryCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppClosingTable() {
    static const FxTable<OppAttackHandler> table{OppClosingCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppReverseNegationTable() {
    static const FxTable<OppAttackHandler> table{OppReverseNegationCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppCounterTable() {
    static const FxTable<OppAttackHandler> table{OppCounterCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppAfterPositionTable() {
    static const FxTable<OppAttackHandler> table{OppAfterPositionCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppAfterBattleTable() {
    static const FxTable<OppAttackHandler> table{OppAfterBattleCodes()};
    return table;
}

}  // namespace vantor::battle
