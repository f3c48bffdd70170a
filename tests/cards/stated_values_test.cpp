// The values that the effects, the computer's plays, the shops and the story read from single
// cards, by card number. The block facts pin what each block's own rows state; these rows pin
// what the game's behaviour needs of a card, so that a value the behaviour reads cannot drift.
#include "cards/card_data_checks.h"
#include "cards/effect_codes.h"

namespace vantor::card_checks {
namespace {

// clang-format off
const Pin kReadByTheGame[] = {
    // Magic and Trap cards that act on the whole field or pay with Sacrifices; 761 mills Magic cards
    {551, "Class", 2}, {551, "EffectCode", 237_fx},
    {552, "EffectCode", 248_fx},
    {629, "Class", 2}, {629, "EffectCode", 275_fx},
    {656, "Class", 2}, {656, "EffectCode", 279_fx},
    {717, "Class", 2}, {717, "EffectCode", 309_fx},
    {761, "Class", 3}, {761, "EffectCode", 333_fx}, {761, "Param1", 2},
    // the computer's Main Phase plays: the counts, Sub-Types, costs and Tokens they read
    {1565, "EffectCode", 1044_fx},
    {535, "Class", 2}, {535, "EffectCode", 228_fx},
    {228, "Class", 2}, {228, "EffectCode", 50_fx}, {228, "Param1", 400},
    {823, "Class", 1}, {823, "EffectCode", 379_fx}, {823, "Param1", 2},
    {1089, "Class", 2}, {1089, "EffectCode", 656_fx},
    {127, "Class", 2}, {127, "EffectCode", 15_fx},
    {128, "Class", 2}, {128, "EffectCode", 14_fx},
    {837, "EffectCode", 393_fx}, {837, "Param1", 4},
    {1559, "EffectCode", 1048_fx}, {1559, "Param1", 2},
    {1347, "Class", 3}, {1347, "EffectCode", 874_fx},
    {1337, "Class", 1}, {1337, "EffectCode", 865_fx}, {1337, "Param1", 1347},
    {1338, "Class", 1}, {1338, "EffectCode", 866_fx}, {1338, "Param1", 1347},
    {1126, "Class", 2}, {1126, "EffectCode", 687_fx}, {1126, "Param1", 2000}, {1126, "Param2", 3}, {1126, "Param3", 1127}, {1126, "Param4", 1128},
    {948, "Class", 2}, {948, "EffectCode", 517_fx}, {948, "Param1", 3},
    {1104, "Class", 1}, {1104, "EffectCode", 669_fx}, {1104, "Param1", 1},
    {1035, "Class", 2}, {1035, "EffectCode", 593_fx}, {1035, "Param1", 1}, {1035, "Param2", 2},
    {1175, "EffectCode", 732_fx},
    // the computer's summoning cards, trap monsters and swap summon; 1137 summons up to Level 8 of Sub-Type 1
    {909, "EffectCode", 479_fx}, {909, "Param1", 910},
    {1575, "Class", 2}, {1575, "EffectCode", 1074_fx}, {1575, "Param1", 45}, {1575, "Param2", 1576},
    {511, "Class", 3}, {511, "EffectCode", 329_fx},
    {911, "Class", 3}, {911, "EffectCode", 481_fx},
    {1171, "Class", 3}, {1171, "EffectCode", 728_fx},
    {1415, "Class", 3}, {1415, "EffectCode", 942_fx},
    {282, "EffectCode", 70_fx}, {282, "Param1", 1000},
    {294, "EffectCode", 77_fx}, {294, "Param1", 2000},
    {1531, "EffectCode", 1070_fx}, {1531, "Param1", 132}, {1531, "Param2", 1530},
    {42, "EffectCode", 6_fx},
    {980, "EffectCode", 548_fx},
    {973, "Class", 3}, {973, "EffectCode", 541_fx},
    {1137, "Class", 2}, {1137, "EffectCode", 697_fx}, {1137, "Param1", 8}, {1137, "Param2", 1},
    {2074, "EffectCode", 1545_fx}, {2074, "Param1", 2074},
    {2076, "EffectCode", 1547_fx},
    {1217, "Class", 2}, {1217, "EffectCode", 761_fx}, {1217, "Param1", 3}, {1217, "Param2", 984},
    // the revive-and-equip cards and their Life Point costs
    {610, "EffectCode", 266_fx}, {610, "Param1", 800},
    {1476, "EffectCode", 980_fx}, {1476, "Param1", 800},
    {1477, "EffectCode", 981_fx}, {1477, "Param1", 800},
    {1837, "EffectCode", 1315_fx},
};
// clang-format on

TEST_F(CardDataTest, ValuesTheGameReadsFromSingleCards) {
    ExpectPins(kReadByTheGame);
}

}  // namespace
}  // namespace vantor::card_checks
