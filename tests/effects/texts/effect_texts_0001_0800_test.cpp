// The validator of the rules texts of codes 1-800: which codes have rows and which share them,
// which parameters each row uses in which role, the conditional forms on both sides of their
// thresholds, the card details, the "Reverse:" beginnings, the list lines and markers, and a lint
// of the wording.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/predicates.h"
#include "cards/card_library.h"
#include "effects/texts/card_texts.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

using namespace card_texts;

using Ranges = std::vector<std::pair<int, int>>;

// Both ends of a pair belong to the range: {139, 140} gives 139 and 140, {34, 34} gives 34 alone.
// The set swallows duplicates, so a code entered twice, or two ranges that overlap, make the
// result smaller than the stated count, and the test of the counts fails.
std::set<int> Expand(const Ranges& ranges) {
    std::set<int> codes;
    for (auto [first, last] : ranges)
        for (int code = first; code <= last; ++code) codes.insert(code);
    return codes;
}

// --- The codes as the rules give them
// -------------------------------------------------------------

const Ranges kWithoutRow = {
    {34, 34},   {49, 49},   {61, 61},   {91, 91},   {106, 106}, {119, 119}, {139, 140}, {175, 175},
    {185, 185}, {222, 222}, {253, 253}, {261, 261}, {268, 268}, {277, 277}, {284, 285}, {287, 287},
    {293, 298}, {320, 320}, {324, 324}, {326, 326}, {332, 332}, {343, 343}, {347, 347}, {351, 351},
    {356, 356}, {361, 361}, {364, 364}, {367, 367}, {370, 373}, {375, 375}, {394, 397}, {402, 402},
    {407, 407}, {423, 423}, {438, 438}, {446, 446}, {453, 453}, {456, 456}, {458, 458}, {471, 471},
    {490, 490}, {493, 493}, {497, 497}, {508, 508}, {531, 531}, {533, 533}, {537, 537}, {558, 558},
    {563, 563}, {565, 565}, {574, 575}, {592, 592}, {594, 595}, {604, 605}, {610, 610}, {612, 613},
    {616, 617}, {629, 639}, {641, 641}, {649, 652}, {688, 688}, {693, 693}, {721, 721}, {729, 729},
    {738, 740}, {742, 742}, {744, 744}, {748, 748}, {750, 750}, {755, 755}, {759, 760}, {762, 763},
    {765, 766}, {772, 772}, {781, 781}, {787, 789}, {791, 791}, {793, 793}, {795, 799}};
// Codes whose row is made of literal words alone. Such a row may not hold a placeholder of any
// kind, which covers conditionals, phrase tables and the card's own fields as well as the
// parameters.
const Ranges kConstant = {
    {5, 6},     {8, 8},     {11, 15},   {19, 22},   {26, 26},   {30, 30},   {33, 33},   {36, 36},
    {39, 39},   {41, 42},   {44, 44},   {51, 51},   {57, 57},   {62, 62},   {65, 65},   {68, 68},
    {72, 72},   {79, 79},   {81, 82},   {86, 87},   {92, 93},   {97, 97},   {99, 99},   {101, 101},
    {104, 104}, {108, 108}, {111, 111}, {116, 116}, {122, 122}, {125, 126}, {131, 131}, {137, 137},
    {146, 147}, {151, 151}, {157, 157}, {159, 161}, {163, 165}, {168, 168}, {174, 174}, {178, 179},
    {181, 183}, {187, 187}, {190, 190}, {193, 194}, {196, 196}, {198, 198}, {206, 206}, {208, 208},
    {211, 211}, {214, 214}, {221, 221}, {223, 224}, {227, 228}, {237, 237}, {239, 239}, {255, 255},
    {265, 265}, {267, 267}, {269, 271}, {275, 275}, {279, 280}, {288, 288}, {301, 302}, {305, 305},
    {310, 310}, {316, 316}, {318, 319}, {322, 323}, {325, 325}, {327, 327}, {333, 333}, {346, 346},
    {354, 355}, {363, 363}, {365, 365}, {368, 368}, {381, 381}, {404, 404}, {414, 417}, {424, 425},
    {428, 428}, {434, 434}, {437, 437}, {448, 448}, {450, 450}, {452, 452}, {460, 460}, {469, 469},
    {472, 473}, {482, 482}, {484, 485}, {487, 489}, {491, 492}, {509, 510}, {514, 514}, {518, 520},
    {522, 522}, {524, 524}, {540, 540}, {548, 548}, {550, 550}, {552, 553}, {582, 582}, {584, 584},
    {596, 596}, {614, 615}, {619, 619}, {622, 622}, {642, 643}, {646, 647}, {653, 653}, {655, 656},
    {659, 659}, {670, 671}, {676, 679}, {681, 681}, {689, 689}, {701, 701}, {704, 704}, {706, 706},
    {711, 712}, {722, 722}, {727, 727}, {749, 749}, {756, 756}, {767, 769}, {771, 771}, {777, 777},
    {780, 780}, {782, 782}, {800, 800}};
// Codes whose row reads TextParam1 of the described card. The list is exact in both directions: a
// row outside it that reads the field fails too.
const Ranges kKeyword = {{290, 290}, {422, 422}, {445, 445}, {527, 527}, {529, 529},
                         {532, 532}, {541, 541}, {566, 566}, {597, 597}, {599, 599},
                         {601, 602}, {606, 607}, {611, 611}, {625, 625}};
// Codes whose row reads a field of the described card itself other than Param1-Param4 and
// TextParam1. 145 is here because its Level, Attack and Defense carry Sub-Types.
const Ranges kOwnFields = {{145, 145}, {329, 329}, {481, 481}, {532, 532}, {597, 597}, {728, 728}};
// Codes with at least one conditional segment. A parameter that decides such a condition must also
// stand under Role::Selector in kRoles, so a new conditional row usually needs an entry in both
// places.
const Ranges kConditional = {{4, 4},     {9, 10},    {35, 35},   {63, 63},   {73, 76},   {84, 84},
                             {88, 89},   {94, 94},   {96, 96},   {98, 98},   {100, 100}, {102, 102},
                             {112, 112}, {117, 117}, {144, 145}, {154, 154}, {162, 162}, {171, 171},
                             {173, 173}, {200, 200}, {210, 210}, {220, 220}, {232, 233}, {235, 236},
                             {249, 250}, {252, 252}, {258, 258}, {263, 263}, {278, 278}, {313, 313},
                             {330, 330}, {335, 335}, {535, 535}, {551, 551}, {554, 554}};
