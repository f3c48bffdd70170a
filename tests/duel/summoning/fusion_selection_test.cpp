// Fusion materials and ritual Sacrifices chosen click by click, and the summons they end in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Box texts are written as TakeBoxes returns them: the message, " | ", then the title. The lists
// are compared whole, so a changed word or space in either part fails the tests. A Yes to this
// question gives Position 0 on the field, a No gives Position 1.
const std::string kAttackQuestion =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";
// Besides being an expected box, this text is a marker in the click table below: a case that lists
// it gets a No queued before its clicks.
const std::string kFuseQuestion = "Would you like to fuse the selected Monsters? | Confirmation";

// The count is shown again after a refused click, with the same number, because a refusal leaves
// SelectionRemaining alone. At 0 the confirmation question takes its place.
std::string FusionLeft(int n) {
    return "There are still " + std::to_string(n) + " Fusion Material Monsters needed. | Left";
}

// Counts Levels, not cards, so one click can lower it by several. A choice that reaches or
// overshoots the total brings the question instead of this box.
std::string LevelsLeft(int n) {
    return "There are still " + std::to_string(n) + " Levels of Monsters needed. | Left";
}

class FusionSelectionTest : public testing::SummoningTest {
public:
    static constexpr int kA = 901, kB = 902, kSub3 = 903, kTwinOfA = 904, kSubstitute = 905,
                         kSubstitute2 = 906, kFusion = 950, kPicky = 951, kMagic = 960,
                         kRitual = 970, kRitualMagic = 971;

    // Materials A and B, a Sub-Type 3 monster, a card that counts as A, two substitutes, a
    // Fusion Monster that takes A and Sub-Type 3 and one that refuses substitutes.
    void DefineCards() {
        // The Sub-Types 5, 6 and 3 differ, so a need of -3 can be met by kSub3 but not by A or B.
        Define(kA, {.atk = 1200, .def = 700, .subType = 5});
        Define(kB, {.atk = 900, .def = 400, .subType = 6});
        Define(kSub3, {.atk = 800, .def = 800, .subType = 3});
        Define(kTwinOfA, {.subType = 7});
        // The card keeps its own number 904 and only its RulesName points to A. Code 5 accepts it
        // for A through that name; the contact fusions compare the card number and refuse it.
        g.cards[kTwinOfA].RulesName = kA;
        // The two substitutes carry different effect codes, so the limit of one per fusion is
        // tested across codes and not just for two copies of one card.
        Define(kSubstitute, {.effect = 809_fx, .subType = 9});
        Define(kSubstitute2, {.effect = 950_fx, .subType = 9});
        Define(kFusion, {.atk = 2500, .level = 7, .subKind = 2});
        Define(kPicky, {.effect = 1161_fx, .atk = 2000, .level = 6, .subKind = 2});
        Define(kMagic, {.cls = kClassMagic, .effect = 5_fx});
        Define(kRitual, {.atk = 2400, .level = 6, .subKind = 3});
        Define(kRitualMagic, {.cls = kClassMagic, .effect = 29_fx, .p1 = 6});
    }

