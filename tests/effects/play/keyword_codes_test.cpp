// The name-keyword effects of Magic and Trap cards, for both sides: the answer of the other
// side, the piles asked about, the windows and the computer's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "effects/play/play_effects.h"
#include "state/duel_state.h"
#include "support/board_fixture.h"

namespace vantor::play_effects {
namespace {

using testing::PlayArmTest;
using V = std::vector<int>;
// Answers for the question boxes, which a case lists in the order the boxes appear, the attack
// mode question included.
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;

// Expected boxes are written as "text | title". The answer also sets the monster's position: in
// the 946 case that answers No here, Position ends as 1.
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";

// Each test hands Run a table of cases. A case holds, in order, its name, the board setup, the
// boxes expected, the checks afterwards, the side, the answers to give and the handlers for the
// windows that open. The player's cases give the side as 1, and the computer's cases leave it out.
// The effect is resolved by a direct call, so a setup must itself supply whatever the effect
// reads, such as CurrentMTSlot or NameKeyword.
class KeywordCodesTest : public PlayArmTest {
public:
    int card = 0;     // the Magic/Trap card resolving
    int subject = 0;  // the monster card (1327) or zone (1328) that set it off

    // Some setups write CurrentMTSlot and NameKeyword as well as the two members above. Clearing
    // all four here keeps one case's zone, keyword or subject from reaching the next.
    void NewCaseBoard() override {
        PlayArmTest::NewCaseBoard();
        card = subject = 0;
        d.CurrentMTSlot = 0;
        d.Play.NameKeyword.clear();
    }
    // Takes the same Params as Magic, so the tests can write either kind of card alike; the
    // keyword travels in text and lands in text1.
    int Trap(int number, int code, testing::Params p = {}) {
        return Define(number, {.cls = kClassTrap,
                               .effect = code,
                               .p1 = p.p1,
                               .p2 = p.p2,
                               .p3 = p.p3,
                               .text1 = p.text,
                               .subKind = 8});
    }
    // The opponent's face-up monster that answers every Trap card with a negation.
    void NegateTraps() {
        // Zone 5 keeps the negating monster clear of the low zones that the cases fill and check.
        PutMonster(kOpponent, 5, Define(991, {.effect = 872_fx, .atk = 100, .name = "Warden"}));
    }
    // The lambda reads card and subject when it is called, not when Run is entered, so the values
    // that a case's setup stores are the ones resolved. A setup that forgets card would resolve
    // card 0.
    void Run(const std::vector<testing::ArmCase<KeywordCodesTest>>& cases) {
        RunArmCases(cases, [this](int side) { resolveMTEffect(side, card, subject, 0, 0, 0); });
    }
};
using KeywordCase = testing::ArmCase<KeywordCodesTest>;

// Presses the button without paging, so the card on show when the window opens is the one taken.
// The cast is unchecked: this handler may only be listed under "ShowDeckForm", and the next one
// only under "frmHand".
void ChooseInDeck(platform::Form& f) {
    static_cast<ShowDeckForm&>(f).CloseButton_Click();
}
void ChooseInHand(platform::Form& f) {
    static_cast<frmHand&>(f).cmdChoose_Click();
}

TEST_F(KeywordCodesTest, Code946SummonsAKeywordMonsterFromTheHandOrDeck) {
    // The limit is Level 4 and the keyword is "wolf", which has to match "Wolf" whatever the case
    // of its letters. Grey Wolf sits exactly at the limit and qualifies, as does Wolf Cub at Level
    // 3; Ox fails on its name and Dire Wolf on its Level.
    auto wolves = [](KeywordCodesTest& t) {
        t.card = t.Trap(700, 946_fx, {.p1 = 4, .text = "wolf"});
        t.Monster(710, "Grey Wolf", 1000, 0, 4);
        t.Monster(711, "Ox");
        t.Monster(712, "Wolf Cub", 500, 0, 3);
        t.Monster(713, "Dire Wolf", 2000, 0, 6);  // above the Level limit
    };
    Run({
        {"only the deck qualifies: its window without a question",
         [&](KeywordCodesTest& t) {
             // Dire Wolf in the hand does not qualify, so there is no choice between piles to
             // offer, and the attack mode question is the only box.
             wolves(t);
             t.SetHand(kPlayer, {713});
             t.SetDeck(kPlayer, {710, 711});
         },
         {kAttackMode},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 710);
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{711}));
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{713}));
         },
         1,
         {kYes},
         {{"ShowDeckForm", &ChooseInDeck}}},
        {"two No answers ask about the hand again",
         [&](KeywordCodesTest& t) {
             // Both piles qualify here, so the player is asked about each in turn. Refusing both
             // does not decline the effect: the questions start over with the hand, and the third
             // answer, Yes, opens the hand window. The fourth answer, No, belongs to the attack
             // mode question.
             wolves(t);
             t.SetHand(kPlayer, {712});
             t.SetDeck(kPlayer, {710});
         },
         {"Would you like to Special Summon from your hand? | Confirmation",
          "Would you like to Special Summon from your deck? | Confirmation",
          "Would you like to Special Summon from your hand? | Confirmation", kAttackMode},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 712);
             // Position 1 is defence, from the final No.
             EXPECT_EQ(t.d.PlayerMonsters[1].Position, 1);
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{710}));
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         },
         1,
         {kNo, kNo, kYes, kNo},
         {{"frmHand", &ChooseInHand}}},
        {"none anywhere",
         [&](KeywordCodesTest& t) {
             // Each deck card fails for a different reason, 711 by name and 713 by Level, so a
             // search that tested just one of the two would find something. The hand is empty, yet
             // the refusal speaks of the deck alone.
             wolves(t);
             t.SetDeck(kPlayer, {711, 713});
         },
         {"You have no legal cards in your deck. | Can't"},
         [](KeywordCodesTest& t) { EXPECT_EQ(t.d.PlayerDeckCount, 2); },
         1},
        {"the computer prefers the deck",
         [&](KeywordCodesTest& t) {
             // Wolf Cub in the hand qualifies too, so its staying there shows that the deck was
             // preferred. The computer needs no window and no question, just the one announcement.
             wolves(t);
             t.SetHand(kOpponent, {712});
             t.SetDeck(kOpponent, {710, 711});
         },
         {"Your opponent Special Summons this card from his or her deck! | Special Summon"},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 710);
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{712}));
             EXPECT_EQ(Cards(DeckPile(kOpponent)), (V{711}));
         }},
        {"the computer without a qualifying card is silent",
         [&](KeywordCodesTest& t) {
             // Dire Wolf is over the Level limit. Unlike the player, the computer gets no refusal
             // box, so the empty list of boxes is itself part of the check.
             wolves(t);
             t.SetHand(kOpponent, {713});
         },
         {},
         [](KeywordCodesTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
    });
}

