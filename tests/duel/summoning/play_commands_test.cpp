// The Play Card and Place Card commands on the shown hand card, and the two placements of a
// player's card into a Magic/Trap zone.
#include <gtest/gtest.h>

#include <string>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Presses the Play Card and Place Card commands for the shown hand card and checks where the card
// ends up, which boxes appear and which code stays armed. Fresh deals the given hand with its
// first card shown, and CurrentIndex is changed only where another card is wanted. Some cards
// reach the field within the command, while others wait in the hand with their code armed until a
// monster is clicked. The last two tests cover that second path, first by calling
// PutMagicTrapOnField directly and then through the click.
constexpr int kInstant = 4, kPermanent = 6, kField = 11;
// Boxes are compared as one string, the text and the title joined by a bar.
const char* const kMainPhaseOnly = "You can only play cards during the main phase. | Can't";
// Seeing this box proves that a card got past the phase check, since it comes from the later step
// that looks for the effect.
const char* const kNoArm = "This effect has not yet been implemented. | Can't";

class PlayCommandsTest : public testing::SummoningTest {
public:
    // Defines a Magic card and returns its number. The code stays 0 for cards whose sub-kind alone
    // matters to the test.
    int Magic(int number, int subKind, int code = 0) {
        return Define(number, {.cls = kClassMagic, .effect = code, .subKind = subKind});
    }
};

// The three cases separate the two conditions: the right card with the wrong command and the right
// command with the wrong card are both turned away. In none of them does a card reach a zone.
TEST_F(PlayCommandsTest, OnlyPlayCardLetsAnInstantMagicCardOutsideTheMainPhases) {
    const int instant = Magic(900, kInstant);
    const int permanent = Magic(901, kPermanent);
    const struct {
        const char* name;
        int card;
        bool play;  // Play Card, else Place Card
        std::vector<std::string> boxes;
    } cases[] = {
        // the Instant Magic card reaches its effect, which this fixture's code does not have
        {"Play Card, Instant Magic", instant, true, {kNoArm}},
        {"Play Card, Permanent Magic", permanent, true, {kMainPhaseOnly}},
        {"Place Card, Instant Magic", instant, false, {kMainPhaseOnly}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({c.card});
        // Set after Fresh, which leaves a phase in which both commands work.
        d.Phase = Phase::Battle;
        Note();
        c.play ? PlayCardClick() : PlaceCardClick();
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(CountMagicTraps(kPlayer), 0);
        ExpectInvariantsHold();
    }
}

// The two refusals differ: full slots are explained in a box, while an armed code makes the click
// do nothing at all, so that a choice already under way is not disturbed.
TEST_F(PlayCommandsTest, PlayCardRefusesWithFullSlotsAndDoesNothingWhileACodeIsArmed) {
    const int permanent = Magic(901, kPermanent);
    Fresh({permanent});
    // Adding the zone number gives the five fillers different card numbers, 911 to 915.
    for (int s = 1; s <= 5; ++s) PutNewMagicTrap(kPlayer, s, 910 + s, 0);
    Note();
    PlayCardClick();
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                               "Your Magic/Trap slots are full.  You must have at least one slot "
                               "open to play a Magic card from your hand (even if it won't be put "
                               "into play). | Can't"}));
    EXPECT_EQ(d.PlayerHandCount, 1);

    Fresh({permanent});
    d.PendingEffect.ArmedCode = 61_fx;
    PlayCardClick();
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_EQ(d.PlayerHandCount, 1);
    EXPECT_EQ(CountMagicTraps(kPlayer), 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 61_fx);

    // Same duel, same hand, only the code cleared. That the card now goes down shows that nothing
    // else was holding it back.
    d.PendingEffect.ArmedCode = 0;
    PlayCardClick();
    EXPECT_EQ(d.PlayerHandCount, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, permanent);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 0);
}