// Codes that choose their words from a phrase table. All three stand in kConditional as well, so
// their rows need both kinds of segment.
const Ranges kPhrases = {{210, 210}, {235, 235}, {278, 278}};
// Unlike the range lists, this one is counted as a vector, so a code entered twice would still
// count towards the 35; only the set built from it later drops the repeat.
const std::vector<int> kReverse = {40,  75,  78,  100, 107, 142, 143, 158, 159, 186, 190, 198,
                                   210, 226, 238, 239, 242, 251, 252, 278, 282, 283, 304, 305,
                                   344, 350, 352, 353, 401, 440, 441, 452, 529, 535, 567};
// Codes whose text has a line break followed by "- ". The numbered lines of 646 are another form
// and are checked apart, so 646 must stay out of this list.
const std::vector<int> kListLines = {130, 398, 482, 561, 571, 584, 662,
                                     675, 687, 717, 718, 719, 720};
// Codes whose text has both the opening "{{{ " and the closing " }}}". The blanks inside the
// braces are part of what is searched for.
const std::vector<int> kMarkers = {62,  162, 307, 308, 386, 405, 576, 577,
                                   578, 579, 580, 581, 589, 619, 707, 710};

// The ways a row can use a parameter. One parameter may have several roles in the same row: for
// code 9, Param2 is a Selector, since it decides whether a clause stands, and a Number, since the
// clause prints it. Details means that the parameter names a card and the row prints fields of
// that card.
enum class Role {
    Number,
    CardName,
    Details,
    MainTypeName,
    SubTypeName,
    ClassName,
    SubKindName,
    Selector,
    Half
};

