// The effect codes of the computer's attack, step by step, on a real board: every box in order,
// and what each code leaves behind. Monster effect arms are fixture arms that only record their
// call, so a case sees exactly which arm the road handed on to and with what.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "effects/monster/monster_tables.h"

namespace vantor {
namespace {

using monster_effects::MonsterCall;
using monster_effects::ResolveCall;

// Log shared by both recorders, one line per arm call in call order. Run empties it before each
// case, so a check can compare the whole log; a list with two entries proves their order as well
// as their content.
std::vector<std::string> gArms;
// Filled by a box watch in the case with two hundred A counters. Run does not reset it, so only a
// case that installs such a watch can rely on its value.
int gSeenModifier = 0;
// Takes the Style of a Yes/No box while that box is up. Like gSeenModifier it outlives a case and
// is meaningful only where the watch was set.
int gSeenStyle = 0;  // a modifier as it stood when a box was shown

// Writes side, code, zone, target and card, then Battle.BattleDamage as it stands at the moment of
// the call. "effect 2 756 1 0 900 dmg 1200" is side 2, code 756, zone 1, target 0, card 900, with
// 1200 in the damage field. It changes nothing on the board, so whatever a case sees happen there
// is the work of the attack code itself.
void RecordArm(MonsterCall& c) {
    gArms.push_back("effect " + std::to_string(c.side) + " " + std::to_string(c.code) + " " +
                    std::to_string(c.position) + " " + std::to_string(c.target) + " " +
                    std::to_string(c.card) + " dmg " + std::to_string(Duel().Battle.BattleDamage));
}
// Resolve calls carry other fields, so the line differs: side, code, source zone and first choice.
// "resolve 2 1476 1 3" is the computer's zone 1 with 3 as its choice.
void RecordResolve(ResolveCall& c) {
    gArms.push_back("resolve " + std::to_string(c.side) + " " + std::to_string(c.code) + " " +
                    std::to_string(c.sourceSlot) + " " + std::to_string(c.choice1));
}

// Built once, on first use, and kept in a function static, so the pointer that the fixture hands
// out stays valid for every test.
const FxTable<monster_effects::MonsterHandler>& RecordingArms() {
    static const FxTable<monster_effects::MonsterHandler> table{[] {
        FxRange<monster_effects::MonsterHandler> range{"recording", 1_fx, 1568_fx, {}};
        // Only these codes leave an "effect" line. A new case that expects an arm for another code
        // needs that code added here. Both handler places of a row get the same recorder, so the
        // log does not depend on which of the two is picked.
        for (int code : {224_fx, 240_fx, 391_fx, 505_fx, 582_fx, 751_fx, 756_fx, 778_fx, 945_fx,
                         1000_fx, 1293_fx, 1473_fx, 358_fx, 503_fx})
            range.rows.push_back({code, &RecordArm, &RecordArm});
        return range;
    }()};
    return table;
}
// The same arrangement for the resolve arms, kept apart because their handlers take another call
// type. Codes 1355, 1476 and 1477 are the ones with a row.
const FxTable<monster_effects::ResolveHandler>& RecordingResolves() {
    static const FxTable<monster_effects::ResolveHandler> table{
        {"recording",
         1_fx,
         1568_fx,
         {{1355_fx, &RecordResolve, &RecordResolve},
          {1476_fx, &RecordResolve, &RecordResolve},
          {1477_fx, &RecordResolve, &RecordResolve}}}};
    return table;
}

// Fixture for an attack by the computer's zone 1. Attacker and Defender put the fighters on the
// board, and Run plays a table of cases through OpponentMonsterAttack, comparing first the boxes
// shown and then the state left behind.
class OppAttackCodesTest : public testing::FieldTest {
public:
    // Points the global overrides at the recording tables before any case runs, so that looking up
    // an arm finds a recorder.
    OppAttackCodesTest() {
        monster_effects::gMonsterTableOverride = &RecordingArms();
        monster_effects::gResolveTableOverride = &RecordingResolves();
    }
    // The overrides are globals, so they must go back to null here; otherwise tests of other
    // fixtures in the same program would keep reaching the recorders.
    ~OppAttackCodesTest() override {
        monster_effects::gMonsterTableOverride = nullptr;
        monster_effects::gResolveTableOverride = nullptr;
    }

    // The computer's 1500-ATK attacker (card 900) in its zone 1, in its Battle Phase.
    MonsterSlot& Attacker(int code = 0, testing::Params p = {}, int attack = 1500) {
        MonsterSlot& m = PutNewMonster(2, 1, 900, code, p);
        // Base and current ATK start equal, so a difference seen after the battle comes from the
        // code under test. A case that wants them apart changes the returned slot afterwards.
        m.BaseAttack = m.CurrentAttack = attack;
        // The card record gets the same ATK as the slot, so code reading either one sees a single
        // value.
        g.cards[900].Attack = attack;
        return m;
    }
    // The player's monster (card 901 unless named) in a zone.
    MonsterSlot& Defender(int slot, int attack, int defence, int position, int code = 0,
                          testing::Params p = {}, int faceDown = 0, int card = 901) {
        // Zone, card number and face-down state go to the fixture; the fighting values are written
        // below, since each case picks its own.
        MonsterSlot& m = PutNewMonster(1, slot, card, code, p, faceDown);
        m.BaseAttack = m.CurrentAttack = attack;
        m.BaseDefense = m.CurrentDefense = defence;
        // This writes the record of the card number, not of the one slot. Two defenders sharing
        // 901 would overwrite each other's values, which is why a second monster is given 902.
        g.cards[card].Attack = attack;
        g.cards[card].Defense = defence;
        // 0 is attack position and 1 is defence position. The choice decides which value the
        // attacker meets and whether the player loses Life Points when the monster falls.
        m.Position = position;
        return m;
    }

    // One row of a table. The members have defaults, so a row can stop after the last one it
    // needs; a row that sets target or direct must also fill in check and answers before them, if
    // only with {}.
    struct Case {
        const char* name;
        std::function<void(OppAttackCodesTest&)> arrange{};
        // The complete list of expected boxes as "text | title", in order. An extra box fails the
        // case just as a missing one does, and several cases rest on a box not being there.
        Lines boxes{};
        std::function<void(OppAttackCodesTest&)> check{};
        // Replies for the Yes/No boxes, used in the order the questions come up.
        std::vector<int> answers{};
        // Zone 3 is where the tables put their main defender, so most rows leave this alone. Rows
        // for a direct attack on an empty field set it to 0 and direct to 1.
        int target = 3;
        int direct = 0;
    };