// The field has one place for such a card, so the old one has to be sent off before the new one is
// written over it.
TEST_F(PlayCommandsTest, ANewFieldCardSendsTheOldOneToItsOwnersCemetery) {
    const int old = Magic(902, kField);
    const int fresh = Magic(903, kField);
    Fresh({fresh});
    d.FieldCard.CardNo = old;
    // 0 marks a card that belongs to the computer, so it must go to the computer's Cemetery
    // although the player replaces it.
    d.FieldCard.Owner = 0;
    d.FieldCard.Counters = 5;
    Note();
    PlayCardClick();
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{old});
    EXPECT_EQ(CemeteryCount(kPlayer), 0);
    EXPECT_EQ(d.FieldCard.CardNo, fresh);
    EXPECT_EQ(d.FieldCard.Owner, 1);
    // The old card had 5 counters; the new one must not inherit them.
    EXPECT_EQ(d.FieldCard.Counters, 0);
    EXPECT_EQ(d.PlayerHandCount, 0);
    ExpectInvariantsHold();
}

// The Sub-Types are offered one at a time until one is accepted, and the number of the accepted
// one is stored. One no and one yes therefore give 2.
TEST_F(PlayCommandsTest, The117CardAsksForASubTypeFromPlayAndFromSet) {
    const struct {
        const char* name;
        bool play;
        std::string first;  // the first question, text | title
    } cases[] = {
        {"Play Card on the Field card", true, "Do you choose Dragon ? | Choose"},
        {"Place Card", false, "Do you choose Dragon? | Confirmation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int namer = Magic(904, kField, 117_fx);
        // A printed second value that must not follow the card into its zone when it is set, where
        // it would stand beside the chosen Sub-Type.
        g.cards[namer].Param2 = 7;
        Fresh({namer});
        ui.QueueAnswer(vbNo);
        ui.QueueAnswer(vbYes);
        c.play ? PlayCardClick() : PlaceCardClick();
        // A played Field card keeps the choice in the field record, a set one in its Magic/Trap
        // zone.
        const int chosen = c.play ? d.FieldCard.Param1 : MagicTrapAt(kPlayer, 1).Param1;
        EXPECT_EQ(chosen, 2);
        if (!c.play) {
            EXPECT_EQ(MagicTrapAt(kPlayer, 1).Param2, 0);  // only the chosen Sub-Type
        }
        const auto boxes = TakeBoxes();
        // Guards the indexing below, which would read past the end if a question were missing.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0], c.first);

        // Twenty refusals come back to the first Sub-Type.
        Fresh({namer});
        // The list holds twenty Sub-Types, so after twenty refusals question 21 is the first one
        // again and the yes stores 1.
        for (int i = 0; i < 20; ++i) ui.QueueAnswer(vbNo);
        ui.QueueAnswer(vbYes);
        c.play ? PlayCardClick() : PlaceCardClick();
        EXPECT_EQ(c.play ? d.FieldCard.Param1 : MagicTrapAt(kPlayer, 1).Param1, 1);
        const auto again = TakeBoxes();
        ASSERT_EQ(again.size(), 21u);
        EXPECT_EQ(again[20], c.first);
    }
}

// One face-down monster is in defence, one in attack, and a third is already face-up. Turning them
// up must change the face and leave the position as it was.
TEST_F(PlayCommandsTest, Code28TurnsEveryFaceDownOpposingMonsterUpWhereItStands) {
    const int revealer = Magic(905, 0, 28_fx);
    Fresh({revealer});
    PutNewMonster(kOpponent, 1, 920, 0, {}, 1).Position = 1;
    PutNewMonster(kOpponent, 3, 921, 0, {}, 1).Position = 0;
    PutNewMonster(kOpponent, 4, 922, 0).Position = 1;
    Note();
    PlayCardClick();
    for (int s : {1, 3, 4}) EXPECT_EQ(MonsterAt(kOpponent, s).FaceDown, 0) << s;
    EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
    EXPECT_EQ(MonsterAt(kOpponent, 3).Position, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, revealer);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 0);
    EXPECT_EQ(d.PlayerHandCount, 0);
    ExpectInvariantsHold();
}

