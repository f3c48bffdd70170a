// The summon rules of monsters that bring their own: what each arm asks, pays and places, the
// arms that fall through to the ordinary summon, and the choices that end with no candidate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"
#include "effects/play/pick_windows.h"
#include "platform/headless_ui.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

constexpr int kCard = 900;     // the summoned card
constexpr int kStander = 950;  // a plain monster of the player's field (Sub-Type 3, Main-Type 5)
constexpr int kMagic = 951;    // a Magic card lying face-up in a Magic/Trap zone
constexpr int kFallen = 952;   // a monster of the Cemetery (Sub-Type 3, Main-Type 5)
constexpr int kDark = 953;     // a monster of the Cemetery (Main-Type 6)
constexpr int kFoe = 954;      // a Level 3 monster of the computer's (Sub-Type 3)
constexpr int kOther = 955;    // another hand card
constexpr int kLock = 956;     // a face-up 168 card
constexpr int kPiece = 7;      // an instant-win piece
int copyId = 0;                // the identity of a copy of the summoned card in the hand

const std::string kAttack =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";
const std::string kFive = "You already have five monsters on the Field. | Can't";
const std::string kChooseOne = "Choose 1 monsters to sacrifice. | Choose";

struct Rule;

class SummonRulesTest : public testing::SummoningTest {
public:
    void DefineCards() {
        for (int n : {kStander, kFallen})
            Define(n, {.atk = 1000, .def = 800, .subType = 3, .mainType = 5, .level = 4});
        Define(kMagic, {.cls = kClassMagic, .subKind = 6});
        Define(kDark, {.atk = 900, .subType = 4, .mainType = 6, .level = 4});
        Define(kFoe, {.atk = 700, .subType = 3, .mainType = 1, .level = 3});
        Define(kOther, {.atk = 600});
        Define(kLock, {.cls = kClassMagic, .effect = 168_fx, .subKind = 6});
        for (int n : {kCard, kStander, kMagic, kFallen, kDark, kFoe, kOther, kLock})
            g.cards[n].RulesName = 0;
    }
    void OwnMonsters(int count, int card = kStander) {
        for (int s = 1; s <= count; ++s) PutMonster(kPlayer, s, card);
    }
    // Runs each row: the summoned card defined and alone in the hand, the arrangement, the
    // answers and windows, then SummonMonster; every box, the armed code and the cards checked.
    void Run(const std::vector<Rule>& rows);
    int mode = 0;
};

struct Rule {
    const char* name;
    testing::CardDef card;
    std::function<void(SummonRulesTest&)> arrange;
    testing::Answers answers;
    std::vector<std::string> boxes;
    std::function<void(SummonRulesTest&)> check{};
    int armed = 0;
    testing::FormAnswers forms{};
};

void SummonRulesTest::Run(const std::vector<Rule>& rows) {
    for (const Rule& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        d.Phase = Phase::Main1;
        d.TurnSide = kPlayer;
        DefineCards();
        Define(kCard, row.card);
        SetHand(kPlayer, {kCard});
        d.CurrentIndex = 1;
        mode = 0;
        if (row.arrange) row.arrange(*this);
        ui.ClearRecords();
        for (int answer : row.answers) ui.QueueAnswer(answer);
        for (const auto& f : row.forms) ui.OnModal(f.form, f.play);
        Note();
        SummonMonster(d.PlayerHand[d.CurrentIndex], mode);
        for (const auto& f : row.forms) ui.OnModal(f.form, nullptr);
        EXPECT_EQ(TakeBoxes(), row.boxes);
        EXPECT_EQ(d.PendingEffect.ArmedCode, row.armed);
        ExpectInvariantsHold();
        if (row.check) row.check(*this);
    }
}

// The Cemetery window confirms the card on show, paging on until one passes.
testing::FormAnswer CemeteryPick() {
    return {"ShowDiscardForm", [](platform::Form& f) {
                auto& form = static_cast<ShowDiscardForm&>(f);
                auto& ui = static_cast<platform::HeadlessUi&>(platform::ui());
                for (int tries = 0; tries < 60 && form.Visible(); ++tries) {
                    if (form.cmdWayOut.Visible) {
                        ui.Click(form.cmdWayOut);
                        break;
                    }
                    ui.Click(form.CloseButton);
                    if (form.Visible()) ui.Click(form.Command3D3);
                }
                if (form.Visible()) form.Unload();
            }};
}

int ZoneOf(int side, int card) {
    return testing::BoardTest::SlotOf(side, card);
}

void ExpectSummoned(int side, int position, int kind, int owned) {
    const int zone = ZoneOf(side, kCard);
    ASSERT_GT(zone, 0);
    const MonsterSlot& m = MonsterAt(side, zone);
    EXPECT_EQ(m.Position, position);
    EXPECT_EQ(m.FaceDown, 0);
    EXPECT_EQ(m.SummonKind, kind);
    EXPECT_EQ(Owned(side, m), owned);
    EXPECT_EQ(FirstExactCopyInHand(kPlayer, kCard), 0);
}

void ExpectKept() {
    EXPECT_EQ(ZoneOf(kPlayer, kCard) + ZoneOf(kOpponent, kCard), 0);
    EXPECT_GT(FirstExactCopyInHand(kPlayer, kCard), 0);
}