    // The arming a Fusion Magic card played from the hand leaves behind.
    void ArmFusion(int fusion, std::vector<int> materials, int code = 5_fx) {
        auto& s = d.Summoning;
        // The needs are written twice: Material on the Fusion Monster's card is the lasting list,
        // RequiredMaterials the working copy whose entries the clicks set to 0 as they are met.
        g.cards[fusion].MaterialCount = static_cast<int>(materials.size());
        for (int i = 1; i <= 5; ++i) {
            // Slots run from 1 to 5 while the vector starts at 0. Unused slots are zeroed, so a
            // case with two needs does not inherit a third from the case before it.
            g.cards[fusion].Material[i] =
                i <= static_cast<int>(materials.size()) ? materials[i - 1] : 0;
            s.RequiredMaterials[i] = g.cards[fusion].Material[i];
            s.SelectionList[i] = 0;
        }
        s.SelectionRemaining = static_cast<int>(materials.size());
        // The monster to summon normally lies second, behind kPicky, so tests can see that the
        // right card leaves the pile and the other stays.
        SetPile(FusionPile(kPlayer), {kPicky, fusion});
        // For kPicky the line above would lay two copies of it. This lays kPicky first and kFusion
        // second instead, which is why the pick below is 1 for kPicky and 2 otherwise.
        if (fusion == kPicky) SetPile(FusionPile(kPlayer), {fusion, kFusion});
        g.effects.PickResult1 = fusion == kPicky ? 1 : 2;
        // The card is held by its position in the pile, so the pile and PickResult1 must be set
        // before this line.
        s.SummonedCard = HoldCard({kPlayer, PileKind::FusionDeck, g.effects.PickResult1});
        // Fusions and Rituals share OwnMonsterClick, and the armed code tells them apart: 5 for a
        // Fusion Magic card, 949 and 1550 for contact fusions, 29 and 1277 for Rituals. The tests
        // expect it back at 0 once the question has been answered, whether or not a monster was
        // summoned.
        d.PendingEffect.ArmedCode = code;
        d.PlaySource = 1;
        // CurrentIndex is the hand position of the played card. A test whose Fusion Magic card is
        // not first in the hand must set it before calling this method.
        HoldPlayedCard(d.CurrentIndex);
    }

    // The Ritual Magic card of the code in the hand beside kB of Level 3, the Ritual Monster in
    // the hand (29) or the Fusion Deck (1277), and kA, of Level `levelOfA` where one is given, in
    // the player's zone 2.
    void LayRitual(int code, int levelOfA = 0) {
        // The definitions come first because the Level changes below overwrite parts of them; in
        // the other order they would be lost.
        DefineCards();
        const bool fromHand = code == 29_fx;
        // kB ends up third in the hand for 29 and second for 1277, so tests must pick its index by
        // code. kRitual is second in its pile in both layouts, so a pick of 2 fits either.
        Fresh(fromHand ? std::vector<int>{kRitualMagic, kRitual, kB}
                       : std::vector<int>{kRitualMagic, kB});
        g.cards[kB].Level = 3;
        // With 0, A keeps the Level that Define gives it. That is 4, as the Ritual test shows: 6
        // Levels needed, A chosen, 2 left.
        if (levelOfA != 0) g.cards[kA].Level = levelOfA;
        SetPile(FusionPile(kPlayer),
                fromHand ? std::vector<int>{} : std::vector<int>{kPicky, kRitual});
        PutMonster(kPlayer, 2, kA);
    }

    // Expects the hand and the Fusion Deck to be laid already, since `pick` is a position in one
    // of them. `levels` is taken as given and not read from the Ritual Magic card, so a test can
    // ask for a total that its board cannot reach.
    void ArmRitual(int levels, int code, int pick) {
        auto& s = d.Summoning;
        // Clears earlier choices. Without this, a second arming on the same board would still find
        // the zones chosen in the first round.
        s.SelectionList = {};
        s.SelectionRemaining = levels;
        g.effects.PickResult1 = pick;
        // 29 summons the monster from the hand, 1277 from the Fusion Deck.
        const PileKind from = code == 29_fx ? PileKind::Hand : PileKind::FusionDeck;
        s.SummonedCard = HoldCard({kPlayer, from, pick});
        d.PendingEffect.ArmedCode = code;
        d.PlaySource = 1;
        HoldPlayedCard(d.CurrentIndex);
    }
};