// One statement of the rules: the given codes, and no others, use this parameter in this role.
struct RoleRow {
    Role role;
    int param;
    // Kept beside the ranges as a check on them: a mistyped range changes the expanded size and no
    // longer agrees with this number.
    size_t count;  // as the rules state it
    Ranges codes;
};
// The whole expectation about parameters. The rows are compared for equality with it, so a missing
// entry is a statement too: a code found nowhere here may use no parameter. An example is 687,
// which prints Param1 and Param2 as numbers, and Param3 and Param4 as card names with details, and
// so stands in six of these entries.
const std::vector<RoleRow> kRoles = {
    {Role::Number,
     1,
     306,
     {{1, 3},     {7, 7},     {28, 29},   {37, 38},   {40, 40},   {45, 46},   {48, 48},
      {50, 50},   {52, 52},   {54, 54},   {60, 60},   {64, 64},   {66, 67},   {69, 71},
      {73, 78},   {80, 80},   {83, 84},   {88, 90},   {94, 96},   {98, 98},   {100, 100},
      {102, 103}, {105, 105}, {109, 109}, {112, 112}, {114, 115}, {120, 120}, {123, 124},
      {127, 127}, {130, 130}, {132, 136}, {138, 138}, {141, 143}, {149, 149}, {152, 153},
      {156, 156}, {158, 158}, {167, 167}, {169, 173}, {176, 177}, {180, 180}, {184, 184},
      {186, 186}, {188, 189}, {191, 191}, {197, 197}, {199, 201}, {203, 203}, {205, 205},
      {212, 213}, {215, 216}, {220, 220}, {225, 226}, {229, 230}, {232, 236}, {238, 238},
      {240, 247}, {249, 252}, {254, 254}, {256, 257}, {259, 260}, {262, 263}, {266, 266},
      {272, 273}, {281, 283}, {286, 286}, {289, 290}, {299, 300}, {303, 304}, {306, 306},
      {312, 313}, {321, 321}, {330, 330}, {334, 336}, {338, 342}, {344, 345}, {350, 350},
      {352, 352}, {357, 360}, {366, 366}, {369, 369}, {374, 374}, {376, 379}, {382, 382},
      {386, 390}, {398, 398}, {401, 401}, {403, 403}, {410, 410}, {418, 419}, {421, 421},
      {426, 427}, {439, 445}, {447, 447}, {449, 449}, {451, 451}, {454, 454}, {457, 457},
      {459, 459}, {461, 462}, {464, 464}, {467, 468}, {470, 470}, {477, 478}, {480, 480},
      {483, 483}, {486, 486}, {494, 494}, {498, 498}, {502, 502}, {504, 504}, {506, 507},
      {511, 511}, {527, 527}, {529, 529}, {532, 532}, {534, 536}, {538, 538}, {542, 542},
      {546, 547}, {560, 562}, {566, 571}, {573, 573}, {583, 583}, {585, 591}, {593, 593},
      {597, 603}, {606, 606}, {609, 609}, {618, 618}, {620, 621}, {623, 625}, {627, 628},
      {640, 640}, {645, 645}, {654, 654}, {657, 657}, {660, 663}, {666, 666}, {672, 672},
      {674, 675}, {680, 680}, {682, 684}, {686, 687}, {690, 692}, {694, 700}, {702, 703},
      {705, 705}, {707, 707}, {710, 710}, {713, 716}, {723, 726}, {732, 733}, {736, 736},
      {743, 743}, {745, 746}, {774, 775}, {778, 779}, {783, 783}, {785, 785}, {794, 794}}},
    {Role::Number, 2, 141, {{7, 7},     {9, 10},    {27, 27},   {31, 31},   {35, 35},   {37, 37},
                            {46, 46},   {58, 59},   {63, 63},   {66, 66},   {73, 74},   {76, 76},
                            {80, 80},   {84, 84},   {88, 89},   {95, 96},   {98, 98},   {103, 103},
                            {112, 112}, {118, 118}, {121, 121}, {128, 129}, {144, 144}, {148, 148},
                            {152, 152}, {154, 155}, {158, 158}, {162, 162}, {167, 167}, {171, 171},
                            {173, 173}, {180, 180}, {200, 200}, {204, 204}, {220, 220}, {231, 233},
                            {236, 236}, {246, 246}, {248, 250}, {258, 258}, {273, 273}, {282, 283},
                            {304, 304}, {306, 306}, {311, 311}, {330, 330}, {334, 334}, {348, 350},
                            {352, 352}, {358, 358}, {379, 379}, {384, 385}, {391, 392}, {398, 398},
                            {406, 406}, {408, 408}, {412, 412}, {429, 429}, {432, 432}, {435, 436},
                            {441, 441}, {443, 443}, {459, 459}, {461, 461}, {463, 463}, {465, 465},
                            {467, 467}, {477, 477}, {479, 479}, {483, 483}, {499, 499}, {501, 501},
                            {505, 507}, {513, 513}, {516, 516}, {525, 525}, {554, 555}, {559, 559},
                            {561, 561}, {568, 568}, {572, 572}, {579, 579}, {593, 593}, {597, 603},
                            {608, 609}, {624, 624}, {628, 628}, {640, 640}, {644, 644}, {648, 648},
                            {661, 662}, {669, 669}, {672, 672}, {675, 675}, {682, 682}, {686, 687},
                            {690, 692}, {698, 700}, {708, 708}, {718, 720}, {735, 735}, {751, 751},
                            {764, 764}, {774, 774}, {779, 779}, {784, 784}}},
    {Role::Number, 3, 37, {{9, 10},    {17, 17},   {47, 47},   {63, 63},   {89, 89},   {96, 96},
                           {107, 107}, {110, 110}, {121, 121}, {144, 144}, {148, 148}, {200, 200},
                           {248, 248}, {258, 258}, {338, 338}, {341, 342}, {362, 362}, {380, 380},
                           {410, 410}, {413, 413}, {443, 443}, {466, 466}, {507, 507}, {545, 545},
                           {591, 591}, {599, 599}, {601, 603}, {686, 686}, {709, 709}, {713, 716}}},
    {Role::Number,
     4,
     9,
     {{231, 231},
      {545, 545},
      {599, 599},
      {601, 601},
      {603, 603},
      {713, 713},
      {715, 716},
      {728, 728}}},
    {Role::CardName,
     1,
     105,
     {{16, 17},   {25, 25},   {27, 27},   {31, 32},   {47, 47},   {53, 53},   {56, 56},
      {85, 85},   {113, 113}, {121, 121}, {128, 129}, {154, 154}, {192, 192}, {195, 195},
      {207, 207}, {209, 209}, {217, 219}, {274, 274}, {292, 292}, {307, 308}, {314, 315},
      {317, 317}, {331, 331}, {337, 337}, {380, 380}, {399, 400}, {406, 406}, {408, 408},
      {411, 413}, {430, 431}, {435, 436}, {465, 465}, {474, 476}, {479, 479}, {495, 496},
      {499, 501}, {503, 503}, {505, 505}, {512, 513}, {523, 523}, {526, 526}, {528, 528},
      {530, 530}, {539, 539}, {541, 541}, {545, 545}, {549, 549}, {554, 557}, {559, 559},
      {564, 564}, {572, 572}, {576, 581}, {607, 607}, {626, 626}, {648, 648}, {658, 658},
      {664, 665}, {667, 667}, {673, 673}, {709, 709}, {717, 720}, {728, 728}, {730, 731},
      {735, 735}, {737, 737}, {752, 754}, {761, 761}, {770, 770}, {773, 773}, {776, 776},
      {786, 786}, {790, 790}}},
    {Role::CardName, 2, 42, {{16, 18},   {25, 25},   {29, 29},   {47, 47},   {56, 56},   {113, 113},
                             {219, 219}, {303, 303}, {315, 315}, {328, 328}, {331, 331}, {380, 380},
                             {411, 411}, {413, 413}, {418, 421}, {430, 431}, {464, 464}, {475, 476},
                             {480, 480}, {498, 498}, {545, 545}, {557, 557}, {564, 564}, {591, 591},
                             {626, 626}, {666, 666}, {709, 709}, {728, 728}, {730, 730}, {732, 732},
                             {734, 734}, {754, 754}, {761, 761}, {775, 775}, {786, 786}}},
    {Role::CardName,
     3,
     18,
     {{25, 25},
      {59, 59},
      {113, 113},
      {154, 155},
      {331, 331},
      {430, 431},
      {470, 470},
      {506, 506},
      {559, 559},
      {564, 564},
      {600, 600},
      {626, 626},
      {682, 682},
      {687, 687},
      {728, 728},
      {764, 764}}},
    {Role::CardName, 4, 1, {{687, 687}}},
    {Role::Details, 1, 5, {{85, 85}, {479, 479}, {664, 664}, {667, 667}, {673, 673}}},
    {Role::Details, 2, 5, {{557, 557}, {591, 591}, {666, 666}, {730, 730}, {732, 732}}},
    {Role::Details, 3, 6, {{59, 59}, {155, 155}, {470, 470}, {682, 682}, {687, 687}, {764, 764}}},
    {Role::Details, 4, 1, {{687, 687}}},
    {Role::MainTypeName,
     1,
     13,
     {{9, 9},
      {58, 58},
      {110, 110},
      {144, 144},
      {150, 150},
      {248, 248},
      {311, 311},
      {384, 384},
      {409, 409},
      {432, 432},
      {515, 516},
      {685, 685}}},
    {Role::MainTypeName,
     2,
     11,
     {{150, 150}, {338, 342}, {376, 376}, {470, 470}, {620, 620}, {685, 685}, {783, 783}}},
    {Role::MainTypeName, 3, 2, {{231, 231}, {786, 786}}},
    {Role::SubTypeName, 1, 45, {{10, 10},   {43, 43},   {59, 59},   {63, 63},   {107, 107},
                                {117, 118}, {145, 145}, {148, 148}, {166, 166}, {202, 202},
                                {204, 204}, {231, 231}, {258, 258}, {264, 264}, {276, 276},
                                {309, 309}, {348, 349}, {353, 353}, {362, 362}, {383, 383},
                                {385, 385}, {392, 393}, {405, 405}, {429, 429}, {455, 455},
                                {463, 463}, {517, 517}, {521, 521}, {525, 525}, {543, 544},
                                {608, 608}, {668, 669}, {734, 734}, {741, 741}, {747, 747},
                                {751, 751}, {758, 758}, {764, 764}, {784, 784}, {792, 792}}},
    {Role::SubTypeName,
     2,
     21,
     {{110, 110},
      {145, 145},
      {184, 184},
      {317, 317},
      {362, 362},
      {386, 386},
      {400, 400},
      {410, 410},
      {451, 451},
      {466, 466},
      {502, 502},
      {547, 547},
      {697, 697},
      {707, 707},
      {713, 716},
      {741, 741},
      {747, 747},
      {758, 758}}},
    {Role::SubTypeName,
     3,
     6,
     {{118, 118}, {145, 145}, {406, 406}, {408, 408}, {459, 459}, {747, 747}}},
    {Role::ClassName, 1, 1, {{162, 162}}},
    {Role::SubKindName, 1, 3, {{291, 291}, {433, 433}, {757, 757}}},
    {Role::SubKindName, 2, 1, {{757, 757}}},
    {Role::Selector, 1, 34, {{4, 4},     {35, 35},   {73, 74},   {76, 76},   {84, 84},
                             {88, 89},   {94, 94},   {96, 96},   {98, 98},   {100, 100},
                             {102, 102}, {112, 112}, {117, 117}, {145, 145}, {154, 154},
                             {171, 171}, {173, 173}, {200, 200}, {210, 210}, {220, 220},
                             {232, 233}, {236, 236}, {249, 250}, {252, 252}, {263, 263},
                             {278, 278}, {330, 330}, {335, 335}, {535, 535}, {551, 551}}},
    {Role::Selector, 2, 31, {{9, 10},    {35, 35},   {63, 63},   {73, 76},   {84, 84},   {88, 89},
                             {96, 96},   {98, 98},   {112, 112}, {144, 145}, {162, 162}, {171, 171},
                             {200, 200}, {210, 210}, {220, 220}, {232, 233}, {235, 236}, {249, 250},
                             {258, 258}, {313, 313}, {330, 330}, {554, 554}}},
    {Role::Selector, 3, 6, {{9, 10}, {63, 63}, {144, 145}, {258, 258}}},
    {Role::Half, 1, 1, {{226, 226}}},
};