TEST_F(SummonRulesTest, TheEdgeCasesOfTheRules) {
    Run({
        {"1225 comes in attack position even when set",
         {.effect = 1225_fx, .p1 = kStander},
         [](SummonRulesTest& t) {
             t.OwnMonsters(1);
             t.mode = 1;
         },
         {vbYes},
         {"Would you like to Special Summon this Monster? | Confirmation"},
         [](SummonRulesTest&) { ExpectSummoned(kPlayer, 0, kSummonByEffect, 1); }},
        {"379 goes to the opponent's field, the player's card and his Normal Summon",
         {.effect = 379_fx, .p1 = 1},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 2, kFoe); },
         {vbYes, vbYes},
         {"Sacrifice this card? (Slot 2) | Confirmation", kAttack},
         [](SummonRulesTest& t) {
             ExpectSummoned(kOpponent, 0, kSummonByEffect, 0);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
             EXPECT_EQ(t.Top(CemeteryPile(kOpponent)), kFoe);
         }},
        {"379 with Param1 2 takes all three accepted in one pass",
         {.effect = 379_fx, .p1 = 2},
         [](SummonRulesTest& t) {
             for (int s : {1, 3, 5}) t.PutMonster(kOpponent, s, kFoe);
         },
         {vbYes, vbYes, vbYes, vbNo},
         {"Sacrifice this card? (Slot 1) | Confirmation",
          "Sacrifice this card? (Slot 3) | Confirmation",
          "Sacrifice this card? (Slot 5) | Confirmation", kAttack},
         [](SummonRulesTest& t) {
             ExpectSummoned(kOpponent, 1, kSummonByEffect, 0);
             EXPECT_EQ(CemeteryCount(kOpponent), 3);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
         }},
        {"379 against a zone blocked by 852 is refused: only occupied zones count",
         {.effect = 379_fx, .p1 = 2},
         [](SummonRulesTest& t) {
             t.PutNewMonster(kPlayer, 1, 957, 852_fx, {.p1 = 1});
             t.PutMonster(kOpponent, 2, kFoe);
         },
         {},
         {"Your opponent does not have enough Monsters on the Field. | Can't"},
         [](SummonRulesTest&) { ExpectKept(); }},
        {"1359 goes to the opponent's field in place of a weak monster",
         {.effect = 1359_fx, .p1 = 3, .p2 = 2},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 4, kFoe); },
         {vbYes, vbYes, vbYes},
         {"Would you like to Special Summon this card to your opponent's Field? | Confirmation",
          "Choose this Monster of your opponent's? | Confirmation", kAttack},
         [](SummonRulesTest& t) {
             ExpectSummoned(kOpponent, 0, kSummonByEffect, 0);
             EXPECT_EQ(MonsterAt(kOpponent, ZoneOf(kOpponent, kCard)).ACounters, 2);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
         }},
        {"1359 declined goes on to the ordinary summon",
         {.effect = 1359_fx, .p1 = 3, .level = 4},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 4, kFoe); },
         {vbNo},
         {"Would you like to Special Summon this card to your opponent's Field? | Confirmation"},
         [](SummonRulesTest&) { ExpectSummoned(kPlayer, 0, kSummonNormal, 1); }},
        {"184 under a face-up 168 is summoned under the ordinary rules",
         {.effect = 184_fx, .p1 = 1, .p2 = 3, .level = 4},
         [](SummonRulesTest& t) { t.PutMagicTrap(kOpponent, 1, kLock); },
         {},
         {},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonNormal, 1);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
         }},
        {"726 with Param1 2 and three other hand cards discards exactly one",
         {.effect = 726_fx, .p1 = 2},
         [](SummonRulesTest& t) {
             t.SetHand(kPlayer, {kOther, kCard, kFallen, kDark});
             t.d.CurrentIndex = 2;
         },
         {vbYes, vbNo, vbYes},
         {"Would you like to Special Summon this card? | Confirmation",
          "Discard this card? | Confirmation", "Discard this card? | Confirmation"},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonByEffect, 1);
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kOther, kDark}));
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kFallen});
         }},
        {"726 behind a copy of itself: the summoned card leaves the hand, the copy stays",
         {.effect = 726_fx, .p1 = 1},
         [](SummonRulesTest& t) {
             t.SetHand(kPlayer, {kCard, kOther, kCard});
             t.d.CurrentIndex = 3;
             IdentifyCards();
             copyId = HandPile(kPlayer).Id(1);
         },
         {vbYes, vbNo, vbYes},
         {"Would you like to Special Summon this card? | Confirmation",
          "Discard this card? | Confirmation", "Discard this card? | Confirmation"},
         [](SummonRulesTest& t) {
             const int zone = ZoneOf(kPlayer, kCard);
             ASSERT_GT(zone, 0);
             EXPECT_EQ(MonsterAt(kPlayer, zone).SummonKind, kSummonByEffect);
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kCard});
             EXPECT_EQ(HandPile(kPlayer).Id(1), copyId) << "the copy left the hand";
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kOther});
         }},
        {"1097 after a No: one removal, its ATK and DEF once Param2",
         {.effect = 1097_fx, .p1 = 3, .p2 = 400, .subType = 3},
         [](SummonRulesTest& t) {
             t.SetCemetery(kPlayer, {kFallen, kFallen});
         },
         {vbNo, vbYes},
         {"Would you like to remove more Monsters from your Cemetery? | Confirmation", kAttack},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonByEffect, 1);
             const MonsterSlot& m = MonsterAt(kPlayer, ZoneOf(kPlayer, kCard));
             EXPECT_EQ(m.BaseAttack, 400);
             EXPECT_EQ(m.BaseDefense, 400);
             EXPECT_EQ(CemeteryCount(kPlayer), 1);
         },
         0,
         {CemeteryPick()}},
        {"1097 running out of monsters: two removals, twice Param2",
         {.effect = 1097_fx, .p1 = 3, .p2 = 400, .subType = 3},
         [](SummonRulesTest& t) {
             t.SetCemetery(kPlayer, {kFallen, kFallen, kDark});
         },
         {vbYes, vbYes},
         {"Would you like to remove more Monsters from your Cemetery? | Confirmation", kAttack},
         [](SummonRulesTest& t) {
             const MonsterSlot& m = MonsterAt(kPlayer, ZoneOf(kPlayer, kCard));
             EXPECT_EQ(m.BaseAttack, 800);
             EXPECT_EQ(m.BaseDefense, 800);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kDark});
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), (std::vector<int>{kFallen, kFallen}));
         },
         0,
         {CemeteryPick()}},
        {"1097 whose window takes none of the counted monsters is refused, the card kept",
         {.effect = 1097_fx, .p1 = 3, .p2 = 400, .subType = 5},
         [](SummonRulesTest& t) {
             t.SetCemetery(kPlayer, {kFallen, kFallen});
         },
         {},
         {"You don't have any legal Monsters in your Cemetery. | Can't"},
         [](SummonRulesTest& t) {
             ExpectKept();
             EXPECT_EQ(CemeteryCount(kPlayer), 2);
         },
         0,
         {CemeteryPick()}},
        {"1490 with no eligible monster is refused after its question, the card kept",
         {.effect = 1490_fx, .p1 = 9, .p2 = 10},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 1, kFoe); },
         {vbYes},
         {"Would you like to discard this card to activate its effect? | Confirmation",
          "Your opponent has no legal cards on the Field. | Can't"},
         [](SummonRulesTest&) { ExpectKept(); }},
        {"1490 takes the opponent's monster and leaves nothing armed",
         {.effect = 1490_fx, .p1 = 3, .p2 = 10},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 2, kFoe, {.turnsInPlay = 2}); },
         {vbYes, vbYes},
         {"Would you like to discard this card to activate its effect? | Confirmation",
          "Choose this Monster? | Confirmation"},
         [](SummonRulesTest& t) {
             const int zone = ZoneOf(kPlayer, kFoe);
             ASSERT_GT(zone, 0);
             EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, zone)), -1);
             EXPECT_EQ(MonsterAt(kPlayer, zone).TurnsInPlay, 2);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kCard});
         }},
    });
}