// Which card meets which requirement, and what every click says.
TEST_F(FusionSelectionTest, EachClickMeetsARequirementOrIsRefused) {
    struct Click {
        int source;  // 1 a Monster zone, 2 a hand position
        int index;
    };
    const struct {
        const char* name;
        // A positive need is a card number, a negative one a Sub-Type (-3 is Sub-Type 3), and
        // -9999 takes any monster.
        std::vector<int> needs;
        int fusion;
        std::vector<Click> clicks;
        std::vector<std::string> boxes;
        int remaining;
        // Compared with RequiredMaterials from slot 1 on; 0 marks a need that was met. It can
        // disagree with `remaining`: after a substitute, the needs A, B and -3 are all still
        // listed although only 2 places are left.
        std::vector<int> stillNeeded;
    } cases[] = {
        {"a Sub-Type monster meets the Sub-Type need, then A meets its own",
         {kA, -3},
         kFusion,
         {{1, 3}, {1, 1}},
         {FusionLeft(1), kFuseQuestion},
         0,
         {0, 0}},
        {"a card that counts as A meets A",
         {kA, kB},
         kFusion,
         {{1, 4}},
         {FusionLeft(1)},
         1,
         {0, kB}},
        {"the same zone twice",
         {kA, kB},
         kFusion,
         {{1, 1}, {1, 1}},
         {FusionLeft(1), "That card has already been selected. | Can't", FusionLeft(1)},
         1,
         {0, kB}},
        {"a substitute fills a place and leaves the need open; a second is refused",
         {kA, kB, -3},
         kFusion,
         {{1, 5}, {2, 2}},
         {FusionLeft(2), "Only one Fusion Substitute Monster can be used per fusion. | Can't",
          FusionLeft(2)},
         2,
         {kA, kB, -3}},
        {"Sub-Type -21 is never met",
         {-21, kA},
         kFusion,
         {{1, 3}},
         {"That Monster can't fuse into anything, or you've already selected it. | Can't",
          FusionLeft(2)},
         2,
         {-21, kA}},
        {"a chosen substitute stops every later click when the Fusion Monster refuses them",
         {kA, kB},
         kPicky,
         {{1, 5}, {1, 1}},
         {FusionLeft(1),
          "You can't use Fusion Substitute Monsters for this Fusion Monster. | Can't",
          FusionLeft(1)},
         1,
         {kA, kB}},
        {"the played Fusion Magic card is no material, even of an any-monster need",
         {-9999, kA},
         kFusion,
         {{2, 1}, {2, 3}},
         {"That card is invalid. | Can't", FusionLeft(2), FusionLeft(1)},
         1,
         {0, kA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefineCards();
        // Hand positions are 1 the played card, 2 the second substitute and 3 B. Zone 2 stays
        // empty on the field, so the zone indices in the clicks are 1, 3, 4 and 5.
        Fresh({kMagic, kSubstitute2, kB});
        PutMonster(kPlayer, 1, kA);
        PutMonster(kPlayer, 3, kSub3);
        PutMonster(kPlayer, 4, kTwinOfA);
        PutMonster(kPlayer, 5, kSubstitute);
        ArmFusion(c.fusion, c.needs);
        Note();
        // The question opens inside the click that brings the count to 0, so its answer has to be
        // waiting before the clicks start.
        for (const auto& box : c.boxes)
            if (box == kFuseQuestion) ui.QueueAnswer(vbNo);  // declined
        for (const Click& k : c.clicks) {
            if (k.source == 1) {
                OwnMonsterClick(k.index);
            } else {
                SelectFusionMaterials(2, k.index);
            }
        }
        // A refused click adds two boxes, the reason and then the unchanged count, while an
        // accepted one adds a single box.
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.Summoning.SelectionRemaining, c.remaining);
        for (int i = 0; i < static_cast<int>(c.stillNeeded.size()); ++i)
            EXPECT_EQ(d.Summoning.RequiredMaterials[i + 1], c.stillNeeded[i]) << i + 1;
        EXPECT_EQ(CountMonsters(kPlayer), 4);  // declined or unfinished: nothing moved
        ExpectInvariantsHold();
    }
}

TEST_F(FusionSelectionTest, ConfirmedFusionTakesFieldAndHandMaterialsAndThePlayedCard) {
    DefineCards();
    // Must follow DefineCards, which would otherwise reset the code. The code also brings an offer
    // of its own after the summon, hence the third queued answer below.
    g.cards[kFusion].EffectCode = 369_fx;  // its strength is the materials' total
    Fresh({kB, kMagic, kSub3, kRitual});
    d.CurrentIndex = 2;                            // the Fusion Magic card
    PutMonster(kPlayer, 1, kA).BaseAttack = 1700;  // raised while on the field: the base counts
    ArmFusion(kFusion, {kA, kB, -3});
    Note();
    OwnMonsterClick(1);
    SelectFusionMaterials(2, 1);
    // The last click runs the question, the payment, the summon and the offer in one call, so all
    // three answers are queued first, in the order the boxes open.
    ui.QueueAnswer(vbYes);
    ui.QueueAnswer(vbNo);  // defence position
    ui.QueueAnswer(vbNo);  // 369's own on-summon offer declined
    // Position 3 still means kSub3 although B at position 1 was chosen before: chosen cards stay
    // in the hand until the Yes.
    SelectFusionMaterials(2, 3);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  FusionLeft(2), FusionLeft(1), kFuseQuestion, kAttackQuestion,
                  "Would you like to activate an effect on this card? | Confirmation"}));
    const int zone = SlotOf(kPlayer, kFusion);
    // SlotOf gives 0 for a card that is not on the field, so the test stops here rather than read
    // zone 0.
    ASSERT_GT(zone, 0);
    EXPECT_EQ(MonsterAt(kPlayer, zone).Position, 1);
    EXPECT_EQ(MonsterAt(kPlayer, zone).FaceDown, 0);
    EXPECT_EQ(MonsterAt(kPlayer, zone).SummonKind, 3);
    // 3400 in all. With A's printed 1200 instead of its base of 1700 on the field, the sum would
    // be 2900.
    EXPECT_EQ(MonsterAt(kPlayer, zone).BaseAttack, 1700 + 900 + 800);
    EXPECT_EQ(MonsterAt(kPlayer, zone).BaseDefense, 700 + 400 + 800);
    // The summon does not use up the turn's Normal Summon.
    EXPECT_EQ(d.PlayerNormalSummoned, 0);
    EXPECT_EQ(Cards(FusionPile(kPlayer)), (std::vector<int>{kPicky}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{kRitual}));
    // The materials land in the order they were chosen, and the played card follows after them.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kA, kB, kSub3, kMagic}));
    // The index follows the played card down: it was 2, and B left position 1 in front of it.
    EXPECT_EQ(d.CurrentIndex, 1);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    // The sum is back at 0 after use, so a later summon does not start from these 3400 points.
    EXPECT_EQ(d.Summoning.SacrificeAtkSum, 0);
    ExpectInvariantsHold();
}