using Uses = std::set<std::pair<Role, int>>;

// What a row reads, gathered from its segments.
struct Reads {
    // Role and parameter number together, so the same parameter can appear once for each role;
    // repeated uses in one role collapse into one entry.
    Uses uses;
    // Set when met and never cleared, so a flag raised deep inside a conditional clause counts for
    // the whole row.
    bool keyword = false, ownFields = false, fixedCard = false, conditional = false,
         phrases = false, anyPlaceholder = false;
};

// Walks the segments and adds to the same Reads all the way down, calling itself for both clauses
// of a conditional. It looks at the template and not at a rendered text, so it also sees the
// clauses that given parameter values would leave out.
void Gather(const std::vector<Segment>& segments, Reads& r) {
    for (const Segment& s : segments) {
        if (s.kind == Segment::Kind::Literal) continue;
        r.anyPlaceholder = true;
        const Source& src = s.source;
        // 0 stands for every other field, TextParam1 included. The tests below on param > 0
        // therefore let only the four numbered parameters into the uses.
        const int param = src.field == Field::Param1   ? 1
                          : src.field == Field::Param2 ? 2
                          : src.field == Field::Param3 ? 3
                          : src.field == Field::Param4 ? 4
                                                       : 0;
        // The order of this chain decides where a source is filed. A fixed card or a card named by
        // a parameter comes first, because its fields are not those of the described card: the
        // Attack printed for the card in Param3 of code 155 must count as Details of Param3 and
        // not as an own field.
        if (src.fixedCard > 0) {
            r.fixedCard = true;
        } else if (src.namedBy > 0) {
            r.uses.insert({Role::Details, src.namedBy});
        } else if (src.field == Field::TextParam1) {
            // TextParam1 also has param 0, so it has to be caught before the next branch, which
            // would file it as an own field.
            r.keyword = true;
        } else if (param == 0) {
            r.ownFields = true;
        }
        // The source of a conditional is the value being tested. Its two clauses carry sources of
        // their own, which the recursion files.
        if (s.kind == Segment::Kind::Conditional) {
            r.conditional = true;
            // A condition on a field of a named card is already recorded as Details, and one on an
            // own field, such as the Level in 145, has param 0; neither makes a Selector.
            if (param > 0 && src.namedBy == 0) r.uses.insert({Role::Selector, param});
            // Both clauses are walked, whichever of them a card would show, so a parameter used on
            // one side alone is still found.
            Gather(s.then, r);
            Gather(s.otherwise, r);
            // A conditional prints no value itself, so it must not reach the switch on the
            // rendering.
            continue;
        }
        if (s.kind == Segment::Kind::Phrases) {
            r.phrases = true;
            // The parameter picks a phrase and is not printed, so it counts as a Selector, as it
            // does for a condition.
            if (param > 0 && src.namedBy == 0) r.uses.insert({Role::Selector, param});
            continue;
        }
        // What is left for the switch is a parameter printed directly. Keywords, own fields,
        // details and fixed cards have been filed above, and a second entry here would make the
        // uses differ from kRoles.
        if (param == 0 || src.namedBy > 0 || src.fixedCard > 0) continue;
        // Turns the rendering of a printed parameter into its Role. A new rendering that takes a
        // parameter needs a Role, a case here and its codes in kRoles.
        switch (s.rendering) {
            case Rendering::Number:
                r.uses.insert({Role::Number, param});
                break;
            case Rendering::Half:
                r.uses.insert({Role::Half, param});
                break;
            case Rendering::MainTypeName:
                r.uses.insert({Role::MainTypeName, param});
                break;
            case Rendering::SubTypeName:
                r.uses.insert({Role::SubTypeName, param});
                break;
            case Rendering::ClassName:
                r.uses.insert({Role::ClassName, param});
                break;
            case Rendering::SubKindName:
                r.uses.insert({Role::SubKindName, param});
                break;
            case Rendering::CardName:
                r.uses.insert({Role::CardName, param});
                break;
            default:
                // A non-fatal failure: the walk goes on, so the other uses of the row are still
                // gathered and compared.
                ADD_FAILURE() << "an unexpected rendering of a parameter";
        }
    }
}

// Starts from an empty Reads for each template, so nothing carries over from one row to the next.
Reads ReadsOf(const TextTemplate& t) {
    Reads r;
    Gather(t.segments, r);
    return r;
}

// The codes 1-800 less those in kWithoutRow, so the two lists cannot contradict each other: 800 -
// 121 leaves 679. The set is built on the first call and the same one is handed out afterwards.
const std::set<int>& ListedCodes() {
    static const std::set<int> codes = [] {
        std::set<int> all;
        const std::set<int> without = Expand(kWithoutRow);
        for (int code = 1; code <= 800; ++code)
            if (!without.count(code)) all.insert(code);
        return all;
    }();
    return codes;
}