// The summoned card is the copy the summon began with, whatever an answer at the rule's first
// box does to the hand. With a second copy in front of it, the card between them leaves the hand:
// the rule places, discards or Sets the summoned copy, and the other stays in the hand. With the
// copy behind it, the summoned card itself is taken from the hand: nothing takes its place.
TEST_F(SummonRulesTest, ASecondCopyInTheHandIsNotTheSummonedCard) {
    constexpr int kGoing = 958;  // the hand card between the copies
    enum class Ends { OwnZone, OppZone, Cemetery, MagicTrap };
    struct Arm {
        const char* name;
        testing::CardDef card;
        std::function<void(SummonRulesTest&)> arrange;
        testing::Answers answers;
        std::vector<std::string> boxes;
        Ends ends;
        int boxesOnceGone = 0;  // of them, those still shown once the summoned card has gone
    };
    const std::string kSpecial = "Would you like to Special Summon this card? | Confirmation";
    const std::string kDiscard =
        "Would you like to discard this card to activate its effect? | Confirmation";
    const Arm arms[] = {
        {"141 taken out of the hand",
         {.effect = 141_fx, .p1 = 1},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 1, kFoe); },
         {vbYes},
         {"Would you like to play this card as a Special Summon? | Confirmation"},
         Ends::OwnZone},
        {"303 discarded",
         {.effect = 303_fx, .p1 = 1, .p2 = kFallen},
         [](SummonRulesTest& t) { t.SetDeck(kPlayer, {kFallen}); },
         {vbYes},
         {kDiscard},
         Ends::Cemetery},
        {"379 onto the opponent's field",
         {.effect = 379_fx, .p1 = 1},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 2, kFoe); },
         {vbYes, vbYes},
         {"Sacrifice this card? (Slot 2) | Confirmation", kAttack},
         Ends::OppZone},
        {"526 beside its partner",
         {.effect = 526_fx, .p1 = kStander},
         [](SummonRulesTest& t) { t.PutMonster(kPlayer, 2, kStander); },
         {vbYes},
         {"Choose this card? | Confirmation"},
         Ends::OwnZone},
        {"865 removed from the hand after its cost",
         {.effect = 865_fx, .p1 = kMagic, .p2 = 500},
         [](SummonRulesTest& t) { t.PutMagicTrap(kOpponent, 1, kMagic); },
         {vbYes},
         {kSpecial},
         Ends::OwnZone},
        {"871 after its Sacrifice",
         {.effect = 871_fx, .p1 = kStander},
         [](SummonRulesTest& t) { t.PutMonster(kPlayer, 2, kStander); },
         {vbYes},
         {"Sacrifice this Monster? | Confirmation"},
         Ends::OwnZone},
        {"1020 in the asked position",
         {.effect = 1020_fx},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 1, kFoe); },
         {vbYes, vbYes},
         {kSpecial, kAttack},
         Ends::OwnZone},
        {"1038 placed from the hand",
         {.effect = 1038_fx, .p1 = 1},
         [](SummonRulesTest& t) { t.SetCemetery(kPlayer, {kPiece}); },
         {vbYes},
         {kAttack},
         Ends::OwnZone},
        {"1176 after its two Sacrifices",
         {.effect = 1176_fx, .p1 = kStander, .p2 = 5},
         [](SummonRulesTest& t) {
             t.PutMonster(kPlayer, 1, kStander);
             t.PutMonster(kPlayer, 2, kFallen);
         },
         {vbYes, vbYes, vbYes},
         {"Sacrifice this Monster? (Your Monster Slot 1) | Confirmation",
          "Sacrifice this Monster? (Your Monster Slot 2) | Confirmation", kAttack},
         Ends::OwnZone},
        {"1225 beside its named monster",
         {.effect = 1225_fx, .p1 = kStander},
         [](SummonRulesTest& t) { t.OwnMonsters(1); },
         {vbYes},
         {"Would you like to Special Summon this Monster? | Confirmation"},
         Ends::OwnZone},
        {"1359 onto the opponent's field",
         {.effect = 1359_fx, .p1 = 3, .p2 = 2},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 4, kFoe); },
         {vbYes, vbYes, vbYes},
         {"Would you like to Special Summon this card to your opponent's Field? | Confirmation",
          "Choose this Monster of your opponent's? | Confirmation", kAttack},
         Ends::OppZone},
        {"1359 declined, then the ordinary summon",
         {.effect = 1359_fx, .p1 = 3, .level = 4},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 4, kFoe); },
         {vbNo},
         {"Would you like to Special Summon this card to your opponent's Field? | Confirmation"},
         Ends::OwnZone},
        {"1403 Set in the Magic/Trap zone",
         {.effect = 1403_fx},
         nullptr,
         {vbYes},
         {"Would you like to Set this card in your Magic/Trap Zone? | Confirmation"},
         Ends::MagicTrap},
        {"1490 discarded",
         {.effect = 1490_fx, .p1 = 3, .p2 = 10},
         [](SummonRulesTest& t) { t.PutMonster(kOpponent, 2, kFoe); },
         {vbYes, vbYes},
         {kDiscard, "Choose this Monster? | Confirmation"},
         Ends::Cemetery,
         1},
    };
    static int summonedId = 0;
    for (const Arm& a : arms) {
        for (const bool copyInFront : {true, false}) {
            SCOPED_TRACE(copyInFront ? "the copy in front" : "the copy behind");
            const auto arrange = [&a, copyInFront](SummonRulesTest& t) {
                t.Define(kGoing, {.atk = 100});
                if (a.arrange) a.arrange(t);
                t.SetHand(kPlayer, copyInFront ? std::vector<int>{kCard, kGoing, kCard}
                                               : std::vector<int>{kGoing, kCard, kCard});
                t.d.CurrentIndex = copyInFront ? 3 : 2;
                IdentifyCards();
                summonedId = HandPile(kPlayer).Id(t.d.CurrentIndex);
                copyId = HandPile(kPlayer).Id(copyInFront ? 1 : 3);
                // The hand card taken out of the hand goes to the Removed pile, and the hand is
                // shown from its first card again.
                t.ui.SetBoxWatch([done = false,
                                  copyInFront](const platform::MessageBoxRecord&) mutable {
                    if (std::exchange(done, true)) return;
                    const PileRef hand = HandPile(kPlayer);
                    int at = 0;
                    for (int i = 1; i <= hand.Count(); ++i)
                        if (copyInFront ? hand[i] == kGoing : hand.Id(i) == summonedId) at = i;
                    ASSERT_GT(at, 0);
                    MoveCard(hand[at], {kPlayer, PileKind::Hand, at}, {kPlayer, Landing::Removed});
                });
            };
            std::vector<std::string> boxes = a.boxes;
            if (!copyInFront && a.boxesOnceGone > 0) boxes.resize(a.boxesOnceGone);
            const Ends ends = a.ends;
            Run({{a.name, a.card, arrange, a.answers, boxes,
                  [ends, copyInFront](SummonRulesTest& t) {
                      t.ui.SetBoxWatch(nullptr);
                      const PileRef hand = HandPile(kPlayer);
                      std::vector<int> left;
                      for (int i = 1; i <= hand.Count(); ++i)
                          if (hand[i] == kCard) left.push_back(hand.Id(i));
                      EXPECT_EQ(left, std::vector<int>{copyId}) << "the copy left the hand";
                      if (!copyInFront) {
                          EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), std::vector<int>{kCard});
                          EXPECT_EQ(ZoneOf(kPlayer, kCard) + ZoneOf(kOpponent, kCard), 0);
                          EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
                          return;
                      }
                      int id = 0;
                      if (ends == Ends::OwnZone || ends == Ends::OppZone) {
                          const int side = ends == Ends::OwnZone ? kPlayer : kOpponent;
                          const int zone = ZoneOf(side, kCard);
                          ASSERT_GT(zone, 0);
                          id = MonsterAt(side, zone).Id;
                      } else if (ends == Ends::MagicTrap) {
                          id = MagicTrapAt(kPlayer, 1).Id;
                      } else {
                          const PileRef cemetery = CemeteryPile(kPlayer);
                          for (int i = 1; i <= cemetery.Count(); ++i)
                              if (cemetery[i] == kCard) id = cemetery.Id(i);
                      }
                      EXPECT_EQ(id, summonedId);
                  }}});
            ui.SetBoxWatch(nullptr);
        }
    }
}