TEST_F(FusionSelectionTest, ConfirmationIsRefusedWithoutAFreeZone) {
    DefineCards();
    Fresh({kMagic, kA, kB});
    // Both materials come from the hand, so paying them would free no zone. With a material on the
    // field, its own zone would open up.
    for (int z = 1; z <= 5; ++z) PutMonster(kPlayer, z, kSub3);
    ArmFusion(kFusion, {kA, kB});
    Note();
    SelectFusionMaterials(2, 2);
    ui.QueueAnswer(vbYes);
    SelectFusionMaterials(2, 3);
    // The missing zone is reported only after the Yes, and before anything is paid: the counts
    // below still hold all three hand cards and both Fusion Monsters.
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                               FusionLeft(1), kFuseQuestion,
                               "There is no free Monster Zone for that Monster. | Can't"}));
    EXPECT_EQ(d.PlayerHandCount, 3);
    EXPECT_EQ(d.PlayerFusionCount, 2);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    ExpectInvariantsHold();
}

// Contact fusions take the listed card numbers from the Monster and Magic/Trap zones.
TEST_F(FusionSelectionTest, ContactFusionsRemoveOrReturnTheListedCards) {
    const struct {
        const char* name;
        int code;
        std::string question;
    } cases[] = {
        {"remove", 949_fx, "Would you like to remove the selected Monsters? | Confirmation"},
        {"return", 1550_fx, "Would you like to return the selected Monsters? | Confirmation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefineCards();
        Fresh();
        PutMonster(kPlayer, 2, kA);
        PutMonster(kPlayer, 3, kTwinOfA);
        PutMagicTrap(kPlayer, 4, kMagic);
        ArmFusion(kFusion, {kA, kMagic}, c.code);
        // A single known card in the Deck lets the return case tell top from bottom: the expected
        // Deck is A, B, Magic card.
        SetDeck(kPlayer, {kB});
        Note();
        OwnMonsterClick(3);  // counts as A, but only the number itself is listed here
        OwnMagicTrapClick(4);
        // One Yes for the remove or return question, one for attack mode. Both are needed before
        // the click on zone 2, which completes the count.
        ui.QueueAnswer(vbYes);
        ui.QueueAnswer(vbYes);
        OwnMonsterClick(2);
        EXPECT_EQ(
            TakeBoxes(),
            (std::vector<std::string>{
                "That Monster can't fuse into anything, or you've already selected it. | Can't",
                FusionLeft(2), FusionLeft(1), c.question, kAttackQuestion}));
        ASSERT_GT(SlotOf(kPlayer, kFusion), 0);
        EXPECT_EQ(MonsterAt(kPlayer, SlotOf(kPlayer, kFusion)).Position, 0);
        EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
        EXPECT_EQ(SlotOf(kPlayer, kA), 0);
        // The refused card is still in its zone, so only the listed number was taken.
        EXPECT_EQ(SlotOf(kPlayer, kTwinOfA), 3);
        if (c.code == 949_fx) {
            // Removed cards lie in the order they were chosen, the Magic card first.
            EXPECT_EQ(Cards(RemovedPile(kPlayer)), (std::vector<int>{kMagic, kA}));
            EXPECT_EQ(Cards(DeckPile(kPlayer)), (std::vector<int>{kB}));
        } else {
            EXPECT_EQ(Cards(RemovedPile(kPlayer)), (std::vector<int>{}));
            // front() and back() on an empty vector are undefined, so the test has to stop here if
            // the Deck is empty.
            ASSERT_FALSE(Cards(DeckPile(kPlayer)).empty());
            EXPECT_EQ(Cards(DeckPile(kPlayer)).front(), kA);     // top
            EXPECT_EQ(Cards(DeckPile(kPlayer)).back(), kMagic);  // bottom
        }
        EXPECT_EQ(Cards(FusionPile(kPlayer)), (std::vector<int>{kPicky}));
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectInvariantsHold();
    }
}

TEST_F(FusionSelectionTest, RitualCountsLevelsAndSummonsFromHandOrFusionDeck) {
    const struct {
        const char* name;
        int code;
    } cases[] = {{"29: the Ritual Monster in the hand", 29_fx},
                 {"1277: the Ritual Monster in the Fusion Deck", 1277_fx}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayRitual(c.code);
        const bool fromHand = c.code == 29_fx;
        // Both Ritual layouts hold kRitual at position 2, of the hand for 29 and of the Fusion
        // Deck for 1277.
        ArmRitual(6, c.code, 2);
        Note();
        OwnMonsterClick(2);
        SelectRitualSacrifices(2, 1);  // the Ritual Magic card itself
        ui.QueueAnswer(vbYes);
        ui.QueueAnswer(vbYes);
        // B has Level 3 and 2 Levels are left, so 2 - 3 = -1. The total need not be met exactly;
        // going past it opens the question too.
        SelectRitualSacrifices(2, fromHand ? 3 : 2);  // overshoots by one
        EXPECT_EQ(TakeBoxes(),
                  (std::vector<std::string>{
                      LevelsLeft(2), "That card is invalid. | Can't", LevelsLeft(2),
                      "Would you like to sacrifice the selected Monsters? | Confirmation",
                      kAttackQuestion}));
        ASSERT_GT(SlotOf(kPlayer, kRitual), 0);
        EXPECT_EQ(MonsterAt(kPlayer, SlotOf(kPlayer, kRitual)).SummonKind, 3);
        EXPECT_EQ(d.PlayerHandCount, 0);
        // Sacrifices in the order chosen, then the Ritual Magic card, which is spent last.
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kA, kB, kRitualMagic}));
        EXPECT_EQ(Cards(FusionPile(kPlayer)),
                  fromHand ? std::vector<int>{} : std::vector<int>{kPicky});
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectInvariantsHold();
    }
}