class EffectTexts0001To0800Test : public BoardTest {
public:
    // The text of card 100 with the code and parameters.
    std::string TextOf(int code, Params p = {}, const std::string& key = "") {
        // Card 100 is defined anew on each call with the code and parameters under test, so one
        // call replaces the card that the call before it described.
        Define(100, CardDef{.effect = code,
                            .p1 = p.p1,
                            .p2 = p.p2,
                            .p3 = p.p3,
                            .p4 = p.p4,
                            .name = "Described",
                            .text1 = key});
        // The description is not returned but left in g.effects.DescriptionText, so the text has
        // to be read after this call and before another card is described.
        GetCardDescription(100);
        return g.effects.DescriptionText;
    }
    // Null when the table has no row for the code. The tests that go on after a missing row check
    // for this before they use the template.
    const TextTemplate* Row(int code) {
        const FxRow<TextRow>* row = DescriptionTable().Find(code);
        return row ? row->player : nullptr;
    }
};

// Checks the lists of this file against the numbers stated for them, without touching the text
// tables. When this test fails, the failures of the others may come from a mistyped list and not
// from a row.
TEST_F(EffectTexts0001To0800Test, TheRulesListsHoldTheirStatedCounts) {
    EXPECT_EQ(Expand(kWithoutRow).size(), 121u);
    EXPECT_EQ(ListedCodes().size(), 679u);
    EXPECT_EQ(Expand(kConstant).size(), 186u);
    EXPECT_EQ(Expand(kKeyword).size(), 16u);
    EXPECT_EQ(Expand(kConditional).size(), 44u);
    EXPECT_EQ(kReverse.size(), 35u);
    // The role appears in the message as its position in the enum, counted from 0, followed by the
    // parameter: "0 P3" is Role::Number for Param3.
    for (const RoleRow& r : kRoles)
        EXPECT_EQ(Expand(r.codes).size(), r.count) << static_cast<int>(r.role) << " P" << r.param;
}

TEST_F(EffectTexts0001To0800Test, RowsStandOnlyForListedCodesAndShareAsListed) {
    // Together with the next loop this makes the table and the list equal: here no row without a
    // listed code, there no listed code without a row.
    for (const FxRow<TextRow>& row : DescriptionTable().Rows())
        EXPECT_TRUE(ListedCodes().count(row.code)) << "a row for unlisted code " << row.code;
    for (int code : ListedCodes()) EXPECT_TRUE(Row(code)) << "no row for listed code " << code;
    // From a code to the code whose row it reuses. 24 and 55 both point to 23, so these three have
    // one row between them.
    const std::map<int, int> shared = {{93, 92}, {553, 552}, {24, 23}, {55, 23}};
    // Holds the rows met so far, apart from those of the sharing codes, which the loop leaves out
    // before it inserts.
    std::set<TextRow> seen;
    for (const FxRow<TextRow>& row : DescriptionTable().Rows()) {
        const auto it = shared.find(row.code);
        if (it != shared.end()) {
            // Compares the pointers to the templates and not their wording: a copy with the same
            // words would fail.
            EXPECT_EQ(row.player, Row(it->second)) << row.code;
            continue;
        }
        // The insertion fails when another code outside the map already brought the same row. The
        // order of the table does not matter, since whichever of the two comes second is reported.
        EXPECT_TRUE(seen.insert(row.player).second) << row.code << " shares a row";
    }
    // The row shared by 23, 24 and 55 is an empty template. The check for a row comes first
    // because a missing one was reported above without ending the test, and reading its segments
    // would follow a null pointer.
    for (int code : {23, 24, 55})
        if (Row(code)) {
            EXPECT_TRUE(Row(code)->segments.empty()) << code;
        }
    // The reverse of the check above: outside these three codes an empty template counts as a row
    // that lacks its text.
    for (const FxRow<TextRow>& row : DescriptionTable().Rows())
        if (row.code != 23 && row.code != 24 && row.code != 55) {
            EXPECT_FALSE(row.player->segments.empty()) << row.code << " is empty";
        }
}

TEST_F(EffectTexts0001To0800Test, EachRowUsesItsParametersInTheirRolesAndNothingElse) {
    // kRoles turned round, from role and parameter to codes into code to uses, so that each row
    // can be compared as a whole.
    std::map<int, Uses> expected;
    for (const RoleRow& r : kRoles)
        for (int code : Expand(r.codes)) expected[code].insert({r.role, r.param});
    const std::set<int> constant = Expand(kConstant), keyword = Expand(kKeyword),
                        own = Expand(kOwnFields), conditional = Expand(kConditional),
                        phrases = Expand(kPhrases);
    // The rows that name a card by a number fixed in the template and not by a parameter.
    const std::set<int> fixed = {380, 500, 501};
    for (const FxRow<TextRow>& row : DescriptionTable().Rows()) {
        const int code = row.code;
        const Reads r = ReadsOf(*row.player);
        // For a code that kRoles does not mention, the index creates an empty set, so the row of
        // such a code must use no parameter at all. Equality reports an extra use as well as a
        // missing one.
        EXPECT_EQ(r.uses, expected[code]) << "code " << code;
        EXPECT_EQ(r.keyword, keyword.count(code) == 1) << "keyword, code " << code;
        EXPECT_EQ(r.ownFields, own.count(code) == 1) << "own fields, code " << code;
        EXPECT_EQ(r.fixedCard, fixed.count(code) == 1) << "fixed cards, code " << code;
        EXPECT_EQ(r.conditional, conditional.count(code) == 1) << "conditional, code " << code;
        EXPECT_EQ(r.phrases, phrases.count(code) == 1) << "phrase table, code " << code;
        // Checked in one direction only, because the empty rows of 23, 24 and 55 have no
        // placeholder either and are not in kConstant.
        if (constant.count(code)) {
            EXPECT_FALSE(r.anyPlaceholder) << "constant code " << code;
        }
    }
}