TEST_F(KeywordCodesTest, Code1184PutsTheNamedCardsFoundIntoTheHand) {
    // The card names 730, 731 and 732. Card 740 is filler that must stay in the deck, and 733
    // counts as 730 through its RulesName.
    auto named = [](KeywordCodesTest& t) {
        t.card = t.Magic(720, 1184_fx, {.p1 = 730, .p2 = 731, .p3 = 732});
        for (int n : {730, 731, 732, 740}) t.Monster(n, "");
        t.Define(733, "Twin of 730").RulesName = 730;
    };
    Run({
        {"one of three: one announcement, no refusal",
         [&](KeywordCodesTest& t) {
             // With 730 and 732 absent, the effect still succeeds on 731 alone; a refusal is due
             // only when none of the three is found.
             named(t);
             t.SetDeck(kPlayer, {740, 731});
         },
         {"This card is put into your hand. | Effect"},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{731}));
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{740}));
         },
         1},
        {"a card counting as a named one is found and moves itself",
         [&](KeywordCodesTest& t) {
             // 733 answers the search for 730, and 732 is found under its own number, giving two
             // boxes for two cards. The hand must then hold 733 itself, not the 730 it stands for.
             named(t);
             t.SetDeck(kOpponent, {733, 740, 732});
         },
         {"This card is put into your opponent's hand. | Effect",
          "This card is put into your opponent's hand. | Effect"},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{733, 732}));
             EXPECT_EQ(Cards(DeckPile(kOpponent)), (V{740}));
         }},
        {"none of them",
         [&](KeywordCodesTest& t) {
             // Here the computer's failure is announced, whereas 946 lets it pass in silence.
             named(t);
             t.SetDeck(kOpponent, {740});
         },
         {"Your opponent has no legal cards in his or her deck. | Can't"}},
        {"the player without them",
         [&](KeywordCodesTest& t) { named(t); },
         {"You have no legal cards in your deck. | Can't"},
         {},
         1},
    });
}

