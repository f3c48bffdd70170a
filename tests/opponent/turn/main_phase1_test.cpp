// The computer's Main Phase 1 from its changing hand cards to its equip cards, block by block
// on small boards: every box shown, in order, and the board afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/moves.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "support/board_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::BoardTest;
using testing::Boxes;

// Most tests describe their boards as Case rows and hand them to Run together with the block of
// the turn to call. Tests that need watches, queued answers or several checks call Ready() and the
// block themselves. The members are public for the lambdas, which work on a MainPhase1Test
// reference.
class MainPhase1Test : public BoardTest {
public:
    using Block = void (*)();
    // The steps are std::function and not plain pointers because many rows capture loop variables
    // or the numbers of cards defined earlier.
    struct Case {
        const char* name;
        std::function<void(MainPhase1Test&)> arrange;
        Boxes boxes;
        std::function<void(MainPhase1Test&)> check;
        // The net change in copies that the row expects, by card number: a 950 turning into a 40
        // is -1 and +1, four Tokens are +4. It stays empty where cards merely move from one place
        // to another.
        testing::CardChanges made{};
    };

    // A clear board in the computer's Main Phase 1, and the changed cards the steps name.
    void Ready() {
        // Clearing comes first, since it would otherwise wipe the turn, the phase and the turn
        // count set after it.
        ClearBoard();
        d.TurnSide = kOpponent;
        d.OppPhase = Phase::Main1;
        d.OppTurnCount = 1;
        for (int n : {38, 40, 42, 177, 253, 797, 914}) Define(n, {.cls = kClassMagic});
        // The names Piece 7 to Piece 11 are given here so that the recovery test can put the bare
        // numbers 8 and 10 into a Cemetery.
        for (int piece = 7; piece <= 11; ++piece)
            Define(piece, {.name = "Piece " + std::to_string(piece)});
    }
    // Gives a row the same starting board that the tests written out by hand get from calling
    // Ready().
    void NewCaseBoard() override { Ready(); }
    void Run(const Case& c, Block block) {
        // The zones are redrawn after the row's own set-up, because only then do the Magic and
        // Trap cards it placed exist. Tests that bypass Run and Set a card for the player call
        // RefreshBoard themselves.
        const auto arrange = [&](MainPhase1Test& t) {
            c.arrange(t);
            RefreshBoard(Redraw::MagicTrapZones);
        };
        // Turns the row into the shared ArmCase form, with each box and title joined into one line
        // of text. The wrapper holds the row by reference, which is sound because the case has
        // finished before Run returns.
        testing::ArmCase<MainPhase1Test> arm{c.name, arrange, testing::BoxLines(c.boxes), c.check};
        arm.made = c.made;
        RunArmCase(arm, block);
    }
    // Unpacks the four numbers and the text of Params into the card's fields. The text becomes
    // text1, where the 422 and 855 cards look for their keyword.
    int Magic(int number, int code, testing::Params p = {}) {
        return Define(number, {.cls = kClassMagic,
                               .effect = code,
                               .p1 = p.p1,
                               .p2 = p.p2,
                               .p3 = p.p3,
                               .p4 = p.p4,
                               .text1 = p.text});
    }
    // The default Level of 4 matters to the Ritual tests, where two such monsters make up a need
    // of 8.
    int Monster(int number, int atk, int def = 0, int level = 4) {
        return Define(number, {.atk = atk, .def = def, .level = level});
    }
    // Filler cards without an effect code. They give a hand or a zone its size without being
    // playable in the blocks run here.
    std::vector<int> Blanks(int n, int card = 990) {
        Define(card, {.cls = kClassMagic});
        return std::vector<int>(n, card);
    }
    // The result starts at index 0 while the game's own array starts at 1, so its first element is
    // d.OppHand[1].
    std::vector<int> hand() const { return Cards(HandPile(kOpponent)); }
};

// One changed card shows these two boxes, so a hand with two changing cards shows the second of
// them twice.
const Boxes kChanges = {
    {"Your opponent activates this card's effect in his or her hand!", "Effect"},
    {"It changes into this card.", "Effect"},
};

TEST_F(MainPhase1Test, HandCardsChangeIntoWhatSuitsTheBoard) {
    const struct {
        const char* name;
        int code;
        void (*arrange)(MainPhase1Test&);
        int becomes;  // 0: the card stays as it is
    } cases[] = {
        {"711 at 2000 player Life Points: card 40", 711_fx,
         [](MainPhase1Test& t) {
             // 2000 is the highest value that gives card 40. The next row has 2001 with the same
             // monster and gets no change.
             t.d.PlayerLP = 2000;
             t.PutMonster(kPlayer, 1, t.Monster(901, 1000));
         },
         40},
        {"711 at 2001 facing a monster, three cards in hand: no change", 711_fx,
         [](MainPhase1Test& t) {
             // One point too many for card 40, and the monster rules out the 914 that an empty
             // field would bring, so the 711 has no reason left to change.
             t.d.PlayerLP = 2001;
             t.PutMonster(kPlayer, 1, t.Monster(901, 1000));
         },
         0},
        {"711 facing an empty field: 914", 711_fx, [](MainPhase1Test&) {}, 914},
        {"712 facing two monsters: 40", 712_fx,
         [](MainPhase1Test& t) {
             t.PutMonster(kPlayer, 1, t.Monster(901, 1000));
             t.PutMonster(kPlayer, 2, t.Monster(901, 1000));
         },
         40},
        {"712 facing two monsters, the player holding four cards to its two: 797", 712_fx,
         [](MainPhase1Test& t) {
             t.PutMonster(kPlayer, 1, t.Monster(901, 1000));
             t.PutMonster(kPlayer, 2, t.Monster(901, 1000));
             t.SetHand(kPlayer, t.Blanks(4));
             // Rebuilt from its own first two cards, which keeps the 712 at position 1. The player
             // then holds four cards to two, and the 712 turns into 797 although the two monsters
             // alone would give 40.
             t.SetHand(kOpponent, {t.d.OppHand[1], t.d.OppHand[2]});
         },
         797},
    };
    for (const auto& c : cases) {
        const int card = Magic(950, c.code);
        Case row{c.name,
                 [&](MainPhase1Test& t) {
                     // The two fillers make up the three-card hand that the row names speak of.
                     // The row's own step comes after this, so that it can still replace the hand.
                     t.SetHand(kOpponent, {card, 991, 991});
                     Define(991, {.cls = kClassMagic});
                     c.arrange(t);
                 },
                 c.becomes ? kChanges : Boxes{},
                 [&](MainPhase1Test& t) {
                     // The change happens in place: the new number stands at position 1 and the
                     // old card does not pass through the Cemetery.
                     EXPECT_EQ(t.d.OppHand[1], c.becomes ? c.becomes : card);
                     EXPECT_EQ(t.d.OppCemeteryCount, 0);
                 }};
        // One card disappears and another comes into being, which the row has to declare. Rows
        // without a change leave the totals alone.
        if (c.becomes) row.made = {{card, -1}, {c.becomes, +1}};
        Run(row, OppMainPhase1Opening);
    }
}

TEST_F(MainPhase1Test, TwoChangingCopiesBothChangeInOnePass) {
    Ready();
    const int card = Magic(950, 711_fx);
    // 1500 is below the limit of 2000, so both copies qualify for card 40. The expected hand shows
    // that the scan goes on after the first change.
    d.PlayerLP = 1500;
    SetHand(kOpponent, {card, card});
    OppMainPhase1Opening();
    EXPECT_EQ(hand(), (std::vector<int>{40, 40}));
    EXPECT_EQ(CountBoxes("It changes into this card."), 2);
}

