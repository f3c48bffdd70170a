// Checks that only cards 200-900 need: the counts per block, the kinds and codes that the
// blocks from 601 give card by card, and the forms of codes, pictures, titles and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards/card_data_checks.h"
#include "cards/effect_codes.h"

namespace vantor {
namespace {

using namespace card_checks;

// Expected counts for the cards first to last, both included. The three classes of a case add up
// to the size of its range: 133 + 54 + 14 = 201 cards for 200 to 400.
struct ClassCounts {
    int first, last, monsters, magic, traps, effectCodeZero, effectCode9999;
};

TEST_F(CardDataTest, ClassesAndEmptyCodesOfEachBlockFrom200) {
    // The last case spans the other three and also cards 601 to 900, so it fixes those by
    // difference: 452 - 133 - 44 - 63 = 212 monsters, 59 Magic cards and 29 Traps, together 300.
    // Changing the data of one block means adjusting its own case and the last one.
    const ClassCounts kCases[] = {
        {200, 400, 133, 54, 14, 83, 1},
        {401, 500, 44, 39, 17, 7, 1},
        {501, 600, 63, 26, 11, 29, 0},
        {200, 900, 452, 178, 71, 200, 3},
    };
    for (const ClassCounts& c : kCases) {
        SCOPED_TRACE("cards " + std::to_string(c.first) + "-" + std::to_string(c.last));
        int monsters = 0, magic = 0, traps = 0, ec0 = 0, ec9999 = 0;
        for (int n = c.first; n <= c.last; ++n) {
            const CardRecord& r = Card(n);
            // Each comparison adds 1 or 0, so a card of Class 0 would raise none of the three and
            // leave the sum short.
            monsters += r.Class == kClassMonster;
            magic += r.Class == kClassMagic;
            traps += r.Class == kClassTrap;
            ec0 += r.EffectCode == 0;
            ec9999 += r.EffectCode == 9999_fx;
        }
        EXPECT_EQ(monsters, c.monsters);
        EXPECT_EQ(magic, c.magic);
        EXPECT_EQ(traps, c.traps);
        EXPECT_EQ(ec0, c.effectCodeZero);
        EXPECT_EQ(ec9999, c.effectCode9999);
    }
    // Names the three carriers of code 9999 that the counts above allow, so moving the code to
    // another card of the same block would still fail.
    EXPECT_EQ(Card(296).EffectCode, 9999_fx);
    EXPECT_EQ(Card(417).EffectCode, 9999_fx);
    EXPECT_EQ(Card(797).EffectCode, 9999_fx);
}

// Cards 601-900: kind, effect code, set, rarity and origin, as the blocks list them.
struct CardRow {
    // The fields are filled by position, and the set comes before the rarity. The row {601, 2, 0,
    // 260_fx, 8, 2, 0} means card 601, Class 2, SubKind 0, code 260, set 8, rarity 2 and origin 0.
    int card, cls, subKind, effectCode, cardSet, rarity, origin;
};

// One row for each card from 601 to 900, in card order. The test below visits the rows and not the
// card numbers, so a row taken out would drop its card from the check without a failure.
const CardRow kCards601To900[] = {
    {601, 2, 0, 260_fx, 8, 2, 0},  {602, 2, 0, 261_fx, 10, 2, 2},  {603, 2, 0, 262_fx, 1, 1, 0},
    {604, 1, 1, 263_fx, 1, 1, 0},  {605, 1, 1, 264_fx, 1, 1, 0},   {606, 1, 1, 252_fx, 1, 2, 0},
    {607, 1, 0, 0, 1, 1, 0},       {608, 1, 0, 0, 3, 1, 0},        {609, 2, 0, 265_fx, 2, 2, 0},
    {610, 2, 5, 266_fx, 2, 2, 0},  {611, 3, 8, 267_fx, 2, 2, 0},   {612, 1, 1, 268_fx, 2, 1, 0},
    {613, 2, 0, 269_fx, 2, 2, 0},  {614, 1, 0, 0, 1, 1, 0},        {615, 1, 0, 0, 1, 1, 0},
    {616, 1, 0, 0, 1, 1, 0},       {617, 1, 0, 0, 1, 1, 0},        {618, 1, 0, 0, 1, 1, 0},
    {619, 1, 0, 0, 1, 1, 0},       {620, 1, 0, 0, 1, 1, 0},        {621, 1, 1, 270_fx, 9, 2, 0},
    {622, 3, 0, 271_fx, 8, 2, 0},  {623, 3, 8, 272_fx, 8, 2, 0},   {624, 1, 0, 0, 1, 1, 0},
    {625, 1, 1, 273_fx, 1, 1, 0},  {626, 1, 0, 0, 1, 1, 0},        {627, 2, 0, 274_fx, 1, 1, 0},
    {628, 1, 0, 0, 1, 1, 0},       {629, 2, 0, 275_fx, 1, 1, 0},   {630, 1, 0, 0, 1, 1, 0},
    {631, 1, 0, 0, 4, 1, 0},       {632, 1, 0, 0, 4, 1, 0},        {633, 1, 0, 0, 4, 1, 0},
    {634, 2, 0, 276_fx, 4, 1, 0},  {635, 3, 0, 277_fx, 4, 2, 0},   {636, 2, 0, 115_fx, 4, 1, 0},
    {637, 1, 0, 0, 2, 2, 0},       {638, 1, 0, 0, 1, 1, 0},        {639, 1, 0, 0, 1, 1, 0},
    {640, 1, 0, 0, 1, 1, 0},       {641, 1, 0, 0, 1, 1, 0},        {642, 1, 0, 0, 1, 1, 0},
    {643, 1, 0, 0, 1, 1, 0},       {644, 1, 0, 0, 1, 1, 0},        {645, 1, 0, 0, 1, 1, 0},
    {646, 1, 0, 0, 9, 1, 0},       {647, 1, 1, 278_fx, 1, 1, 0},   {648, 1, 1, 278_fx, 1, 1, 0},
    {649, 1, 0, 0, 1, 1, 0},       {650, 1, 0, 0, 10, 1, 2},       {651, 1, 0, 0, 1, 1, 0},
    {652, 1, 0, 0, 1, 1, 0},       {653, 1, 0, 0, 1, 1, 0},        {654, 1, 0, 0, 1, 1, 0},
    {655, 1, 0, 0, 1, 1, 0},       {656, 2, 0, 279_fx, 10, 1, 2},  {657, 1, 0, 0, 1, 1, 0},
    {658, 2, 7, 29_fx, 9, 2, 0},   {659, 1, 3, 53_fx, 9, 2, 0},    {660, 1, 1, 0, 8, 2, 0},
    {661, 1, 1, 280_fx, 9, 2, 0},  {662, 1, 1, 281_fx, 9, 2, 0},   {663, 1, 1, 473_fx, 5, 2, 0},
    {664, 1, 1, 472_fx, 5, 1, 0},  {665, 2, 0, 288_fx, 5, 1, 0},   {666, 1, 1, 282_fx, 3, 1, 0},
    {667, 1, 1, 289_fx, 8, 1, 0},  {668, 1, 1, 103_fx, 3, 1, 0},   {669, 3, 0, 290_fx, 5, 2, 0},
    {670, 1, 1, 286_fx, 3, 1, 0},  {671, 1, 1, 283_fx, 3, 1, 0},   {672, 1, 1, 291_fx, 2, 2, 0},
    {673, 1, 1, 291_fx, 2, 1, 0},  {674, 3, 8, 292_fx, 3, 1, 0},   {675, 1, 1, 285_fx, 3, 1, 0},
    {676, 1, 0, 0, 1, 1, 0},       {677, 1, 0, 0, 1, 1, 0},        {678, 1, 0, 0, 1, 1, 0},
    {679, 1, 0, 0, 1, 1, 0},       {680, 1, 0, 0, 1, 1, 0},        {681, 1, 0, 0, 1, 1, 0},
    {682, 1, 0, 0, 1, 1, 0},       {683, 1, 0, 0, 1, 1, 0},        {684, 1, 0, 0, 1, 1, 0},
    {685, 1, 0, 0, 1, 1, 0},       {686, 1, 0, 0, 1, 1, 0},        {687, 1, 0, 0, 9, 1, 0},
    {688, 1, 0, 0, 9, 1, 0},       {689, 1, 0, 0, 9, 1, 0},        {690, 1, 1, 293_fx, 2, 2, 0},
    {691, 1, 1, 294_fx, 2, 1, 0},  {692, 1, 1, 295_fx, 2, 1, 0},   {693, 1, 0, 296_fx, 2, 1, 0},
    {694, 1, 1, 297_fx, 2, 1, 0},  {695, 1, 1, 175_fx, 2, 1, 0},   {696, 2, 5, 299_fx, 2, 2, 0},
    {697, 2, 5, 300_fx, 2, 1, 0},  {698, 1, 1, 298_fx, 2, 1, 0},   {699, 1, 0, 0, 1, 1, 0},
    {700, 1, 0, 0, 1, 1, 0},       {701, 1, 0, 0, 1, 1, 0},        {702, 3, 13, 301_fx, 1, 2, 0},
    {703, 3, 13, 302_fx, 1, 2, 0}, {704, 1, 0, 0, 1, 1, 0},        {705, 1, 0, 0, 1, 1, 0},
    {706, 1, 0, 0, 1, 1, 0},       {707, 1, 1, 303_fx, 1, 2, 0},   {708, 1, 2, 23_fx, 1, 2, 0},
    {709, 1, 1, 304_fx, 1, 1, 0},  {710, 1, 0, 0, 1, 1, 0},        {711, 1, 1, 305_fx, 1, 2, 0},
    {712, 1, 0, 0, 1, 1, 0},       {713, 1, 0, 0, 1, 1, 0},        {714, 1, 0, 0, 1, 1, 0},
    {715, 2, 5, 306_fx, 1, 1, 0},  {716, 1, 1, 307_fx, 3, 1, 0},   {717, 2, 4, 309_fx, 3, 1, 0},
    {718, 3, 0, 310_fx, 2, 1, 0},  {719, 1, 1, 311_fx, 2, 1, 0},   {720, 1, 1, 311_fx, 2, 1, 0},
    {721, 1, 1, 311_fx, 2, 1, 0},  {722, 1, 1, 311_fx, 2, 1, 0},   {723, 1, 1, 311_fx, 2, 1, 0},
    {724, 1, 1, 311_fx, 2, 1, 0},  {725, 1, 1, 312_fx, 2, 2, 0},   {726, 1, 1, 313_fx, 2, 2, 0},
    {727, 1, 1, 314_fx, 2, 1, 0},  {728, 2, 0, 315_fx, 2, 1, 0},   {729, 1, 0, 0, 1, 1, 0},
    {730, 1, 1, 316_fx, 8, 2, 0},  {731, 2, 0, 317_fx, 9, 1, 0},   {732, 3, 0, 318_fx, 8, 2, 0},
    {733, 1, 1, 319_fx, 8, 2, 0},  {734, 1, 0, 0, 3, 1, 0},        {735, 1, 0, 0, 3, 1, 0},
    {736, 1, 0, 0, 3, 1, 0},       {737, 1, 0, 0, 3, 1, 0},        {738, 1, 0, 0, 3, 1, 0},
    {739, 1, 1, 320_fx, 8, 2, 0},  {740, 3, 13, 321_fx, 6, 2, 0},  {741, 2, 0, 322_fx, 8, 2, 0},
    {742, 2, 4, 323_fx, 3, 2, 0},  {743, 1, 0, 0, 8, 2, 0},        {744, 2, 0, 325_fx, 3, 1, 0},
    {745, 3, 0, 326_fx, 3, 1, 0},  {746, 1, 0, 0, 1, 1, 0},        {747, 3, 8, 327_fx, 3, 2, 0},
    {748, 2, 0, 328_fx, 3, 2, 0},  {749, 2, 0, 328_fx, 3, 2, 0},   {750, 2, 0, 328_fx, 3, 2, 0},
    {751, 2, 0, 328_fx, 3, 2, 0},  {752, 1, 0, 0, 1, 1, 0},        {753, 1, 0, 449_fx, 6, 1, 0},
    {754, 1, 0, 450_fx, 5, 2, 0},  {755, 1, 1, 451_fx, 6, 2, 0},   {756, 1, 0, 452_fx, 5, 2, 0},
    {757, 1, 1, 165_fx, 6, 1, 0},  {758, 1, 1, 454_fx, 6, 1, 0},   {759, 1, 1, 455_fx, 6, 1, 0},
    {760, 2, 0, 332_fx, 6, 1, 0},  {761, 3, 0, 333_fx, 8, 2, 0},   {762, 3, 0, 334_fx, 8, 2, 0},
    {763, 3, 0, 335_fx, 10, 1, 1}, {764, 3, 0, 336_fx, 6, 2, 0},   {765, 2, 0, 337_fx, 8, 2, 0},
    {766, 1, 1, 338_fx, 3, 1, 0},  {767, 1, 1, 341_fx, 3, 1, 0},   {768, 1, 1, 342_fx, 3, 1, 0},
    {769, 1, 1, 339_fx, 3, 1, 0},  {770, 1, 1, 340_fx, 3, 1, 0},   {771, 1, 1, 343_fx, 3, 1, 0},
    {772, 1, 1, 344_fx, 3, 1, 0},  {773, 1, 1, 345_fx, 3, 1, 0},   {774, 3, 8, 346_fx, 3, 2, 0},
    {775, 2, 0, 347_fx, 3, 2, 0},  {776, 1, 1, 348_fx, 8, 2, 0},   {777, 1, 1, 349_fx, 8, 2, 0},
    {778, 1, 1, 350_fx, 8, 2, 0},  {779, 1, 1, 351_fx, 8, 2, 0},   {780, 1, 1, 352_fx, 8, 2, 0},
    {781, 1, 1, 353_fx, 4, 2, 0},  {782, 1, 0, 0, 4, 2, 0},        {783, 1, 1, 354_fx, 4, 2, 0},
    {784, 1, 0, 0, 4, 2, 0},       {785, 1, 1, 355_fx, 4, 2, 0},   {786, 1, 1, 356_fx, 4, 2, 0},
    {787, 3, 8, 357_fx, 4, 2, 0},  {788, 1, 1, 358_fx, 8, 2, 0},   {789, 2, 4, 368_fx, 2, 1, 0},
    {790, 3, 0, 456_fx, 2, 2, 0},  {791, 1, 12, 463_fx, 8, 2, 0},  {792, 2, 7, 29_fx, 10, 2, 2},
    {793, 1, 10, 53_fx, 10, 2, 2}, {794, 1, 0, 466_fx, 8, 1, 0},   {795, 1, 0, 468_fx, 6, 2, 0},
    {796, 1, 0, 469_fx, 8, 1, 0},  {797, 2, 0, 9999_fx, 10, 2, 1}, {798, 2, 0, 458_fx, 10, 1, 1},
    {799, 1, 1, 459_fx, 8, 1, 0},  {800, 1, 1, 470_fx, 6, 1, 0},   {801, 1, 1, 460_fx, 4, 1, 0},
    {802, 1, 1, 471_fx, 6, 1, 0},  {803, 1, 1, 461_fx, 8, 1, 0},   {804, 1, 1, 462_fx, 4, 1, 0},
    {805, 2, 5, 359_fx, 3, 1, 0},  {806, 3, 0, 360_fx, 3, 1, 0},   {807, 2, 0, 361_fx, 3, 1, 0},
    {808, 2, 5, 362_fx, 3, 1, 0},  {809, 2, 0, 363_fx, 3, 1, 0},   {810, 2, 0, 364_fx, 3, 1, 0},
    {811, 3, 8, 365_fx, 3, 1, 0},  {812, 3, 0, 366_fx, 1, 1, 0},   {813, 3, 8, 367_fx, 3, 1, 0},
    {814, 1, 1, 371_fx, 10, 2, 2}, {815, 1, 12, 372_fx, 10, 2, 2}, {816, 1, 1, 373_fx, 10, 2, 2},
    {817, 1, 1, 374_fx, 10, 2, 2}, {818, 1, 1, 375_fx, 4, 2, 0},   {819, 3, 0, 376_fx, 9, 1, 0},
    {820, 1, 0, 0, 9, 1, 0},       {821, 1, 1, 377_fx, 8, 1, 0},   {822, 1, 1, 378_fx, 8, 1, 0},
    {823, 1, 1, 379_fx, 4, 2, 0},  {824, 1, 1, 380_fx, 8, 1, 0},   {825, 1, 1, 381_fx, 8, 1, 0},
    {826, 1, 1, 382_fx, 8, 1, 0},  {827, 1, 1, 383_fx, 4, 2, 0},   {828, 1, 1, 384_fx, 9, 1, 0},
    {829, 1, 1, 385_fx, 9, 1, 0},  {830, 1, 1, 386_fx, 4, 2, 0},   {831, 1, 1, 387_fx, 10, 2, 2},
    {832, 2, 6, 388_fx, 10, 1, 2}, {833, 1, 1, 389_fx, 10, 2, 2},  {834, 3, 8, 390_fx, 10, 1, 2},
    {835, 1, 1, 391_fx, 4, 2, 0},  {836, 1, 1, 392_fx, 4, 1, 0},   {837, 2, 0, 393_fx, 4, 1, 0},
    {838, 1, 0, 0, 4, 1, 0},       {839, 2, 6, 394_fx, 10, 1, 2},  {840, 2, 6, 395_fx, 10, 1, 2},
    {841, 2, 6, 396_fx, 10, 1, 2}, {842, 2, 6, 397_fx, 10, 1, 2},  {843, 1, 1, 398_fx, 4, 2, 0},
    {844, 1, 1, 399_fx, 4, 2, 0},  {845, 1, 1, 400_fx, 4, 2, 0},   {846, 1, 1, 401_fx, 10, 1, 2},
    {847, 2, 6, 402_fx, 10, 1, 2}, {848, 1, 1, 403_fx, 10, 1, 2},  {849, 1, 0, 0, 4, 1, 0},
    {850, 1, 1, 404_fx, 9, 1, 0},  {851, 1, 1, 405_fx, 1, 2, 0},   {852, 2, 0, 406_fx, 1, 2, 0},
    {853, 1, 1, 407_fx, 10, 2, 2}, {854, 2, 0, 408_fx, 10, 2, 2},  {855, 1, 12, 409_fx, 8, 2, 0},
    {856, 1, 12, 410_fx, 5, 2, 0}, {857, 1, 0, 0, 9, 2, 0},        {858, 1, 1, 411_fx, 9, 2, 0},
    {859, 1, 0, 0, 9, 2, 0},       {860, 1, 0, 0, 5, 2, 0},        {861, 1, 1, 412_fx, 5, 2, 0},
    {862, 1, 1, 413_fx, 5, 2, 0},  {863, 1, 12, 414_fx, 5, 2, 0},  {864, 1, 12, 415_fx, 5, 2, 0},
    {865, 1, 12, 416_fx, 5, 2, 0}, {866, 1, 12, 417_fx, 5, 2, 0},  {867, 1, 1, 418_fx, 9, 2, 0},
    {868, 1, 1, 419_fx, 9, 1, 0},  {869, 1, 1, 420_fx, 9, 1, 0},   {870, 1, 1, 421_fx, 9, 2, 0},
    {871, 2, 0, 422_fx, 9, 2, 0},  {872, 2, 0, 423_fx, 4, 1, 0},   {873, 1, 1, 424_fx, 4, 1, 0},
    {874, 2, 0, 425_fx, 4, 2, 0},  {875, 3, 0, 426_fx, 4, 2, 0},   {876, 3, 8, 427_fx, 4, 2, 0},
    {877, 1, 1, 428_fx, 4, 2, 0},  {878, 1, 0, 0, 4, 1, 0},        {879, 1, 0, 0, 4, 1, 0},
    {880, 2, 0, 429_fx, 4, 1, 0},  {881, 2, 0, 430_fx, 10, 2, 2},  {882, 2, 0, 431_fx, 10, 1, 2},
    {883, 2, 11, 432_fx, 4, 1, 0}, {884, 2, 0, 433_fx, 4, 1, 0},   {885, 1, 1, 434_fx, 5, 1, 0},
    {886, 1, 0, 0, 5, 2, 0},       {887, 1, 1, 435_fx, 5, 1, 0},   {888, 1, 1, 436_fx, 5, 1, 0},
    {889, 2, 6, 437_fx, 4, 1, 0},  {890, 1, 0, 0, 4, 1, 0},        {891, 1, 1, 438_fx, 8, 1, 0},
    {892, 3, 8, 439_fx, 8, 1, 0},  {893, 1, 1, 440_fx, 4, 1, 0},   {894, 1, 1, 441_fx, 4, 1, 0},
    {895, 2, 6, 442_fx, 5, 1, 0},  {896, 2, 0, 443_fx, 10, 1, 2},  {897, 1, 0, 0, 10, 1, 1},
    {898, 1, 1, 444_fx, 5, 1, 0},  {899, 1, 1, 445_fx, 5, 1, 0},   {900, 2, 0, 446_fx, 5, 2, 0},
};

// A card of code 85 puts the card its Param1 names into play at every Standby Phase, out of
// nothing: only a Token may be made that way, or a copy of a real card would stand in the duel.
TEST_F(CardDataTest, StandbyMakersPutTokensIntoPlay) {
    // Looks through the whole table, not just cards 200 to 900, because a card of this code
    // anywhere must obey the rule.
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        if (r.EffectCode != 85_fx) continue;
        // Asserted first because Param1 is then used as a card number.
        ASSERT_TRUE(r.Param1 >= 1 && r.Param1 <= kCardCount) << n;
        EXPECT_TRUE(IsToken(r.Param1, Card(r.Param1))) << "card " << n << " makes " << r.Param1;
    }
}

TEST_F(CardDataTest, KindCodeSetRarityAndOriginOfCards601To900) {
    for (const CardRow& c : kCards601To900) {
        const CardRecord& r = Card(c.card);
        // The trace adds the card number to any of the six checks that fails, since their own
        // messages show only the values.
        SCOPED_TRACE("card " + std::to_string(c.card));
        EXPECT_EQ(r.Class, c.cls);
        EXPECT_EQ(r.SubKind, c.subKind);
        EXPECT_EQ(r.EffectCode, c.effectCode);
        EXPECT_EQ(r.CardSet, c.cardSet);
        EXPECT_EQ(r.Rarity, c.rarity);
        EXPECT_EQ(r.Origin, c.origin);
    }
}

// How the monsters of one range spread over Main-Types, Sub-Types and Levels, as pairs of value
// and number of cards.
struct MonsterSpread {
    int first, last;
    Counts mainTypes, subTypes, levels;
};

TEST_F(CardDataTest, MonsterTypesAndLevelsOfEachRangeFrom200) {
    // The pairs must be in ascending order of value, and a value no monster has is left out. In
    // each case the three lists have the same sum, the number of monsters: for 200 to 600 the
    // Main-Types give 78 + 25 + 10 + 16 + 34 + 74 + 3 = 240, which matches 133 + 44 + 63 in the
    // class counts above.
    const MonsterSpread kCases[] = {
        {200,
         600,
         {{1, 78}, {2, 25}, {3, 10}, {4, 16}, {5, 34}, {6, 74}, {7, 3}},
         {{1, 12}, {2, 27},  {3, 7},   {4, 37},  {5, 6},  {6, 9},  {7, 1},
          {8, 33}, {9, 16},  {10, 14}, {11, 5},  {12, 4}, {13, 6}, {15, 25},
          {16, 1}, {17, 15}, {18, 5},  {19, 12}, {20, 2}, {21, 3}},
         {{1, 14}, {2, 22}, {3, 24}, {4, 100}, {5, 30}, {6, 22}, {7, 15}, {8, 9}, {9, 1}, {10, 3}}},
        {601,
         700,
         {{1, 29}, {2, 10}, {3, 3}, {4, 10}, {5, 6}, {6, 21}},
         {{1, 1},
          {2, 3},
          {3, 4},
          {4, 17},
          {7, 6},
          {8, 13},
          {9, 5},
          {10, 4},
          {12, 2},
          {13, 1},
          {14, 1},
          {15, 7},
          {16, 1},
          {17, 7},
          {18, 1},
          {19, 3},
          {20, 3}},
         {{1, 5}, {2, 3}, {3, 20}, {4, 45}, {5, 1}, {6, 2}, {7, 2}, {8, 1}}},
        {701,
         800,
         {{1, 18}, {2, 9}, {3, 4}, {4, 6}, {5, 11}, {6, 20}},
         {{1, 6},
          {2, 2},
          {3, 2},
          {4, 9},
          {6, 4},
          {7, 2},
          {8, 14},
          {9, 7},
          {10, 2},
          {11, 1},
          {12, 1},
          {13, 1},
          {15, 3},
          {16, 3},
          {17, 3},
          {18, 1},
          {19, 1},
          {20, 6}},
         {{1, 1}, {2, 2}, {3, 7}, {4, 41}, {5, 4}, {6, 8}, {7, 2}, {8, 2}, {12, 1}}},
        {801,
         900,
         {{1, 11}, {2, 1}, {3, 3}, {4, 3}, {5, 17}, {6, 30}},
         {{1, 4},
          {2, 11},
          {3, 4},
          {4, 19},
          {5, 1},
          {8, 10},
          {9, 1},
          {11, 1},
          {15, 11},
          {19, 1},
          {20, 2}},
         {{3, 4}, {4, 36}, {5, 8}, {6, 9}, {7, 3}, {8, 4}, {12, 1}}},
    };
    for (const MonsterSpread& c : kCases) {
        SCOPED_TRACE("cards " + std::to_string(c.first) + "-" + std::to_string(c.last));
        std::map<int, int> mt, st, lv;
        for (int n = c.first; n <= c.last; ++n) {
            const CardRecord& r = Card(n);
            // Other cards mostly hold zeros in these fields and would add a pair for the value 0
            // to each tally.
            if (!IsMonster(r)) continue;
            ++mt[r.MainType];
            ++st[r.SubType];
            ++lv[r.Level];
        }
        // The map is turned into a vector of pairs because that is the type of the expected lists;
        // the map's order makes the two comparable.
        EXPECT_EQ(Counts(mt.begin(), mt.end()), c.mainTypes);
        EXPECT_EQ(Counts(st.begin(), st.end()), c.subTypes);
        EXPECT_EQ(Counts(lv.begin(), lv.end()), c.levels);
    }
}

TEST_F(CardDataTest, SetsByRarityInCards200To600) {
    std::map<std::pair<int, int>, int> got;
    for (int n = 200; n <= 600; ++n) ++got[{Card(n).CardSet, Card(n).Rarity}];
    // Keyed by set and rarity, with the number of cards as value. The numbers add up to 401, the
    // size of the range.
    const std::map<std::pair<int, int>, int> want = {
        {{0, 3}, 3},   {{0, 0}, 3},  {{1, 1}, 118}, {{1, 2}, 15}, {{2, 1}, 58}, {{2, 2}, 17},
        {{3, 1}, 33},  {{3, 2}, 19}, {{4, 1}, 3},   {{4, 2}, 1},  {{5, 1}, 2},  {{6, 2}, 1},
        {{7, 2}, 3},   {{8, 1}, 8},  {{8, 2}, 28},  {{9, 1}, 4},  {{9, 2}, 17}, {{10, 1}, 24},
        {{10, 2}, 41}, {{10, 3}, 1}, {{11, 2}, 2},
    };
    // Compares whole maps, so a pair of set and rarity that is not listed fails as surely as a
    // wrong count. The check for cards 1 to 199 looks at chosen pairs instead.
    EXPECT_EQ(got, want);
    EXPECT_EQ(Card(253).CardSet, 10);
}

// The test for an empty text is needed because all_of is true on an empty range. The cast keeps
// std::isdigit away from negative values.
bool Digits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}
bool Upper(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c));
    });
}
// A tag of three capitals, "_" and four digits.
bool TaggedCode(const std::string& c) {
    // The length comes first, so that c[3] and the substrings are within the text when they are
    // read. "ABC_0123" passes; "AB_01234" fails on its third character.
    return c.size() == 8 && Upper(c.substr(0, 3)) && c[3] == '_' && Digits(c.substr(4));
}