// A hand at its limit takes nothing: a card that stays in the deck is not told of as put into the
// hand, nothing fetched is told as such, and the computer's deck is left as it lay.
TEST_F(KeywordCodesTest, Code1184WithAFullHandTellsWhatMoved) {
    // The first card the effect names, 730, lies at the bottom and the second, 731, on top, so the
    // order of the search shows in which one moves. The row of different fillers makes a change in
    // the deck's order visible.
    const V deck{731, 741, 742, 743, 744, 745, 746, 730};
    auto named = [&](KeywordCodesTest& t, int side, int handCards) {
        t.card = t.Magic(720, 1184_fx, {.p1 = 730, .p2 = 731, .p3 = 732});
        for (int n : {730, 731, 732, 740, 741, 742, 743, 744, 745, 746}) t.Monster(n, "");
        // The parentheses matter: V(handCards, 740) is that many copies of 740, while braces would
        // give a hand of just two cards.
        t.SetHand(side, V(handCards, 740));
        t.SetDeck(side, deck);
    };
    Run({
        {"the player's full hand: no card moves",
         [&](KeywordCodesTest& t) { named(t, kPlayer, kHandSize); },
         {"You have no legal cards in your deck. | Can't"},
         [&](KeywordCodesTest& t) {
             // The named cards do lie in the deck, so the refusal comes from the lack of room and
             // not from an empty search.
             EXPECT_EQ(Cards(HandPile(kPlayer)), V(kHandSize, 740));
             EXPECT_EQ(Cards(DeckPile(kPlayer)), deck);
         },
         1},
        {"the computer's full hand: no card moves and the deck is not shuffled",
         [&](KeywordCodesTest& t) { named(t, kOpponent, kHandSize); },
         {"Your opponent has no legal cards in his or her deck. | Can't"},
         [&](KeywordCodesTest& t) {
             // Comparing the whole deck in order, rather than its count, is what would catch a
             // shuffle after a fetch that moved nothing.
             EXPECT_EQ(Cards(HandPile(kOpponent)), V(kHandSize, 740));
             EXPECT_EQ(Cards(DeckPile(kOpponent)), deck);
         }},
        {"room for one: the first named card moves, the second stays untold",
         [&](KeywordCodesTest& t) { named(t, kPlayer, kHandSize - 1); },
         {"This card is put into your hand. | Effect"},
         [&](KeywordCodesTest& t) {
             // One free place goes to 730, the first card named, although 731 lies higher in the
             // deck. After that the hand is full, so 731 stays and has no box of its own.
             V hand(kHandSize - 1, 740);
             hand.push_back(730);
             EXPECT_EQ(Cards(HandPile(kPlayer)), hand);
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{731, 741, 742, 743, 744, 745, 746}));
         },
         1},
    });
}