// A hand Sacrifice whose Cemetery trigger calls monsters into the last free zones: the Ritual
// Monster, already out of the hand, goes back there instead of being lost.
TEST_F(FusionSelectionTest, RitualMonsterWithoutAZoneAfterItsSacrificesGoesBackToTheHand) {
    DefineCards();
    constexpr int kToken = 1087, kCaller = 907;
    Define(kToken, {});
    // Level 6 pays the whole Ritual with this one card, so its trigger goes off while the summon
    // is still under way.
    Define(kCaller, {.effect = 1206_fx, .p1 = 4, .p2 = kToken, .level = 6});
    Fresh({kRitualMagic, kRitual, kCaller});
    // A takes one zone and leaves four free. It is not sacrificed, so no further zone opens.
    PutMonster(kPlayer, 2, kA);
    ArmRitual(6, 29_fx, 2);
    Note();
    ui.QueueAnswer(vbYes);
    SelectRitualSacrifices(2, 3);
    // A and the four called monsters fill the five zones, leaving none for the Ritual Monster.
    EXPECT_EQ(CountMonsters(kPlayer), 5);
    EXPECT_EQ(SlotOf(kPlayer, kRitual), 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kRitual});
    // The Sacrifice stays paid and the Ritual Magic card is spent even though no Ritual Monster
    // arrived.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kCaller, kRitualMagic}));
    ExpectNoCardLost();
}

