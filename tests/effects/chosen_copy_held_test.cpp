// An effect that chooses or shows one copy of a card in a pile and moves it after a box, a
// question or a summon's question: the copy leaves its pile at that box (as an answer would take
// it) while another copy of the same card stands in the pile. The effect goes on without the
// copy it chose; the other copy, never chosen, stays where it is.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/moves.h"
#include "board/piles.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/play_arm_fixture.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using testing::PlayArmTest;

// Pulls a chosen card out from under a running effect. A row lays two copies of one card in a
// pile, and RunCopyRows takes a handle on each before the call, then moves the chosen copy away
// from inside the box watcher, while the effect waits on that box. Both copies share one number,
// so the handles are what tells them apart afterwards. The runner checks the handles, and the
// row's own check looks at the hand, field, Cemetery or Life Points. One test drives the runner
// through Play, the other through the call stored in act.
template <class Fixture>
struct CopyRow {
    const char* name;
    // Runs on a freshly cleared board and must leave the same card number at chosenAt and otherAt,
    // or the runner's assertions stop the test.
    std::function<void(Fixture&)> arrange;
    // The box at which the chosen copy leaves, part of its text.
    std::string needle;
    Side side;
    PileKind pile;
    int chosenAt;  // the chosen copy's position as the board is laid
    int otherAt;   // the other copy's
    Landing leavesTo;
    std::function<void(Fixture&)> check;  // what else the effect did without the copy
};

// Runs each row with every question answered Yes; `act` makes the call.
template <class Fixture>
void RunCopyRows(Fixture& t, const std::vector<CopyRow<Fixture>>& rows,
                 const std::function<void()>& act) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        t.NewCaseBoard();
        row.arrange(t);
        // The handles are taken before the call because positions shift as soon as a card leaves
        // the pile; the row's positions hold only for the board as laid.
        const HeldCard chosen = HoldCard({row.side, row.pile, row.chosenAt});
        const HeldCard other = HoldCard({row.side, row.pile, row.otherAt});
        ASSERT_NE(chosen.card, 0);
        // Two different cards would prove nothing: an effect that looks its card up again by
        // number can go wrong only when a second copy answers to that number.
        ASSERT_EQ(other.card, chosen.card) << "the row lays no second copy";
        bool left = false;
        t.ui.SetBoxWatch([&](const platform::MessageBoxRecord& box) {
            // Once the copy has left, later boxes with the same text are ignored. While MoveCard
            // still answers false, the next matching box tries again.
            if (left || box.Text.find(row.needle) == std::string::npos) return;
            left = MoveCard(chosen, {row.side, row.leavesTo});
        });
        t.ui.SetBoxPolicy([](const platform::MessageBoxRecord&) -> std::optional<int> {
            return platform::vbYes;
        });
        t.Note();
        t.ui.RunCommand(act);
        // The watcher holds references to this pass's row, handles and flag, so it has to go
        // before they leave scope.
        t.ui.SetBoxWatch(nullptr);
        t.ui.SetBoxPolicy(nullptr);
        // An effect may end still waiting for a click; clearing its code keeps that from reaching
        // the next row.
        t.d.PendingEffect.ArmedCode = 0;
        // If the expected box never appeared, the row has tested nothing, so this fails and prints
        // the boxes that were shown.
        EXPECT_TRUE(left) << "the chosen copy never left at \"" << row.needle
                          << "\": " << ::testing::PrintToString(t.Texts());
        EXPECT_NE(WhereNow(other), 0) << "the other copy was taken in the chosen one's place";
        if (row.check) row.check(t);
        t.ExpectNoCardLost();
    }
}

// Looks through monster slots 1 to 5 by card number, so either copy counts.
bool OnField(Side side, int card) {
    for (int z = 1; z <= 5; ++z)
        if (MonsterAt(side, z).CardNumber == card) return true;
    return false;
}
// Pile positions run from 1 to Count; an empty pile gives 0.
int CountIn(const PileRef& pile, int card) {
    int n = 0;
    for (int i = 1; i <= pile.Count(); ++i) n += pile[i] == card ? 1 : 0;
    return n;
}