// Ties the form of each printed code to the card's Origin: tagged codes for Origin 2, plain digits
// for most others, and a short list of cards that differ.
TEST_F(CardDataTest, PrintedCodesFollowTheirOrigin) {
    int leadingZero = 0;
    for (int n = 200; n <= 900; ++n) {
        const CardRecord& r = Card(n);
        SCOPED_TRACE("card " + std::to_string(n));
        const bool ryz = TaggedCode(r.Code) && r.Code.substr(0, 3) == "RYZ";
        // An equality of two conditions, so an Origin 2 card without the tag fails, and so does a
        // card of another Origin that has it.
        EXPECT_EQ(ryz, r.Origin == 2);
        // Origin 1 cards count here only up to 600. After that, cards 763 and 897 carry tagged
        // codes, which the loop over single cards below checks.
        if (r.Origin == 0 || r.Origin == 4 || (r.Origin == 1 && n <= 600)) {
            // These four have codes of their own form. They are skipped here and checked one by
            // one after the loop.
            const bool custom = n == 381 || n == 493 || n == 595 || n == 600;
            const bool none =
                (n >= 254 && n <= 256) || n == 330 || n == 444 || n == 797 || n == 798;
            if (none) {
                EXPECT_TRUE(r.Code.empty());
            } else if (!custom) {
                EXPECT_TRUE(r.Code.size() == 8 && Digits(r.Code)) << r.Code;
            }
        }
        // Codes are kept as text, and this count shows it: reading them as numbers would strip the
        // leading zeros and bring it down from 32.
        if (n <= 600) leadingZero += r.Code.size() == 8 && Digits(r.Code) && r.Code[0] == '0';
    }
    EXPECT_EQ(leadingZero, 32);
    // Same tagged form as the Origin 2 codes, but with a different tag.
    for (int n : {493, 595, 600, 763, 897}) {
        EXPECT_TRUE(TaggedCode(Card(n).Code) && Card(n).Code.substr(0, 3) != "RYZ") << n;
    }
    const std::string c381 = Card(381).Code;
    // Asserted because the next check reads fixed positions. The form is one capital, three
    // digits, an underscore and three digits, as in "A123_456".
    ASSERT_EQ(c381.size(), 8u);
    EXPECT_TRUE(Upper(c381.substr(0, 1)) && Digits(c381.substr(1, 3)) && c381[4] == '_' &&
                Digits(c381.substr(5)));
}