// Renders every row once for a card of the card table that carries its code (or card 100 with
// sample parameters), as the players see them.
std::map<int, std::string> RenderAll(BoardTest& t, const FxTable<TextRow>& table) {
    // From an effect code to the card that will be described for it.
    std::map<int, int> carrier;
    // Counts down so that, where several cards carry one code, the last entry written and
    // therefore kept is the lowest card number.
    for (int card = kCardCount; card >= 1; --card) carrier[Card(card).EffectCode] = card;
    std::map<int, std::string> texts;
    for (const FxRow<TextRow>& row : table.Rows()) {
        // Asks count first, since the index alone would add an entry for each code that no card
        // carries. 0 marks such a code.
        int card = carrier.count(row.code) ? carrier[row.code] : 0;
        if (card == 0) {
            // Gives a code without a carrier plain non-zero values, so that its placeholders have
            // something to print. The name and the key are words of their own, which makes such
            // texts easy to spot in the listing.
            t.Define(100, CardDef{.effect = row.code,
                                  .p1 = 1200,
                                  .p2 = 2,
                                  .p3 = 3,
                                  .p4 = 4,
                                  .name = "Sample",
                                  .text1 = "Sample",
                                  .subType = 1,
                                  .mainType = 1});
            card = 100;
        }
        // Renders the given row directly instead of going through GetCardDescription, which is
        // what lets the same function serve both text tables.
        texts[row.code] = RenderTemplate(*row.player, card);
    }
    return texts;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold for bytes above 127.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST_F(EffectTexts0001To0800Test, ReverseBeginsExactlyTheListedRows) {
    // The library has to be loaded before RenderAll, which looks through the cards for one that
    // carries each code.
    LoadCardLibrary();
    const std::set<int> reverse(kReverse.begin(), kReverse.end());
    for (const auto& [code, text] : RenderAll(*this, DescriptionTable())) {
        if (reverse.count(code)) {
            // Nine characters, so the colon and exactly this spelling and blank are compared.
            EXPECT_EQ(text.substr(0, 9), "Reverse: ") << code;
            // Ties the wording to the board: a card whose text begins with "Reverse:" must also be
            // one that the predicate takes for a reverse card. The texts were all rendered before
            // the loop began, so redefining card 100 here does not change them.
            Define(100, CardDef{.effect = code, .p1 = 1});
            EXPECT_TRUE(IsReverseEffectCard(100)) << code;
        } else {
            // Compared in lower case and without the blank, so that a variant such as "REVERSE:"
            // is also reported on a row that is not listed. An empty text passes, as substr from 0
            // is valid on it.
            EXPECT_NE(Lower(text.substr(0, 8)), "reverse:") << code;
        }
    }
}

// Looks at rendered texts and not at templates, so it holds for the words as they come out with
// the values of one carrying card or of the sample card.
TEST_F(EffectTexts0001To0800Test, ListLinesAndMarkersStandWhereListed) {
    LoadCardLibrary();
    const std::set<int> lists(kListLines.begin(), kListLines.end()),
        markers(kMarkers.begin(), kMarkers.end());
    for (const auto& [code, text] : RenderAll(*this, DescriptionTable())) {
        const bool listed = lists.count(code) == 1;
        EXPECT_EQ(text.find("\r\n- ") != std::string::npos, listed) << code;
        // 482 is the one text that must end in a line break; for any other code a line break at
        // the end is an error.
        EXPECT_EQ(text.ends_with("\r\n"), code == 482) << code;
        const bool marked = markers.count(code) == 1;
        // The opening and the closing marker are tested separately, so a text with only one of
        // them fails whether its code is listed or not.
        EXPECT_EQ(text.find("{{{ ") != std::string::npos, marked) << code;
        EXPECT_EQ(text.find(" }}}") != std::string::npos, marked) << code;
        // 646 has six lines that begin with "1:" to "6:". Each search starts where the one before
        // it matched, so the results must also stand in rising order. Once one is missing, the
        // position is npos and the later searches fail too.
        if (code == 646) {
            size_t at = 0;
            for (int result = 1; result <= 6; ++result) {
                at = text.find("\r\n" + std::to_string(result) + ":", at);
                EXPECT_NE(at, std::string::npos) << "646, result " << result;
            }
        } else if (!listed) {
            // A text that is neither in the list nor 646 is a single line, so a stray break
            // anywhere in it is reported.
            EXPECT_EQ(text.find('\n'), std::string::npos) << code;
        }
    }
}

// Brackets balanced, two blanks between sentences, no tab, every line break a CR LF, no blank at
// either end.
TEST_F(EffectTexts0001To0800Test, TheWordingPassesTheStyleLint) {
    LoadCardLibrary();
    for (const auto& [code, text] : RenderAll(*this, DescriptionTable())) {
        // The empty rows have nothing to check, and front() and back() below are undefined on an
        // empty string.
        if (text.empty()) continue;
        // Open brackets of each kind at the current character. The kinds are counted apart, so
        // crossed pairs such as "[(])" are not detected.
        int square = 0, curly = 0, round = 0;
        for (char c : text) {
            square += c == '[' ? 1 : c == ']' ? -1 : 0;
            curly += c == '{' ? 1 : c == '}' ? -1 : 0;
            round += c == '(' ? 1 : c == ')' ? -1 : 0;
            // Checked after each character, because the final sum alone would accept "][", which
            // goes to -1 and back to 0.
            EXPECT_GE(square, 0) << code;
            EXPECT_GE(curly, 0) << code;
            EXPECT_GE(round, 0) << code;
        }
        // A depth above 0 at the end means that a bracket was opened and not closed.
        EXPECT_EQ(square, 0) << code;
        EXPECT_EQ(curly, 0) << code;
        EXPECT_EQ(round, 0) << code;
        EXPECT_EQ(text.find('\t'), std::string::npos) << code;
        for (size_t i = 0; i < text.size(); ++i) {
            // The two halves of the rule on line breaks: here a CR without an LF after it, below
            // an LF without a CR before it. Either check alone would let the other stray character
            // through.
            if (text[i] == '\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << code;
            }
            if (text[i] == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << code;
            }
            // A full stop, "!" or "?" before a blank ends a sentence: two blanks follow it, unless
            // the closing marker does.
            if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && i + 2 < text.size() &&
                text[i + 1] == ' ' && text.compare(i + 1, 4, " }}}") != 0) {
                // The point in "500.5" is not followed by a blank and so never gets here. The
                // bound i + 2 < size in the condition keeps this index inside the text.
                EXPECT_EQ(text[i + 2], ' ') << code << ": " << text;
            }
        }
        EXPECT_NE(text.front(), ' ') << code;
        if (code != 482) {
            EXPECT_NE(text.back(), ' ') << code;
        }
    }
}