    // Plays each case on a board of its own. The order matters: the board is renewed first, then
    // arranged, then the answers are queued, and only then does the attack run. The checks use
    // EXPECT, so one failing case does not keep the later ones from running.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Must come before arrange, which would otherwise be wiped out. Unless a case sets
            // them, both sides start at 8000 Life Points, the figure from which the expected
            // totals below are reckoned.
            Fresh(0);
            // Side 2 is the computer. Turn and phase are set by hand because the attack is called
            // directly, without playing the turn up to this point.
            d.TurnSide = 2;
            d.OppPhase = Phase::Battle;
            gArms.clear();
            c.arrange(*this);
            for (int answer : c.answers) ui.QueueAnswer(answer);
            // The attacker is fixed to zone 1, where Attacker puts it. RunCommand wraps the call
            // so that its boxes are collected and the queued answers are handed to them.
            ui.RunCommand([&] { OpponentMonsterAttack(1, c.target, c.direct); });
            EXPECT_EQ(TakeBoxes(), c.boxes);
            // Checked for every row, because each way out of the attack, including one stopped
            // early or one that ends the duel, has to clear this mark.
            EXPECT_EQ(d.AttackResolving, 0);
            if (c.check) c.check(*this);
        }
    }

    static constexpr int kYes = platform::vbYes;
    static constexpr int kNo = platform::vbNo;
};

// Uses the names of cards 900 and 901. A case that renames either card has to spell out its own
// announcement.
const std::string kOnMonster = "Your opponent's Card 900 attacks your Card 901! | Attack";
const std::string kDirect = "Your opponent's Card 900 attacks! | Attack";
const std::string kDirect1500 = "Card 900 attacks you directly for 1500 damage! | Attack";
// The result for a target beaten in attack position. A target beaten in defence position has the
// same sentence under the title "Battle", so those cases write the text out instead of using this
// constant.
const std::string kWins = "Your Monster is destroyed! | Battle Result";
const std::string kLoses = "Your opponent's Monster is destroyed! | Battle";
using T = OppAttackCodesTest;

// What happens between the declaration and the battle: cards that turn the attack into a direct
// one, monsters that draw it to themselves, and triggers on the declaration.
TEST_F(OppAttackCodesTest, TheDeclarationAndTheAnswersToIt) {
    Run({
        {"the player's direct-attack card answered Yes stays on the field",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0);
             // The arguments after the code are its parameters, the card class, a kind number,
             // then face-down state and target, both left out here. Code 909 on a face-up card is
             // what raises the question.
             t.PutNewMagicTrap(1, 2, 990, 909_fx, {}, kClassMagic, 6);
         },
         {"Would you like to use this card? | Confirmation", kDirect, kDirect1500},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 990);
             // The full 1500 is lost, 8000 - 1500 = 6500. Had the 1000-ATK monster still been met,
             // the loss would have been 500.
             EXPECT_EQ(t.d.PlayerLP, 6500);
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 901);
             // This flag holds -1 when it is on, so a comparison with 1 would not match.
             EXPECT_EQ(t.d.Battle.DirectAttack, -1);
         },
         {kYes}},
        {"answered No, the attack goes on as declared",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0);
             // Same board as the case before; only the answer differs. The attack then meets the
             // monster: 1500 - 1000 = 500, leaving 7500.
             t.PutNewMagicTrap(1, 2, 990, 909_fx, {}, kClassMagic, 6);
         },
         {"Would you like to use this card? | Confirmation", kOnMonster, kWins},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7500); },
         {kNo}},
        {"a set direct-attack card is not offered",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0);
             // The final 1 puts the card face down. That alone removes the question, so no answer
             // is queued.
             t.PutNewMagicTrap(1, 2, 990, 909_fx, {}, kClassMagic, 6, 1);
         },
         {kOnMonster, kWins}},
        {"a monster that draws attacks takes the attack over on Yes",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 2000, 0, 0);
             // The second monster is weaker than the declared target. If the attack stayed on zone
             // 3 it would lose to 2000 ATK, so the win box alone shows that it was moved to zone
             // 4.
             t.Defender(4, 1000, 0, 0, 1068_fx, {}, 0, 902);
         },
         {kOnMonster, "Would you like to activate this card's effect? | Confirmation", kWins},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 901);
             EXPECT_EQ(MonsterAt(1, 4).CardNumber, 0);
             // The fighter record has to follow the new target, since the later steps of the
             // battle work from it.
             EXPECT_EQ(t.d.Battle.PlayerFighter.slot, 4);
             EXPECT_EQ(t.d.Battle.PlayerFighter.card, 902);
             // The 500 comes from the new target's 1000 ATK.
             EXPECT_EQ(t.d.PlayerLP, 7500);
         },
         {kYes}},
        {"the attack-drawing monster answered No leaves the target",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0);
             // Both monsters have 1000 ATK here, so the damage cannot tell them apart; the check
             // looks at which zone is empty.
             t.Defender(4, 1000, 0, 0, 1068_fx, {}, 0, 902);
         },
         {kOnMonster, "Would you like to activate this card's effect? | Confirmation", kWins},
         [](T&) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
             EXPECT_EQ(MonsterAt(1, 4).CardNumber, 902);
         },
         {kNo}},
        {"a stake-doubling attacker attacking directly",
         [](T& t) { t.Attacker(547_fx); },
         {kDirect, kDirect1500},
         [](T& t) { EXPECT_EQ(t.d.DoubleStake, -1); },
         {},
         0,
         1},
        {"an attacker marked to attack directly passes the defender by",
         [](T& t) {
             // The row keeps the default target 3 and direct 0, so the change to a direct attack
             // comes from this mark alone. The 3000-ATK defender would have beaten the attacker.
             t.Attacker().EffectFlag = 1;
             t.Defender(3, 3000, 0, 0);
         },
         {kDirect, kDirect1500},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 6500); }},
        {"both monsters' declaration triggers, the attacker's first",
         [](T& t) {
             t.Attacker(1477_fx);
             t.Defender(3, 0, 2000, 1, 1477_fx);
         },
         {"Your opponent's Monster's effect is triggered! | Effect",
          "Your Monster's effect is triggered! | Effect", kOnMonster,
          "Your Monster defends! | Battle"},
         [](T&) {
             // Zones 1 and 3 identify the two monsters, and the list order puts the attacker
             // first. The first choice is still 0 for both. Their boxes also stand before the
             // announcement of the attack.
             EXPECT_EQ(gArms, (Lines{"resolve 2 1477 1 0", "resolve 1 1477 3 0"}));
         }},
    });
}