TEST_F(CardDataTest, CardsWithoutPicturesFrom200) {
    // The full list of cards in this range that have no picture. It binds both ways, so giving one
    // of them a picture means taking its number out of this set.
    const std::set<int> none = {227, 296, 402, 553, 554, 555, 556, 557, 558, 559, 594, 602,
                                617, 619, 651, 655, 681, 686, 725, 746, 790, 792, 793, 797,
                                798, 814, 815, 816, 817, 831, 832, 833, 834, 839, 840, 841,
                                842, 846, 847, 848, 853, 854, 880, 881, 882, 896, 897};
    for (int n = 200; n <= 900; ++n) {
        EXPECT_EQ(Card(n).Picture.empty(), none.count(n) == 1) << n;
    }
    // Card 330 borrows both pictures of card 405, which is why PicturePairs lists it as an
    // exception to the rule that a picture has one owner.
    EXPECT_EQ(Card(330).Picture, Card(405).Picture);
    EXPECT_EQ(Card(330).SmallPicture, Card(405).SmallPicture);
    for (int n : {254, 255}) {
        const std::string& p = Card(n).Picture;
        // The small name uses just the first four characters of the large one: "ABCDEF.JPG" would
        // go with "ABCD_S.JPG". PicturePairs expects the whole stem and so excludes these two
        // cards.
        EXPECT_EQ(Card(n).SmallPicture, p.substr(0, 4) + "_S.JPG") << n;
    }
}