TEST_F(MainPhase1Test, TheDeckAndCemeteryExchangeTrap) {
    // Takes the sizes of the computer's two piles and returns the set-up step, so the three rows
    // differ only in these numbers. The Trap's p1 is the least number of Cemetery cards and p2 its
    // price in Life Points.
    const auto arrange = [](int cemetery, int deck) {
        return [=](MainPhase1Test& t) {
            t.PutMagicTrap(kOpponent, 2,
                           t.Define(960, {.cls = kClassTrap,
                                          .effect = 334_fx,
                                          .p1 = 15,
                                          .p2 = 1000,
                                          .name = "Swap Trap"}),
                           {.faceDown = 1});
            std::vector<int> c, dk;
            // Cemetery numbers start at 700 and, through the remainder by 60, stay below 760. They
            // cannot run into the deck's numbers from 800 up, so each card shows which pile it
            // came from.
            for (int i = 0; i < cemetery; ++i) c.push_back(t.Monster(700 + i % 60, 100));
            for (int i = 0; i < deck; ++i) dk.push_back(t.Magic(800 + i, 0));
            t.SetCemetery(kOpponent, c);
            t.SetDeck(kOpponent, dk);
            t.SetDeck(kPlayer, {t.Magic(880, 0), t.Magic(881, 0)});
            t.SetCemetery(kPlayer, {t.Magic(882, 0)});
        };
    };
    const Boxes used = {{"Your opponent activates a Swap Trap!", "Trap Activation"}};
    Run({"14 Cemetery cards for 15: nothing",
         arrange(14, 5),
         {},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.OppLP, 8000);
             EXPECT_EQ(t.d.OppDeckCount, 5);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 960);
         }},
        OppMainPhase1Opening);
    Run({"15 Cemetery cards: both sides exchange, the Cemetery's first card on top", arrange(15, 5),
         used,
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(t.d.OppDeckCount, 15);
             // Position 1 is the top of the deck. The 700 was the first card of the Cemetery, so
             // the pile is taken over in its order and not reversed.
             EXPECT_EQ(t.d.OppDeck[1], 700);
             // The old deck, then the used trap.
             EXPECT_EQ(t.d.OppCemeteryCount, 6);
             EXPECT_EQ(t.d.OppCemetery[1], 800);
             EXPECT_EQ(t.d.OppCemetery[6], 960);
             // The player has a single Cemetery card, far below 15, and still exchanges: the least
             // number applies to the side that uses the Trap.
             EXPECT_EQ(Cards(DeckPile(kPlayer)), std::vector<int>{882});
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{880, 881}));
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
         }},
        OppMainPhase1Opening);
    Run({"45 Cemetery cards: 40 become the deck, the rest stay behind the old deck",
         arrange(45, 10), used,
         [](MainPhase1Test& t) {
             // Of the cards 700 to 744 the first forty, up to 739, fill the deck to its limit.
             EXPECT_EQ(t.d.OppDeckCount, 40);
             EXPECT_EQ(t.d.OppDeck[40], 739);
             // Ten cards of the old deck, the five Cemetery cards that found no room and the used
             // Trap. The entries checked below fix that order: 809 ends the old deck, and 740 to
             // 744 follow it.
             EXPECT_EQ(t.d.OppCemeteryCount, 10 + 5 + 1);
             EXPECT_EQ(t.d.OppCemetery[10], 809);
             EXPECT_EQ(t.d.OppCemetery[11], 740);
             EXPECT_EQ(t.d.OppCemetery[15], 744);
         }},
        OppMainPhase1Opening);
}

TEST_F(MainPhase1Test, APieceComesBackFromTheCemeteryForOneAndAHalfItsCost) {
    const Boxes played = {{"Your opponent plays this card!", "Card Activation"},
                          {"Your opponent chooses this card.", "Effect"}};
    // The price is 800 and the card asks for one and a half times that, 1200. At 1200 it is played
    // and leaves 400, at 1199 it stays in the hand.
    for (int lp : {1200, 1199}) {
        const bool plays = lp == 1200;
        Run({plays ? "1200 Life Points for 800" : "1199 Life Points for 800",
             [lp](MainPhase1Test& t) {
                 t.d.OppLP = lp;
                 t.SetHand(kOpponent, {t.Magic(950, 1044_fx, {.p1 = 800})});
                 // Two pieces lie in this pile, 8 at position 2 and 10 at the end. The end is the
                 // top, so 10 is the one fetched, and the other monsters show that nothing but a
                 // piece is taken.
                 t.SetCemetery(kOpponent,
                               {t.Monster(701, 0), 8, t.Monster(702, 0), t.Monster(703, 0), 10});
             },
             plays ? played : Boxes{},
             [=](MainPhase1Test& t) {
                 EXPECT_EQ(t.d.OppLP, plays ? 400 : lp);
                 // The piece nearest the top of the pile, and the played card in its place.
                 EXPECT_EQ(t.hand(), plays ? std::vector<int>{10} : std::vector<int>{950});
                 if (plays) {
                     EXPECT_EQ(Cards(CemeteryPile(kOpponent)),
                               (std::vector<int>{701, 8, 702, 703, 950}));
                 }
             }},
            OppMainPhase1Recovery);
    }
}

TEST_F(MainPhase1Test, TheMonsterForThePlayersFieldTakesItsSacrifices) {
    // With false, the monster in zone 1 has 0 ATK and zone 2 is emptied. Zone 4 can then pay the
    // first Sacrifice, but nothing acceptable is left for the second.
    const auto arrange = [](bool secondQualifies) {
        return [=](MainPhase1Test& t) {
            t.SetHand(kOpponent, {t.Define(950, {.effect = 379_fx, .atk = 3000, .p1 = 2})});
            t.PutMonster(kPlayer, 1, t.Define(901, {.atk = secondQualifies ? 1000 : 0}));
            t.PutMonster(kPlayer, 2, t.Monster(902, 1200));
            t.PutMonster(kPlayer, 4, t.Monster(904, 900), {.faceDown = 1});
            if (!secondQualifies) MonsterAt(kPlayer, 2) = MonsterSlot{};
        };
    };
    Run({"the face-down zone 4 first, then the first face-up one",
         arrange(true),
         {{"Your opponent sacrifices your Card 904!", "Sacrifice"},
          {"Your opponent sacrifices your Card 901!", "Sacrifice"},
          {"Your opponent Special Summons this Monster to your Field!", "Effect"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 902);
             // The new monster takes zone 1, which the sacrifice of the 901 has just freed. Room
             // on the player's side therefore comes from the Sacrifices themselves.
             EXPECT_EQ(SlotOf(kPlayer, 950), 1);
             // The monster stands on the player's side without being the player's card, and the
             // slot has to remember that.
             EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, 1)), 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.d.OppCemeteryCount, 0);
             // The boxes speak of a Special Summon, yet the play uses up the turn's Normal Summon.
             // In the refused row below the mark stays 0.
             EXPECT_EQ(t.d.OppNormalSummoned, 1);
         }},
        OppMainPhase1Recovery);
    Run({"a second Sacrifice owed with only a 0-ATK monster left: not played",
         arrange(false),
         {},
         [](MainPhase1Test& t) {
             // The 904 would have been a valid first Sacrifice. That it still stands shows that
             // the full price is checked before anything is given up.
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 904);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 901);
             EXPECT_EQ(t.hand(), std::vector<int>{950});
             EXPECT_EQ(t.d.OppNormalSummoned, 0);
         }},
        OppMainPhase1Recovery);
}

TEST_F(MainPhase1Test, TheHalvedAttackFallsOnTheStrongestAttacker) {
    // Each row gives ATK and DEF for the player's zones 2 and 4, then the zone expected to be hit
    // and the bonus it gets. DEF decides between equal ATK values, and the lower zone decides a
    // full tie.
    const struct {
        const char* name;
        int atk2, def2, atk4, def4;
        int zone, bonus;
    } cases[] = {
        {"1800/1200 over 1800/1000", 1800, 1000, 1800, 1200, 4, -900},
        {"the lower zone on a full tie", 1800, 1200, 1800, 1200, 2, -900},
        {"1250 halves to -625", 0, 0, 1250, 0, 4, -625},
        {"1255 rounds to -628", 0, 0, 1255, 0, 4, -628},
    };
    for (const auto& c : cases) {
        Run({c.name,
             [&](MainPhase1Test& t) {
                 t.SetHand(kOpponent, {t.Magic(950, 656_fx)});
                 // An ATK of 0 in the table means that zone 2 stays empty, which the two rounding
                 // rows use.
                 if (c.atk2) t.PutMonster(kPlayer, 2, t.Monster(902, c.atk2, c.def2));
                 t.PutMonster(kPlayer, 4, t.Monster(904, c.atk4, c.def4));
             },
             {{"Your opponent plays this card!", "Magic Card"},
              {"Your Card 90" + std::to_string(c.zone) + " is affected!", "Effect"}},
             [&](MainPhase1Test& t) {
                 // The loss is kept as a negative bonus for the turn, with the printed ATK left
                 // alone: 1250 gives -625, and 1255 gives 627.5, rounded to -628.
                 EXPECT_EQ(MonsterAt(kPlayer, c.zone).TurnAttackBonus, c.bonus);
                 // The two zones in use are 2 and 4, so 6 minus the zone hit is the other one,
                 // which must stay untouched.
                 EXPECT_EQ(MonsterAt(kPlayer, 6 - c.zone).TurnAttackBonus, 0);
                 EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
             }},
            OppMainPhase1Recovery);
    }
}