// 526 is linked to the monster chosen, not to its zone: a monster that came into that zone in
// the answers to the summon, or in a later answer chain, is not its partner, and without its
// partner it goes. The partner in zone 2 gives way to a newcomer, or to a copy of itself.
TEST_F(SummonRulesTest, TheLinkedMonsterKeepsToThePartnerItChose) {
    constexpr int kNewcomer = 958;
    const struct {
        const char* name;
        int newcomer;  // 0 a copy of the partner
        bool inTheSummonsAnswers;
    } cases[] = {
        {"a newcomer in the summon's answers", kNewcomer, true},
        {"a copy of the partner in the summon's answers", 0, true},
        {"a newcomer in a later answer chain", kNewcomer, false},
        {"a copy of the partner in a later answer chain", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        d.Phase = Phase::Main1;
        d.TurnSide = kPlayer;
        DefineCards();
        Define(kCard, {.effect = 526_fx, .p1 = kStander});
        Define(kNewcomer, {.atk = 2500, .def = 2100});
        SetHand(kPlayer, {kCard});
        d.CurrentIndex = 1;
        PutMonster(kPlayer, 2, kStander);
        if (c.inTheSummonsAnswers) testing::CopyInWindows(*this, kPlayer, 2, 1, c.newcomer);
        ui.ClearRecords();
        ui.QueueAnswer(vbYes);
        SummonMonster(kCard, 0);
        if (!c.inTheSummonsAnswers) {
            // Linked while its partner stands: it takes on the partner's strength.
            const int zone = ZoneOf(kPlayer, kCard);
            ASSERT_GT(zone, 0);
            EXPECT_EQ(MonsterAt(kPlayer, zone).BaseAttack, 1000);
            testing::CopyInWindows(*this, kPlayer, 2, 1, c.newcomer);
            CheckTrapResponse(kOpponent, kRespondToMagic, 0);
            RefreshBoard();
        }
        EXPECT_GE(testing::StopCopying().windows, 1);
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"Choose this card? | Confirmation",
                                                         "Your card is destroyed! | Effect"}));
        EXPECT_EQ(ZoneOf(kPlayer, kCard), 0);
        EXPECT_EQ(Top(CemeteryPile(kPlayer)), kCard);
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, c.newcomer != 0 ? c.newcomer : kStander);
    }
}