TEST_F(CardDataTest, TitlesFrom200) {
    // From card 601 on, the cards with an attack title are listed one by one; up to 600 only their
    // total is fixed.
    const std::set<int> attack601 = {650, 659, 660, 661, 662, 663, 664, 727, 739,
                                     778, 791, 793, 803, 823, 850, 863, 866};
    int attack = 0, ability = 0;
    for (int n = 200; n <= 900; ++n) {
        const CardRecord& r = Card(n);
        // The two counters rise only in this branch, so the totals 53 and 7 below speak of cards
        // 200 to 600 alone.
        if (n <= 600) {
            attack += !r.AttackName.empty();
            ability += !r.AbilityName.empty();
            if (!r.AbilityName.empty()) {
                // An ability title may stand only on a monster of SubKind 1, while an attack title
                // may stand on a monster of any SubKind.
                EXPECT_TRUE(IsMonster(r) && r.SubKind == 1) << n;
            }
            if (!r.AttackName.empty()) {
                EXPECT_TRUE(IsMonster(r)) << n;
            }
        } else {
            // Compares presence with membership, so both a title too many and a title too few are
            // found, with the card number in the message.
            EXPECT_EQ(!r.AttackName.empty(), attack601.count(n) == 1) << n;
            EXPECT_EQ(!r.AbilityName.empty(), n == 647 || n == 825) << n;
        }
    }
    EXPECT_EQ(attack, 53);
    EXPECT_EQ(ability, 7);
    for (int n : {254, 255, 256}) {
        EXPECT_FALSE(Card(n).AttackName.empty()) << n;
    }
    for (int n : {254, 255}) {
        EXPECT_FALSE(Card(n).AbilityName.empty()) << n;
    }
    EXPECT_EQ(Card(647).AbilityName.size(), 11u);
}