// Effects tied to the attack itself. Many of these cases choose a target the attacker could not
// beat, so that a result without a battle can be told from a battle.
TEST_F(OppAttackCodesTest, AttackTriggersDestructionWithoutBattleAndAttachment) {
    Run({
        {"a face-up defender destroyed before the battle ends the attack",
         [](T& t) {
             t.Attacker(848_fx);
             // Against 3000 DEF a battle would have cost the computer 1500. OppLP still at 8000
             // shows that none took place.
             t.Defender(3, 0, 3000, 1);
         },
         {kOnMonster, "Your opponent's Monster's effect is activated! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 8000);
             // Leaving before the battle must also clear the declaration.
             EXPECT_EQ(t.d.AttackDeclared, 0);
         }},
        {"a low-Level target destroyed unfought",
         [](T& t) {
             t.Attacker(1169_fx, {.p1 = 4});
             // With 3000 ATK the target would win a battle, so its empty zone can only come from
             // the effect.
             t.Defender(3, 3000, 0, 0);
         },
         {kOnMonster, "Your opponent's Monster's effect is activated! | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0); }},
        {"a face-down target goes back on top of the deck",
         [](T& t) {
             t.Attacker(882_fx);
             t.Defender(3, 0, 3000, 1, 0, {}, 1);
             // Two cards are already in the deck, so finding 901 at index 1 shows that it went on
             // top and not to the bottom.
             t.SetDeck(1, {5, 6});
         },
         {kOnMonster, "Your opponent's Monster's effect is activated! | Effect",
          "Your opponent puts the Monster on top of your deck. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
             EXPECT_EQ(DeckPile(1)[1], 901);  // the top, drawn next
         }},
        {"a face-up target is safe from the face-down destroyer",
         [](T& t) {
             t.Attacker(509_fx);
             // Face up, the target is left alone by code 509 and the normal battle follows, with
             // 1500 against 2000 DEF.
             t.Defender(3, 0, 2000, 1);
         },
         {kOnMonster, "Your Monster defends! | Battle"}},
        {"the attacker attaches itself to the target",
         [](T& t) {
             t.Attacker(164_fx);
             t.Defender(3, 1000, 0, 0);
         },
         {kOnMonster, "Your opponent's monster attaches to your monster! | Effect Activation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 900);
             // A target on the other side is stored as its zone plus 6: the player's zone 3
             // becomes 3 + 6 = 9. A target on the card's own side is the plain zone number, as in
             // the equipment cases further down.
             EXPECT_EQ(MagicTrapAt(2, 1).Target, 9);
             // The code moves along with the card into the magic and trap zone.
             EXPECT_EQ(MagicTrapAt(2, 1).EffectCode, 164_fx);
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 901);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"the target attaches itself to the attacker and the attack stops",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0, 270_fx);
         },
         {kOnMonster, "Your monster attaches to your opponent's monster! | Effect Activation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 901);
             // The same rule from the player's side: the computer's zone 1 is stored as 1 + 6 = 7.
             EXPECT_EQ(MagicTrapAt(1, 1).Target, 7);
             // The target has left its zone, so there is nothing to fight and the attack has to be
             // marked as finished.
             EXPECT_EQ(t.d.Battle.AttackInProgress, 0);
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 900);
         }},
        {"a type-marked defender is destroyed after the battle",
         [](T& t) {
             t.Attacker(758_fx, {.p1 = 7});
             // SubType 7 equals the attacker's p1, which is the match this code looks for. The
             // monster survives the battle and is destroyed only afterwards.
             t.Defender(3, 0, 2000, 1).SubType = 7;
         },
         {kOnMonster, "Your Monster defends! | Battle", "Your Monster is destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
             // The battle itself was fought first: 2000 - 1500 = 500 lost by the computer.
             EXPECT_EQ(t.d.OppLP, 7500);
         }},
        {"the direct-attack strengthener hands on to its arm",
         [](T& t) { t.Attacker(1000_fx); },
         {kDirect, kDirect1500},
         [](T&) { EXPECT_EQ(gArms, Lines{"effect 2 1000 1 0 900 dmg 0"}); },
         {},
         0,
         1},
        {"the target's question answered Yes",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 0, 2000, 1, 391_fx);
             // The style can be read only while the box is shown, so a watch notes it. The YesNo
             // test keeps the plain message boxes from overwriting it.
             t.ui.SetBoxWatch([](const platform::MessageBoxRecord& box) {
                 if (box.YesNo()) gSeenStyle = box.Style;
             });
         },
         {kOnMonster, "Would you like to activate this Monster's effect? | Confirmation",
          "Your Monster defends! | Battle"},
         [](T&) {
             EXPECT_EQ(gArms, Lines{"effect 1 391 3 0 901 dmg 0"});
             // Shifting by 8 drops the button and icon bits. The second button as default is 256
             // in a message box style, and 256 >> 8 = 1.
             EXPECT_EQ(gSeenStyle >> 8, 1);  // No is the default button
         },
         {kYes}},
        {"a type-matched attacker strengthens for the battle only",
         [](T& t) {
             t.Attacker(384_fx, {.p1 = 3, .p2 = 1000});
             // Here the match is on MainType, not on SubType as in the type-marked case above.
             t.Defender(3, 2000, 0, 0).MainType = 3;
         },
         {kOnMonster, kWins},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7500);
             // 1500 + 1000 = 2500 against 2000 gives the 500 damage, and the modifier must be back
             // at 0 afterwards or it would carry into the next battle.
             EXPECT_EQ(MonsterAt(2, 1).AttackModifier, 0);
         }},
    });
}

// Targets that act once they are turned up, then the monsters and hand cards that may still step
// in before the values are compared.
TEST_F(OppAttackCodesTest, TheRevealedTargetAndTheCardsAfterTheReplayRule) {
    Run({
        {"a revealed monster that turns the attacker down stops the attack",
         [](T& t) {
             t.Attacker();
             // The last argument sets the target face down, so its effect acts only as the attack
             // reveals it.
             t.Defender(3, 1000, 1000, 1, 708_fx, {.p2 = 500}, 1);
         },
         {kOnMonster, "Your Monster's effect is activated! | Effect Activation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(2, 1).Position, 1);
             // The target's base ATK rises by its p2, 1000 + 500 = 1500, and stays raised after
             // the attack.
             EXPECT_EQ(MonsterAt(1, 3).BaseAttack, 1500);
             EXPECT_EQ(t.d.Battle.AttackInProgress, 0);
         }},
        {"a revealed monster strikes the attacker's owner",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 1000, 1, 709_fx, {}, 1);
         },
         {kOnMonster, "Your Monster's effect is activated! | Effect Activation"},
         [](T& t) {
             // The loss is 1500, the attacker's ATK; the target's own 1000 would have left 7000.
             EXPECT_EQ(t.d.OppLP, 6500);
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 901);
         }},
        {"the computer turns the target into its weaker position",
         [](T& t) {
             t.Attacker(1007_fx);
             // Defence is the weaker side with 500 against 2000, so the target is turned and then
             // beaten. A monster lost in defence position costs no Life Points, hence 8000 below.
             t.Defender(3, 2000, 500, 0);
         },
         {kOnMonster, "Your opponent activates this card's effect! | Effect",
          "Your Monster is destroyed! | Battle"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"three A counters lower the target by 900 for this battle",
         [](T& t) {
             t.Attacker();
             // Define comes after Attacker and names the ATK again, so the renamed card keeps the
             // 1500 that the slot already has.
             t.Define(900, testing::CardDef{.atk = 1500, .name = "Quillbrow Drake"});
             // Each counter takes 300: 2000 - 3 * 300 = 1100, and 1500 - 1100 = 400 leaves the
             // player with 7600.
             t.Defender(3, 2000, 0, 0).ACounters = 3;
         },
         {"Your opponent's Quillbrow Drake attacks your Card 901! | Attack", kWins},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7600); }},
        {"the player's attack-stopping monster is used once",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0);
             // The stopper is a bystander in zone 5, not the target. It acts without a question,
             // and its EffectUsed mark records the use.
             t.Defender(5, 500, 0, 0, 1223_fx, {}, 0, 902);
         },
         {kOnMonster, "Your Monster's effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 5).EffectUsed, 1);
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 901);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"hand cards: the one that moves into a used card's place is passed over",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0);
             // The hand card's text is "hound" and the name holds "Hound", so the match is on part
             // of the name and ignores case. The name is set after Defender, which writes only ATK
             // and DEF to the record.
             t.g.cards[901].Name = "Brisk Hound";
             t.Define(950, testing::CardDef{
                               .cls = kClassMagic, .effect = 1351_fx, .p1 = 800, .text1 = "hound"});
             t.Define(951, testing::CardDef{
                               .cls = kClassMagic, .effect = 1351_fx, .p1 = 800, .text1 = "hound"});
             // Using 950 moves 951 into its place while the scan goes on to the next one, so 951
             // is not asked about. That is why two matching cards give a single question.
             t.SetHand(1, {950, 951});
         },
         {"Your opponent's Card 900 attacks your Brisk Hound! | Attack",
          "Would you like to activate this card's effect? | Confirmation", kLoses},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{951});
             // One card's worth, not 1600. The target then has 1000 + 800 = 1800, and 1800 - 1500
             // = 300 takes the computer to 7700.
             EXPECT_EQ(MonsterAt(1, 3).TurnAttackBonus, 800);
             EXPECT_EQ(t.d.OppLP, 7700);
         },
         {kYes}},
        {"a No to a hand card ends the scan",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0);
             t.g.cards[901].Name = "Brisk Hound";
             t.Define(950, testing::CardDef{
                               .cls = kClassMagic, .effect = 1351_fx, .p1 = 800, .text1 = "hound"});
             t.Define(951, testing::CardDef{
                               .cls = kClassMagic, .effect = 1351_fx, .p1 = 800, .text1 = "hound"});
             // The same hand as before. One question for two matching cards shows that the scan
             // stops at the first No, and both cards stay in the hand.
             t.SetHand(1, {950, 951});
         },
         {"Your opponent's Card 900 attacks your Brisk Hound! | Attack",
          "Would you like to activate this card's effect? | Confirmation", kWins},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(1)), (std::vector<int>{950, 951}));
         },
         {kNo}},
    });
}