// The questions of 303, 809 and 1490 default to No.
TEST_F(SummonRulesTest, TheDiscardQuestionsDefaultToNo) {
    const std::string question = "Would you like to discard this card to activate its effect?";
    int style = 0;
    ui.SetBoxWatch([&](const platform::MessageBoxRecord& box) {
        if (box.Text == question) style = box.Style;
    });
    for (int code : {303_fx, 809_fx, 1490_fx}) {
        SCOPED_TRACE(code);
        style = 0;
        Run({{"declined",
              {.effect = code, .p1 = 1, .p2 = kOther, .level = 4},
              nullptr,
              {vbNo},
              {question + " | Confirmation"},
              [](SummonRulesTest&) { ExpectSummoned(kPlayer, 0, kSummonNormal, 1); }}});
        EXPECT_NE(style & platform::vbDefaultButton2, 0);
    }
    ui.SetBoxWatch(nullptr);
}

// A set goes through the ordinary rules; the summon is refused when its condition fails.
TEST_F(SummonRulesTest, SetsGoOnWhereSummonsAreRefused) {
    const struct {
        int code;
        const char* refusal;
    } codes[] = {
        {602_fx, "You don't have the required card on the Field."},
        {841_fx, "That card can only be Normal Summoned in face-down defense mode."},
        {882_fx, "That card can only be Normal Summoned in face-down defense mode."},
        {1032_fx, "You don't have the required card in your Cemetery."},
        {1034_fx, "You don't have the required card in your Cemetery."},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        const testing::CardDef card{
            .effect = c.code, .p1 = kFallen, .text1 = "Nowhere", .level = 4};
        Run({
            {"summoned",
             card,
             nullptr,
             {},
             {std::string(c.refusal) + " | Can't"},
             [](SummonRulesTest&) { ExpectKept(); }},
            {"set",
             card,
             [](SummonRulesTest& t) { t.mode = 1; },
             {},
             {},
             [](SummonRulesTest& t) {
                 const int zone = ZoneOf(kPlayer, kCard);
                 ASSERT_GT(zone, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, zone).FaceDown, 1);
                 EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
             }},
        });
    }
}