TEST_F(CardDataTest, ParamsAndCodesOfCards200To600) {
    // Indexed by the number of the Param, so p[1] counts Param1 and p[0] stays unused.
    int p[5] = {};
    std::set<int> codes;
    int coded = 0;
    for (int n = 200; n <= 600; ++n) {
        const CardRecord& r = Card(n);
        SCOPED_TRACE("card " + std::to_string(n));
        // Counts the cards whose Param is not zero, so a negative value counts as well.
        p[1] += r.Param1 != 0;
        p[2] += r.Param2 != 0;
        p[3] += r.Param3 != 0;
        p[4] += r.Param4 != 0;
        EXPECT_TRUE(r.Param1 >= 0 && r.Param1 <= 3000);
        EXPECT_TRUE(r.Param2 >= -1000 && r.Param2 <= 3000);
        EXPECT_TRUE(r.Param3 >= -400 && r.Param3 <= 1582);
        EXPECT_TRUE(r.TextParam1.empty() && r.TextParam2.empty());
        EXPECT_EQ(r.RulesName, 0);
        EXPECT_EQ(r.Material[3] + r.Material[4] + r.Material[5], 0);
        const int c = r.EffectCode;
        // Codes 0 and 9999 lie outside the ranges below and are left out of both the count and the
        // set of distinct codes.
        if (c != 0 && c != 9999_fx) {
            ++coded;
            codes.insert(c);
            // The range of codes depends on the class: 42 to 655 for monsters, 2 to 1277 for Magic
            // cards and 65 to 329 for the rest. Code 10 is therefore fine on a Magic card but
            // fails on a monster.
            const int low = r.Class == kClassMonster ? 42 : r.Class == kClassMagic ? 2 : 65;
            const int high = r.Class == kClassMonster ? 655 : r.Class == kClassMagic ? 1277 : 329;
            // the low-Life-Points damage trap is the one trap here with a later code
            if (n != 378) {
                EXPECT_TRUE(c >= low && c <= high) << c;
            }
        }
        // In this range only monsters may go without an effect code.
        if (r.Class != kClassMonster) {
            EXPECT_NE(c, 0);
        }
        // Cards 254 to 256 are held only to the wider limit of 5000 that applies to every monster
        // row.
        if (IsMonster(r) && !(n >= 254 && n <= 256)) {
            EXPECT_TRUE(r.Attack <= 4000 && r.Defense <= 4000);
            // These three have figures off the step of 50. The values pinned after the loop show
            // it for two of them: 2030 and 1530 both leave 30.
            const bool odd = (n == 201) || (n == 352) || (n == 354);
            if (!odd) {
                EXPECT_EQ(r.Attack % 50, 0);
                EXPECT_EQ(r.Defense % 50, 0);
            }
        }
    }
    EXPECT_EQ(p[1], 202);
    EXPECT_EQ(p[2], 90);
    EXPECT_EQ(p[3], 32);
    EXPECT_EQ(p[4], 1);
    // Fits the class counts: of 401 cards, 83 + 7 + 29 = 119 have code 0 and two have code 9999,
    // which leaves 280. They share 225 distinct codes, so some codes sit on several cards.
    EXPECT_EQ(coded, 280);
    EXPECT_EQ(codes.size(), 225u);
    EXPECT_EQ(Card(201).Defense, 2030);
    EXPECT_EQ(Card(354).Defense, 1530);
}