// Four cards with their own steps inside the play command, each in a new duel.
TEST_F(PlayCommandsTest, TheCardsThePlayCommandPreparesItself) {
    // 976 sets every face-up opposing monster face-down in defence.
    const int hider = Magic(906, 0, 976_fx);
    Fresh({hider});
    PutNewMonster(kOpponent, 2, 920, 0);
    PlayCardClick();
    EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 1);
    EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 1);

    // 127 stays for a Life Point cost, or not at all.
    const int costly = Magic(907, 0, 127_fx);
    // The price is read from the card's first value. Paying takes 8000 down to 7000; refusing
    // leaves the Life Points alone and keeps the card off the field.
    g.cards[costly].Param1 = 1000;
    for (bool pay : {false, true}) {
        Fresh({costly});
        ui.QueueAnswer(pay ? vbYes : vbNo);
        PlayCardClick();
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                                   "You must pay 1000 Life Points to put this card into play. "
                                   "Would you like to? | Confirmation"}));
        EXPECT_EQ(d.PlayerLP, pay ? 7000 : 8000);
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, pay ? costly : 0);
    }

    // 328 is never played or set.
    const int never = Magic(908, 0, 328_fx);
    // One deal serves both commands, as the first refusal leaves the card in the hand for the
    // second.
    Fresh({never});
    PlayCardClick();
    PlaceCardClick();
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"You can't play that card. | Can't",
                                                     "You can't Set that card. | Can't"}));
    EXPECT_EQ(d.PlayerHandCount, 1);

    // 1021 with the deck picker closed unchosen holds no older pick.
    const int picker = Magic(909, 0, 1021_fx);
    Fresh({picker});
    // Stands for a pick left by an earlier effect. The window is closed without a choice, so if
    // this were not cleared first, 77 would end up in the zone's Param2.
    g.effects.PickResult2 = 77;
    ui.OnModal("ShowDeckForm", [](platform::Form& f) { f.Unload(); });
    PlayCardClick();
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, picker);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).Param2, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// One command serves both kinds of card: the trap goes to a Magic/Trap zone and the monster to a
// Monster zone, both face-down.
TEST_F(PlayCommandsTest, PlaceCardSetsFaceDownUnlessSettingIsForbidden) {
    const int trap = Define(930, {.cls = kClassTrap, .p1 = 4, .subKind = 8});
    const int monster = Define(931, {.level = 4});
    Fresh({monster, trap});
    // Shows the second hand card. Once it has left, only one card remains and the index must fall
    // back to 1, or it would point past the hand.
    d.CurrentIndex = 2;
    Note();
    PlaceCardClick();
    const MagicTrapSlot& z = MagicTrapAt(kPlayer, 1);
    EXPECT_EQ(z.CardNumber, trap);
    EXPECT_EQ(z.FaceDown, 1);
    EXPECT_EQ(z.PlacedThisTurn, 1);
    EXPECT_EQ(z.TurnsInPlay, 0);
    EXPECT_EQ(z.Param1, 4);
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{monster});
    EXPECT_EQ(d.CurrentIndex, 1);

    // The lock stops the set before anything moves; with it lifted, the same click on the same
    // card succeeds.
    d.PlayerPlaceLock = 1;
    PlaceCardClick();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"You can't Set that card. | Can't"});
    EXPECT_EQ(d.PlayerHandCount, 1);
    d.PlayerPlaceLock = 0;
    PlaceCardClick();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, monster);
    EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 1);
    // The set monster is recorded with kind 0, not with the 3 that PlaceMonster uses when no kind
    // is given.
    EXPECT_EQ(MonsterAt(kPlayer, 1).SummonKind, 0);
    ExpectInvariantsHold();
}