// With five monsters an arm that would place without giving one up asks, pays and opens
// nothing: the arms that fall through on No go to the ordinary summon (here a Level 5 card
// asking for one Sacrifice), the others refuse and keep the card.
TEST_F(SummonRulesTest, FiveMonstersStopThePlacingArmsBeforeAnyQuestionCostOrWindow) {
    auto ready = [](SummonRulesTest& t) {
        t.OwnMonsters(5);
        t.PutMagicTrap(kPlayer, 1, kMagic);
        t.SetCemetery(kPlayer, {7, 8, 9, 10, 11, kFallen, kFallen, kDark});
        t.PutMonster(kOpponent, 1, kFoe);
        t.d.PlayerLP = 1000;
    };
    auto withPiece = [ready](SummonRulesTest& t) {
        ready(t);
        t.SetHand(kPlayer, {kCard, kPiece});
    };
    struct Arm {
        int code;
        testing::Params p;
        bool fallsThrough;
        std::function<void(SummonRulesTest&)> arrange;
    };
    const Arm arms[] = {
        {184_fx, {.p1 = 1, .p2 = 3}, false, ready},
        {338_fx, {.p1 = 1, .p2 = 5}, false, ready},
        {482_fx, {}, false, ready},
        {483_fx, {}, false, ready},
        {526_fx, {.p1 = kStander}, false, ready},
        {578_fx, {.p1 = kMagic}, true, ready},
        {622_fx, {}, false, ready},
        {713_fx, {.p1 = 1, .p2 = 3}, false, ready},
        {714_fx, {.p1 = 1, .p2 = 3}, false, ready},
        {715_fx, {.p1 = 1, .p2 = 3}, false, ready},
        {716_fx, {.p1 = 1, .p2 = 3}, false, ready},
        {726_fx, {.p1 = 1}, true, withPiece},
        {865_fx, {.p1 = kMagic, .p2 = 500}, true, ready},
        {866_fx, {.p1 = kMagic, .p2 = 500}, true, ready},
        {929_fx, {.p1 = kStander}, false, ready},
        {930_fx, {.p1 = kStander}, false, ready},
        {931_fx, {.p1 = kStander}, false, ready},
        {1026_fx, {.p1 = 1}, true, withPiece},
        {1031_fx, {.p1 = 1}, false, ready},
        {1033_fx, {}, false, ready},
        {1035_fx, {.p1 = 1, .p2 = 8000}, false, ready},
        {1036_fx, {.p1 = 1}, false, ready},
        {1037_fx, {.p1 = 1}, false, ready},
        {1038_fx, {.p1 = 1}, false, ready},
        {1039_fx, {.p1 = 1}, false, ready},
        {1040_fx, {.p1 = 1}, false, ready},
        {1041_fx, {.p1 = 1}, false, ready},
        {1097_fx, {.p1 = 3, .p2 = 100}, false, ready},
        {1218_fx, {.p1 = 1, .p2 = kClassMagic}, false, ready},
        {1219_fx, {.p1 = 1, .p2 = 6}, false, ready},
        {1225_fx, {.p1 = kStander}, true, ready},
        {1490_fx, {.p1 = 3, .p2 = 3}, true, ready},
    };
    for (const Arm& a : arms) {
        SCOPED_TRACE(a.code);
        Run({{"five monsters",
              {.effect = a.code,
               .p1 = a.p.p1,
               .p2 = a.p.p2,
               .p3 = a.p.p3,
               .subType = 3,
               .level = 5},
              a.arrange,
              {},
              {a.fallsThrough ? kChooseOne : kFive},
              [](SummonRulesTest&) { ExpectKept(); },
              a.fallsThrough ? 61_fx : 0}});
        EXPECT_EQ(d.PlayerLP, 1000);
        EXPECT_EQ(CemeteryCount(kPlayer), 8);
        EXPECT_EQ(ui.ModalShown, std::vector<std::string>{});
        d.PendingEffect.ArmedCode = 0;
    }
}