TEST_F(CardDataTest, StatsOfCards601To900KeepTheirSteps) {
    for (int n = 601; n <= 900; ++n) {
        const CardRecord& r = Card(n);
        if (!IsMonster(r)) continue;
        // Up to card 800 the figures move in steps of 50, and from 801 in steps of 100.
        const int step = n <= 800 ? 50 : 100;
        // Skipped because their figures break the step. For 827 and 878 the Attack values pinned
        // below, 2450 and 1750, both leave 50 when divided by 100.
        if (n == 647 || n == 827 || n == 878) continue;
        EXPECT_EQ(r.Attack % step, 0) << n;
        EXPECT_EQ(r.Defense % step, 0) << n;
    }
    EXPECT_EQ(Card(827).Attack, 2450);
    EXPECT_EQ(Card(878).Attack, 1750);
}

// Both bounds are inclusive and count the chars of the std::string.
struct NameBounds {
    int first, last;
    size_t shortest, longest;
};

// The ranges are measured apart because their limits differ: a name of 40 characters passes at
// card 750 but fails at card 650.
TEST_F(CardDataTest, NamesFrom200KeepTheirLengths) {
    const NameBounds kCases[] = {
        {200, 600, 3, 43}, {601, 700, 4, 33}, {701, 800, 4, 42}, {801, 900, 4, 38}};
    for (const NameBounds& b : kCases) {
        for (int n = b.first; n <= b.last; ++n) {
            const size_t len = Card(n).Name.size();
            EXPECT_TRUE(len >= b.shortest && len <= b.longest) << n << " " << Card(n).Name;
        }
    }
}