// Only Param3 names the card to summon; 751 and 752 are put in no pile here.
TEST_F(KeywordCodesTest, Code1187SummonsCardParam3FromTheHandOrDeck) {
    auto setUp = [](KeywordCodesTest& t) {
        t.card = t.Magic(750, 1187_fx, {.p1 = 751, .p2 = 752, .p3 = 760});
        t.Monster(760, "Titan", 3000, 0, 8);
        t.Define(761, "Titan's echo").RulesName = 760;
    };
    Run({
        {"in both piles: the player is asked about the hand first",
         [&](KeywordCodesTest& t) {
             // The same number lies in both piles, so what is left in each tells which copy was
             // used. The answers are No to the hand, Yes to the deck, and Yes to attack mode.
             setUp(t);
             t.SetHand(kPlayer, {760});
             t.SetDeck(kPlayer, {760});
         },
         {"Would you like to Special Summon this card from your hand? | Confirmation",
          "Would you like to Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 760);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{760}));
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
         },
         1,
         {kNo, kYes, kYes}},
        {"a card counting as it is the one summoned",
         [&](KeywordCodesTest& t) {
             // With nothing in the hand its question is skipped, but the deck's is still asked,
             // unlike 946, which goes straight to its window when one pile qualifies. The monster
             // that arrives is 761, the card actually in the deck.
             setUp(t);
             t.SetDeck(kPlayer, {761});
         },
         {"Would you like to Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 761);
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
         },
         1,
         {kYes, kYes}},
        {"in neither pile",
         [&](KeywordCodesTest& t) { setUp(t); },
         {"You don't have any legal cards in your hand or deck. | Can't"},
         {},
         1},
        {"the computer takes the deck's",
         [&](KeywordCodesTest& t) {
             // The hand's copy must remain, since the computer takes the deck's without a
             // question.
             setUp(t);
             t.SetHand(kOpponent, {760});
             t.SetDeck(kOpponent, {760});
         },
         {"Your opponent Special Summons this card from his or her deck. | Effect"},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 760);
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{760}));
             EXPECT_EQ(t.d.OppDeckCount, 0);
         }},
    });
}

TEST_F(KeywordCodesTest, Code1316MarksTheKeywordMonstersWithOrWithoutASummon) {
    // The keyword is given twice, on the card and in the play's NameKeyword, because the direct
    // call goes round whatever step would have set the latter. The three zones hold a face-up
    // match, a face-down match and a face-up monster without the keyword.
    auto setUp = [](KeywordCodesTest& t) {
        t.card = t.Magic(770, 1316_fx, {.text = "wolf"});
        t.d.Play.NameKeyword = "wolf";
        t.Monster(710, "Grey Wolf");
        t.Monster(711, "Ox");
        t.Monster(712, "Wolf Cub");
        t.PutMonster(kPlayer, 1, t.Monster(714, "Old Wolf"));
        t.PutMonster(kPlayer, 2, t.Monster(715, "Hidden Wolf"), {.faceDown = 1});
        t.PutMonster(kPlayer, 3, 711);
    };
    Run({
        {"no normal keyword monster in the deck",
         [&](KeywordCodesTest& t) {
             setUp(t);
             // Strange Wolf has the keyword, but its subKind keeps it from counting as a Normal
             // Monster, so the summon is refused.
             t.Define(716, {.name = "Strange Wolf", .subKind = 1});
             t.SetDeck(kPlayer, {716});
         },
         {"You don't have a legal Normal Monster in your deck to Special Summon. | Can't"},
         [](KeywordCodesTest& t) {
             // The refusal does not stop the marking: the face-up Old Wolf gets its flag, while
             // the face-down wolf and the Ox get none.
             EXPECT_EQ(t.d.PlayerMonsters[1].EffectFlag, 1);
             EXPECT_EQ(t.d.PlayerMonsters[2].EffectFlag, 0);
             EXPECT_EQ(t.d.PlayerMonsters[3].EffectFlag, 0);
             EXPECT_EQ(t.d.PlayerDeckCount, 1);
         },
         1},
        {"the deck's keyword monster is summoned and marked too",
         [&](KeywordCodesTest& t) {
             // Zones 1 to 3 are taken, so Wolf Cub lands in zone 4. Its flag shows that the
             // marking also takes in the monster just summoned, not just those that stood there
             // before.
             setUp(t);
             t.SetDeck(kPlayer, {712});
         },
         {kAttackMode},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[4].CardNumber, 712);
             EXPECT_EQ(t.d.PlayerMonsters[4].EffectFlag, 1);
             EXPECT_EQ(t.d.PlayerMonsters[1].EffectFlag, 1);
         },
         1,
         {kYes},
         {{"ShowDeckForm", &ChooseInDeck}}},
    });
}