// Changes made in the damage step and the values that are finally compared. The Life Point totals
// are chosen so that the difference shows which figures were used.
TEST_F(OppAttackCodesTest, TheDamageStepModifiersAndTheValuesCompared) {
    Run({
        {"the computer pays for strength when it then matches the target",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1800, 0, 0);
             // p1 is the price in Life Points and p2 the ATK gained; the final 1 ties the card to
             // the computer's zone 1. Paying 500 gives 2000, enough against 1800.
             t.PutNewMagicTrap(2, 2, 991, 699_fx, {.p1 = 500, .p2 = 500}, kClassMagic, 2, 0, 1);
         },
         {kOnMonster, "Your opponent activates this card's effect! | Effect Activation", kWins},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 7500);
             // 2000 - 1800 = 200 damage to the player, while the computer's 7500 is the price
             // alone.
             EXPECT_EQ(t.d.PlayerLP, 7800);
         }},
        {"it does not pay when even then it stays below the target",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 2500, 0, 0);
             // 1500 + 500 = 2000 is still below 2500. Paying would also end at 7000, with 500 for
             // the price and 500 in damage, so it is the absent activation box that shows nothing
             // was paid.
             t.PutNewMagicTrap(2, 2, 991, 699_fx, {.p1 = 500, .p2 = 500}, kClassMagic, 2, 0, 1);
         },
         {kOnMonster, kLoses},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7000); }},
        {"the player's strength card: Yes pays",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0);
             // With p1 and p2 different the two roles can be seen: 300 is paid, and 1000 + 1000 =
             // 2000 beats 1500 by 500.
             t.PutNewMagicTrap(1, 2, 991, 699_fx, {.p1 = 300, .p2 = 1000}, kClassMagic, 2, 0, 3);
         },
         {kOnMonster, "Would you like to activate this card's effect? | Confirmation", kLoses},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7700);
             EXPECT_EQ(t.d.OppLP, 7500);
         },
         {kYes}},
        {"the player's strength card is not offered beyond the player's Life Points",
         [](T& t) {
             t.Attacker();
             // 200 Life Points cannot cover the price of 300, so the question must not appear at
             // all.
             t.d.PlayerLP = 200;
             t.Defender(3, 0, 2000, 1);
             t.PutNewMagicTrap(1, 2, 991, 699_fx, {.p1 = 300, .p2 = 1000}, kClassMagic, 2, 0, 3);
         },
         {kOnMonster, "Your Monster defends! | Battle"}},
        {"half the target's ATK joins the attacker's",
         [](T& t) {
             t.Attacker();
             // The odd value tests the rounding. Half of 1801 is 900.5, which goes to the even
             // 900, so 1500 + 900 - 1801 = 599 and the player keeps 7401. Rounding up would leave
             // 7400.
             t.Defender(3, 1801, 0, 0);
             t.PutNewMagicTrap(2, 2, 173, 54_fx, {}, kClassTrap, 8, 0, 1);
         },
         {kOnMonster, kWins},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7401); }},
        {"the half is rounded together with a modifier the attacker already carries",
         [](T& t) {
             // The type match puts a modifier of 1 on the attacker before the half is added.
             // Rounded alone, 750.5 would go to 750 and the total to 2251, leaving the player 7250
             // instead of 7249.
             t.Attacker(384_fx, {.p1 = 5, .p2 = 1});
             t.Defender(3, 1501, 0, 0).MainType = 5;
             t.PutNewMagicTrap(2, 2, 173, 54_fx, {}, kClassTrap, 8, 0, 1);
         },
         {kOnMonster, kWins},
         // 750.5 + 1 = 751.5 goes to 752: the attacker strikes with 2252.
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7249); }},
        {"the target's base ATK joins the attacker's",
         [](T& t) {
             t.Attacker(496_fx);
             // 1500 + 2000 = 3500 against 2000 makes 1500 damage. The target keeps its own ATK.
             t.Defender(3, 2000, 0, 0);
         },
         {kOnMonster, "Your opponent's Monster's effect is activated! | Effect", kWins},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 6500); }},
        {"the lower of the target's values is met",
         [](T& t) {
             t.Attacker(681_fx);
             // The target is in attack position, yet its DEF of 1000 is used because it is the
             // smaller value, which makes the damage 500.
             t.Defender(3, 2000, 1000, 0);
         },
         {kOnMonster, kWins},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7500); }},
        {"the target holds harder against the attacker's type",
         [](T& t) {
             t.Attacker();
             // The attacker's SubType must equal the target's p1; p2 is then added to DEF, 1000 +
             // 1000 = 2000, and the computer loses 500.
             t.g.cards[900].SubType = 4;
             t.Defender(3, 0, 1000, 1, 349_fx, {.p1 = 4, .p2 = 1000});
         },
         {kOnMonster, "Your monster's effect is activated! | Effect",
          "Your Monster defends! | Battle"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7500); }},
        {"the target drains the attacker's ATK once",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 500, 0, 0, 26_fx);
         },
         {kOnMonster, "Would you like to activate this Monster's effect? | Confirmation", kLoses},
         [](T& t) {
             // The attacker counts as 0, so the target's whole 500 ATK is dealt as damage.
             EXPECT_EQ(t.d.OppLP, 7500);
             // Clearing the code is what makes the effect work only once.
             EXPECT_EQ(MonsterAt(1, 3).EffectCode, 0);
         },
         {kYes}},
        {"the drained attacker has no ATK left whatever turn bonus it carried",
         [](T& t) {
             MonsterSlot& a = t.Attacker();
             // The slot is set up as a monster already weakened this turn, 1500 - 300 = 1200.
             // Draining must end at exactly 0: an attacker left at -300 would cost the computer
             // 800 instead of 500.
             a.TurnAttackBonus = -300;
             a.CurrentAttack = 1200;
             t.Defender(3, 500, 0, 0, 26_fx);
         },
         {kOnMonster, "Would you like to activate this Monster's effect? | Confirmation", kLoses},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7500); },
         {kYes}},
        {"a Fusion attacker strikes for nothing against its stopper",
         [](T& t) {
             t.Attacker();
             // SubKind 2 makes the attacker a Fusion monster. It counts as 0 against code 1489, so
             // even 100 DEF holds and costs the computer 100.
             t.g.cards[900].SubKind = 2;
             t.Defender(3, 0, 100, 1, 1489_fx);
         },
         {kOnMonster, "Your Monster defends! | Battle"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7900); }},
    });
}