// Takes its argument by value and changes that copy, so the name in the card table stays as it is.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Each keyword card of the range finds exactly the names its family was given.
TEST_F(CardDataTest, KeywordFamiliesFrom200) {
    // Maps each card that carries a keyword to the exact set of cards whose names contain it. Card
    // 669, for example, must find 676 and 677 and nothing else.
    const std::map<int, std::set<int>> kFamilies = {
        {669, {676, 677}}, {871, {878, 879}}, {899, {890, 898}}};
    const std::map<int, size_t> kLengths = {{669, 9}, {871, 4}, {899, 9}};
    for (const auto& [carrier, members] : kFamilies) {
        const std::string kw = Lower(Card(carrier).TextParam1);
        // The length matters because a blank keyword would be found in every name. It also notices
        // a changed keyword that happens to match the same cards.
        EXPECT_EQ(kw.size(), kLengths.at(carrier)) << carrier;
        std::set<int> found;
        // Searches all defined cards and not just this range, so a new card anywhere whose name
        // contains a keyword must be added to its family here. Both sides are in lower case, so
        // capitals make no difference.
        for (int n = 1; n <= kCardCount; ++n) {
            if (Defined(n) && Lower(Card(n).Name).find(kw) != std::string::npos) found.insert(n);
        }
        EXPECT_EQ(found, members) << carrier;
    }
    for (int n = 200; n <= 900; ++n) {
        // The three carriers are the only cards in the range with a first text parameter.
        if (n == 669 || n == 871 || n == 899) continue;
        EXPECT_TRUE(Card(n).TextParam1.empty()) << n;
    }
}