TEST_F(MainPhase1Test, TheTokenCardChoosesByTheFreeZones) {
    // With no monsters of its own the computer takes the first effect, worth p2 = 3 Tokens of the
    // card in p3. With one facing three, or with three of its own, it takes the second, which
    // fills the remaining zones with the card in p4. The cost must leave Life Points over: 2000
    // for a cost of 2000 is refused.
    const struct {
        const char* name;
        int own, players, lp, turn;
        const char* chosen;  // nullptr: not played
        int tokenCard, tokens, position;
    } cases[] = {
        {"1 own monster facing 3: the second effect fills zones 2-5", 1, 3, 8000, 1,
         "The second effect is chosen.", 961, 4, 1},
        {"3 own monsters: the second effect, two Tokens", 3, 0, 8000, 1,
         "The second effect is chosen.", 961, 2, 0},
        {"an empty field: the first effect, three Tokens", 0, 0, 8000, 1,
         "The first effect is chosen.", 960, 3, 0},
        {"the computer's first turn: Tokens in defence", 0, 0, 8000, 0,
         "The first effect is chosen.", 960, 3, 1},
        {"5 own monsters: nothing, no cost", 5, 0, 8000, 1, nullptr, 0, 0, 0},
        {"2000 Life Points for a 2000 cost: nothing", 0, 0, 2000, 1, nullptr, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Boxes boxes;
        // A row without a chosen effect keeps the box list empty, so a refused card may not show
        // its play either.
        if (c.chosen) {
            boxes = {{"Your opponent plays this card!", "Card Activation"},
                     {c.chosen, "Card Activation"}};
        }
        Run({c.name,
             [&](MainPhase1Test& t) {
                 t.d.OppLP = c.lp;
                 t.d.OppTurnCount = c.turn;
                 t.Monster(960, 0);
                 t.Monster(961, 0);
                 t.SetHand(kOpponent,
                           {t.Magic(950, 687_fx, {.p1 = 2000, .p2 = 3, .p3 = 960, .p4 = 961})});
                 for (int z = 1; z <= c.own; ++z) t.PutMonster(kOpponent, z, t.Monster(901, 100));
                 for (int z = 1; z <= c.players; ++z) t.PutMonster(kPlayer, z, t.Monster(902, 100));
             },
             boxes,
             [&](MainPhase1Test& t) {
                 // The cost is paid once for whichever effect is chosen. The refused rows check
                 // that no Life Points go when no Token can come.
                 EXPECT_EQ(t.d.OppLP, c.chosen ? c.lp - 2000 : c.lp);
                 EXPECT_EQ(CountMonsters(kOpponent), c.own + c.tokens);
                 // The Tokens go into the zones right after the computer's own monsters. With one
                 // monster and four Tokens that is zones 2 to 5, each checked for card and
                 // position.
                 for (int z = c.own + 1; z <= c.own + c.tokens; ++z) {
                     EXPECT_EQ(MonsterAt(kOpponent, z).CardNumber, c.tokenCard) << z;
                     EXPECT_EQ(MonsterAt(kOpponent, z).Position, c.position) << z;
                 }
                 EXPECT_EQ(t.d.OppHandCount, c.chosen ? 0 : 1);
             },
             // The card names plain monsters for its Tokens.
             {{c.tokenCard, c.tokens}}},
            OppMainPhase1CemeterySearch);
    }
}

// The Token card stays in the card window from its play through the choice of its effect, and
// closes once after both boxes.
TEST_F(MainPhase1Test, TheTokenCardStaysShownThroughTheChoiceOfItsEffect) {
    Ready();
    Monster(960, 0);
    Monster(961, 0);
    SetHand(kOpponent, {Magic(950, 687_fx, {.p1 = 2000, .p2 = 3, .p3 = 960, .p4 = 961})});
    // One list takes both the boxes and the closing of the card window, because the order between
    // the two is what is tested.
    std::vector<std::string> seen;
    // The shown card is read while the box is up. Read after the block it would give only the last
    // value.
    ui.SetBoxWatch([&seen, this](const platform::MessageBoxRecord& box) {
        seen.push_back(box.Text + " / " + std::to_string(d.DisplayCard));
    });
    ui.SetHideWatch([&seen](platform::Form& f) {
        if (f.Name() == "DisplayForm") seen.push_back("(card window closed)");
    });
    OppMainPhase1CemeterySearch();
    // Both watches refer to the local list, so they are taken off before it goes out of scope.
    ui.SetBoxWatch(nullptr);
    ui.SetHideWatch(nullptr);
    // Guards the three reads below. Further entries after them are allowed.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "Your opponent plays this card! / 950");
    EXPECT_EQ(seen[1], "The first effect is chosen. / 950");
    EXPECT_EQ(seen[2], "(card window closed)");
    EXPECT_EQ(CountMonsters(kOpponent), 3);
}

// The 732 monster is noted as the source of the pending effect by its identity: the player's
// monster standing in the zone of the same number is not taken for it. Its play over, nothing of
// it stays held.
TEST_F(MainPhase1Test, The732MonsterIsHeldAsTheSourceNotThePlayersMonsterInItsZoneNumber) {
    Ready();
    const int token = Monster(951, 100);
    const int user = Define(952, {.effect = 732_fx, .atk = 700, .p1 = 1, .p2 = token});
    // The two monsters stand in zone 1 of their own sides on purpose: a source noted by zone
    // number alone would fit either of them.
    PutMonster(kOpponent, 1, user);
    PutMonster(kPlayer, 1, Monster(953, 1500));
    SetHand(kOpponent, {Monster(954, 2500, 0, 7)});
    OppMainPhase1CemeterySearch();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 953);
    EXPECT_EQ(CountMonsters(kOpponent), 1);
    // The 952 has gone and the Token it names in p2 stands in its place, so the effect used the
    // right monster. The 953 above would be missing had the sides been mixed up.
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, token) << "the 732 monster was not the source";
    // Both records of the source have to be empty again, or a later effect could take this play's
    // monster for its own source.
    EXPECT_EQ(Duel().PendingEffect.SourceSlot, 0);
    EXPECT_TRUE(Duel().ArmedSource == KnownMonster{});
}

TEST_F(MainPhase1Test, TheRemovedMonstersComeBackForHalfTheLifePoints) {
    const auto arrange = [](int lp, int own) {
        return [=](MainPhase1Test& t) {
            t.d.OppLP = lp;
            // The turn's Normal Summon counts as used, so the monsters that appear come from the
            // Trap alone.
            t.d.OppNormalSummoned = 1;
            t.PutMagicTrap(kOpponent, 3, t.Define(960, {.cls = kClassTrap, .effect = 870_fx}),
                           {.faceDown = 1});
            // The pile mixes a weaker monster, two equal ones and a Magic card. The order of
            // summons is therefore 702, 704, 701, and the Magic card 703 stays removed.
            t.SetRemoved(kOpponent, {t.Monster(701, 1000), t.Monster(702, 1500), t.Magic(703, 0),
                                     t.Monster(704, 1500)});
            for (int z = 1; z <= own; ++z) t.PutMonster(kOpponent, z, t.Monster(901, 100));
        };
    };
    Run({"2999 Life Points pay 1500; the strongest come first, the first on a tie",
         arrange(2999, 0),
         {{"Your opponent activates this card!", "Card Activation"},
          {"Your opponent Special Summons this card!", "Special Summon"},
          {"Your opponent Special Summons this card!", "Special Summon"},
          {"Your opponent Special Summons this card!", "Special Summon"}},
         [](MainPhase1Test& t) {
             // Half of 2999 is 1499.5 and the payment is 1500, which leaves 1499. The row with
             // 3001 Life Points puts the card just beyond its limit.
             EXPECT_EQ(t.d.OppLP, 1499);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 702);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 704);
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 701);
             EXPECT_EQ(Cards(RemovedPile(kOpponent)), std::vector<int>{703});
             EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 0);
             // Once the play is over no effect may remain armed, or the next step would find this
             // one still waiting.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        OppMainPhase1Summons);
    // Three monsters could return but only one zone is free, and the computer does not pay half
    // its Life Points for one summon. The Trap stays face down and unpaid.
    Run({"4 own monsters cap the summons at 1: the trap stays set",
         arrange(2999, 4),
         {},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.OppLP, 2999);
             EXPECT_EQ(MagicTrapAt(kOpponent, 3).FaceDown, 1);
         }},
        OppMainPhase1Summons);
    Run({"3001 Life Points: the trap stays set",
         arrange(3001, 0),
         {},
         [](MainPhase1Test& t) { EXPECT_EQ(MagicTrapAt(kOpponent, 3).FaceDown, 1); }},
        OppMainPhase1Summons);
}

// The player's answer to the 870 Trap destroys it and brings a card into its zone: another card
// of the computer's hand, or (0) the same copy back from the Cemetery, a new object.
int gNewcomer = 0;
// The listener is a plain function and cannot capture anything, so the test passes its choice and
// reads the outcome through these two globals.
bool gTrapMoved = false;
// Stands in for an answer by the player that takes the Trap off the field in the middle of its own
// activation and puts something else into zone 3.
void MoveThe870Away(int responder, int kind, int) {
    // Reacts once, to the player's window for a Trap. The flag is set before the Trap is
    // destroyed, so that a window opened by the destruction cannot start this again.
    if (responder != kPlayer || kind != kRespondToTrap || gTrapMoved) return;
    gTrapMoved = true;
    // Read before the destruction, because the slot no longer holds the number afterwards.
    const int trap = MagicTrapAt(kOpponent, 3).CardNumber;
    DestroyMagicTrap(kOpponent, 3);
    const int card = gNewcomer != 0 ? gNewcomer : trap;
    // Count() is the position of the last card. In the Cemetery that is the Trap destroyed just
    // now, in the hand it is the one card the test put there.
    const PileRef from = gNewcomer != 0 ? HandPile(kOpponent) : CemeteryPile(kOpponent);
    const PileKind pile = gNewcomer != 0 ? PileKind::Hand : PileKind::Cemetery;
    // The card goes onto the field only if that very copy could be taken out of its pile, so it
    // cannot exist in two places.
    if (TakeOutNow(HoldCopy(card, {kOpponent, pile, from.Count()})))
        PlaceMagicTrap(kOpponent, card, 0);
}