// The arms that arm a selection leave exactly what the clicks read.
TEST_F(SummonRulesTest, ArmingArmsLeaveTheirInputs) {
    Run({
        {"25 arms the three listed Sacrifices",
         {.effect = 25_fx, .p1 = 701, .p2 = 702, .p3 = 703},
         nullptr,
         {},
         {"Choose the monsters to sacrifice. | Effect"},
         [](SummonRulesTest& t) {
             const auto& s = t.d.Summoning;
             EXPECT_EQ(s.SelectionRemaining, 3);
             EXPECT_EQ(s.RequiredMaterials[1], 701);
             EXPECT_EQ(s.RequiredMaterials[3], 703);
             EXPECT_EQ(s.RequiredMaterials[4], 0);
         },
         30_fx},
        {"25 under a face-up 168 ends without a word",
         {.effect = 25_fx, .p1 = 701},
         [](SummonRulesTest& t) { t.PutMagicTrap(kPlayer, 2, kLock); },
         {},
         {},
         [](SummonRulesTest&) { ExpectKept(); }},
        {"331 arms the listed pairs",
         {.effect = 331_fx, .p1 = 701, .p2 = 702},
         nullptr,
         {},
         {"Choose the monsters to sacrifice. | Effect"},
         [](SummonRulesTest& t) {
             const auto& r = t.d.Summoning.RequiredMaterials;
             EXPECT_EQ(t.d.Summoning.SelectionRemaining, 2);
             EXPECT_EQ((std::vector<int>{r[1], r[2], r[3], r[4]}),
                       (std::vector<int>{701, 701, 702, 702}));
         },
         331_fx},
        {"31 names its Sacrifice and the turns it needs",
         {.effect = 31_fx, .p1 = kStander, .p2 = 2},
         nullptr,
         {},
         {"Choose a Card 950 to sacrifice. | Sacrifice"},
         [](SummonRulesTest& t) {
             EXPECT_EQ(t.g.effects.PickResult1, kStander);
             EXPECT_EQ(t.d.Summoning.SelectionRemaining, 2);
         },
         31_fx},
        {"547 after the Normal Summon is refused",
         {.effect = 547_fx, .p2 = 3},
         [](SummonRulesTest& t) { t.d.PlayerNormalSummoned = 1; },
         {},
         {"You already played a Monster this turn. | Can't"}},
        {"547 arms three Sacrifices of its Sub-Type",
         {.effect = 547_fx, .p2 = 3},
         nullptr,
         {},
         {"Choose the Monsters to sacrifice. | Effect"},
         [](SummonRulesTest& t) {
             EXPECT_EQ(t.g.effects.PickResult1, 3);
             EXPECT_EQ(t.d.Summoning.SelectionRemaining, 3);
         },
         547_fx},
        {"a Guardian without its card on the field is refused",
         {.effect = 577_fx, .p1 = kMagic},
         nullptr,
         {},
         {"You don't have the required card on the Field. | Can't"}},
        {"a Guardian with its card on the field is summoned",
         {.effect = 577_fx, .p1 = kMagic},
         [](SummonRulesTest& t) { t.PutMagicTrap(kPlayer, 3, kMagic); },
         {},
         {},
         [](SummonRulesTest&) { ExpectSummoned(kPlayer, 0, kSummonNormal, 1); }},
        {"1040 alone in the hand is summoned",
         {.effect = 1040_fx, .p1 = 1},
         [](SummonRulesTest& t) { t.SetCemetery(kPlayer, {7}); },
         {vbYes},
         {kAttack},
         [](SummonRulesTest&) { ExpectSummoned(kPlayer, 0, kSummonByEffect, 1); }},
        {"1040 with another card in the hand is refused",
         {.effect = 1040_fx, .p1 = 1},
         [](SummonRulesTest& t) {
             t.SetCemetery(kPlayer, {7});
             t.SetHand(kPlayer, {kCard, kOther});
         },
         {},
         {"You can't play that card. | Can't"},
         [](SummonRulesTest&) { ExpectKept(); }},
    });
}