// A material chosen and then gone before the Yes (or another copy of its card come into its
// zone) would go unpaid: the fusion does not complete and nothing moves, its monster stays in the
// Fusion Deck, and the played card stays where it was, as after a No.
TEST_F(FusionSelectionTest, AFusionWithAChosenMaterialGoneDoesNotComplete) {
    // What happens to the first chosen material before the second click. FieldCopied puts a card
    // with the same number into the same zone, so a check by zone and number alone would miss it.
    enum class Gone { FieldLeft, FieldCopied, HandLeft, MagicTrapLeft };
    const struct {
        const char* name;
        int code;
        Gone gone;
    } cases[] = {
        {"5: the field material left its zone", 5_fx, Gone::FieldLeft},
        {"5: a copy of the field material came into its zone", 5_fx, Gone::FieldCopied},
        {"5: the hand material left the hand", 5_fx, Gone::HandLeft},
        {"949: the Magic/Trap material left its zone", 949_fx, Gone::MagicTrapLeft},
        {"1550: a copy of the field material came into its zone", 1550_fx, Gone::FieldCopied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefineCards();
        const bool contact = c.code != 5_fx;
        Fresh(contact ? std::vector<int>{} : std::vector<int>{kMagic, kB});
        PutMonster(kPlayer, 1, kA);
        // For code 5 this card is a bystander that must stay in its zone; for the contact fusions
        // it is the second material.
        PutMagicTrap(kPlayer, 4, kMagic);
        ArmFusion(kFusion, {kA, contact ? kMagic : kB}, c.code);
        Note();
        // The first choice, then it goes; the second choice completes the count.
        if (c.gone == Gone::HandLeft) {
            SelectFusionMaterials(2, 2);
            MoveCard(kB, {kPlayer, PileKind::Hand, 2}, {kPlayer, Landing::Cemetery});
        } else if (c.gone == Gone::MagicTrapLeft) {
            OwnMagicTrapClick(4);
            DestroyMagicTrap(kPlayer, 4);
        } else {
            OwnMonsterClick(1);
            SendMonsterToCemetery(kPlayer, 1);
            if (c.gone == Gone::FieldCopied) PutMonster(kPlayer, 1, kA);
        }
        // One answer is enough: the fusion stops after this Yes, so the question about attack mode
        // does not open.
        ui.QueueAnswer(vbYes);
        // The second click has to name the material that was not chosen first: A in zone 1 if the
        // first came from the hand or the Magic/Trap zone, otherwise the other one.
        if (c.gone == Gone::HandLeft || c.gone == Gone::MagicTrapLeft) {
            OwnMonsterClick(1);
        } else if (contact) {
            OwnMagicTrapClick(4);
        } else {
            SelectFusionMaterials(2, 2);
        }
        const std::string question =
            c.code == 5_fx     ? kFuseQuestion
            : c.code == 949_fx ? "Would you like to remove the selected Monsters? | Confirmation"
                               : "Would you like to return the selected Monsters? | Confirmation";
        // The count still reaches 0 because the lost choice stays counted. The missing material is
        // noticed only after the Yes.
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{FusionLeft(1), question}));
        EXPECT_EQ(SlotOf(kPlayer, kFusion), 0);
        EXPECT_EQ(Cards(FusionPile(kPlayer)), (std::vector<int>{kPicky, kFusion}));
        // What was still there stays where it was.
        const bool fieldStays = c.gone != Gone::FieldLeft;
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, fieldStays ? kA : 0);
        EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, c.gone == Gone::MagicTrapLeft ? 0 : kMagic);
        const std::vector<int> hand = contact                    ? std::vector<int>{}
                                      : c.gone == Gone::HandLeft ? std::vector<int>{kMagic}
                                                                 : std::vector<int>{kMagic, kB};
        EXPECT_EQ(Cards(HandPile(kPlayer)), hand);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// A material paid first sets off what takes a later one (here its Cemetery trigger's box, where