// The trap destroyed after its summons is the one activated: a card that came into its zone in
// the player's answer stays, the same copy back from the Cemetery included.
TEST_F(MainPhase1Test, The870DestroysItselfNotWhatCameIntoItsZone) {
    for (const int newcomer : {961, 0}) {
        SCOPED_TRACE(newcomer);
        Ready();
        d.OppLP = 2999;
        d.OppNormalSummoned = 1;
        const int trap = Define(960, {.cls = kClassTrap, .effect = 870_fx});
        // With zones 1 and 2 filled, the newcomer lands in zone 3, the one the Trap has just left.
        // Anywhere else the test would not touch the mix-up it is about.
        for (int z = 1; z <= 2; ++z) PutMagicTrap(kOpponent, z, Blanks(1).front());
        PutMagicTrap(kOpponent, 3, trap, {.faceDown = 1});
        if (newcomer != 0) SetHand(kOpponent, {Define(newcomer, {.cls = kClassMagic})});
        SetRemoved(kOpponent, {Monster(701, 1000), Monster(702, 1500)});
        // Both globals are set anew in each round, since the first round leaves the flag at true.
        gNewcomer = newcomer;
        gTrapMoved = false;
        SetResponseWindowListener(&MoveThe870Away);
        OppMainPhase1Summons();
        SetResponseWindowListener(nullptr);
        // Without this the test could pass although the answer window never opened and nothing was
        // swapped.
        ASSERT_TRUE(gTrapMoved);
        EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, newcomer != 0 ? newcomer : trap);
        // Both removed monsters still arrive: the loss of the Trap during the window does not stop
        // its summons.
        EXPECT_EQ(CountMonsters(kOpponent), 2);
    }
}

TEST_F(MainPhase1Test, TheSummonCycleStopsOnAnUnchangedCount) {
    Ready();
    const int a = Monster(901, 1200), b = Monster(902, 1100);
    // The weaker monster comes first in the hand, so summoning the 1200 one shows a choice by ATK
    // and not by position.
    SetHand(kOpponent, {b, a});
    OppSummonLoop();
    // One Normal Summon a turn: the second cycle summons nothing and the loop ends.
    EXPECT_EQ(CountMonsters(kOpponent), 1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, a);
    EXPECT_EQ(hand(), std::vector<int>{b});
}

// A Fusion card fetched by the monster goes straight to the hand; the one fetched by the Magic
// card lets the player's hand answer it.
TEST_F(MainPhase1Test, TheFusionCardFetchedByTheMonsterWakesNoHandAnswer) {
    const auto arrange = [](int code, bool fullHand) {
        return [=](MainPhase1Test& t) {
            // Keeps the Normal Summon out of the way. The 809 is a monster itself and could
            // otherwise be summoned in place of being used from the hand.
            t.d.OppNormalSummoned = 1;
            const int fetcher = code == 809_fx ? t.Define(950, {.effect = 809_fx, .p1 = 41})
                                               : t.Magic(950, 274_fx, {.p1 = 41});
            t.Magic(41, 0);
            std::vector<int> hand = {fetcher};
            // The fetcher and 39 fillers make a hand of 40 cards.
            if (fullHand) {
                const std::vector<int> rest = t.Blanks(39);
                hand.insert(hand.end(), rest.begin(), rest.end());
            }
            t.SetHand(kOpponent, hand);
            t.SetDeck(kOpponent, {t.Magic(801, 0), 41, t.Magic(802, 0)});
            // This card asks the player its question when the Magic card fetches something. The
            // 809 rows list no such box, so there the same card has to stay silent.
            t.SetHand(kPlayer, {t.Define(905, {.effect = 1455_fx})});
            // The answer is queued only where a question comes. An answer left over in the 809
            // rows would be one that nothing asked for.
            if (code == 274_fx) t.No();
        };
    };
    Run({"809: the card at the end of the hand, no question",
         arrange(809_fx, false),
         {{"Your opponent activates this card's effect!", "Card"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.hand(), std::vector<int>{41});
             EXPECT_EQ(Cards(DeckPile(kOpponent)), (std::vector<int>{801, 802}));
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
         }},
        OppMainPhase1Summons);
    Run({"809 with a full hand: the card stays in the deck",
         arrange(809_fx, true),
         {{"Your opponent activates this card's effect!", "Card"}},
         [](MainPhase1Test& t) {
             // The fetcher has left and the hand is down to 39, yet card 41 was not added. Whether
             // the hand is full is therefore judged while the fetcher still counts, and the
             // fetcher is spent all the same.
             EXPECT_EQ(t.d.OppHandCount, 39);
             EXPECT_EQ(t.d.OppDeckCount, 3);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
         }},
        OppMainPhase1Summons);
    Run({"274: the player's hand may answer",
         arrange(274_fx, false),
         {{"Your opponent plays this card!", "Card"},
          {"Would you like to Special Summon this card?", "Confirmation"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.hand(), std::vector<int>{41});
             EXPECT_EQ(t.d.OppDeckCount, 2);
         }},
        OppMainPhase1Summons);
}

TEST_F(MainPhase1Test, HalfTheLifePointsForAMonsterNearTheDeckTop) {
    // The deck holds the three named monsters at positions 2, 4 and 6. Only the top five cards are
    // searched, so the 376 is out of reach although it is the strongest.
    const auto arrange = [](int lp) {
        return [=](MainPhase1Test& t) {
            t.d.OppLP = lp;
            t.SetHand(
                kOpponent,
                {t.Define(
                    950, {.cls = kClassMagic, .effect = 430_fx, .p1 = 132, .p2 = 162, .p3 = 376})});
            t.Monster(132, 1000);
            t.Monster(162, 1100);
            t.Monster(376, 1200);
            const int blank = t.Magic(801, 0);
            t.SetDeck(kOpponent, {blank, 132, blank, 162, blank, 376, blank});
        };
    };
    // 4001 is just too much. The scan test below plays the same effect at 4000, which marks the
    // other side of the limit.
    Run({"4001 Life Points: nothing",
         arrange(4001),
         {},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.OppLP, 4001);
             EXPECT_EQ(t.d.OppHandCount, 1);
         }},
        OppMainPhase1KeywordSummons);
    // Taken at the moment the play box appears, to show that the Life Points are already halved by
    // then. The final total alone would not tell when the price was paid.
    int lpWhenPlayed = 0;
    Run({"3001 Life Points halve to 1500 first; position 4 of the top five is summoned",
         [&](MainPhase1Test& t) {
             arrange(3001)(t);
             // Set after the shared set-up and removed again in the check, because it writes to
             // variables of this test.
             t.ui.SetBoxWatch([&](const platform::MessageBoxRecord& b) {
                 if (b.Text == "Your opponent plays this card!") lpWhenPlayed = t.d.OppLP;
             });
         },
         {{"Your opponent plays this card!", "Card Activation"},
          {"Your opponent Special Summons this card!", "Special Summon"}},
         [&](MainPhase1Test& t) {
             t.ui.SetBoxWatch(nullptr);
             EXPECT_EQ(lpWhenPlayed, 1500);
             EXPECT_EQ(t.d.OppLP, 1500);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 162);
             EXPECT_EQ(t.d.OppDeckCount, 6);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
         }},
        OppMainPhase1KeywordSummons);
    // Half of 1 rounds to 0, and paying it loses the duel. Neither the play box nor a summon may
    // follow, so the block has to look for the end of the duel right after the payment.
    Run({"1 Life Point halves to 0: the duel ends there",
         arrange(1),
         {{"You have won the duel!", "End"}, {"You've gained 0 Duel Points!", "Duel Points"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.OppLP, 0);
             EXPECT_TRUE(DuelIsOver());
             EXPECT_EQ(CountMonsters(kOpponent), 0);
         }},
        OppMainPhase1KeywordSummons);
}