// Where the fighters end up when a code replaces the Cemetery, and who bears the battle damage.
TEST_F(OppAttackCodesTest, RemovalShieldsAndBattleDamageCodes) {
    Run({
        {"both monsters leave for the Removed piles",
         [](T& t) {
             t.Attacker(36_fx);
             // The attacker wins this battle and is removed all the same. The player's 500 damage
             // is still dealt, so the removal comes on top of the normal result.
             t.Defender(3, 1000, 0, 0);
         },
         {kOnMonster, kWins, "Your Monster is removed from the game! | Triggered Effect",
          "Your opponent's Monster is removed from the game! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{901});
             EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{900});
             EXPECT_EQ(t.d.PlayerLP, 7500);
         }},
        {"the player's removal question is asked once",
         [](T& t) {
             t.Attacker();
             // The target wins by 300 and asks its question, after which both cards are removed.
             // Only one question may appear although the code concerns both monsters.
             t.Defender(3, 1800, 0, 0, 510_fx);
         },
         {kOnMonster, "Would you like to activate this card's effect? | Confirmation", kLoses,
          "Your Monster is removed from the game! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{900});
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{901});
         },
         {kYes}},
        {"an absorbed monster shields the target and both sides pay",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0, 51_fx);
             t.Define(960, testing::CardDef{.atk = 1000});
             // The absorbed monster is kept as a card in the magic and trap zone, tied to the
             // player's monster in zone 3. Using the shield spends it.
             t.PutMagicTrap(1, 2, 960, {.target = 3});
         },
         {kOnMonster, kWins,
          "Your Card 901 shields itself with it's absorbed creature!  It is prevented from being "
          "destroyed, and you both lose 500 Life Points instead! | Card 901 Shield"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 901);
             EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
             // 7500 and not 7000: the 500 named in the box takes the place of the battle damage
             // and is not added to it.
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(t.d.OppLP, 7500);
         }},
        {"the computer takes the battle damage instead",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0, 480_fx);
         },
         {kOnMonster, kWins, "Your opponent receives the Battle Damage instead! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             // The same 500 that the player would have lost is charged to the computer.
             EXPECT_EQ(t.d.OppLP, 7500);
         }},
        {"a damage-blocking target loses without damage",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0, 472_fx);
         },
         {kOnMonster, kWins},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
        {"a doubled blow back is computed wide and kept within a Life Point amount",
         [](T& t) {
             t.Attacker(0, {}, 0);
             // Twice 20000 is 40000, more than a 16-bit word can hold. Without the doubling the
             // computer would still have 32767 - 20000 = 12767 left, so the win shows that it was
             // applied.
             t.Defender(3, 20000, 0, 0, 653_fx);
             t.d.OppLP = 32767;
         },
         {kOnMonster, kLoses, "You have won the duel! | End",
          "You've gained 0 Duel Points! | Duel Points"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 0); }},
        {"the equal outcome of an attacker that outlasts it",
         [](T& t) {
             t.Attacker(197_fx);
             // Equal ATK would normally destroy both; code 197 keeps the attacker on the field.
             t.Defender(3, 1500, 0, 0);
         },
         {kOnMonster, "Your monster is destroyed! | Battle"},
         [](T&) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 900);
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
         }},
    });
}

// The attacker whose victims skip the Cemetery: each beaten card still ends in exactly one
// pile, its owner's Removed pile, and what it carried goes the usual way.
TEST_F(OppAttackCodesTest, TheBanishingAttackersVictimReachesTheRemovedPile) {
    // The three lists are the expected contents of the player's Removed pile, the computer's
    // Removed pile and the player's Cemetery. The computer's Cemetery has to be empty in every
    // row, so it has no list.
    struct Row {
        const char* name;
        std::function<void(T&)> arrange;
        std::vector<int> playerRemoved, oppRemoved, playerCemetery;
    };
    const std::vector<Row> rows{
        {"the player's own monster", [](T& t) { t.Defender(3, 1000, 0, 0); }, {901}, {}, {}},
        {"a monster taken from the computer goes back to its owner's pile",
         [](T& t) { SetOwned(kPlayer, t.Defender(3, 1000, 0, 0), 0); },
         {},
         {901},
         {}},
        {"the equipment on it goes to the Cemetery",
         [](T& t) {
             t.Defender(3, 1000, 0, 0);
             // Equipment without a code of its own, tied to zone 3. Only the monster is removed;
             // the card on it goes the ordinary way.
             t.PutNewMagicTrap(1, 2, 990, 0, {}, kClassMagic, 6, 0, 3);
         },
         {901},
         {},
         {990}},
        {"the card that brought it back takes it to the Cemetery first",
         [](T& t) {
             t.Defender(3, 1000, 0, 0);
             // The same equipment with code 266. Its own handling of the monster wins over the
             // attacker's, so 901 is in the Cemetery and both Removed piles are empty.
             t.PutNewMagicTrap(1, 2, 990, 266_fx, {}, kClassMagic, 6, 0, 3);
         },
         {},
         {},
         {990, 901}},
        {"a Token reaches no pile",
         [](T& t) { t.Defender(3, 1000, 0, 0, 0, {}, 0, 1087); },
         {},
         {},
         {}},
    };
    // These rows do not go through Run, since piles and not boxes are the matter here; the board,
    // turn and phase are therefore set up again in the loop.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh(0);
        d.TurnSide = 2;
        d.OppPhase = Phase::Battle;
        Attacker(254_fx);
        row.arrange(*this);
        // Stands after the whole board is laid out and before the attack, so that the closing card
        // count covers every card the row has placed.
        Note();
        OpponentMonsterAttack(1, 3, 0);
        EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
        EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
        EXPECT_EQ(Cards(RemovedPile(1)), row.playerRemoved);
        EXPECT_EQ(Cards(RemovedPile(2)), row.oppRemoved);
        EXPECT_EQ(Cards(CemeteryPile(1)), row.playerCemetery);
        EXPECT_EQ(Cards(CemeteryPile(2)), std::vector<int>{});
        // Every row uses a 1000-ATK victim in attack position, so the damage is 500 wherever the
        // card goes.
        EXPECT_EQ(d.PlayerLP, 7500);
        ExpectNoCardLost();
    }
}