// The edge cases the rules single out, as exact texts.
TEST_F(EffectTexts0001To0800Test, TheSingledOutCasesGiveTheirExactTexts) {
    // The token that the case of 155 names in Param3. Its values must appear in that text:
    // Sub-Type 2 as "Magic User", Main-Type 1 as "Earth", then LVL 1, ATK 300 and DEF 200.
    Define(7, CardDef{.atk = 300,
                      .def = 200,
                      .name = "Whelp Token",
                      .subType = 2,
                      .mainType = 1,
                      .level = 1});
    // The cases cover values at or beyond an edge. Code 4 gives no text at all for Param1 = 1.
    // With Param3 = 0, code 9 drops the defense clause and keeps the double blank before "attack".
    // In 210 the values 0 and 13 of Param2 add no words, while 10 adds "Effect / Ritual Monster".
    // 226 halves 1001 to 500.5 without rounding, and card 0 in 274 leaves empty brackets.
    const struct {
        int code;
        Params p;
        std::string text;
    } cases[] = {
        {4, {.p1 = 0}, "Destroy all Monsters on the Field."},
        {4, {.p1 = 1}, ""},
        {4, {.p1 = 2}, "Destroy all of your opponent's Monsters."},
        {9,
         {.p1 = 3, .p2 = 500, .p3 = 0},
         "Equip only on a Fire Main-Type Monster.  Increase the Equipped Monster's  attack "
         "strength by 500."},
        {100, {.p1 = 1}, "Reverse: Draw 1 card."},
        {100, {.p1 = 2}, "Reverse: Draw 2 cards."},
        {155,
         {.p2 = 4, .p3 = 7},
         "Play this card only if you have not Summoned a Monster this turn and have at least 4 "
         "free Monster zones.  Special Summon 4 [Whelp Token] Magic User Sub-Type/Earth "
         "Main-Type/LVL 1/ATK 300/DEF 200 Tokens in defense mode to your side of the Field.  This "
         "counts as your Normal Summon."},
        {210, {.p1 = 3, .p2 = 0}, "Reverse: Return 1 Trap Card from your Cemetery to your hand."},
        {210, {.p1 = 3, .p2 = 13}, "Reverse: Return 1 Trap Card from your Cemetery to your hand."},
        {210,
         {.p1 = 1, .p2 = 10},
         "Reverse: Return 1 Effect / Ritual Monster Card from your Cemetery to your hand."},
        {226, {.p1 = 2000}, "Reverse: Pay 2000 Life Points to do 1000 damage to your opponent."},
        {226, {.p1 = 1001}, "Reverse: Pay 1001 Life Points to do 500.5 damage to your opponent."},
        {274, {.p1 = 0}, "Add 1 [] from your deck to your hand, then shuffle your deck."},
    };
    // Whole texts are compared, so any change to the wording of these rows, even a single blank,
    // has to be made here too.
    for (const auto& c : cases) EXPECT_EQ(TextOf(c.code, c.p), c.text) << "code " << c.code;
}

// The field cards of 145 read four strengthened Sub-Types from Param1-Param3 and their own Level,
// and two weakened ones from their own Attack and Defense.
TEST_F(EffectTexts0001To0800Test, TheFieldCardsOf145NameTheirSubTypes) {
    // Both endings begin with a blank because they follow directly on the last Sub-Type name. The
    // two blanks between the sentences are written out in the cases.
    const std::string strengthen =
        " Sub-Type Monsters on the Field gain 200 attack strength and 200 defense strength.";
    const std::string weaken =
        " Sub-Type Monsters on the Field lose 200 attack strength and 200 defense strength.";
    const struct {
        const char* what;
        // In the order of the initialisers below: the three parameters, then Level, then Attack
        // and Defense. A 0 means that the field names no Sub-Type.
        int p1, p2, p3, level, atk, def;
        std::string text;
    } cases[] = {
        {"three, no Level", 1, 2, 3, 0, 0, 0, "All Dragon, Magic User, Undead" + strengthen},
        {"four", 1, 2, 3, 4, 0, 0, "All Dragon, Magic User, Undead, Warrior" + strengthen},
        {"one weakened by Attack", 1, 0, 0, 0, 5, 0,
         "All Dragon" + strengthen + "  All Animal Warrior" + weaken},
        {"one weakened by Defense", 1, 0, 0, 0, 0, 6,
         "All Dragon" + strengthen + "  All Animal" + weaken},
        {"two weakened", 1, 2, 0, 0, 5, 6,
         "All Dragon, Magic User" + strengthen + "  All Animal Warrior and Animal" + weaken},
        // Only the next value decides the separator, as the rules give it.
        {"a gap in the list", 1, 0, 3, 0, 0, 0, "All DragonUndead" + strengthen},
    };
    // For "two weakened", Attack 5 prints "Animal Warrior" and Defense 6 "Animal", joined by " and
    // ". With only one of them set, the name stands alone. In the gap case Param2 is 0, so no
    // comma follows "Dragon", and Param3 still prints "Undead" right behind it.
    for (const auto& c : cases) {
        // Each case defines card 100 again with all six fields, so a Level or an Attack of the
        // case before cannot leak into the next text.
        Define(100, CardDef{.effect = 145,
                            .atk = c.atk,
                            .def = c.def,
                            .p1 = c.p1,
                            .p2 = c.p2,
                            .p3 = c.p3,
                            .level = c.level});
        GetCardDescription(100);
        EXPECT_EQ(g.effects.DescriptionText, c.text) << c.what;
    }
}