// The player's Set 168 is offered at every position the 855 and 430 scans began with, also at
// those the hand no longer reaches once a played card (and the 855's summon) left it. The 855
// step scans first, then the 430 step scans the hand as the 855 step left it.
TEST_F(MainPhase1Test, The855And430ScansOfferTheSet168AtEveryPositionOfAShrunkenHand) {
    // The same question n times over, one for each hand position at which the Set card is offered.
    const auto offers = [](int n) {
        return Boxes(
            n, {"You have a Card 690 placed.  Would you like to activate it?", "Confirmation"});
    };
    // Strings the parts together in order, so a row can be read as a sequence of offers and plays.
    const auto join = [](std::initializer_list<Boxes> parts) {
        Boxes all;
        for (const Boxes& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const auto set168 = [](MainPhase1Test& t) {
        t.PutMagicTrap(kPlayer, 1, t.Define(690, {.cls = kClassTrap, .effect = 168_fx}),
                       {.faceDown = 1});
    };
    // Every question gets a No, which keeps the 690 face down and ready to be offered again at the
    // next position.
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbNo; });
    // The first scan begins with four cards. It offers once at position 1, plays the 855 and
    // summons the 902, then offers at positions 2 to 4 although two cards are left. The 430 scan
    // starts from those two and offers twice.
    Run({"855 at position 1 of four, its monster summoned from position 2: 4 offers, then 2",
         [&](MainPhase1Test& t) {
             set168(t);
             t.Define(902, {.atk = 1500});
             // The keyword "dragon" finds this monster by its name, without regard to capitals,
             // and its p4 names the 902 that comes out of the hand.
             t.PutMonster(kOpponent, 1, t.Define(901, {.p4 = 902, .name = "Baby Dragon"}));
             const int blank = t.Magic(990, 0);
             t.SetHand(kOpponent, {t.Magic(950, 855_fx, {.text = "dragon"}), 902, blank, blank});
         },
         join({offers(1),
               {{"Your opponent activates this card!", "Card Activation"},
                {"Your opponent Special Summons this card from his or her hand.", "Effect"}},
               offers(3),
               offers(2)}),
         [](MainPhase1Test& t) {
             // The 902 stands in zone 1, where the 901 stood, so the summon replaces the monster
             // that matched the keyword.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 902);
             EXPECT_EQ(t.hand(), (std::vector<int>{990, 990}));
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 1);
         }},
        OppMainPhase1KeywordSummons);
    // The 855 scan finds nothing to play and offers at all three positions. The 430 scan offers
    // once, plays, and still offers at positions 2 and 3, although its own card has left the hand
    // by then.
    Run({"430 at position 1 of three: 3 offers, then 3",
         [&](MainPhase1Test& t) {
             set168(t);
             // 4000 is still low enough for the 430 and halves to the 2000 checked below.
             t.d.OppLP = 4000;
             const int blank = t.Magic(990, 0);
             t.SetDeck(kOpponent, {t.Monster(132, 1000), blank});
             t.SetHand(kOpponent, {t.Magic(950, 430_fx, {.p1 = 132}), blank, blank});
         },
         join({offers(3),
               offers(1),
               {{"Your opponent plays this card!", "Card Activation"},
                {"Your opponent Special Summons this card!", "Special Summon"}},
               offers(2)}),
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.OppLP, 2000);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 132);
             EXPECT_EQ(t.hand(), (std::vector<int>{990, 990}));
         }},
        OppMainPhase1KeywordSummons);
    ui.SetBoxPolicy(nullptr);
}

TEST_F(MainPhase1Test, TheRitualSacrificesOwnMonstersFirstThenHandCardsInOrder) {
    // The Ritual card needs 8 Levels for monster 970.
    const auto ritual = [](MainPhase1Test& t, int need = 8) {
        // The Ritual card names its monster in p2 and its need in p1. Defining both here lets a
        // row change the need and keep the rest.
        t.Define(970, {.atk = 2500, .level = 8});
        return t.Magic(950, 29_fx, {.p1 = need, .p2 = 970});
    };
    const Boxes summoned = {{"Your opponent summons a Card 970!", "Summon"}};
    // Places the Sacrifice boxes between the play and the summon, the order in which each
    // completed Ritual shows them.
    auto with = [&](Boxes sacrifices) {
        Boxes b = {{"Your opponent plays this card!", "Magic Card"}};
        b.insert(b.end(), sacrifices.begin(), sacrifices.end());
        b.insert(b.end(), summoned.begin(), summoned.end());
        return b;
    };
    Run({"two Level-4 monsters on the field make the 8: no hand card",
         [&](MainPhase1Test& t) {
             // The 903 would fit just as well, but the two monsters on the field already give 4 +
             // 4 = 8, so it must still be in the hand afterwards.
             t.SetHand(kOpponent, {ritual(t), t.Monster(903, 100), 970});
             t.PutMonster(kOpponent, 1, t.Monster(901, 100));
             t.PutMonster(kOpponent, 2, t.Monster(902, 100));
         },
         with({{"Your opponent sacrifices a Card 901!", "Effect"},
               {"Your opponent sacrifices a Card 902!", "Effect"}}),
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.hand(), std::vector<int>{903});
             // Zone 1 is free again because the 901 was sacrificed from it, and the new monster
             // stands there in attack position.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 970);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
             EXPECT_EQ(CountMonsters(kOpponent), 1);
         }},
        OppMainPhase1KeywordSummons);
    Run({"one on the field and hand positions 2 and 4: position 2 makes the 8",
         [&](MainPhase1Test& t) {
             const int blank = t.Magic(990, 0);
             // The positions in the row's name count the hand after the Ritual card has left: the
             // 903 is then second and the 904 fourth. The 901 gives 4 Levels and the 903 the other
             // 4, so the 904 is spared.
             t.SetHand(kOpponent,
                       {ritual(t), blank, t.Monster(903, 100), blank, t.Monster(904, 100), 970});
             t.PutMonster(kOpponent, 3, t.Monster(901, 100));
         },
         with({{"Your opponent sacrifices a Card 901!", "Effect"},
               {"Your opponent sacrifices a Card 903 from his or her hand!", "Effect"}}),
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.hand(), (std::vector<int>{990, 990, 904}));
             EXPECT_EQ(SlotOf(kOpponent, 970), 1);
         }},
        OppMainPhase1KeywordSummons);
    Run({"the ritual monster at hand position 3: exactly the chosen cards leave",
         [&](MainPhase1Test& t) {
             // The 970 lies between the two Sacrifices. Taking out the 903 moves everything behind
             // it down by one, so fixed positions would remove the wrong cards from here on.
             t.SetHand(kOpponent,
                       {ritual(t), t.Monster(903, 100), 970, t.Monster(904, 100), t.Magic(990, 0)});
         },
         with({{"Your opponent sacrifices a Card 903 from his or her hand!", "Effect"},
               {"Your opponent sacrifices a Card 904 from his or her hand!", "Effect"}}),
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.hand(), std::vector<int>{990});
             // The Ritual card reaches the Cemetery before its Sacrifices.
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{950, 903, 904}));
         }},
        OppMainPhase1KeywordSummons);
    // The Levels are counted over the first five positions with the Ritual card still in the
    // hand: the fourth monster card, at position 6, is not among them.
    Run({"four Level-4 cards behind the ritual monster make 12 of 16: the card is kept",
         [&](MainPhase1Test& t) {
             const int four = t.Monster(903, 100);
             t.SetHand(kOpponent, {ritual(t, 16), 970, four, four, four, four});
         },
         {},
         [](MainPhase1Test& t) {
             // The whole hand is compared, order included, to show that the refusal comes before
             // any card has moved.
             EXPECT_EQ(t.hand(), (std::vector<int>{950, 970, 903, 903, 903, 903}));
             EXPECT_EQ(CountMonsters(kOpponent), 0);
         }},
        OppMainPhase1KeywordSummons);
    Run({"1253 counts the same five positions",
         [&](MainPhase1Test& t) {
             // At Level 16 this monster needs more than the three Level-4 cards within the first
             // five positions can give, 12 in all. The fourth, at position 6, would have made it
             // enough.
             t.Define(1764, {.atk = 2000, .level = 16});
             const int four = t.Monster(903, 100);
             t.SetHand(kOpponent, {t.Magic(951, 1253_fx, {.p1 = 1763, .p2 = 1764}), 1764, four,
                                   four, four, four});
         },
         {},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.hand(), (std::vector<int>{951, 1764, 903, 903, 903, 903}));
             EXPECT_EQ(CountMonsters(kOpponent), 0);
         }},
        OppMainPhase1KeywordSummons);
    Run({"more than five Sacrifices would be needed: the Ritual is not played",
         [&](MainPhase1Test& t) {
             // Four of these on the field and two in the hand give exactly the 6 Levels needed,
             // but that takes six cards. Five Sacrifices is the most, so enough Levels alone do
             // not let the Ritual go ahead.
             const int one = t.Monster(905, 100, 0, 1);
             t.SetHand(kOpponent, {ritual(t, 6), 970, one, one});
             for (int z = 1; z <= 4; ++z) t.PutMonster(kOpponent, z, one);
         },
         {},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.hand(), (std::vector<int>{950, 970, 905, 905}));
             EXPECT_EQ(CountMonsters(kOpponent), 4);
         }},
        OppMainPhase1KeywordSummons);
    Run({"1253 with only its second monster in hand uses that monster's own Level",
         [&](MainPhase1Test& t) {
             // The need is this monster's Level of 6, not the 8 of the 1763 that is not in the
             // hand. Levels 2 and 3 make 5, so one more Sacrifice follows, and the total of 8 may
             // exceed the need.
             t.Define(1764, {.atk = 2000, .level = 6});
             t.Define(1763, {.atk = 2000, .level = 8});
             t.SetHand(kOpponent, {t.Magic(951, 1253_fx, {.p1 = 1763, .p2 = 1764}), 1764,
                                   t.Monster(903, 100, 0, 3), t.Monster(904, 100, 0, 3)});
             t.PutMonster(kOpponent, 1, t.Monster(901, 100, 0, 2));
         },
         {{"Your opponent plays this card!", "Magic Card"},
          {"Your opponent sacrifices a Card 901!", "Effect"},
          {"Your opponent sacrifices a Card 903 from his or her hand!", "Effect"},
          {"Your opponent sacrifices a Card 904 from his or her hand!", "Effect"},
          {"Your opponent summons a Card 1764!", "Summon"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 1764);
         }},
        OppMainPhase1KeywordSummons);
}