// Arms and effects that follow a win. The damage field is reused to hand a figure to the arm, and
// which figure it is depends on the code.
TEST_F(OppAttackCodesTest, TheWinnersListsAndClosingCodes) {
    Run({
        {"the winner's arm gets the destroyed monster's ATK as it was",
         [](T& t) {
             t.Attacker(756_fx);
             // The arm sees 1200, the victim's ATK, although the battle damage was only 300. The
             // value has to be taken before the victim leaves its zone.
             t.Defender(3, 1200, 0, 0);
         },
         {kOnMonster, kWins},
         [](T&) { EXPECT_EQ(gArms, Lines{"effect 2 756 1 0 900 dmg 1200"}); }},
        {"a winning target's arm gets the attacker's DEF",
         [](T& t) {
             // 700 differs from every other value in this battle, so finding it in the log shows
             // it was the attacker's DEF that was passed on.
             t.Attacker().BaseDefense = 700;
             t.Defender(3, 1800, 0, 0, 1293_fx);
         },
         {kOnMonster, kLoses},
         [](T&) { EXPECT_EQ(gArms, Lines{"effect 1 1293 3 0 901 dmg 700"}); }},
        {"over a defender the winner's arm gets the defender's base ATK",
         [](T& t) {
             t.Attacker(503_fx);
             // ATK and DEF differ on purpose: the battle is decided against DEF 1000, while the
             // arm is given the ATK of 1100.
             t.Defender(3, 1100, 1000, 1);
         },
         {kOnMonster, "Your Monster is destroyed! | Battle"},
         [](T&) { EXPECT_EQ(gArms, Lines{"effect 2 503 1 0 900 dmg 1100"}); }},
        {"the counting winner and its lost strength",
         [](T& t) {
             // Param2 starts at 2 and one win makes it 3.
             t.Attacker(399_fx, {.p2 = 2});
             t.Defender(3, 1000, 0, 0);
         },
         {kOnMonster, kWins},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).Param2, 3); }},
        {"a winner pays for its strength at the close",
         [](T& t) {
             // p1 is taken off the base ATK, 1500 - 300 = 1200, so the loss lasts beyond this
             // battle.
             t.Attacker(345_fx, {.p1 = 300});
             t.Defender(3, 1000, 0, 0);
         },
         {kOnMonster, kWins},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).BaseAttack, 1200); }},
        {"the closing arm reads the beaten monster's Level",
         [](T& t) {
             t.Attacker(778_fx);
             t.Defender(3, 0, 1000, 1);
             t.g.cards[901].Level = 6;
         },
         {kOnMonster, "Your Monster is destroyed! | Battle"},
         [](T& t) {
             EXPECT_EQ(gArms, Lines{"effect 2 778 1 3 900 dmg 0"});
             // The Level is passed through PickResult2 and not through the damage field, which is
             // 0 in the logged line.
             EXPECT_EQ(t.g.effects.PickResult2, 6);
         }},
        {"a winner of the noted type acts on the type it beat",
         [](T& t) {
             t.Attacker(751_fx, {.p1 = 5});
             t.Defender(3, 1000, 0, 0);
             t.g.cards[901].SubType = 5;
         },
         {kOnMonster, kWins},
         [](T&) { EXPECT_EQ(gArms, Lines{"effect 2 751 1 3 900 dmg 1000"}); }},
        {"a winner of another type does not",
         [](T& t) {
             t.Attacker(751_fx, {.p1 = 5});
             t.Defender(3, 1000, 0, 0);
             // 6 does not equal the noted 5. The arm for 751 is registered, so an empty log means
             // that it was never called.
             t.g.cards[901].SubType = 6;
         },
         {kOnMonster, kWins},
         [](T&) { EXPECT_EQ(gArms, Lines{}); }},
    });
}

