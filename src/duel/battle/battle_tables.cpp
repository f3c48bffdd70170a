// The dispatch lists of battle: which range files make up each table, in order, and the order
// in which each side tests its answers to an attack.
#include "duel/battle/battle_tables.h"

#include "state/game.h"

namespace vantor::battle {

// Builds the lookup tables of battle, the orders in which answers and victory effects are tested,
// and the two walks over a table's rows. An accessor keeps its table or list in a function-local
// static, built at the first call and shared by reference afterwards. The lists hold codes and
// flags only; the handler of a code comes from the matching table. RunColumn and RunRows pass one
// PlayerAttackCall through a table's handlers, which share their findings through it and can stop
// the walk by setting its ended flag.
const FxTable<DefenseTrapHandler>& DefenseTrapTable() {
    static const FxTable<DefenseTrapHandler> table{DefenseTrapCodes0001To1568()};
    return table;
}

// The position in the list decides which answer is tested first, so moving an entry changes play.
// Code 178, for example, stands twelfth here and twenty-first in the computer's list. A code that
// has a row in DefenseTrapTable() but no entry here is not reached through this order.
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

// Starts with the same eight codes as the player's list and ends with the same run from 271 to
// 1328, but the middle differs: 111 and 248 come before 116 here and after it there. Codes 137 and
// 255 are missing, so the computer does not test them in this order. A code meant for both sides
// has to be entered in both lists.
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

// Needs no order list beside it, unlike the defense traps: the card in a zone has a single code,
// and that code finds the row directly.
const FxTable<BattleTrapHandler>& BattleTrapTable() {
    static const FxTable<BattleTrapHandler> table{BattleTrapCodes()};
    return table;
}

// Looked up with the judged monster's own code. It has the same handler type as the equipment
// table below, so a row put in the wrong one would compile and simply not be found by the lookup
// meant for it.
const FxTable<DestructionHandler>& DestructionTable() {
    static const FxTable<DestructionHandler> table{DestructionCodes()};
    return table;
}

// Looked up with the code of an equipped card, once for each card bound to the monster, while
// DestructionTable() is asked once per judgement.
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
    // The tables of the computer's attack share one handler type, so the compiler would accept a
    // range belonging to another step. The names are the only guard: each accessor must go with
    // the Codes function of the same name.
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

// Kept apart from OppPiercingTable() because the code looked up is that of an equipped card, not
// that of the attacker's zone.
const FxTable<OppAttackHandler>& OppPiercingEquipTable() {
    static const FxTable<OppAttackHandler> table{OppPiercingEquipCodes()};
    return table;
}

const FxTable<OppAttackHandler>& OppRemovalTable() {
    static const FxTable<OppAttackHandler> table{OppRemovalCodes()};
    return table;
}

// The rows only supply handlers. The order in which they act comes from OppVictoryOrder(), so
// moving a row does not change which effect comes first.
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

// --- PlayerMonsterAttack -------------------------------------------------------------------------

const FxTable<PlayerAttackHandler>& DeclarationTable() {
    static const FxTable<PlayerAttackHandler> table{DeclarationCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& AttackTriggerTable() {
    // The player's tables also share one handler type among themselves, so the same care is needed
    // when pairing an accessor with its range.
    static const FxTable<PlayerAttackHandler> table{AttackTriggerCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& DestructionWithoutBattleTable() {
    static const FxTable<PlayerAttackHandler> table{DestructionWithoutBattleCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& AttachmentTable() {
    static const FxTable<PlayerAttackHandler> table{AttachmentCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& FurtherAnswerTable() {
    static const FxTable<PlayerAttackHandler> table{FurtherAnswerCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& RevealTable() {
    static const FxTable<PlayerAttackHandler> table{RevealCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& AfterRevealTable() {
    static const FxTable<PlayerAttackHandler> table{AfterRevealCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& DamageStepModifierTable() {
    static const FxTable<PlayerAttackHandler> table{DamageStepModifierCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& DirectAttackTable() {
    static const FxTable<PlayerAttackHandler> table{DirectAttackCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& BattleOpeningTable() {
    static const FxTable<PlayerAttackHandler> table{BattleOpeningCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& BattleValueTable() {
    static const FxTable<PlayerAttackHandler> table{BattleValueCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& CounterKeeperTable() {
    static const FxTable<PlayerAttackHandler> table{CounterKeeperCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& RemovalTable() {
    static const FxTable<PlayerAttackHandler> table{RemovalCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& VictoryTable() {
    // Read through the victory lists further down: an entry there gives the code to look up and
    // says whether the loser's zone is handed over.
    static const FxTable<PlayerAttackHandler> table{VictoryCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& ClosingTable() {
    static const FxTable<PlayerAttackHandler> table{ClosingCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& AfterPositionTable() {
    static const FxTable<PlayerAttackHandler> table{AfterPositionCodes()};
    return table;
}
const FxTable<PlayerAttackHandler>& AfterBattleTable() {
    static const FxTable<PlayerAttackHandler> table{AfterBattleCodes()};
    return table;
}

// The victory lists. The battle codes (those an Equipment card may grant) hand over the loser's
// zone everywhere; the winner's own card codes mostly do not.
namespace {
// Three of the lists below copy these entries when they are first asked for, so a change here
// reaches them all. The vector is filled during this file's static initialization, so those lists
// must not be requested before that has happened.
const std::vector<VictoryEntry> kBattleCodes{{59_fx, true},  {650_fx, true}, {652_fx, true},
                                             {878_fx, true}, {751_fx, true}, {1219_fx, true},
                                             {1287_fx, true}};
// Copies the parts one after another in the order given, without sorting or removing duplicates: a
// code named in two parts would appear twice. An empty part adds nothing.
std::vector<VictoryEntry> Joined(std::initializer_list<std::vector<VictoryEntry>> parts) {
    std::vector<VictoryEntry> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
}  // namespace

// Code 399 comes first, then the seven battle codes, then nine card codes, 17 entries in all. An
// entry written with a code alone keeps passesLoser at false, so here only the battle codes hand
// over the loser's zone.
const std::vector<VictoryEntry>& AttackerWinsAtAttackList() {
    static const std::vector<VictoryEntry> list = Joined({{{399_fx}},
                                                          kBattleCodes,
                                                          {{756_fx},
                                                           {945_fx},
                                                           {1338_fx},
                                                           {1408_fx},
                                                           {1451_fx},
                                                           {1093_fx},
                                                           {1165_fx},
                                                           {1293_fx},
                                                           {1473_fx}}});
    return list;
}

// Not the attack-position list with additions, but another order: 503, 865 and 866 lead, 399 moves
// back to eleventh place, and the battle codes come last instead of near the front. The total is
// 20 entries, and again only the battle codes pass the loser.
const std::vector<VictoryEntry>& AttackerWinsAtDefenceList() {
    static const std::vector<VictoryEntry> list = Joined({{{503_fx},
                                                           {865_fx},
                                                           {866_fx},
                                                           {756_fx},
                                                           {945_fx},
                                                           {1338_fx},
                                                           {1408_fx},
                                                           {1451_fx},
                                                           {1093_fx},
                                                           {1165_fx},
                                                           {399_fx},
                                                           {1293_fx},
                                                           {1473_fx}},
                                                          kBattleCodes});
    return list;
}

// Written out rather than joined from kBattleCodes because 751 is left out. Codes 399 and 1093 are
// absent as well. All 14 entries hand over the loser's zone, the card codes included, unlike in
// the lists for a won battle.
const std::vector<VictoryEntry>& EqualDefendersList() {
    static const std::vector<VictoryEntry> list{
        {59_fx, true},   {650_fx, true},  {652_fx, true},  {878_fx, true},  {1219_fx, true},
        {1287_fx, true}, {756_fx, true},  {945_fx, true},  {1338_fx, true}, {1408_fx, true},
        {1451_fx, true}, {1165_fx, true}, {1293_fx, true}, {1473_fx, true}};
    return list;
}

// Takes in all seven battle codes, so 751 counts for the attacker though not for the defender.
// Code 1473 is the exception among the card codes: it does not pass the loser here, while the
// defenders' list does pass it.
const std::vector<VictoryEntry>& EqualAttackersList() {
    static const std::vector<VictoryEntry> list = Joined({kBattleCodes,
                                                          {{756_fx, true},
                                                           {945_fx, true},
                                                           {1338_fx, true},
                                                           {1408_fx, true},
                                                           {1451_fx, true},
                                                           {1165_fx, true},
                                                           {1293_fx, true},
                                                           {1473_fx}}});
    return list;
}

const std::vector<VictoryEntry>& DefenderWinsAtAttackList() {
    // Returns the very same object, so an edit to the attacker's list changes this outcome too. A
    // code meant for only one of the two would need a separate list here.
    return AttackerWinsAtAttackList();  // the same entries, the roles exchanged
}

void RunColumn(const FxTable<PlayerAttackHandler>& table, PlayerAttackCall& c, int side) {
    for (const FxRow<PlayerAttackHandler>& row : table.Rows()) {
        // Tested before every row, so a handler that ends the attack stops the rows after it, and
        // a call that arrives already ended runs nothing.
        if (c.ended) return;
        // Any side other than kPlayer reads the computer's column.
        PlayerAttackHandler handler = side == kPlayer ? row.player : row.computer;
        if (!handler) continue;
        // Set before the handler runs, so that one handler serving several rows can tell which
        // code it was called for. It keeps its last value after the walk.
        c.code = row.code;
        // The handler runs only if this count of the side's arm for the code is nonzero.
        if (CountFxArm(side, row.code, true)) handler(c);
    }
}

void RunRows(const FxTable<PlayerAttackHandler>& table, PlayerAttackCall& c) {
    for (const FxRow<PlayerAttackHandler>& row : table.Rows()) {
        // Both sides act within a row before the next row begins. With two full rows A and B the
        // order is A player, A computer, B player, B computer; two RunColumn calls would instead
        // finish A and B for one side before the other side began.
        for (int side : {kPlayer, kOpponent}) {
            // Stands inside the inner loop so that a player's handler which ends the attack also
            // keeps the computer's handler of the same row from running.
            if (c.ended) return;
            PlayerAttackHandler handler = side == kPlayer ? row.player : row.computer;
            // Moves on to the other side, not to the next row, so a row with only a computer
            // handler still runs it.
            if (!handler) continue;
            c.code = row.code;
            if (CountFxArm(side, row.code, true)) handler(c);
        }
    }
}

}  // namespace vantor::battle