// The Sacrifices and the ritual monster are held as the copies chosen: a Sacrifice that went (or
// gave way to another copy of its card) before it was paid leaves its Levels owed, and a ritual
// monster that left the hand is not stood in for by another copy. The Ritual then does not
// complete: the card is spent and the monster stays in the hand.
TEST_F(MainPhase1Test, TheRitualCompletesOnlyWhileItsChosenCardsAreThere) {
    const auto ritual = [](MainPhase1Test& t) {
        t.Define(970, {.atk = 2500, .level = 8});
        return t.Magic(950, 29_fx, {.p1 = 8, .p2 = 970});
    };
    const Boxes plays = {{"Your opponent plays this card!", "Magic Card"}};
    Run({"a copy of the second field Sacrifice came into its zone as the first was sacrificed",
         [&](MainPhase1Test& t) {
             t.SetHand(kOpponent, {ritual(t), 970});
             t.PutMonster(kOpponent, 1, t.Monster(901, 100));
             t.PutMonster(kOpponent, 2, t.Monster(902, 100));
             // While the box for the first Sacrifice is up, the 902 in zone 2 gives way to another
             // copy of itself. Number and zone still match, so a check on those two alone would
             // wrongly accept the newcomer.
             testing::ReplaceByCopyAtBox(t, kOpponent, 2, "sacrifices a Card 901");
         },
         {plays[0], {"Your opponent sacrifices a Card 901!", "Effect"}},
         [](MainPhase1Test& t) {
             t.ui.SetBoxWatch(nullptr);
             // The ritual monster is still in the hand: 4 of its 8 Levels stay unpaid and no other
             // card is taken to make them up.
             EXPECT_EQ(t.hand(), std::vector<int>{970});
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 902);
             EXPECT_EQ(CountMonsters(kOpponent), 1);
             // The old 902 lies before the 901, as it went while the box was up and the 901 was
             // yet to leave its zone.
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{950, 902, 901}));
         },
         {{902, 1}}},
        OppMainPhase1KeywordSummons);
    Run({"the second hand Sacrifice left the hand as the first was sacrificed: its twin stays",
         [&](MainPhase1Test& t) {
             const int blank = t.Magic(990, 0);
             // Two copies of the 904 are in the hand, the chosen one directly behind the 970 and
             // its twin at the end.
             t.SetHand(kOpponent,
                       {ritual(t), t.Monster(903, 100), 970, t.Monster(904, 100), blank, 904});
             // The flag lives inside the lambda and lets it act a single time, so boxes that come
             // later do not move another card.
             t.ui.SetBoxWatch([&t, done = false](const platform::MessageBoxRecord& box) mutable {
                 if (done || box.Text.find("Card 903 from") == std::string::npos) return;
                 done = true;
                 // The Ritual card has left by now but the 903 has not, so the hand is 903, 970,
                 // 904, 990, 904 and position 3 is the chosen copy.
                 MoveCard(904, {kOpponent, PileKind::Hand, 3}, {kOpponent, Landing::Cemetery});
             });
         },
         {plays[0], {"Your opponent sacrifices a Card 903 from his or her hand!", "Effect"}},
         [](MainPhase1Test& t) {
             t.ui.SetBoxWatch(nullptr);
             // The twin 904 would have supplied the same 4 Levels. It stays, and so does the 970,
             // because the Sacrifice owed was the other copy.
             EXPECT_EQ(t.hand(), (std::vector<int>{970, 990, 904}));
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{950, 904, 903}));
         }},
        OppMainPhase1KeywordSummons);
    Run({"the ritual monster left the hand in the answer window: nothing is sacrificed",
         [&](MainPhase1Test& t) {
             t.SetHand(kOpponent, {ritual(t), 970, t.Monster(903, 100), 970});
             t.PutMonster(kOpponent, 1, t.Monster(901, 100));
             t.ui.SetBoxWatch([done = false](const platform::MessageBoxRecord& box) mutable {
                 if (done || box.Text.find("plays this card") == std::string::npos) return;
                 done = true;
                 // At the play box the Ritual card still lies at position 1, which puts the chosen
                 // 970 at position 4. The other copy at position 2 must not step in for it.
                 MoveCard(970, {kOpponent, PileKind::Hand, 4}, {kOpponent, Landing::Cemetery});
             });
         },
         plays,
         [](MainPhase1Test& t) {
             t.ui.SetBoxWatch(nullptr);
             EXPECT_EQ(t.hand(), (std::vector<int>{970, 903}));
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 901);
             // The 970 went during the window and the Ritual card after it. The card is spent
             // although nothing was summoned, and the 901 was not sacrificed for it.
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{970, 950}));
         }},
        OppMainPhase1KeywordSummons);
}

TEST_F(MainPhase1Test, SetCardsAreNotSetTwiceUnlessMeantToBe) {
    // A Trap is Set, and a Magic card only if its code is one for Setting. A face-down copy blocks
    // another, a face-up one does not, apart from a 1143, which is blocked by its face-up copy
    // too. A 329 may be Set beside its own copy. Four cards in the zones or the placing lock stop
    // any Set.
    const struct {
        const char* name;
        int code, cls;
        bool alreadySet, faceUp;
        int zonesTaken, lock;
        int sets;
    } cases[] = {
        {"a Trap", 0, kClassTrap, false, false, 0, 0, 1},
        {"a Magic card of a Set code", 157_fx, kClassMagic, false, false, 0, 0, 1},
        {"a plain Magic card", 0, kClassMagic, false, false, 0, 0, 0},
        {"a Trap already Set", 0, kClassTrap, true, false, 0, 0, 0},
        {"a Trap standing face up", 0, kClassTrap, true, true, 0, 0, 1},
        {"a face-up 1143 copy", 1143_fx, kClassTrap, true, true, 0, 0, 0},
        {"a second 329 copy", 329_fx, kClassTrap, true, false, 0, 0, 1},
        {"four Magic/Trap cards already", 0, kClassTrap, false, false, 4, 0, 0},
        {"the placing lock", 0, kClassTrap, false, false, 0, 1, 0},
    };
    for (const auto& c : cases) {
        Boxes boxes;
        if (c.sets) boxes.push_back({"Your opponent Sets this card.", "M/T Set"});
        Run({c.name,
             [&](MainPhase1Test& t) {
                 const int card = t.Define(950, {.cls = c.cls, .effect = c.code});
                 t.SetHand(kOpponent, {card});
                 if (c.alreadySet)
                     t.PutMagicTrap(kOpponent, 1, card, {.faceDown = c.faceUp ? 0 : 1});
                 // The fillers take zones 1 to 4 and leave zone 5 empty, so the refusal comes from
                 // the limit of four and not from a lack of room.
                 for (int z = 1; z <= c.zonesTaken; ++z)
                     t.PutMagicTrap(kOpponent, z, t.Magic(990, 0));
                 t.d.OppPlaceLock = c.lock;
             },
             boxes,
             [&](MainPhase1Test& t) {
                 EXPECT_EQ(t.d.OppHandCount, c.sets ? 0 : 1);
                 if (c.sets) {
                     // Where a copy already stands in zone 1 the new card must appear in zone 2,
                     // the next free one.
                     const int zone = c.alreadySet ? 2 : 1;
                     EXPECT_EQ(MagicTrapAt(kOpponent, zone).CardNumber, 950);
                     EXPECT_EQ(MagicTrapAt(kOpponent, zone).FaceDown, 1);
                 }
             }},
            OppMainPhase1Opening);
    }
}

TEST_F(MainPhase1Test, TheKeywordSearchTakesTheDeepestMatch) {
    // Two of the three names contain the keyword in different capitals, so a comparison that minds
    // the case would miss both. The deck passed in decides which of them are there to be found.
    const auto arrange = [](std::vector<int> deck) {
        return [=](MainPhase1Test& t) {
            t.SetHand(kOpponent, {t.Magic(950, 422_fx, {.text = "dragon"})});
            t.Define(801, {.name = "Blue Dragon"});
            t.Define(802, {.name = "Red DRAGON Whelp"});
            t.Define(803, {.name = "Knight"});
            t.SetDeck(kOpponent, deck);
        };
    };
    Run({"two matches: the one nearer the bottom",
         arrange({801, 802, 803}),
         {{"Your opponent plays this card!", "Card Play"},
          {"Your opponent chooses this card.", "Effect"}},
         [](MainPhase1Test& t) {
             // The 801 at position 1 matches as well, but the 802 lies deeper and is the one
             // taken.
             EXPECT_EQ(t.hand(), std::vector<int>{802});
             EXPECT_EQ(Cards(DeckPile(kOpponent)), (std::vector<int>{801, 803}));
         }},
        OppMainPhase1Opening);
    Run({"no match",
         arrange({803}),
         {{"Your opponent plays this card!", "Card Play"},
          {"There are no legal targets left in your opponent's deck.", "Effect"}},
         [](MainPhase1Test& t) {
             // The card is played before the deck is searched, so a search without a result still
             // costs the card.
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
         }},
        OppMainPhase1Opening);
}