// Counters, draws and sweeps that come after the blow. Most targets here hold in defence position,
// so that both monsters are still there when the effect acts.
TEST_F(OppAttackCodesTest, WearingDownAndAfterTheBattle) {
    Run({
        {"an attacker without counters falls after striking a defender",
         [](T& t) {
             // Counters are left unset, so there is nothing to take away and the monster itself is
             // destroyed. The next case has two and loses one.
             t.Attacker(1014_fx);
             t.Defender(3, 0, 2000, 1);
         },
         {kOnMonster, "Your Monster defends! | Battle",
          "Your opponent's Monster's effect is triggered! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0); }},
        {"a target with counters loses one",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 0, 2000, 1, 896_fx).Counters = 2;
         },
         {kOnMonster, "Your Monster defends! | Battle",
          "Your Monster's effect is triggered! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(1, 3).Counters, 1); }},
        {"a target that rises to attack and then falls",
         [](T& t) {
             t.Attacker();
             // Starts in defence position and ends at 0, so the check reads the change of position
             // and not a value it already had.
             t.Defender(3, 0, 2000, 1, 514_fx);
         },
         {kOnMonster, "Your Monster defends! | Battle",
          "Your Monster's effect is activated! | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(1, 3).Position, 0); }},
        {"the player draws for the computer's drawing attacker",
         [](T& t) {
             t.Attacker(1233_fx, {.p1 = 2});
             t.Defender(3, 0, 2000, 1);
             t.SetDeck(1, {5, 6, 7});
             // The hand is emptied so that its count afterwards equals the cards drawn, here p1 =
             // 2. Three cards in the deck are enough for that.
             t.SetHand(1, {});
         },
         {kOnMonster, "Your Monster defends! | Battle",
          "Your opponent's card's effect is triggered! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(HandCount(1), 2); }},
        {"a sweeping attacker destroyed in battle costs its owner nothing",
         [](T& t) {
             t.Attacker(387_fx, {.p1 = 1000});
             t.Defender(3, 2000, 0, 0);
             t.PutNewMagicTrap(1, 1, 992, 0, {}, kClassTrap, 8, 1);
             // A set card on the computer's own side as well, because the sweep clears both sides.
             t.PutNewMagicTrap(2, 4, 993, 0, {}, kClassTrap, 8, 1);
         },
         {kOnMonster, kLoses, "Your opponent's Monster's effect is activated! | Effect"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(2, 4).CardNumber, 0);
             // Only the battle difference of 2000 - 1500 = 500 is lost. The price in p1 is not
             // charged to an attacker that has already fallen.
             EXPECT_EQ(t.d.OppLP, 7500);
         }},
        {"a sweeping attacker that survives pays and falls",
         [](T& t) {
             t.Attacker(387_fx, {.p1 = 1000});
             // DEF equal to ATK means no battle damage at all, so the drop to 7000 is exactly the
             // 1000 in p1.
             t.Defender(3, 0, 1500, 1);
         },
         {kOnMonster, "Your monster defends!  Nothing happens! | Battle",
          "Your opponent's Monster's effect is activated! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
         }},
    });
}

// Codes whose real work lies in the arms. The logged line shows that the call was made once, for
// the right side and zone.
TEST_F(OppAttackCodesTest, TriggersHandedOnToTheirArms) {
    Run({
        {"the attacker's own trigger",
         [](T& t) {
             t.Attacker(224_fx);
             t.Defender(3, 0, 2000, 1);
         },
         {kOnMonster, "Your Monster defends! | Battle"},
         [](T&) { EXPECT_EQ(gArms, Lines{"effect 2 224 1 0 900 dmg 0"}); }},
        {"a target in attack position triggers as it is attacked",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1000, 0, 0, 1355_fx);
         },
         {kOnMonster, "Your Monster's effect is triggered! | Triggered Effect", kWins},
         [](T&) { EXPECT_EQ(gArms, Lines{"resolve 1 1355 3 0"}); }},
        {"both battle triggers once the target is revealed, the attacker's first",
         [](T& t) {
             t.Attacker(1476_fx);
             t.Defender(3, 0, 2000, 1, 1476_fx);
         },
         {kOnMonster, "Your opponent's Monster's effect is triggered! | Triggered Effect",
          "Your Monster's effect is triggered! | Triggered Effect",
          "Your Monster defends! | Battle"},
         [](T&) {
             // The first choice is the zone of the other fighter: 3 for the attacker in zone 1,
             // and 1 for the target in zone 3.
             EXPECT_EQ(gArms, (Lines{"resolve 2 1476 1 3", "resolve 1 1476 3 1"}));
         }},
        {"the target's arm in the damage step",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 0, 2000, 1, 240_fx);
         },
         {kOnMonster, "Your Monster defends! | Battle"},
         [](T&) { EXPECT_EQ(gArms, Lines{"effect 1 240 3 0 901 dmg 0"}); }},
        {"a victim sent to the Removed pile, then the winner's arm",
         [](T& t) {
             t.Attacker(505_fx);
             t.Defender(3, 1000, 0, 0);
         },
         {kOnMonster, kWins, "Your Monster is removed from the game! | Triggered Effect"},
         [](T& t) {
             // The target's zone is still passed to the arm although the victim has already left
             // the field.
             EXPECT_EQ(gArms, Lines{"effect 2 505 1 3 900 dmg 0"});
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{901});
             // The victim must be in one pile only, so the empty Cemetery is checked together with
             // the Removed pile.
             EXPECT_EQ(t.Cards(CemeteryPile(1)), std::vector<int>{});
         }},
    });
}

// Aftermath of a direct attack, the rules on when an attack counts for the turn, and the field
// card's help at the opening of a battle.
TEST_F(OppAttackCodesTest, TheDirectAttackAndTheOpeningOfABattle) {
    Run({
        {"an attacker that rests in defence after striking",
         [](T& t) { t.Attacker(181_fx); },
         {kDirect, kDirect1500},
         [](T&) {
             EXPECT_EQ(MonsterAt(2, 1).Position, 1);
             // The rest is recorded in the slot itself, with Param1 at 2 next to the new position.
             EXPECT_EQ(MonsterAt(2, 1).Param1, 2);
         },
         {},
         0,
         1},
        {"an attacker that spends its strength",
         [](T& t) { t.Attacker(477_fx); },
         {kDirect, kDirect1500},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).BaseAttack, 0); },
         {},
         0,
         1},
        {"an attacker that grows",
         [](T& t) { t.Attacker(892_fx, {.p1 = 300}); },
         {kDirect, kDirect1500},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).BaseAttack, 1800); },
         {},
         0,
         1},
        {"an announced rest",
         [](T& t) { t.Attacker(1347_fx); },
         {kDirect, kDirect1500, "Your opponent activates this card's effect! | Effect Activation"},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).Position, 1); },
         {},
         0,
         1},
        {"a direct attack on a bare field counts as the attack of the turn",
         [](T& t) {
             t.Attacker(499_fx);
             // A face-up card tied to the attacker in zone 1 that could lend it an attack. It is
             // there to show which of the two counts the attack.
             t.PutNewMagicTrap(2, 3, 994, 590_fx, {}, kClassMagic, 5, 0, 1);
         },
         {kDirect, kDirect1500},
         [](T&) {
             EXPECT_EQ(MonsterAt(2, 1).AttackedThisTurn, 1);
             EXPECT_EQ(MagicTrapAt(2, 3).Param2, 0);  // the lent attack is not used up
         },
         {},
         0,
         1},
        {"one that passes a monster by does not",
         [](T& t) {
             t.Attacker(499_fx);
             // The row asks for a direct attack while this monster is on the field. That
             // difference from the bare field above keeps AttackedThisTurn at 0.
             t.Defender(3, 1000, 0, 0);
         },
         {kDirect, kDirect1500},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).AttackedThisTurn, 0); },
         {},
         3,
         1},
        {"the switch of the counting rule is Param2 in a battle",
         [](T& t) {
             // p1 and p2 have opposite values, so the mark can only have come from Param2.
             t.Attacker(706_fx, {.p1 = 0, .p2 = 1});
             t.Defender(3, 1000, 0, 0);
         },
         {kOnMonster, kWins},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).AttackedThisTurn, 1); }},
        {"the field card helps the weaker attacker of its name",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 2000, 0, 0);
             FieldCardSlot& f = t.d.FieldCard;
             f.CardNo = 995;
             f.EffectCode = 947_fx;
             f.Param1 = 1000;
             // Matches part of the name without regard to case. "Card 901" fits as well, yet only
             // the attacker gains: 1500 + 1000 = 2500 beats 2000 by 500. If both gained, the
             // attacker would still lose.
             f.TextParam1 = "card 9";
         },
         {kOnMonster,
          "The Field card's effect is Triggered by your opponent's Monster! | Triggered Effect",
          kWins},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7500); }},
    });
}

// Equal ATK in attack position, 1500 against 1500. The box text is the same in all three cases, so
// the piles and zones tell them apart.
TEST_F(OppAttackCodesTest, TheEqualOutcomeAndItsRemovals) {
    Run({
        {"an attacker that takes both away",
         [](T& t) {
             t.Attacker(722_fx);
             t.Defender(3, 1500, 0, 0);
         },
         {kOnMonster, "Both monsters are destroyed!  No Life Points are lost! | Battle"},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{901});
             EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{900});
         }},
        {"an attacker that removes its equal and stays",
         [](T& t) {
             t.Attacker(354_fx);
             // The box says that both are destroyed, but only the target leaves; the attacker is
             // still in its zone afterwards.
             t.Defender(3, 1500, 0, 0);
         },
         {kOnMonster, "Both monsters are destroyed!  No Life Points are lost! | Battle",
          "Your Monster is removed from the game! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{901});
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 900);
         }},
        {"plain equals both reach the Cemetery",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 1500, 0, 0);
         },
         {kOnMonster, "Both monsters are destroyed!  No Life Points are lost! | Battle"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(1)), std::vector<int>{901});
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{900});
         }},
    });
}