TEST_F(PlayArmTest, TheCopyChosenLeavesAndNoOtherCopyIsTaken) {
    const std::vector<CopyRow<PlayArmTest>> rows = {
        {"686's top card, milled at its box: nothing sent, no damage",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 686_fx, {.p1 = 100, .p2 = 200, .p3 = 300})});
             const int trap = t.Define(501, {.cls = kClassTrap});
             // Position 1 is the top. When the first Trap goes, the second becomes the top card,
             // so an effect that read the top again after its box would send that one.
             t.SetDeck(kPlayer, {trap, trap, t.Monster(502, "Elk")});
         },
         "This card is put into your Cemetery.", kPlayer, PileKind::Deck, 1, 2, Landing::Cemetery,
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"904's high-Level hand card, taken at its question: no trade, no draw",
         [](PlayArmTest& t) {
             t.SetInZone(3, t.Magic(300, 904_fx, {.p1 = 7, .p2 = 1}, "Vault", kPermanentMagic));
             t.d.PlayerMagicTraps[3].FaceDown = 0;
             const int high = t.Monster(311, "High", 2800, 0, 8);
             t.Hand({high, high});
             t.SetDeck(kPlayer, t.DefinePlainCards(400, 3));
         },
         "Choose this card?", kPlayer, PileKind::Hand, 1, 2, Landing::Cemetery,
         [](PlayArmTest& t) {
             // Of the two High cards one went to the Cemetery at the question, which leaves 1; a
             // completed trade would also have changed the deck's 3.
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             EXPECT_EQ(t.d.PlayerDeckCount, 3);
         }},
        {"433's deck card, milled at its question",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 433_fx, {.p1 = 11})});
             const int swamp = t.Magic(404, 0, {}, "Swamp", 11);
             // When the Swamp at 2 leaves, the one at 3 moves up into its place, so a position
             // remembered across the question would point at the wrong copy.
             t.SetDeck(kPlayer, {t.Monster(401, "Elk"), swamp, swamp});
         },
         "Choose this card?", kPlayer, PileKind::Deck, 2, 3, Landing::Cemetery,
         [](PlayArmTest& t) { EXPECT_EQ(CountIn(HandPile(kPlayer), 404), 0); }},
        {"192's deck monster, milled at the attack question",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 192_fx, {.p1 = 370})});
             const int drake = t.Monster(370, "Drake");
             // Here the copy asked about is the one at position 2 and the bystander is at 1, the
             // reverse of the neighbouring rows.
             t.SetDeck(kPlayer, {drake, drake});
         },
         "Play this Monster in attack mode?", kPlayer, PileKind::Deck, 2, 1, Landing::Cemetery,
         [](PlayArmTest&) { EXPECT_FALSE(OnField(kPlayer, 370)); }},
        {"476's hand copy, discarded at its question",
         [](PlayArmTest& t) {
             t.PutMonster(kOpponent, 1, t.Monster(350, "Lord"));
             const int drake = t.Monster(370, "Drake");
             // The Magic card being played takes position 1, which puts the two Drakes at 2 and 3.
             t.Hand({t.Magic(300, 476_fx, {.p1 = 350, .p2 = 370}), drake, drake});
         },
         "Special Summon this Monster from your hand?", kPlayer, PileKind::Hand, 2, 3,
         Landing::Cemetery, [](PlayArmTest&) { EXPECT_FALSE(OnField(kPlayer, 370)); }},
    };
    RunCopyRows<PlayArmTest>(*this, rows, [this] { Play(); });
}

TEST_F(MonsterArmTest, TheCopyChosenLeavesAndNoOtherCopyIsTaken) {
    const std::vector<CopyRow<MonsterArmTest>> rows = {
        {"the computer's 669: its deck card, milled at its box",
         [](MonsterArmTest& t) {
             const int pick = t.Define(781, {.subType = 1, .level = 4});
             t.SetDeck(kOpponent, {t.Define(780, {.subType = 2, .level = 8}), pick, pick,
                                   t.Define(783, {.subType = 2}), t.Define(784, {.subType = 2})});
             t.SetHand(kOpponent, {t.Define(710, {.effect = 669_fx, .p1 = 1})});
             t.act = [] { OppMainPhase1CemeterySearch(); };
         },
         "Your opponent chooses this card.", kOpponent, PileKind::Deck, 2, 3, Landing::Cemetery,
         [](MonsterArmTest&) { EXPECT_EQ(CountIn(HandPile(kOpponent), 781), 0); }},
        {"680's Trap, milled at its question",
         [](MonsterArmTest& t) {
             t.Monster(kPlayer, 1, 700, 680_fx, {.p1 = 1000});
             const int trap = t.Define(790, {.cls = kClassTrap});
             t.SetDeck(kPlayer, {t.Plain(780), trap, trap});
             t.Activates(kPlayer, 680_fx, 1);
         },
         "Choose this card?", kPlayer, PileKind::Deck, 2, 3, Landing::Cemetery,
         [](MonsterArmTest&) { EXPECT_EQ(CountIn(HandPile(kPlayer), 790), 0); }},
        {"706's Magic card, discarded at its question",
         [](MonsterArmTest& t) {
             t.Monster(kPlayer, 1, 700, 706_fx, {.p1 = 1});
             t.Monster(kOpponent, 2, 760, 0);
             const int magic = t.Define(781, {.cls = kClassMagic});
             t.SetHand(kPlayer, {t.Plain(780), magic, magic});
             t.Activates(kPlayer, 706_fx, 1, 1);
         },
         "Discard this card?", kPlayer, PileKind::Hand, 2, 3, Landing::Cemetery,
         [](MonsterArmTest&) { EXPECT_EQ(CountIn(CemeteryPile(kPlayer), 781), 1); }},
        {"the computer's 219: its Cemetery monster, removed at its box",
         [](MonsterArmTest& t) {
             t.Monster(kOpponent, 1, 721, 219_fx, {.p1 = 719, .p2 = 720});
             t.DefinePlain(719);
             // These copies already lie in the Cemetery, so the chosen one has to leave to Removed
             // for the pile to change at all.
             t.SetCemetery(kOpponent, {719, 719});
             t.act = [] { DestroyMonster(kOpponent, 1); };
         },
         "Your opponent Special Summons this Monster.", kOpponent, PileKind::Cemetery, 1, 2,
         Landing::Removed, [](MonsterArmTest&) { EXPECT_FALSE(OnField(kOpponent, 719)); }},
        {"219's Cemetery monster, removed at its question",
         [](MonsterArmTest& t) {
             t.Monster(kPlayer, 1, 721, 219_fx, {.p1 = 719, .p2 = 720});
             t.DefinePlain(719);
             t.SetCemetery(kPlayer, {719, 719});
             t.act = [] { DestroyMonster(kPlayer, 1); };
         },
         "Special Summon this Monster?", kPlayer, PileKind::Cemetery, 1, 2, Landing::Removed,
         [](MonsterArmTest&) { EXPECT_FALSE(OnField(kPlayer, 719)); }},
    };
    // NewCaseBoard empties act and arrange then sets it, so the lambda reads the member at call
    // time; passing act itself would copy the value it had before the first row.
    RunCopyRows<MonsterArmTest>(*this, rows, [this] {
        if (act) act();
    });
}

}  // namespace
}  // namespace vantor