TEST_F(MainPhase1Test, RevealAndBurnByMonsterCount) {
    Run({"228 turns every face-down monster of the player's face up, in zone order",
         [](MainPhase1Test& t) {
             // Two copies, to show that the step stops after one: by then every face-down monster
             // has been turned, and the second card stays in the hand.
             t.SetHand(kOpponent, {t.Magic(950, 228_fx), t.Magic(951, 228_fx)});
             for (int z : {1, 3, 5})
                 t.PutMonster(kPlayer, z, t.Monster(900 + z, 100), {.faceDown = 1});
         },
         {{"Your opponent plays this card!", "Magic Card"}},
         [](MainPhase1Test& t) {
             for (int z : {1, 3, 5}) EXPECT_EQ(MonsterAt(kPlayer, z).FaceDown, 0) << z;
             EXPECT_EQ(t.hand(), std::vector<int>{951}) << "the step ends after one card";
         }},
        OppMainPhase1Recovery);
    Run({"228 with no player monster: nothing",
         [](MainPhase1Test& t) { t.SetHand(kOpponent, {t.Magic(950, 228_fx)}); },
         {},
         [](MainPhase1Test& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        OppMainPhase1Recovery);
    Run({"50 with one player monster and none of its own: 400 to the player, 0 to itself",
         [](MainPhase1Test& t) {
             // The damage is p1 for each monster on a side: 400 times one for the player, 400
             // times none for the computer.
             t.SetHand(kOpponent, {t.Magic(950, 50_fx, {.p1 = 400})});
             t.PutMonster(kPlayer, 2, t.Monster(902, 100));
         },
         {{"Your opponent plays this card!", "Magic Card"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.PlayerLP, 7600);
             EXPECT_EQ(t.d.OppLP, 8000);
         }},
        OppMainPhase1Recovery);
    Run({"50 with two copies: both played, the second in the second pass",
         [](MainPhase1Test& t) {
             // Both sides have one monster, so each copy costs each of them 400, and two copies
             // take both from 8000 to 7200.
             t.SetHand(kOpponent, {t.Magic(950, 50_fx, {.p1 = 400}), 950});
             t.PutMonster(kPlayer, 2, t.Monster(902, 100));
             t.PutMonster(kOpponent, 2, t.Monster(903, 100));
         },
         {{"Your opponent plays this card!", "Magic Card"},
          {"Your opponent plays this card!", "Magic Card"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(t.d.PlayerLP, 7200);
             EXPECT_EQ(t.d.OppLP, 7200);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        OppMainPhase1Recovery);
}

TEST_F(MainPhase1Test, ThePositionCardsTurnThePlayersMonsters) {
    Run({"15: a defender weaker in ATK goes to attack, face up",
         [](MainPhase1Test& t) {
             t.SetHand(kOpponent, {t.Magic(950, 15_fx)});
             // In defence but with ATK 500 above DEF 100, so this one would gain from attacking
             // and is passed over. The 903 in zone 3 has 100 against 900 and is the one turned.
             t.PutMonster(kPlayer, 1, t.Monster(901, 500, 100), {.position = 1});
             t.PutMonster(kPlayer, 3, t.Monster(903, 100, 900), {.position = 1, .faceDown = 1});
         },
         {{"Your opponent plays this card!", "Magic Card"},
          {"Your Monster changes to Attack mode!", "Effect"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 3).Position, 0);
             // Turning to attack also turns the monster face up, a second change that the box does
             // not mention.
             EXPECT_EQ(MonsterAt(kPlayer, 3).FaceDown, 0);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
         }},
        OppMainPhase1Recovery);
    Run({"14: an attacker weaker in DEF goes to defence, in one box",
         [](MainPhase1Test& t) {
             t.SetHand(kOpponent, {t.Magic(950, 14_fx)});
             // With ATK 1500 and DEF 300 it loses most by standing in defence, which is what a 14
             // looks for. The 15 above looks for the reverse.
             t.PutMonster(kPlayer, 2, t.Monster(902, 1500, 300));
         },
         {{"Your opponent plays this card! Your Card 902 changes to Defense mode!", "Magic Card"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, 1);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
         }},
        OppMainPhase1Recovery);
    Run({"14 on a face-down 514 monster: it only turns face up, under the title Can't",
         [](MainPhase1Test& t) {
             t.SetHand(kOpponent, {t.Magic(950, 14_fx)});
             // The 514 monster resists the change of position. The first box still announces the
             // change, the second reports the monster's effect, and the monster ends face up but
             // in attack as before.
             t.Define(902, {.effect = 514_fx, .atk = 1500, .def = 300});
             t.PutMonster(kPlayer, 2, 902, {.faceDown = 1});
         },
         {{"Your opponent plays this card! Your Card 902 changes to Defense mode!", "Magic Card"},
          {"Your Monster's effect is activated!", "Can't"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).FaceDown, 0);
         }},
        OppMainPhase1Recovery);
    Run({"14 with no attacker weaker in DEF: not played",
         [](MainPhase1Test& t) {
             t.SetHand(kOpponent, {t.Magic(950, 14_fx)});
             // Its DEF is above its ATK, so turning it to defence would help the player, and the
             // computer keeps the card.
             t.PutMonster(kPlayer, 2, t.Monster(902, 300, 1500));
         },
         {},
         [](MainPhase1Test& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        OppMainPhase1Recovery);
}

TEST_F(MainPhase1Test, ANegatedAttackModeCardHasShownItsChangeAndIsSpent) {
    Ready();
    SetHand(kOpponent, {Magic(950, 15_fx)});
    PutMonster(kPlayer, 1, Monster(901, 100, 900), {.position = 1});
    // The player's Set counter. The queued Yes below answers the offer to use it.
    PutMagicTrap(kPlayer, 5, Define(690, {.cls = kClassTrap, .effect = 134_fx}), {.faceDown = 1});
    RefreshBoard(Redraw::MagicTrapZones);
    ui.QueueAnswer(platform::vbYes);
    OppMainPhase1Recovery();
    const std::vector<std::string> boxes = TakeBoxes();
    // The three entries read below must exist before they are compared.
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], "Your Monster changes to Attack mode! | Effect");
    EXPECT_EQ(boxes[2],
              "You have a Card 690 placed. Would you like to activate it now? | Confirmation")
        << "the change is shown before the player answers";
    // The box announced the change, but the negation came before it was carried out, so the
    // monster is still in defence while the card is gone.
    EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
}

// The targeted monster answers the card even when the player's window has negated it: its own
// question comes after the window either way, and only an unanswered, unnegated card acts.
TEST_F(MainPhase1Test, TheTargetedMonsterAnswersEvenANegatedCard) {
    // The position is the one the monster starts in. It has to suit the card, as a 15 needs a
    // defender and the other two need an attacker.
    const struct {
        const char* name;
        int code, position;
    } cards[] = {
        {"656 halves the strongest attacker", 656_fx, 0},
        {"15 turns a defender to attack", 15_fx, 1},
        {"14 turns an attacker to defence", 14_fx, 0},
    };
    // The monster's question is answered No; a question never asked leaves nothing queued.
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbNo; });
    for (const auto& c : cards) {
        for (const bool negated : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (negated ? ", negated" : ""));
            Ready();
            SetHand(kOpponent, {Magic(950, c.code)});
            // 872: the player is asked whether the monster negates the card.
            Define(902, {.effect = 872_fx,
                         .atk = c.position == 1 ? 500 : 1500,
                         .def = c.position == 1 ? 1500 : 500});
            // The stats above suit the card as well: a defender gets 500 ATK against 1500 DEF, an
            // attacker the reverse, so that each card finds this monster worth playing on.
            PutMonster(kPlayer, 2, 902, {.position = c.position});
            if (negated) {
                PutMagicTrap(kPlayer, 5, Define(690, {.cls = kClassTrap, .effect = 134_fx}),
                             {.faceDown = 1});
                // The queued Yes is used up by the player's counter, whose question comes first.
                // The monster's question then falls to the policy and gets a No, so any negation
                // here is the counter's doing.
                ui.QueueAnswer(platform::vbYes);
            }
            RefreshBoard(Redraw::MagicTrapZones);
            OppMainPhase1Recovery();
            // The monster asks exactly once in both rounds. Skipping the question for a card
            // already negated would give 0 in the second.
            EXPECT_EQ(CountBoxes("Would you like to negate the effect just played?"), 1);
            const MonsterSlot& m = MonsterAt(kPlayer, 2);
            // One test for all three cards: the 656 shows itself in the bonus, the 14 and 15 in
            // the position.
            const bool changed = m.TurnAttackBonus != 0 || m.Position != c.position;
            EXPECT_EQ(changed, !negated);
            EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
        }
    }
}