// The equip prints two bonuses, 500 and 300. Under 148 the choice keeps one and zeroes the other;
// under 266 both stay.
TEST_F(PlayCommandsTest, AnEquipPutOnTheFieldKeepsOnlyWhatItsPendingCodeAllows) {
    const int equip =
        Define(932, {.cls = kClassMagic, .p1 = 1, .p2 = 500, .p3 = 300, .subKind = 5});
    const struct {
        const char* name;
        int pending, choice, p2, p3;
        bool staysArmed;
    } cases[] = {
        {"148, first bonus", 148_fx, 1, 500, 0, false},
        {"148, second bonus", 148_fx, 2, 0, 300, false},
        {"266 stays armed for the monster it brings", 266_fx, 0, 500, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({equip});
        // Takes zone 1, so the equip must find zone 2 by itself.
        PutNewMagicTrap(kPlayer, 1, 933, 0);
        PutNewMonster(kOpponent, 3, 934, 0);  // the target, zone 9 - 6
        d.PlaySource = 1;
        d.PendingEffect.ArmedCode = c.pending;
        PutMagicTrapOnField(1, 9, c.choice);
        const MagicTrapSlot& z = MagicTrapAt(kPlayer, 2);
        EXPECT_EQ(z.CardNumber, equip);
        // Targets count the player's zones first and add 6 for the computer's, so 9 is the
        // computer's zone 3.
        EXPECT_EQ(z.Target, 9);
        EXPECT_EQ(z.Param2, c.p2);
        EXPECT_EQ(z.Param3, c.p3);
        EXPECT_EQ(d.PlayerHandCount, 0);
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.staysArmed ? c.pending : 0);
        if (c.staysArmed) {
            // While the code stays armed, the current slot names the zone where the equip now
            // lies.
            EXPECT_EQ(d.CurrentMTSlot, 2);
        }
    }
    // With no free zone the play is called off: the source is reset and the card stays in the
    // hand, but the armed code is left as it was.
    Fresh({equip});
    for (int s = 1; s <= 5; ++s) PutNewMagicTrap(kPlayer, s, 940 + s, 0);
    d.PlaySource = 1;
    d.PendingEffect.ArmedCode = 88_fx;
    PutMagicTrapOnField(1, 1, 0);
    EXPECT_EQ(TakeBoxes(),
              std::vector<std::string>{"You already have five Magic/Trap cards in play. | Can't"});
    EXPECT_EQ(d.PlaySource, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 88_fx);
    EXPECT_EQ(d.PlayerHandCount, 1);
}

// An equipment card waits in the hand, armed, until the click on its monster puts it on the field.
TEST_F(PlayCommandsTest, AnEquipmentCardWaitsInTheHandForItsMonster) {
    const struct {
        int code;
        const char* keyword;
        const char* box;
    } cases[] = {
        {88_fx, "", "Choose a target for the attachment. | Effect"},
        {590_fx, "", "Choose a target for the attachment. | Effect"},
        {625_fx, "Ember", "Choose a Monster with [Ember] in its name on the Field. | Effect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int equip = Define(950, {.cls = kClassMagic, .effect = c.code, .subKind = 5});
        // The play command copies this word into PlayKeyword and names it in the box; the first
        // two cards have none and get the general wording.
        g.cards[equip].TextParam1 = c.keyword;
        const int other = Define(951, {.cls = kClassMagic});
        Fresh({equip, other});
        PutNewMonster(kPlayer, 2, 952, 0);
        PlayCardClick();
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.code);
        EXPECT_EQ(d.PlaySource, 1);
        EXPECT_EQ(d.Summoning.PlayKeyword, c.keyword);
        EXPECT_EQ(d.PlayerHandCount, 2);
        EXPECT_EQ(CountMagicTraps(kPlayer), 0);
        // Only 88 is followed through the click. For the other two the test ends with the card
        // armed and still in the hand.
        if (c.code != 88_fx) continue;
        OwnMonsterClick(2);
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, equip);
        // The player's own zone is stored without an offset.
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 2);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(d.PlayerHandCount, 1);
        // The hand closes up behind the equip, so the second card moves to place 1.
        EXPECT_EQ(d.PlayerHand[1], other);
    }
}

}  // namespace
}  // namespace vantor