// Each conditional form on both sides of its threshold, with sentinel numbers that show which
// clause stands; with both values 0 only the fixed words remain.
TEST_F(EffectTexts0001To0800Test, TheConditionalFormsTurnOnTheirThresholds) {
    // The attack and defense pairs: the attack value in one parameter, the defense in the next.
    const struct {
        // Each code here has two clauses that appear independently of each other, one for attack
        // and one for defense.
        int code;
        int attackParam;  // 1 or 2; the defense value is in the next parameter
        bool abovezero;   // a clause only for a value above 0 (else: not 0)
    } pairs[] = {{9, 2, false},   {10, 2, false},  {63, 2, false},  {144, 2, false},
                 {258, 2, false}, {73, 1, false},  {74, 1, false},  {76, 1, false},
                 {84, 1, false},  {88, 1, false},  {89, 1, false},  {96, 1, false},
                 {98, 1, false},  {171, 1, false}, {200, 1, false}, {220, 1, false},
                 {232, 1, false}, {233, 1, false}, {236, 1, false}, {249, 1, false},
                 {250, 1, false}, {112, 1, true},  {330, 1, true}};
    // Two numbers with different digits, chosen so that finding one in a text shows which value
    // was printed, and not finding it shows that its clause was left out.
    const int kAtk = 7771, kDef = 8882;
    // Puts the two values where the code expects them. With attackParam 2 they go to Param2 and
    // Param3, and Param1 keeps 5, since these codes use it for a type; with attackParam 1 the 5 is
    // overwritten and the values go to Param1 and Param2.
    auto with = [](int attackParam, int a, int d) {
        Params p{.p1 = 5};
        if (attackParam == 1) {
            p.p1 = a;
            p.p2 = d;
        } else {
            p.p2 = a;
            p.p3 = d;
        }
        return p;
    };
    for (const auto& c : pairs) {
        if (!Row(c.code)) continue;  // not written yet
        // The four combinations of present and absent values. Code 9, for example, gets Param1 = 5
        // with Param2 and Param3 as 7771 and 8882, then 7771 and 0, 0 and 8882, and 0 and 0.
        const std::string both = TextOf(c.code, with(c.attackParam, kAtk, kDef));
        const std::string attackOnly = TextOf(c.code, with(c.attackParam, kAtk, 0));
        const std::string defenseOnly = TextOf(c.code, with(c.attackParam, 0, kDef));
        const std::string none = TextOf(c.code, with(c.attackParam, 0, 0));
        EXPECT_NE(both.find("7771"), std::string::npos) << c.code;
        EXPECT_NE(both.find("8882"), std::string::npos) << c.code;
        // The word that joins the two clauses is required only when both stand.
        EXPECT_NE(both.find(" and "), std::string::npos) << c.code;
        EXPECT_NE(attackOnly.find("7771"), std::string::npos) << c.code;
        // A value of 0 must remove its clause altogether; printing it as "strength by 0" would be
        // wrong.
        EXPECT_EQ(attackOnly.find("strength by 0"), std::string::npos) << c.code;
        EXPECT_EQ(defenseOnly.find("7771"), std::string::npos) << c.code;
        EXPECT_NE(defenseOnly.find("8882"), std::string::npos) << c.code;
        // Two wordings are searched for, because the rows do not all phrase the change of strength
        // in the same way. Neither may remain when both values are 0.
        EXPECT_EQ(none.find("strength by"), std::string::npos) << c.code;
        EXPECT_EQ(none.find("added to"), std::string::npos) << c.code;
        // Negative values separate the two thresholds, which the values used so far cannot do, as
        // 0 and 7771 fall on the same sides of both.
        const std::string negative = TextOf(c.code, with(c.attackParam, -7771, -8882));
        // Compares two truths: for 112 and 330 the number must be absent, for the other codes it
        // must be present. The digits are also found behind a minus sign.
        EXPECT_EQ(negative.find("7771") == std::string::npos, c.abovezero) << c.code;
    }
    // The other forms: the words that stand on one side of the threshold and not on the other.
    const struct {
        int code;
        // The two sides of a threshold and not the smaller and the larger value: for 35 the side
        // called above has Param1 = 2 against 3, and for 313 it has Param2 = 0 against 1.
        Params below, above;
        const char* words;  // in the text above the threshold only
    } forms[] = {
        {35, {.p1 = 2, .p2 = 0}, {.p1 = 2, .p2 = 6661}, "Pay 6661 Life Points"},
        {35, {.p1 = 3}, {.p1 = 2}, "your opponent's Magic and Trap cards"},
        {35, {.p1 = 3}, {.p1 = 1}, "all of your Magic and Trap cards"},
        {75, {.p1 = 2, .p2 = 0}, {.p1 = 2, .p2 = 3}, "Each drawn Trap card"},
        {102, {.p1 = 2}, {.p1 = 1}, "draw 1 card."},
        {154, {.p1 = 0, .p2 = 5}, {.p1 = 7, .p2 = 5}, "Play this card only while"},
        {173, {.p1 = 0, .p2 = 6661}, {.p1 = 5551, .p2 = 6661}, "attack strength of 5551"},
        {252, {.p1 = 2}, {.p1 = 1}, "Return 1 Monster on the Field to its owner's hand."},
        {263, {.p1 = 2}, {.p1 = 1}, "discards 1 random card."},
        {313, {.p1 = 500, .p2 = 1}, {.p1 = 500, .p2 = 0}, "in face-up attack mode"},
    };
    // Each form needs both checks. The words missing below would also pass for a row that never
    // has them, and the words present above would also pass for a row that has them always.
    for (const auto& f : forms) {
        if (!Row(f.code)) continue;
        EXPECT_EQ(TextOf(f.code, f.below).find(f.words), std::string::npos) << f.code;
        EXPECT_NE(TextOf(f.code, f.above).find(f.words), std::string::npos) << f.code;
    }
}

// The listing a developer reads through against the codes' behaviour: every row of both tables
// rendered for a card that carries its code, or with sample parameters. VANTOR_TEXT_LISTING names
// the file; without it the listing goes to the fixture's own temporary folder (a fixed name in
// the shared /tmp failed for a second user, whose run could not overwrite the first one's file).
TEST_F(EffectTexts0001To0800Test, TheListingOfEveryRowIsWritten) {
    LoadCardLibrary();
    const char* named = std::getenv("VANTOR_TEXT_LISTING");
    // A variable that is set but empty counts as not set, since an empty path could not be opened.
    const std::string path = named && *named ? named : folder.Path() + "/effect_texts_listing.txt";
    // Binary mode writes the CR LF inside the texts as they are; in text mode Windows would put
    // another CR before each LF.
    std::ofstream out(path, std::ios::binary);
    // Ends the test here, since without an open file the rest would only produce follow-up
    // failures.
    ASSERT_TRUE(out) << path;
    size_t rows = 0;
    // The second table is read by this test alone; the others work on DescriptionTable. Its codes
    // start again from the lowest in the listing, after the last row of the first table.
    for (const FxTable<TextRow>* table : {&DescriptionTable(), &Description2Table()}) {
        for (const auto& [code, text] : RenderAll(*this, *table)) {
            out << code << ": " << text << "\n";
            ++rows;
        }
    }
    // RenderAll returns one text for each code, so two rows with the same code in one table would
    // merge into one and leave this count short.
    EXPECT_EQ(rows, DescriptionTable().Rows().size() + Description2Table().Rows().size());
    // A write that fails sets the state of the stream without stopping the loop, so the state is
    // looked at once after all rows.
    EXPECT_TRUE(out.good()) << path;
}

}  // namespace
}  // namespace vantor::testing