TEST_F(MainPhase1Test, TheNamedSacrificeAndTheNamedSummons) {
    Run({"978: the highest zone holding the named monster; the deck copy before the hand's",
         [](MainPhase1Test& t) {
             t.Monster(370, 1000);
             t.Monster(1456, 2400);
             // Without this the 1456 in the hand might arrive by a Normal Summon and blur which
             // copy the card brought.
             t.d.OppNormalSummoned = 1;
             t.SetHand(kOpponent, {t.Magic(950, 978_fx, {.p1 = 370, .p2 = 1456}), 1456});
             t.SetDeck(kOpponent, {t.Magic(801, 0), 1456});
             t.PutMonster(kOpponent, 1, 370);
             // The same monster stands in zones 1 and 4, and zone 4 is the one given up. The new
             // monster then goes to zone 2, the lowest free zone, and not into the one just
             // emptied.
             t.PutMonster(kOpponent, 4, 370);
         },
         {{"Your opponent plays this card!", "Card Play"},
          {"Your opponent sacrifices this card!", "Sacrifice"},
          {"Your opponent Special Summons this card from his or her deck!", "Special Summon"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 370);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 1456);
             EXPECT_EQ(MonsterAt(kOpponent, 4).CardNumber, 0);
             // The copy in the hand is untouched because the deck had one to give.
             EXPECT_EQ(t.hand(), std::vector<int>{1456});
             EXPECT_EQ(Cards(DeckPile(kOpponent)), std::vector<int>{801});
         }},
        OppMainPhase1Summons);
    Run({"16 while card 17 is face-up nowhere: nothing",
         [](MainPhase1Test& t) {
             t.Monster(17, 1000);
             t.Monster(134, 1000);
             t.SetHand(kOpponent, {t.Magic(950, 16_fx, {.p1 = 17, .p2 = 134}), 134});
             // Both monsters the card could bring are within reach, one in the deck and one in the
             // hand, so the missing face-up 17 is the one reason to refuse.
             t.SetDeck(kOpponent, {17});
         },
         {},
         [](MainPhase1Test& t) { EXPECT_EQ(t.d.OppHandCount, 2); }},
        OppMainPhase1KeywordSummons);
    Run({"16 with card 17 face up: the deck copy of 17 beats the hand's 134",
         [](MainPhase1Test& t) {
             t.Monster(17, 1000);
             t.Monster(134, 1000);
             t.SetHand(kOpponent, {t.Magic(950, 16_fx, {.p1 = 17, .p2 = 134}), 134});
             t.SetDeck(kOpponent, {17, t.Magic(801, 0)});
             // A 17 on the player's side is enough to meet the condition.
             t.PutMonster(kPlayer, 1, 17);
         },
         {{"Your opponent plays this card!", "Card Activation"},
          {"Your opponent Special Summons this card from his or her deck!", "Special Summon"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 17);
             EXPECT_EQ(t.hand(), std::vector<int>{134});
             EXPECT_EQ(Cards(DeckPile(kOpponent)), std::vector<int>{801});
         }},
        OppMainPhase1KeywordSummons);
    Run({"16 summoning from the hand: both cards leave and the hand closes up",
         [](MainPhase1Test& t) {
             t.Monster(17, 1000);
             t.Monster(134, 1000);
             const int blank = t.Magic(990, 0);
             // The 134 lies before the played card. When it is summoned the 950 moves from
             // position 3 to 2, and only the two fillers may be left at the end.
             t.SetHand(kOpponent, {blank, 134, t.Magic(950, 16_fx, {.p1 = 17, .p2 = 134}), blank});
             t.PutMonster(kPlayer, 1, 17);
         },
         {{"Your opponent plays this card!", "Card Activation"},
          {"Your opponent Special Summons this card from his or her hand!", "Special Summon"}},
         [](MainPhase1Test& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 134);
             EXPECT_EQ(t.hand(), (std::vector<int>{990, 990}));
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{950});
         }},
        OppMainPhase1KeywordSummons);
}

// One whole turn in which every block of Main Phase 1 up to the equip cards plays a card, in
// the order of the steps, before the Battle Phase.
TEST_F(MainPhase1Test, AWholeTurnPlaysThroughTheBlocksInStepOrder) {
    Ready();
    g.screen.FirstMover = kPlayer;
    // Chosen so that both payments fit: the Token card takes 2000 and leaves 2000, the 430 halves
    // that to the 1000 checked at the end.
    d.OppLP = 4000;
    const int blank = Magic(990, 0);
    const int scroll = Define(991, {.cls = kClassMagic, .name = "Dragon Scroll"});
    Magic(41, 0);
    Monster(132, 1000);
    Define(960, {.atk = 0, .def = 0});
    // One card for each block: the keyword search, the burn, the Tokens, the Fusion fetch and the
    // summon from the deck. Their order in the hand happens to be that of the steps, but each is
    // played when its own block runs.
    SetHand(kOpponent, {Magic(950, 422_fx, {.text = "dragon"}), Magic(951, 50_fx, {.p1 = 400}),
                        Magic(952, 687_fx, {.p1 = 2000, .p2 = 3, .p3 = 960, .p4 = 960}),
                        Magic(953, 274_fx, {.p1 = 41}),
                        Define(954, {.cls = kClassMagic, .effect = 430_fx, .p1 = 132})});
    // The first filler is the card drawn for the turn. The search then takes the scroll and the
    // 274 takes the 41, while the 132 stays within the top five for the 430.
    SetDeck(kOpponent, {blank, blank, 132, scroll, 41});
    SetDeck(kPlayer, std::vector<int>(5, blank));
    // With 3000 DEF it cannot be beaten by the Tokens or by the 132, so the Battle Phase leaves
    // the counts below as they are.
    PutMonster(kPlayer, 1, Monster(901, 3000, 3000), {.position = 1, .turnsInPlay = 1});
    RefreshBoard(Redraw::MagicTrapZones);
    runOpponentTurn();
    const std::vector<std::string> boxes = TakeBoxes();
    // Gives the first place a box appears, compared with its title. A missing box is reported by
    // name, and the -1 lets the remaining comparisons still run.
    const auto at = [&](const std::string& box) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] == box) return static_cast<int>(i);
        ADD_FAILURE() << "no box " << box;
        return -1;
    };
    const int search = at("Your opponent chooses this card. | Effect");
    // The same sentence is used by several cards, so the title tells them apart: "Magic Card" for
    // the burn, "Card" for the Fusion fetch.
    const int burn = at("Your opponent plays this card! | Magic Card");
    const int tokens = at("The first effect is chosen. | Card Activation");
    const int fetch = at("Your opponent plays this card! | Card");
    const int summon = at("Your opponent Special Summons this card! | Special Summon");
    const int end = at("End of your opponent's turn. | End of Turn");
    EXPECT_LT(search, burn);
    EXPECT_LT(burn, tokens);
    EXPECT_LT(tokens, fetch);
    EXPECT_LT(fetch, summon);
    EXPECT_LT(summon, end);
    EXPECT_EQ(d.PlayerLP, 7600);
    EXPECT_EQ(d.OppLP, 1000);
    EXPECT_EQ(CountMonsters(kOpponent), 4);
    // The three Tokens hold zones 1 to 3, so the 132 comes to stand in zone 4, which also confirms
    // that the Tokens came first.
    EXPECT_EQ(SlotOf(kOpponent, 132), 4);
    EXPECT_EQ(hand(), (std::vector<int>{blank, scroll, 41})) << "the drawn card, then the fetched";
    EXPECT_EQ(boxes.back(), "Your Turn. | Beginning of Turn");
}

// The computer's discarder answers the player's counter by discarding the first Magic card of the
// hand, which lies before the played 15: the 15 leaves from where it lies after the window.
TEST_F(MainPhase1Test, APositionCardWhoseHandMovedDuringTheWindowLeavesFromWhereItLies) {
    Ready();
    // The played 950 starts at position 2 with a Magic card on either side. Once the 720 is
    // discarded it lies at position 1, and taking out position 2 would remove the 951.
    SetHand(kOpponent, {Magic(720, 0), Magic(950, 15_fx), Magic(951, 0)});
    PutMonster(kPlayer, 1, Monster(901, 100, 900), {.position = 1});
    // This is the computer's discarder, which pays with a card from the hand to answer the
    // player's counter.
    PutMonster(kOpponent, 1, Define(716, {.effect = 1033_fx, .atk = 1000, .p1 = 1}));
    PutMagicTrap(kPlayer, 5, Define(690, {.cls = kClassTrap, .effect = 134_fx}), {.faceDown = 1});
    RefreshBoard(Redraw::MagicTrapZones);
    ui.QueueAnswer(platform::vbYes);
    OppMainPhase1Recovery();
    // The discard lies below the played card, so it went while the 950 was still waiting in the
    // hand.
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{720, 950}));
    EXPECT_EQ(hand(), std::vector<int>{951});
}

// The player's Set card answers the summon of the 16's monster by sending every other copy of it
// from the computer's hand to the Cemetery, which moves the played 16 down: it still leaves the
// hand, from where it lies now.
TEST_F(MainPhase1Test, The16LeavesTheHandAfterAnAnswerMovedIt) {
    Ready();
    Monster(17, 1000);
    Monster(134, 1000);
    // The 950 starts at position 3. The summon of one 134 moves it to 2, and the answer that sends
    // the other away moves it to 1.
    SetHand(kOpponent, {134, 134, Magic(950, 16_fx, {.p1 = 17, .p2 = 134})});
    PutMonster(kPlayer, 1, 17);
    PutMagicTrap(kPlayer, 5, Define(690, {.cls = kClassTrap, .effect = 109_fx, .p1 = 5000}),
                 {.faceDown = 1});
    RefreshBoard(Redraw::MagicTrapZones);
    ui.QueueAnswer(platform::vbYes);
    OppMainPhase1KeywordSummons();
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 134);
    // An empty hand shows that the 950 was found after both moves. Had it been looked for at
    // position 3 or 2, it would still be here.
    EXPECT_EQ(hand(), std::vector<int>{});
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{134, 950}));
}

}  // namespace
}  // namespace vantor