// Looks at the cards on the block borders, where rows shifted by one or lost at an edge would
// show.
TEST_F(CardDataTest, FirstAndLastCardOfEachBlockFrom200) {
    EXPECT_EQ(Card(200).Class, kClassMagic);
    EXPECT_EQ(Card(200).Rarity, 1);
    EXPECT_EQ(Card(601).EffectCode, 260_fx);
    EXPECT_EQ(Card(700).MainType, 2);
    EXPECT_EQ(Card(701).Level, 4);
    EXPECT_TRUE(Card(701).AttackName.empty());
    for (int n : {400, 401, 500, 501, 600, 800, 801, 900}) {
        EXPECT_FALSE(Card(n).Name.empty()) << n;
    }
    for (int n : {322, 330, 444}) {
        EXPECT_TRUE(IsToken(n, Card(n))) << n;
    }
    // Cards 648 and 665 guard against mixing up numbers: 648 and 665 are effect codes that mark a
    // Token, but as card numbers they belong to cards with codes 278 and 288.
    for (int n : {254, 255, 256, 648, 665}) {
        EXPECT_FALSE(IsToken(n, Card(n))) << n;
    }
}

// The kind of card an effect code acts from: a Reverse, summon or battle code from a monster, the
// code of a Set or face-up card from a Magic or Trap zone, an attack answer from a Trap.
enum class Family { Monster, MagicOrTrap, Trap, CounterTrap, FieldMagic, EquipmentMagic };

// One family may appear in several entries, as Monster does below; the test merges them by code.
struct CodeFamily {
    Family family;
    std::vector<int> codes;
};

// The families overlap on purpose: a card that fits CounterTrap also fits Trap and MagicOrTrap, so
// a code should be listed under the narrowest one that holds for its cards.
bool Fits(Family f, const CardRecord& r) {
    switch (f) {
        case Family::Monster:
            return r.Class == kClassMonster;
        case Family::MagicOrTrap:
            return r.Class == kClassMagic || r.Class == kClassTrap;
        case Family::Trap:
            return r.Class == kClassTrap;
        case Family::CounterTrap:
            return r.Class == kClassTrap && r.SubKind == 13;
        case Family::FieldMagic:
            return r.Class == kClassMagic && r.SubKind == 11;
        case Family::EquipmentMagic:
            return r.Class == kClassMagic && r.SubKind == 5;
    }
    return false;
}

TEST_F(CardDataTest, EachEffectCodeFrom200To600SitsOnTheKindOfCardItActsFrom) {
    const CodeFamily kFamilies[] = {
        // Reverse effects.
        {Family::Monster, {33,  40,  75,  78,  100, 107, 140, 142, 143, 158, 159,
                           186, 190, 198, 210, 226, 238, 239, 242, 251, 252}},
        // Summon rules, on-summon, ignition, battle, leave-field and Standby effects of monsters.
        {Family::Monster, {56,  62,  63,  86,  87,  98,  113, 114, 120, 122, 125, 141, 156,
                           164, 184, 185, 197, 202, 207, 211, 213, 218, 227, 229, 464}},
        // Cards turned face-up or armed for an attachment from a Magic/Trap zone.
        {Family::MagicOrTrap, {64,  74,  76,  85,  89,  92,  94,  96,  99,  105, 112, 126, 149,
                               162, 163, 167, 168, 200, 208, 209, 215, 246, 247, 249, 250, 258}},
        // Answers to attacks, summons, draws and damage.
        {Family::Trap, {65,  66,  67,  81,  109, 111, 116, 130, 133, 137, 147,
                        153, 172, 178, 191, 194, 217, 230, 234, 255, 259}},
        {Family::CounterTrap, {134, 138, 187, 188}},
        {Family::FieldMagic, {117, 144, 145, 196}},
        {Family::EquipmentMagic, {9, 10, 88}},
    };
    // Turns the lists around, from code to family, so that each card needs a single lookup.
    std::map<int, Family> familyOf;
    for (const CodeFamily& f : kFamilies) {
        for (int code : f.codes) {
            // emplace would quietly keep the first family of a code listed twice, so a repeat ends
            // the test here.
            ASSERT_TRUE(familyOf.emplace(code, f.family).second) << "code " << code << " twice";
        }
    }
    int checked = 0;
    for (int n = 200; n <= 600; ++n) {
        const auto it = familyOf.find(Card(n).EffectCode);
        // A card whose code is in no family is passed over, which includes the codes 0 and 9999.
        if (it == familyOf.end()) continue;
        ++checked;
        EXPECT_TRUE(Fits(it->second, Card(n)))
            << "card " << n << " with code " << Card(n).EffectCode << " is of class "
            << Card(n).Class << ", sub-kind " << Card(n).SubKind;
    }
    // Keeps the test from passing with nothing checked: if the codes stopped matching the lists,
    // the loop would skip the cards and report no failure.
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace vantor