// another copy comes into the later material's zone): that one goes unpaid, so the monster goes
// back to the Fusion Deck; what was paid stays paid and the played card is spent.
TEST_F(FusionSelectionTest, AFusionWhoseLaterMaterialGoesWhileItPaysSummonsNothing) {
    DefineCards();
    g.cards[kB].EffectCode = 1272_fx;  // its landing in the Cemetery shows a box
    Fresh({kMagic, kB});
    PutMonster(kPlayer, 3, kA);
    ArmFusion(kFusion, {kB, kA});
    Note();
    // B is chosen first and so is paid first. Its trigger box then opens while A is still unpaid.
    SelectFusionMaterials(2, 2);
    // The watch must be in place before the last click, since payment and trigger both run inside
    // it. It acts on the box whose text contains "triggered".
    testing::ReplaceByCopyAtBox(*this, kPlayer, 3, "triggered");
    ui.QueueAnswer(vbYes);
    OwnMonsterClick(3);
    ui.SetBoxWatch(nullptr);
    const std::vector<std::string> boxes = TakeBoxes();
    // Stops the test before boxes[1] and boxes[2] are read from a shorter list.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], kFuseQuestion);
    EXPECT_NE(boxes[2].find("triggered"), std::string::npos) << boxes[2];
    EXPECT_EQ(SlotOf(kPlayer, kFusion), 0);
    EXPECT_EQ(Cards(FusionPile(kPlayer)), (std::vector<int>{kPicky, kFusion}));
    EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, kA);
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{});
    // The A in the Cemetery is the chosen one, pushed out when the copy took its zone. The A still
    // in zone 3 is the copy.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kB, kA, kMagic}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// A Sacrifice chosen and then gone before the Yes would leave its Levels unpaid: the Ritual does