// The choices among own monsters end when none is left; a cost already paid stays paid.
TEST_F(SummonRulesTest, NamedSacrificesAndFieldCosts) {
    Run({
        {"871 gives up the named monster",
         {.effect = 871_fx, .p1 = kStander},
         [](SummonRulesTest& t) {
             t.PutMonster(kPlayer, 1, kFallen);
             t.PutMonster(kPlayer, 2, kStander);
         },
         {vbYes},
         {"Sacrifice this Monster? | Confirmation"},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonOther, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kStander});
         }},
        {"994 removes the named monster from the game",
         {.effect = 994_fx, .p1 = kStander},
         [](SummonRulesTest& t) { t.PutMonster(kPlayer, 3, kStander, {.faceDown = 1}); },
         {vbNo, vbYes},
         {"Remove this Monster from the game? | Confirmation",
          "Remove this Monster from the game? | Confirmation"},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonOther, 1);
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), std::vector<int>{kStander});
         }},
        {"1220 asks about every match in a pass and gives up each accepted",
         {.effect = 1220_fx, .p1 = 1, .p2 = 3},
         [](SummonRulesTest& t) { t.OwnMonsters(2); },
         {vbYes, vbYes, vbYes},
         {"Sacrifice this card? | Confirmation", "Sacrifice this card? | Confirmation", kAttack},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonOther, 1);
             EXPECT_EQ(CemeteryCount(kPlayer), 2);
         }},
        {"1218 sends Magic cards to the Cemetery",
         {.effect = 1218_fx, .p1 = 1, .p2 = kClassMagic},
         [](SummonRulesTest& t) { t.PutMagicTrap(kPlayer, 4, kMagic); },
         {vbYes, vbNo},
         {"Send this card to the Cemetery? | Confirmation", kAttack},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 1, kSummonOther, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kMagic});
         }},
        {"1176 needs two of the Main-Type and the named card",
         {.effect = 1176_fx, .p1 = kStander, .p2 = 5},
         [](SummonRulesTest& t) {
             t.PutMonster(kPlayer, 1, kStander);
             t.PutMonster(kPlayer, 2, kFallen);
         },
         {vbYes, vbNo, vbYes, vbYes},
         {"Sacrifice this Monster? (Your Monster Slot 1) | Confirmation",
          "Sacrifice this Monster? (Your Monster Slot 2) | Confirmation",
          "Sacrifice this Monster? (Your Monster Slot 2) | Confirmation", kAttack},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonOther, 1);
             EXPECT_EQ(CountMonsters(kPlayer), 1);
         }},
        {"1176 whose named card is only a Magic card ends with nothing chosen",
         {.effect = 1176_fx, .p1 = kMagic, .p2 = 5},
         [](SummonRulesTest& t) {
             t.OwnMonsters(2);
             t.PutMagicTrap(kPlayer, 1, kMagic);
         },
         {},
         {},
         [](SummonRulesTest&) { ExpectKept(); }},
        {"865 pays its Life Points",
         {.effect = 865_fx, .p1 = kMagic, .p2 = 500},
         [](SummonRulesTest& t) { t.PutMagicTrap(kOpponent, 1, kMagic); },
         {vbYes},
         {"Would you like to Special Summon this card? | Confirmation"},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonByEffect, 1);
             EXPECT_EQ(t.d.PlayerLP, 7500);
         }},
        {"1403 is Set in the Magic/Trap zone",
         {.effect = 1403_fx},
         nullptr,
         {vbYes},
         {"Would you like to Set this card in your Magic/Trap Zone? | Confirmation"},
         [](SummonRulesTest&) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kCard);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 1);
             EXPECT_EQ(HandCount(kPlayer), 0);
         }},
        {"303 fetches its copies and stops at the first missing one",
         {.effect = 303_fx, .p1 = 2, .p2 = kOther},
         [](SummonRulesTest& t) {
             t.SetDeck(kPlayer, {kFallen, kOther});
         },
         {vbYes},
         {"Would you like to discard this card to activate its effect? | Confirmation",
          "You have no legal cards left in your deck. | Can't"},
         [](SummonRulesTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kOther});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kCard});
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{kFallen});
         }},
        {"526 stands beside its card, bound to it, and leaves nothing armed",
         {.effect = 526_fx, .p1 = kStander},
         [](SummonRulesTest& t) { t.PutMonster(kPlayer, 2, kStander); },
         {vbYes},
         {"Choose this card? | Confirmation"},
         [](SummonRulesTest& t) {
             ExpectSummoned(kPlayer, 0, kSummonNormal, 1);
             EXPECT_EQ(MonsterAt(kPlayer, ZoneOf(kPlayer, kCard)).Param2, 2);
             EXPECT_EQ(t.g.effects.PickResult1, 0);
         }},
    });
}

// The click on the own monster that the named Sacrifice summon waits for.
TEST_F(SummonRulesTest, TheNamedSacrificeIsTheClickedMonster) {
    const struct {
        const char* name;
        int code;
        int turnsInPlay;
        std::function<void(SummonRulesTest&)> arrange;
        std::vector<std::string> boxes;
        bool summoned;
        int armed;
    } rows[] = {
        {"31 refuses a Sacrifice one turn short",
         31_fx,
         1,
         nullptr,
         {"That target has not been in play for at least 2 turns. | Effect"},
         false,
         0},
        {"31 takes one long enough in play", 31_fx, 2, nullptr, {}, true, 0},
        {"31 after the Normal Summon ends the effect",
         31_fx,
         2,
         [](SummonRulesTest& t) { t.d.PlayerNormalSummoned = 1; },
         {"You already played a monster this turn. | Effect"},
         false,
         0},
        {"32 under a face-up 168 stays armed without a word",
         32_fx,
         0,
         [](SummonRulesTest& t) { t.PutMagicTrap(kOpponent, 4, kLock); },
         {},
         false,
         32_fx},
        {"32 takes the named monster", 32_fx, 0, nullptr, {}, true, 0},
        {"a wrong monster ends the effect",
         31_fx,
         2,
         [](SummonRulesTest& t) { t.g.effects.PickResult1 = kFallen; },
         {"That target is invalid. | Effect"},
         false,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        d.Phase = Phase::Main1;
        d.TurnSide = kPlayer;
        DefineCards();
        Define(kCard, {.effect = row.code, .p1 = kStander, .p2 = 2, .level = 6});
        SetHand(kPlayer, {kOther, kCard});
        d.CurrentIndex = 2;
        PutMonster(kPlayer, 3, kStander, {.turnsInPlay = row.turnsInPlay});
        g.effects.PickResult1 = kStander;
        d.Summoning.SelectionRemaining = 2;
        d.PendingEffect.ArmedCode = row.code;
        HoldWaitingSummon();
        if (row.arrange) row.arrange(*this);
        ui.ClearRecords();
        Note();
        OwnMonsterClick(3);
        EXPECT_EQ(TakeBoxes(), row.boxes);
        EXPECT_EQ(d.PendingEffect.ArmedCode, row.armed);
        ExpectInvariantsHold();
        if (row.summoned) {
            ExpectSummoned(kPlayer, 0, kSummonOther, 1);
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{kStander});
            EXPECT_EQ(d.PlayerNormalSummoned, 1);
            EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kOther});
        } else {
            ExpectKept();
            EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, kStander);
        }
    }
}

}  // namespace
}  // namespace vantor