TEST_F(OppAttackCodesTest, MoreOfTheOutcomesAndTheirAftermath) {
    Run({
        {"a revealed monster that cannot fall burns the attacker's owner afterwards",
         [](T& t) {
             t.Attacker();
             // The reveal and the battle come first and the burn of p1 after them. The computer
             // took no battle damage, so 7600 is the 400 alone.
             t.Defender(3, 0, 1000, 1, 657_fx, {.p1 = 400}, 1);
         },
         {kOnMonster, "Your Monster is destroyed! | Battle",
          "Your Monster is not destroyed! | Effect",
          "Your Monster's effect is activated! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 7600);
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 901);
         }},
        {"a winner in attack position that falls after the blow",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 2000, 0, 0, 582_fx);
         },
         {kOnMonster, kLoses, "Your Monster's effect is activated! | Effect"},
         [](T& t) {
             EXPECT_EQ(gArms, Lines{"effect 1 582 3 1 901 dmg 0"});
             // The recorder for 582 does nothing to the board, so the empty zone is the work of
             // the attack code after the arm has returned.
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 7500);
         }},
        {"a victim with A counters readies the attacker to go again",
         [](T& t) {
             // One A counter on the victim is enough, and EffectUsed then stands at 2 instead of
             // the 1 that marks a plain use.
             t.Attacker(1360_fx);
             t.Defender(3, 1000, 0, 0).ACounters = 1;
         },
         {kOnMonster, kWins},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).EffectUsed, 2); }},
        {"the computer draws for the player's drawing monster",
         [](T& t) {
             t.Attacker();
             t.Defender(3, 0, 2000, 1, 1233_fx, {.p1 = 1});
             // The target is the player's, but the computer is the one that draws, so the deck and
             // hand of side 2 are the ones prepared.
             t.SetDeck(2, {5, 6});
             t.SetHand(2, {});
         },
         {kOnMonster, "Your Monster defends! | Battle",
          "Your card's effect is triggered! | Triggered Effect"},
         [](T&) { EXPECT_EQ(HandCount(2), 1); }},
        {"a wearing attacker loses a counter only on tails",
         [](T& t) {
             t.Attacker(1230_fx).Counters = 1;
             t.Defender(3, 0, 2000, 1);
             // The toss is fixed in advance, false for tails and true for heads, because the
             // outcome decides whether the counter goes.
             t.NextTosses({false});
         },
         {kOnMonster, "Your Monster defends! | Battle",
          "Your opponent's Monster's effect is triggered! | Triggered Effect",
          "The coin toss is tails! | Coin Flip"},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).Counters, 0); }},
        {"and keeps it on heads",
         [](T& t) {
             t.Attacker(1230_fx).Counters = 1;
             t.Defender(3, 0, 2000, 1);
             t.NextTosses({true});
         },
         {kOnMonster, "Your Monster defends! | Battle",
          "Your opponent's Monster's effect is triggered! | Triggered Effect",
          "The coin toss is heads! | Coin Flip"},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).Counters, 1); }},
    });
}

// A decided duel stops the road: no later code acts, and the attack still closes cleanly.
TEST_F(OppAttackCodesTest, ADuelDecidedMidwayStopsTheRoad) {
    Run({
        {"a direct attack that wins leaves the attacker as it stood",
         [](T& t) {
             // Code 1347 normally shows a box and turns the attacker to defence. Here its box is
             // missing from the list, which shows that the effect was not reached.
             t.Attacker(1347_fx);
             t.d.PlayerLP = 1000;
         },
         {kDirect, kDirect1500, "You have lost the duel! | End",
          "You've gained 0 Duel Points! | Duel Points"},
         [](T& t) {
             EXPECT_TRUE(DuelIsOver());
             // Ending the duel inside the attack must not leave it marked as still running.
             EXPECT_EQ(t.g.duel.AttackResolving, 0);
         },
         {},
         0,
         1},
        {"no sweep after a blow that decided the duel",
         [](T& t) {
             t.Attacker(387_fx, {.p1 = 1000});
             t.Defender(3, 1000, 0, 0);
             t.PutNewMagicTrap(1, 1, 992, 0, {}, kClassTrap, 8, 1);
             // The battle costs 500, more than the 300 left. The missing effect box shows that the
             // sweep did not follow.
             t.d.PlayerLP = 300;
         },
         {kOnMonster, kWins, "You have lost the duel! | End",
          "You've gained 0 Duel Points! | Duel Points"},
         [](T&) { EXPECT_TRUE(DuelIsOver()); }},
    });
}

// Sums that a game word cannot hold are kept at its bounds.
TEST_F(OppAttackCodesTest, LargeSumsAreKeptWithinAGameWord) {
    Run({
        {"two hundred A counters",
         [](T& t) {
             t.Attacker();
             t.Define(900, testing::CardDef{.atk = 1500, .name = "Quillbrow Drake"});
             // 200 counters at 300 each make -60000, below the -32768 that a 16-bit word can hold,
             // so the modifier stops at that bound.
             t.Defender(3, 2000, 0, 0).ACounters = 200;
             // The modifier belongs to this battle only, so it is read while the result box is up
             // and not after the attack has closed.
             t.ui.SetBoxWatch([](const platform::MessageBoxRecord& box) {
                 if (box.Text == "Your Monster is destroyed!")
                     gSeenModifier = MonsterAt(1, 3).AttackModifier;
             });
         },
         {"Your opponent's Quillbrow Drake attacks your Card 901! | Attack", kWins},
         [](T& t) {
             EXPECT_EQ(gSeenModifier, -32768);
             // The target's ATK counts as 0 and not as a negative number, so the damage is the
             // attacker's 1500 and no more.
             EXPECT_EQ(t.d.PlayerLP, 6500);
         }},
        {"a large strength card on a strong monster",
         [](T& t) {
             t.Attacker();
             // 10000 + 30000 = 40000 would pass the upper bound, so the stored bonus must stop at
             // 32767.
             t.Defender(3, 1000, 0, 0).TurnAttackBonus = 10000;
             // Even a target at 32767 ATK would deal no more than 32767 - 1500 = 31267, so the
             // computer survives and no end-of-duel boxes join the list.
             t.d.OppLP = 32767;
             t.g.cards[901].Name = "Brisk Hound";
             t.Define(950,
                      testing::CardDef{
                          .cls = kClassMagic, .effect = 1351_fx, .p1 = 30000, .text1 = "hound"});
             t.SetHand(1, {950});
         },
         {"Your opponent's Card 900 attacks your Brisk Hound! | Attack",
          "Would you like to activate this card's effect? | Confirmation", kLoses},
         [](T&) { EXPECT_EQ(MonsterAt(1, 3).TurnAttackBonus, 32767); },
         {kYes}},
    });
}

}  // namespace
}  // namespace vantor