// not complete and nothing moves, whichever pile its monster comes from.
TEST_F(FusionSelectionTest, RitualWithAChosenSacrificeGoneDoesNotComplete) {
    const struct {
        const char* name;
        int code;
        bool handSacrificeGoes;  // else the field one
    } cases[] = {{"1277: the hand Sacrifice left the hand", 1277_fx, true},
                 {"29: the field Sacrifice left its zone", 29_fx, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With A at Level 3 and B at Level 3, either one chosen first leaves 3 of the 6 Levels, so
        // both cases expect the same boxes.
        LayRitual(c.code, 3);
        const bool fromHand = c.code == 29_fx;
        PutMonster(kPlayer, 4, kSub3);
        ArmRitual(6, c.code, 2);
        const int handB = fromHand ? 3 : 2;
        if (c.handSacrificeGoes) {
            SelectRitualSacrifices(2, handB);
            MoveCard(kB, {kPlayer, PileKind::Hand, handB}, {kPlayer, Landing::Cemetery});
            ui.QueueAnswer(vbYes);
            OwnMonsterClick(2);
        } else {
            OwnMonsterClick(2);
            DestroyMonster(kPlayer, 2);
            ui.QueueAnswer(vbYes);
            SelectRitualSacrifices(2, handB);
        }
        EXPECT_EQ(TakeBoxes(),
                  (std::vector<std::string>{
                      LevelsLeft(3),
                      "Would you like to sacrifice the selected Monsters? | Confirmation"}));
        EXPECT_EQ(SlotOf(kPlayer, kRitual), 0);
        EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, kSub3);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{c.handSacrificeGoes ? kB : kA});
        // These lists rely on how the table pairs its columns: the hand Sacrifice goes only with
        // 1277, where kRitual is not in the hand. A new row with 29 and a lost hand Sacrifice
        // would need a list of its own.
        const std::vector<int> handAfter = c.handSacrificeGoes
                                               ? std::vector<int>{kRitualMagic}
                                               : std::vector<int>{kRitualMagic, kRitual, kB};
        const std::vector<int> fusionAfter =
            fromHand ? std::vector<int>{} : std::vector<int>{kPicky, kRitual};
        EXPECT_EQ(Cards(HandPile(kPlayer)), handAfter);
        EXPECT_EQ(Cards(FusionPile(kPlayer)), fusionAfter);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// A copy of the chosen field Sacrifice's card that came into its zone is not the Sacrifice chosen:
// the Ritual does not complete and the copy stays.
TEST_F(FusionSelectionTest, RitualWithAChosenSacrificeReplacedByACopyDoesNotComplete) {
    LayRitual(29_fx, 3);
    ArmRitual(6, 29_fx, 2);
    Note();
    OwnMonsterClick(2);
    SendMonsterToCemetery(kPlayer, 2);
    // Original and copy share the card number, so the Id is what proves below that the copy is the
    // card left in the zone.
    const int copyId = PutMonster(kPlayer, 2, kA).Id;
    ui.QueueAnswer(vbYes);
    SelectRitualSacrifices(2, 3);
    EXPECT_EQ(
        TakeBoxes(),
        (std::vector<std::string>{
            LevelsLeft(3), "Would you like to sacrifice the selected Monsters? | Confirmation"}));
    EXPECT_EQ(SlotOf(kPlayer, kRitual), 0);
    EXPECT_EQ(MonsterAt(kPlayer, 2).Id, copyId);
    // This is the Sacrifice first chosen, sent here by the test itself and not by the Ritual.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{kA});
    EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{kRitualMagic, kRitual, kB}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

TEST_F(FusionSelectionTest, RitualRefusesASixthSacrificeAndDeclineMovesNothing) {
    DefineCards();
    Fresh({kRitualMagic, kRitual, kSub3});
    g.cards[kB].Level = 1;
    for (int z = 1; z <= 5; ++z) PutMonster(kPlayer, z, kB);
    PutMagicTrap(kPlayer, 1, kMagic);
    // Twelve Levels are out of reach for five monsters of Level 1, so the question stays closed
    // and the limit on entries can be tested: 12 - 5 = 7 Levels are left.
    ArmRitual(12, 29_fx, 2);
    Note();
    for (int z = 1; z <= 5; ++z) OwnMonsterClick(z);
    SelectRitualSacrifices(2, 2);  // the Ritual Monster itself
    SelectRitualSacrifices(2, 3);  // would be a sixth entry
    auto boxes = TakeBoxes();
    // Five counts from the zones, then two boxes for each of the two refused hand clicks: 5 + 2 +
    // 2 = 9. Index 4 is the last accepted click, 5 and 7 are the reasons.
    ASSERT_EQ(boxes.size(), 9u);
    EXPECT_EQ(boxes[4], LevelsLeft(7));
    EXPECT_EQ(boxes[5],
              "You can't choose that Monster.  It's the one that will be Ritual Summoned. | Can't");
    EXPECT_EQ(boxes[7], "You can't sacrifice any more Monsters. | Can't");
    EXPECT_EQ(boxes[8], LevelsLeft(7));
    EXPECT_EQ(d.Summoning.SelectionRemaining, 7);

    // A smaller ritual on the same board, declined at the question.
    ArmRitual(2, 29_fx, 2);
    OwnMonsterClick(1);
    ui.QueueAnswer(vbNo);
    // The second Level brings the count to 0 and opens the question, which takes the queued No.
    // Zones 1 and 2 can be chosen again because the new arming cleared the list.
    OwnMonsterClick(2);
    EXPECT_EQ(
        TakeBoxes(),
        (std::vector<std::string>{
            LevelsLeft(1), "Would you like to sacrifice the selected Monsters? | Confirmation"}));
    EXPECT_EQ(CountMonsters(kPlayer), 5);
    EXPECT_EQ(d.PlayerHandCount, 3);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    ExpectInvariantsHold();
}

}  // namespace
}  // namespace vantor
