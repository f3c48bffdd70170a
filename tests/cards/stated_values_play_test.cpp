// The values that the play effects, Reverse effects and duel event handlers read from single
// cards, by card number: the effect code that picks a card's behaviour, the class and kind
// that decide its response window and where it stays, and the counts and amounts it uses.
// Values already pinned elsewhere in these tests are not repeated here.
#include "cards/card_data_checks.h"
#include "cards/effect_codes.h"

namespace vantor::card_checks {
namespace {

// clang-format off
const Pin kReadByThePlays[] = {
    // Life Point, damage and draw cards: Normal Magic, which the Instant Magic lock leaves alone
    {31, "Class", 2}, {31, "SubKind", 0},
    {32, "Class", 2}, {32, "SubKind", 0},
    {33, "Class", 2}, {33, "SubKind", 0},
    {34, "Class", 2}, {34, "SubKind", 0},
    {175, "Class", 2}, {175, "SubKind", 0},
    {187, "Class", 2}, {187, "SubKind", 0},
    {35, "Class", 2}, {35, "SubKind", 0},
    {36, "Class", 2}, {36, "SubKind", 0},
    {37, "Class", 2}, {37, "SubKind", 0},
    {178, "Class", 2}, {178, "SubKind", 0},
    {38, "Class", 2}, {38, "SubKind", 0},
    {43, "Class", 2}, {43, "SubKind", 0},
    {181, "Class", 2}, {181, "SubKind", 0},
    {182, "Class", 2}, {182, "SubKind", 0},
    {636, "EffectCode", 115_fx}, {636, "Class", 2}, {636, "SubKind", 0},
    // equip and targeted cards; the equips of code 10 add 300 ATK and DEF to their Sub-Type
    {122, "Class", 2}, {122, "SubKind", 5},
    {126, "Class", 2}, {126, "SubKind", 5},
    {165, "Class", 2}, {165, "SubKind", 5},
    {188, "Class", 2}, {188, "SubKind", 5},
    {192, "Class", 2}, {192, "SubKind", 5},
    {194, "Class", 2}, {194, "SubKind", 5},
    {111, "EffectCode", 10_fx}, {111, "Class", 2}, {111, "SubKind", 5}, {111, "Param2", 300},
    {111, "Param3", 300},
    {112, "EffectCode", 10_fx}, {112, "Class", 2}, {112, "SubKind", 5}, {112, "Param2", 300},
    {112, "Param3", 300},
    {113, "EffectCode", 10_fx}, {113, "Class", 2}, {113, "SubKind", 5}, {113, "Param2", 300},
    {113, "Param3", 300},
    {114, "EffectCode", 10_fx}, {114, "Class", 2}, {114, "SubKind", 5}, {114, "Param2", 300},
    {114, "Param3", 300},
    {115, "EffectCode", 10_fx}, {115, "Class", 2}, {115, "SubKind", 5}, {115, "Param2", 300},
    {115, "Param3", 300},
    {116, "EffectCode", 10_fx}, {116, "Class", 2}, {116, "SubKind", 5}, {116, "Param2", 300},
    {116, "Param3", 300},
    {117, "EffectCode", 10_fx}, {117, "Class", 2}, {117, "SubKind", 5}, {117, "Param2", 300},
    {117, "Param3", 300},
    {118, "EffectCode", 10_fx}, {118, "Class", 2}, {118, "SubKind", 5}, {118, "Param2", 300},
    {118, "Param3", 300},
    {119, "EffectCode", 10_fx}, {119, "Class", 2}, {119, "SubKind", 5}, {119, "Param2", 300},
    {119, "Param3", 300},
    {120, "EffectCode", 10_fx}, {120, "Class", 2}, {120, "SubKind", 5}, {120, "Param2", 300},
    {120, "Param3", 300},
    {121, "EffectCode", 10_fx}, {121, "Class", 2}, {121, "SubKind", 5}, {121, "Param2", 300},
    {121, "Param3", 300},
    {125, "EffectCode", 10_fx}, {125, "Class", 2}, {125, "SubKind", 5}, {125, "Param2", 300},
    {125, "Param3", 300},
    {164, "EffectCode", 10_fx}, {164, "Class", 2}, {164, "SubKind", 5}, {164, "Param2", 300},
    {164, "Param3", 300},
    {176, "EffectCode", 10_fx}, {176, "Class", 2}, {176, "SubKind", 5}, {176, "Param2", 300},
    {176, "Param3", 300},
    {196, "EffectCode", 10_fx}, {196, "Class", 2}, {196, "SubKind", 5}, {196, "Param2", 300},
    {196, "Param3", 300},
    {507, "Param3", 0},
    {560, "Param3", 0},
    {124, "Class", 2},
    {136, "Class", 2},
    {249, "Param2", 0},
    // cards whose target click completes the play
    {696, "EffectCode", 299_fx},
    {715, "EffectCode", 306_fx},
    {697, "EffectCode", 300_fx},
    {1051, "EffectCode", 606_fx},
    {805, "EffectCode", 359_fx},
    {808, "EffectCode", 362_fx},
    {728, "EffectCode", 315_fx},
    {613, "EffectCode", 269_fx},
    {634, "EffectCode", 276_fx},
    {665, "EffectCode", 288_fx},
    {731, "EffectCode", 317_fx},
    {742, "EffectCode", 323_fx},
    {744, "EffectCode", 325_fx},
    {789, "EffectCode", 368_fx},
    {905, "EffectCode", 475_fx},
    // the Cemetery and hand windows of play effects; 611 stays on the field as a Permanent Trap
    {603, "EffectCode", 262_fx},
    {609, "EffectCode", 265_fx},
    {611, "EffectCode", 267_fx}, {611, "Class", 3}, {611, "SubKind", 8},
    // deck and Cemetery searches
    {627, "EffectCode", 274_fx},
    {871, "EffectCode", 422_fx},
    {1133, "EffectCode", 422_fx},
    {880, "EffectCode", 429_fx},
    {884, "EffectCode", 433_fx},
    // Special Summons from the hand, deck or Cemetery; 852 and 854 are ordinary Magic cards
    {852, "EffectCode", 406_fx}, {852, "Class", 2}, {852, "SubKind", 0},
    {854, "EffectCode", 408_fx}, {854, "Class", 2}, {854, "SubKind", 0},
    {874, "EffectCode", 425_fx},
    {881, "EffectCode", 430_fx},
    {882, "EffectCode", 431_fx},
    {906, "EffectCode", 476_fx},
    {928, "EffectCode", 498_fx},
    {930, "EffectCode", 500_fx},
    // hand, deck and Life Point effects; 895 is clicked on the field as a Permanent Magic
    {741, "EffectCode", 322_fx},
    {762, "EffectCode", 334_fx}, {762, "Class", 3},
    {765, "EffectCode", 337_fx},
    {895, "EffectCode", 442_fx}, {895, "Class", 2}, {895, "SubKind", 6},
    {896, "EffectCode", 443_fx},
    // targeted and attachment cards, the equip cards among them
    {950, "EffectCode", 519_fx},
    {951, "EffectCode", 520_fx},
    {972, "EffectCode", 540_fx},
    {977, "EffectCode", 545_fx}, {977, "Class", 2}, {977, "SubKind", 5},
    {978, "EffectCode", 546_fx},
    {999, "EffectCode", 562_fx},
    {1013, "EffectCode", 573_fx}, {1013, "Class", 2}, {1013, "SubKind", 5},
    {1053, "EffectCode", 608_fx}, {1053, "Class", 2}, {1053, "SubKind", 5},
    {1092, "EffectCode", 659_fx},
    {1123, "EffectCode", 684_fx}, {1123, "Class", 2}, {1123, "SubKind", 5},
    {1124, "EffectCode", 685_fx},
    {1132, "EffectCode", 692_fx}, {1132, "Class", 2}, {1132, "SubKind", 5},
    {1139, "EffectCode", 699_fx}, {1139, "Class", 2}, {1139, "SubKind", 5},
    {1170, "EffectCode", 727_fx},
    {1187, "EffectCode", 741_fx},
    {1220, "EffectCode", 764_fx},
    {1227, "EffectCode", 771_fx},
    {1326, "EffectCode", 855_fx},
    {1327, "EffectCode", 856_fx},
    // Special Summons and fetches from the piles
    {952, "EffectCode", 521_fx},
    {975, "EffectCode", 543_fx},
    {983, "EffectCode", 550_fx},
    {997, "EffectCode", 560_fx}, {997, "Class", 2}, {997, "SubKind", 6},
    {1324, "EffectCode", 853_fx},
    // Tokens and Sacrifices: the response window is opened with the card's class
    {1033, "EffectCode", 591_fx}, {1033, "Class", 3},
    {1052, "EffectCode", 607_fx}, {1052, "Class", 2},
    {1173, "EffectCode", 730_fx}, {1173, "Class", 2},
    {1283, "EffectCode", 818_fx}, {1283, "Class", 2},
    {1284, "EffectCode", 818_fx}, {1284, "Class", 2},
    // field-wide destruction
    {1001, "EffectCode", 564_fx}, {1001, "Class", 3},
    {1074, "EffectCode", 626_fx},
    {1075, "EffectCode", 627_fx},
    {1083, "EffectCode", 644_fx}, {1083, "Class", 2}, {1083, "SubKind", 4},
    {1136, "EffectCode", 696_fx},
    {1251, "EffectCode", 790_fx},
    {1281, "EffectCode", 815_fx},
    {1325, "EffectCode", 854_fx},
    // Life Points, damage and chance
    {998, "EffectCode", 561_fx}, {998, "Class", 2}, {998, "SubKind", 4},
    {1054, "EffectCode", 609_fx},
    {1079, "EffectCode", 640_fx}, {1079, "Class", 3},
    {1086, "EffectCode", 647_fx}, {1086, "Class", 3},
    {1125, "EffectCode", 686_fx},
    {1129, "EffectCode", 689_fx},
    {1130, "EffectCode", 690_fx},
    {1135, "EffectCode", 695_fx},
    {1140, "EffectCode", 700_fx},
    {1226, "EffectCode", 770_fx},
    {1255, "EffectCode", 794_fx},
    // hands, discards and draws
    {971, "EffectCode", 539_fx},
    {974, "EffectCode", 542_fx}, {974, "Class", 3},
    {1076, "EffectCode", 628_fx},
    {1095, "EffectCode", 662_fx}, {1095, "Class", 3},
    {1131, "EffectCode", 691_fx},
    {1134, "EffectCode", 694_fx},
    // the four Magic cards that fetch their partner monster, with the second effect's amount
    {1157, "EffectCode", 717_fx}, {1157, "Class", 2}, {1157, "Param2", 0},
    {1158, "EffectCode", 718_fx}, {1158, "Class", 2},
    {1159, "EffectCode", 719_fx}, {1159, "Class", 2},
    {1160, "EffectCode", 720_fx}, {1160, "Class", 2},
    // the name-keyword fetches: the Traps answer events, the Magic cards are played
    {1425, "EffectCode", 946_fx}, {1425, "Class", 3},
    // field-wide destruction and removal; 1481 is answered as a Trap
    {1335, "EffectCode", 875_fx}, {1335, "Param1", 2},
    {1481, "EffectCode", 997_fx}, {1481, "Class", 3},
    // the Permanent Trap that stops Reverse effects
    {774, "EffectCode", 346_fx}, {774, "Class", 3}, {774, "SubKind", 8},
    // Reverse effects that choose: how many cards, of which class
    {1317, "EffectCode", 251_fx},
    {606, "EffectCode", 252_fx},
    {1319, "EffectCode", 252_fx},
    {647, "EffectCode", 278_fx},
    {648, "EffectCode", 278_fx},
    {1064, "EffectCode", 278_fx},
    // the re-toss card (Permanent Magic) and the re-roll card (normal Trap)
    {889, "EffectCode", 437_fx}, {889, "Class", 2}, {889, "SubKind", 6},
    {1059, "EffectCode", 614_fx}, {1059, "Class", 3}, {1059, "SubKind", 0},
    // answers to targeting and forced discards
    {786, "EffectCode", 356_fx},
    {830, "EffectCode", 386_fx},
    {1042, "EffectCode", 597_fx},
    {1043, "EffectCode", 598_fx},
    {1045, "EffectCode", 600_fx},
    {1044, "EffectCode", 599_fx},
    {1046, "EffectCode", 601_fx},
    {1047, "EffectCode", 602_fx},
    {1048, "EffectCode", 603_fx},
    {1345, "EffectCode", 872_fx},
    {1355, "EffectCode", 883_fx},
    {1402, "EffectCode", 928_fx},
    {1379, "EffectCode", 906_fx}, {1379, "Class", 3}, {1379, "SubKind", 8},
    {1093, "EffectCode", 660_fx}, {1093, "Class", 1},
    // the summons offered after monsters of the pair leave the field
    {1336, "EffectCode", 864_fx}, {1336, "Class", 1},
    // the monsters that collect Magic Counters
    {934, "EffectCode", 506_fx}, {934, "Class", 1},
    {935, "EffectCode", 506_fx}, {935, "Class", 1},
    {945, "EffectCode", 513_fx}, {945, "Class", 1},
    {1008, "EffectCode", 568_fx}, {1008, "Class", 1},
    {1009, "EffectCode", 569_fx}, {1009, "Class", 1},
    {1454, "EffectCode", 963_fx}, {1454, "Class", 1},
};
// clang-format on

TEST_F(CardDataTest, ValuesThePlaysAndHandlersReadFromSingleCards) {
    for (const Pin& p : kReadByThePlays) {
        EXPECT_EQ(NumberField(Card(p.card), p.field), p.value)
            << "card " << p.card << " " << p.field;
    }
}

}  // namespace
}  // namespace vantor::card_checks