TEST_F(KeywordCodesTest, Codes1327And1328AnswerWithTheirTrap) {
    // The trap always lies in zone 2, while zone sets just CurrentMTSlot, so a case can resolve it
    // with no zone recorded. The subject is Level 3; of the deck's two wolves, the Level 2 one is
    // within it and the Level 4 one is not.
    auto trap1327 = [](KeywordCodesTest& t, int zone) {
        t.card = t.Trap(780, 1327_fx, {.text = "wolf"});
        t.PutMagicTrap(kPlayer, 2, 780, {.faceDown = 1});
        t.d.CurrentMTSlot = zone;
        t.subject = t.Monster(712, "Wolf Cub", 500, 0, 3);
        t.Monster(710, "Grey Wolf", 1000, 0, 4);
        t.Monster(711, "Pup Wolf", 300, 0, 2);
        t.SetDeck(kPlayer, {711, 710});
    };
    Run({
        {"a negated 1327 destroys its trap",
         [&](KeywordCodesTest& t) {
             // With the zone known, negation sends the trap from zone 2 to the Cemetery and clears
             // CurrentMTSlot, and nothing is fetched from the deck.
             trap1327(t, 2);
             t.NegateTraps();
         },
         {"Your opponent activates this card's effect! | Effect Activation"},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[2].CardNumber, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{780}));
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(t.d.CurrentMTSlot, 0);
         },
         1},
        {"negated without a zone it only stops",
         [&](KeywordCodesTest& t) {
             // CurrentMTSlot is 0, so there is no zone to destroy: the trap stays where it lies,
             // and the negation just prevents the fetch.
             trap1327(t, 0);
             t.NegateTraps();
         },
         {"Your opponent activates this card's effect! | Effect Activation"},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[2].CardNumber, 780);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         },
         1},
        {"the player picks a keyword monster within the Level",
         [&](KeywordCodesTest& t) { trap1327(t, 2); },
         {},
         [](KeywordCodesTest& t) {
             // The trap is turned up and keeps its zone; resolving it does not send it away at
             // this point.
             EXPECT_EQ(t.d.PlayerMagicTraps[2].FaceDown, 0);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{711}));
             EXPECT_EQ(t.d.CurrentMTSlot, 0);
         },
         1,
         {},
         {{"ShowDeckForm", &ChooseInDeck}}},
        {"the computer takes the last keyword card of any kind",
         [](KeywordCodesTest& t) {
             // The subject is Level 1, below Grey Wolf's 4, and the deck ends with an Ox that
             // lacks the keyword. Wolf Den, a Magic card, is the last keyword match, so it is
             // taken: neither the Level nor the kind of card restricts the computer.
             t.card = t.Trap(780, 1327_fx, {.text = "wolf"});
             t.PutMagicTrap(kOpponent, 4, 780, {.faceDown = 1});
             t.d.CurrentMTSlot = 4;
             t.subject = t.Monster(712, "Wolf Cub", 500, 0, 1);
             t.SetDeck(kOpponent, {t.Monster(710, "Grey Wolf", 1000, 0, 4),
                                   t.Magic(781, 0, {}, "Wolf Den"), t.Monster(711, "Ox")});
         },
         {"Your opponent chooses this card. | Effect"},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{781}));
             EXPECT_EQ(t.d.OppMagicTraps[4].FaceDown, 0);
             // For the computer the zone number is left standing, whereas the player's road sets
             // it back to 0.
             EXPECT_EQ(t.d.CurrentMTSlot, 4);
         }},
        {"1328 binds itself to the attacked monster, now in defence",
         [](KeywordCodesTest& t) {
             // Trap zone 3 and monster zone 2 differ on purpose, so that Target can be seen to
             // hold the monster's zone and not the trap's own. For this code subject is that zone,
             // 2, and not the card number 710.
             t.card = t.Trap(790, 1328_fx, {.text = "wolf"});
             t.PutMagicTrap(kPlayer, 3, 790, {.faceDown = 1});
             t.PutMonster(kPlayer, 2, t.Monster(710, "Grey Wolf"));
             t.d.CurrentMTSlot = 3;
             t.subject = 2;
         },
         {},
         [](KeywordCodesTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[3].FaceDown, 0);
             EXPECT_EQ(t.d.PlayerMagicTraps[3].Target, 2);
             // Position 1 is defence; the setup did not ask for it, so the effect has to turn the
             // monster.
             EXPECT_EQ(t.d.PlayerMonsters[2].Position, 1);
             EXPECT_EQ(t.d.CurrentMTSlot, 0);
         },
         1},
    });
}

}  // namespace
}  // namespace vantor::play_effects
