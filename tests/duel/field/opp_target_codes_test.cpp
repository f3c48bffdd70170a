// The pending effects completed on a click on the opponent's monster: what each code does to
// the monster, its refusals, how the played card leaves and whether the code stays armed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/summoning/summoning.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "platform/form.h"

namespace vantor {
namespace {

// Clicks the opponent's monster zones while an effect code is armed, then compares the message
// boxes, the code left armed and the board with what is expected. Most tests hand a table to one
// runner, which builds a new board for each row, arranges it, clicks the listed zones in order and
// compares. The arranging code usually writes the armed code and its source straight into the duel
// state, so a row starts at the waiting effect and not at the play of the card. The last three
// tests look at the state between clicks, at rounding or at prepared coin tosses, so they run
// their steps by hand.
constexpr int kPlayed = 950;  // the played Magic card
// Lies in front of the played card in the hand, so taking the wrong index out of the hand would
// leave 950 there in place of 942.
constexpr int kKept = 942;    // a hand card that stays

// The two arming helpers differ in where the played card lies, because a code has to take it from
// the hand or from its Magic/Trap zone. Codes that belong to a monster use neither helper: their
// cases set ArmedCode, and SourceSlot where the effect needs it, directly.
class OppTargetTest : public testing::FieldTest {
public:
    using Lines = std::vector<std::string>;

    // The code armed by a card played from the hand (its second card).
    CardRecord& ArmFromHand(int code) {
        // Both numbers need a card record before SetHand puts them in the hand.
        DefinePlain(kKept);
        CardRecord& played = Define(kPlayed, "Played", kClassMagic, 0);
        SetHand(kPlayer, {kKept, kPlayed});
        // PlaySource 1 stands for a card played from the hand and 0 for one played from a zone.
        // CurrentIndex counts from 1, so 2 is card 950 in the hand {942, 950}.
        d.PlaySource = 1;
        d.CurrentIndex = 2;
        // Must follow SetHand and name the same position as CurrentIndex. A case that lays the
        // hand anew afterwards has to set the index and make this call again.
        HoldPlayedCard(2);
        d.PendingEffect.ArmedCode = code;
        // Returned by reference so that a case can still set a parameter of the card, such as
        // Param1, after arming and before the click.
        return played;
    }
    // The code armed by a card played from the player's Magic/Trap zone 4.
    void ArmFromZone(int code, int cardClass = kClassMagic) {
        // The class can be changed because code 20 is played from a Trap card here, while the
        // other cases keep the Magic default.
        Define(kPlayed, "Played", cardClass, 0);
        PutMagicTrap(kPlayer, 4, kPlayed);
        // With PlaySource 0 the played card is found through CurrentMTSlot, so the slot number
        // must match the zone filled above.
        d.PlaySource = 0;
        d.CurrentMTSlot = 4;
        d.PendingEffect.ArmedCode = code;
    }
    bool PlayedInCemetery() const {
        // Compares the whole pile, so it fails if anything else lies in the player's Cemetery.
        // Cases that send further cards there, such as 256 with its discard, compare the list and
        // its order themselves.
        return Cards(CemeteryPile(kPlayer)) == std::vector<int>{kPlayed};
    }
};

// One row of a table. The runner goes through the fields from top to bottom: arrange, clicks,
// boxes, code, check.
struct ClickCase {
    const char* name;
    std::function<void(OppTargetTest&)> arrange;
    std::vector<int> clicks;  // the opponent's zones clicked, in order
    // Each entry is the text, " | " and the title of one box, in the order shown. An empty list
    // demands that the clicks show no box at all.
    std::vector<std::string> boxes;
    // 0 when the effect was completed or cancelled, the code itself when the target was refused or
    // the effect goes on waiting. It says nothing about the played card: 546 on a face-down
    // monster ends at 0 with the card still in the hand.
    int codeAfter;  // the code armed afterwards
    // Runs last, after the boxes have been taken, so it may click or advance the duel further and
    // take the new boxes itself, as the cases 193 and 1278 do. It may be nullptr.
    std::function<void(OppTargetTest&)> check;
};

// The comparisons are EXPECTs, so a failing row does not stop the rows after it, and the trace
// names the row that failed.
void RunClickCases(OppTargetTest& t, const std::vector<ClickCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows rely on starting from a new board: many expect exactly one card in the Cemetery or
        // count from 8000 Life Points, which an earlier row would have changed.
        t.Fresh(Phase::Main1);
        c.arrange(t);
        // Throws away boxes raised while arranging, since an arrange step may itself play a card.
        // Answers queued there with Yes() or No() still reach the clicks.
        t.TakeBoxes();
        // Comes after arrange and before the clicks, so that ExpectNoCardLost measures the clicks
        // against the arranged board and not against the empty one.
        t.Note();
        for (int slot : c.clicks) OppMonsterClick(slot);
        // Takes away the discard handler a row may have installed, so that it can't answer a
        // window in a later row or in this row's check.
        t.ui.OnModal("DiscardForm", nullptr);
        EXPECT_EQ(t.TakeBoxes(), c.boxes);
        EXPECT_EQ(t.d.PendingEffect.ArmedCode, c.codeAfter);
        t.ExpectNoCardLost();
        // An empty std::function tests as false, so rows given nullptr end here. Calling it
        // without this test would throw.
        if (c.check) c.check(t);
    }
}

TEST_F(OppTargetTest, PositionsAndDestructionOfThePlayedCards) {
    RunClickCases(
        *this, {
                   {"14: to defence, the card leaves the hand",
                    [](OppTargetTest& t) {
                        // The arguments are the side, the zone, the card number and the effect
                        // code. Code 0 gives the target no effect of its own, so whatever happens
                        // comes from the armed code.
                        t.PutNewMonster(kOpponent, 3, 901, 0);
                        t.ArmFromHand(14_fx);
                    },
                    {3},
                    {"Card 901 changes to Defense mode! | Effect"},
                    0,
                    [](OppTargetTest& t) {
                        // Position 1 is defence and 0 is attack, throughout these tests.
                        EXPECT_EQ(MonsterAt(kOpponent, 3).Position, 1);
                        EXPECT_TRUE(t.PlayedInCemetery());
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kKept});
                    }},
                   {"15: a face-down monster turns up in attack position",
                    [](OppTargetTest& t) {
                        // The trailing 1 lays the monster face down. Its position is then set to
                        // defence by hand, so that both the turning up and the change to attack
                        // can be seen.
                        t.PutNewMonster(kOpponent, 2, 901, 0, {}, 1).Position = 1;
                        t.ArmFromZone(15_fx);
                    },
                    {2},
                    {"Card 901 changes to attack mode! | Effect"},
                    0,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 0);
                        EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 0);
                        // The zone must be emptied as well as the Cemetery filled, or the card
                        // would exist twice.
                        EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
                        EXPECT_TRUE(t.PlayedInCemetery());
                    }},
                   {"15: the face-down 514 monster shields itself, the card still leaves",
                    [](OppTargetTest& t) {
                        // Code 514 on the target answers 15: the monster turns face up but keeps
                        // Position 1. This is not a refusal of the target, so the played card is
                        // spent and the code cleared all the same.
                        t.PutNewMonster(kOpponent, 2, 901, 514_fx, {}, 1).Position = 1;
                        t.ArmFromHand(15_fx);
                    },
                    {2},
                    {"Your opponent's Monster's effect is activated! | Can't"},
                    0,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 0);
                        EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 1);
                        EXPECT_TRUE(t.PlayedInCemetery());
                        // Card 2 of {942, 950} has left, so the index drops to 1, the one card
                        // still in the hand. Left at 2, it would point past the end.
                        EXPECT_EQ(t.d.CurrentIndex, 1);
                    }},
                   {"20: a Trap card standing as a monster is destroyed",
                    [](OppTargetTest& t) {
                        // The target is defined as a Trap and then put into a monster zone,
                        // because 20 goes by the class of the card and not by the zone it stands
                        // in.
                        t.Define(903, "Trap Monster", kClassTrap, 0);
                        t.PutMonster(kOpponent, 1, 903);
                        t.ArmFromZone(20_fx, kClassTrap);
                    },
                    {1},
                    {},
                    0,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                        EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{903});
                        EXPECT_TRUE(t.PlayedInCemetery());
                    }},
                   {"20: a plain monster is refused, the code kept",
                    [](OppTargetTest& t) {
                        // The counterpart to the row before: an ordinary monster in the same zone
                        // is turned down.
                        t.PutNewMonster(kOpponent, 1, 901, 0);
                        t.ArmFromHand(20_fx);
                    },
                    {1},
                    {"That target is invalid. | Can't"},
                    20_fx,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 901);
                        // A refused target costs nothing. The hand keeps both cards in their
                        // order, and the code stays armed for another click.
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kKept, kPlayed}));
                    }},
               });
}

TEST_F(OppTargetTest, PricesBurnsAndTheSourceMonstersTakings) {
    RunClickCases(
        *this, {
                   {"45 answered No: the code kept, nothing paid",
                    [](OppTargetTest& t) {
                        t.PutNewMonster(kOpponent, 1, 901, 0);
                        t.ArmFromHand(45_fx);
                        // SelectionRemaining carries the price of 45. The 1000 shows up in the
                        // question's text and in the Life Points afterwards, 8000 - 1000 = 7000.
                        t.d.Summoning.SelectionRemaining = 1000;
                        // The answer is queued before the click, because the question opens and
                        // must be answered while the click is still running.
                        t.No();
                    },
                    {1},
                    {"You must pay 1000 Life Points to destroy that monster.  Do you want to? | "
                     "Confirmation"},
                    45_fx,
                    [](OppTargetTest& t) {
                        // No leaves everything as it was before the click, the armed code
                        // included, so the player can still pick another monster.
                        EXPECT_EQ(t.d.PlayerLP, 8000);
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 901);
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kKept, kPlayed}));
                    }},
                   {"45 answered Yes: destroyed, then paid",
                    [](OppTargetTest& t) {
                        t.PutNewMonster(kOpponent, 1, 901, 0);
                        t.ArmFromHand(45_fx);
                        t.d.Summoning.SelectionRemaining = 1000;
                        t.Yes();
                    },
                    {1},
                    {"You must pay 1000 Life Points to destroy that monster.  Do you want to? | "
                     "Confirmation"},
                    0,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(t.d.PlayerLP, 7000);
                        // Yes finishes the whole effect within the one click: the target goes, the
                        // price is paid and the played card leaves.
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                        EXPECT_TRUE(t.PlayedInCemetery());
                    }},
                   {"45 on a face-down monster",
                    [](OppTargetTest& t) {
                        // No price and no answer are prepared, because the face-down target is
                        // turned down before the question about paying would come up.
                        t.PutNewMonster(kOpponent, 1, 901, 0, {}, 1);
                        t.ArmFromHand(45_fx);
                    },
                    {1},
                    {"That target invalid. | Can't"},
                    45_fx,
                    nullptr},
                   {"51 with five Magic/Trap cards: the message and nothing else",
                    [](OppTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 900, 51_fx);
                        t.PutNewMonster(kOpponent, 3, 901, 0);
                        // Fills all five zones with 961 to 965, so the absorbed monster has
                        // nowhere to go. The message still appears, but 901 stays in place and the
                        // code stays armed, which shows that the free zone is looked for after the
                        // message.
                        for (int z = 1; z <= 5; ++z) t.PutNewMagicTrap(kPlayer, z, 960 + z, 0);
                        t.d.PendingEffect.ArmedCode = 51_fx;
                        // PickResult1 and SourceSlot are both set to 2, the zone where 900 stands.
                        t.g.effects.PickResult1 = 2;
                        t.d.PendingEffect.SourceSlot = 2;
                    },
                    {3},
                    {"Your Card 900 absorbs your opponent's Card 901! | Effect"},
                    51_fx,
                    [](OppTargetTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901); }},
                   {"151: the monster becomes the source's equipment",
                    [](OppTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 900, 151_fx);
                        t.PutNewMonster(kOpponent, 3, 901, 0);
                        // Occupies zone 1, so that the equipment has to land in zone 2, the first
                        // free one.
                        t.PutNewMagicTrap(kPlayer, 1, 961, 0);
                        t.d.PendingEffect.ArmedCode = 151_fx;
                        t.g.effects.PickResult1 = 2;
                        t.d.PendingEffect.SourceSlot = 2;
                    },
                    {3},
                    {"Your Card 900 absorbs your opponent's Card 901! | Effect"},
                    0,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                        const MagicTrapSlot& z = MagicTrapAt(kPlayer, 2);
                        EXPECT_EQ(z.CardNumber, 901);
                        // The target is 2 because the equipment is bound to 900 in the player's
                        // own zone 2. Values 1 to 5 mean the monster zones on the side of the
                        // card's holder.
                        EXPECT_EQ(z.Target, 2);
                        // The absorbed card lies on the player's side but still belongs to the
                        // opponent, so that leaving the field can send it to the right owner's
                        // pile.
                        EXPECT_EQ(Owned(kPlayer, z), 0);
                        EXPECT_EQ(z.FaceDown, 0);
                    }},
                   // Another copy of the card came into the user's zone after the arming.
                   {"151 whose user left: nothing absorbed",
                    [](OppTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 900, 151_fx);
                        t.PutNewMonster(kOpponent, 3, 901, 0);
                        t.d.PendingEffect.ArmedCode = 151_fx;
                        t.g.effects.PickResult1 = 2;
                        // Records which monster in zone 2 is the user, and so has to come before
                        // the replacement in the next step. The copy has the same number and
                        // stands in the same zone, so neither of those could tell the two apart.
                        field_actions::HoldPendingSource(2);
                        t.PutNewMonster(kPlayer, 2, 900, 151_fx);
                    },
                    {3},
                    {},
                    0,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901);
                        EXPECT_EQ(CountMagicTraps(kPlayer), 0);
                        // The effect is dropped and not left waiting: the code and the source zone
                        // are cleared although nothing was absorbed.
                        EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
                    }},
                   {"81: both players take the monster's attack, then it is destroyed",
                    [](OppTargetTest& t) {
                        {
                            MonsterSlot& foe = t.PutNewMonster(kOpponent, 1, 901, 0);
                            // Base and current attack are set alike, so a recount from the base
                            // would still give 1200.
                            foe.BaseAttack = foe.CurrentAttack = 1200;
                        }
                        t.ArmFromZone(81_fx);
                    },
                    {1},
                    {},
                    0,
                    [](OppTargetTest& t) {
                        // 8000 - 1200 = 6800 on both sides. The attack has to be read before the
                        // slot is emptied, since the monster is gone by the end of the same click.
                        EXPECT_EQ(t.d.OppLP, 6800);
                        EXPECT_EQ(t.d.PlayerLP, 6800);
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                        EXPECT_TRUE(t.PlayedInCemetery());
                    }},
                   {"86: destroyed, then named",
                    [](OppTargetTest& t) {
                        // SourceSlot is left unset in this row and the next. The two codes still
                        // complete, as neither row expects anything of the source monster.
                        t.PutNewMonster(kPlayer, 1, 900, 86_fx);
                        t.PutNewMonster(kOpponent, 5, 901, 0);
                        t.d.PendingEffect.ArmedCode = 86_fx;
                    },
                    {5},
                    {"Your opponent's Card 901 is destroyed! | Effect"},
                    0,
                    [](OppTargetTest& t) {
                        // The monster goes to the Cemetery of its own side, not to that of the
                        // player who destroyed it.
                        EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{901});
                    }},
                   {"87: back to its owner's hand",
                    [](OppTargetTest& t) {
                        t.PutNewMonster(kPlayer, 1, 900, 87_fx);
                        t.PutNewMonster(kOpponent, 5, 901, 0);
                        t.d.PendingEffect.ArmedCode = 87_fx;
                    },
                    {5},
                    {"Your opponent's Card 901 is returned to its owner's hand! | Effect"},
                    0,
                    [](OppTargetTest& t) {
                        // The returned monster joins the opponent's hand, which was empty before,
                        // so the list holds just 901.
                        EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{901});
                    }},
               });
}

TEST_F(OppTargetTest, DestructionsRemovalsAndBoundCards) {
    RunClickCases(*this,
                  {
                      {"195 from the hand",
                       [](OppTargetTest& t) {
                           t.PutNewMonster(kOpponent, 2, 901, 0);
                           // Nothing is shown for 195 either way, so the two Cemeteries are the
                           // evidence: the target in the opponent's, the played card in the
                           // player's.
                           t.ArmFromHand(195_fx);
                       },
                       {2},
                       {},
                       0,
                       [](OppTargetTest& t) {
                           EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{901});
                           EXPECT_TRUE(t.PlayedInCemetery());
                       }},
                      {"416 refuses a face-up monster",
                       [](OppTargetTest& t) {
                           // A monster's own effect: there is no played card to send away, so the
                           // row sets just the code and the field.
                           t.PutNewMonster(kPlayer, 1, 900, 416_fx);
                           t.PutNewMonster(kOpponent, 2, 901, 0);
                           t.d.PendingEffect.ArmedCode = 416_fx;
                       },
                       {2},
                       {"That target is illegal. | Can't"},
                       416_fx,
                       nullptr},
                      {"416 destroys a face-down monster",
                       [](OppTargetTest& t) {
                           t.PutNewMonster(kPlayer, 1, 900, 416_fx);
                           // The same board as in the refusal before, but with 901 laid face down
                           // by the trailing 1. That alone turns the refusal into a destruction.
                           t.PutNewMonster(kOpponent, 2, 901, 0, {}, 1);
                           t.d.PendingEffect.ArmedCode = 416_fx;
                       },
                       {2},
                       {},
                       0,
                       [](OppTargetTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0); }},
                      {"467 refuses a monster card",
                       [](OppTargetTest& t) {
                           t.PutNewMonster(kPlayer, 1, 900, 467_fx);
                           // 901 is an ordinary monster card, which 467 does not accept. The next
                           // row shows a related code, 507, taking a Magic card that stands in the
                           // same zone.
                           t.PutNewMonster(kOpponent, 2, 901, 0);
                           t.d.PendingEffect.ArmedCode = 467_fx;
                       },
                       {2},
                       {"That is not a legal target. | Can't"},
                       467_fx,
                       nullptr},
                      {"507 destroys a Magic card standing as a monster",
                       [](OppTargetTest& t) {
                           t.PutNewMonster(kPlayer, 1, 900, 507_fx);
                           // Define with the Magic class and then PutMonster give a card that is
                           // not a monster but fills a monster zone.
                           t.Define(904, "Magic Monster", kClassMagic, 0);
                           t.PutMonster(kOpponent, 2, 904);
                           t.d.PendingEffect.ArmedCode = 507_fx;
                       },
                       {2},
                       {},
                       0,
                       [](OppTargetTest& t) {
                           EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{904});
                       }},
                      {"482: removed, the source spent",
                       [](OppTargetTest& t) {
                           t.PutNewMonster(kPlayer, 3, 900, 482_fx);
                           t.PutNewMonster(kOpponent, 2, 901, 0);
                           t.d.PendingEffect.ArmedCode = 482_fx;
                           // Needed for the marks checked below: the effect finds the monster to
                           // mark as spent through this zone.
                           t.d.PendingEffect.SourceSlot = 3;
                       },
                       {2},
                       {},
                       0,
                       [](OppTargetTest& t) {
                           // Removed cards go to a pile of their own, so a target sent to the
                           // Cemetery by mistake would fail here.
                           EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{901});
                           // The source has used its effect and also counts as having attacked, so
                           // it can do neither again this turn.
                           EXPECT_EQ(MonsterAt(kPlayer, 3).EffectUsed, 1);
                           EXPECT_EQ(MonsterAt(kPlayer, 3).AttackedThisTurn, 1);
                           EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
                       }},
                      {"269 from its zone: the bound card goes, the monster stays",
                       [](OppTargetTest& t) {
                           t.PutNewMonster(kOpponent, 3, 901, 0);
                           // The last argument, 3, binds card 962 to the monster in the opponent's
                           // own zone 3, the one that is clicked.
                           t.PutNewMagicTrap(kOpponent, 1, 962, 0, {}, kClassMagic, 5, 0, 3);
                           t.ArmFromZone(269_fx);
                       },
                       {3},
                       {},
                       0,
                       [](OppTargetTest& t) {
                           // 269 strikes the cards bound to the clicked monster and not the
                           // monster. If 901 were destroyed too, 962 would leave along with it and
                           // the Cemetery alone would not show the mistake so clearly.
                           EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901);
                           EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
                           EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{962});
                           EXPECT_TRUE(t.PlayedInCemetery());
                           // The slot is cleared once the card has left, so that no later step
                           // takes zone 4 for a card still being played.
                           EXPECT_EQ(t.d.CurrentMTSlot, 0);
                       }},
                  });
}

TEST_F(OppTargetTest, EquipmentOnTheOpponentsMonster) {
    RunClickCases(*this,
                  {
                      {"250 from the hand",
                       [](OppTargetTest& t) {
                           t.PutNewMonster(kOpponent, 3, 901, 0);
                           // Equipment does not go to the Cemetery. It moves from the hand to the
                           // first free Magic/Trap zone and stays there, bound to its target.
                           t.ArmFromHand(250_fx);
                       },
                       {3},
                       {"Your opponent's Card 901 monster is powered down! | Effect"},
                       0,
                       [](OppTargetTest& t) {
                           EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kPlayed);
                           // The opponent's zones are counted on from the player's: the zone plus
                           // 6, so zone 3 gives 9. A plain 3 would mean the player's own monster
                           // in zone 3.
                           EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 9);
                           EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kKept});
                       }},
                      {"250 from its Set zone",
                       [](OppTargetTest& t) {
                           t.PutNewMonster(kOpponent, 3, 901, 0);
                           t.ArmFromZone(250_fx);
                           // Set after ArmFromZone, which places the card. The click must turn it
                           // face up and leave it in zone 4, and the message is worded differently
                           // from the one for a card played from the hand.
                           MagicTrapAt(kPlayer, 4).FaceDown = 1;
                       },
                       {3},
                       {"Your opponent's Card 901 powers down! | Effect"},
                       0,
                       [](OppTargetTest& t) {
                           // The same sum as for the hand, 3 + 6 = 9, only the card keeps the zone
                           // it was Set in.
                           EXPECT_EQ(MagicTrapAt(kPlayer, 4).Target, 9);
                           EXPECT_EQ(MagicTrapAt(kPlayer, 4).FaceDown, 0);
                           EXPECT_EQ(t.d.CurrentMTSlot, 0);
                       }},
                      {"258 refuses the Sub-Type it names",
                       [](OppTargetTest& t) {
                           // The Sub-Type is set on the slot as well as on the card record, so the
                           // target counts as Sub-Type 4 whichever of the two is read.
                           t.PutNewMonster(kOpponent, 3, 901, 0).SubType = 4;
                           t.g.cards[901].SubType = 4;  // kept when the window redraws the board
                           // Param1 of the played card names the Sub-Type that 258 will not take.
                           // Here it equals the target's 4, so the click is refused and the code
                           // kept.
                           t.ArmFromHand(258_fx).Param1 = 4;
                       },
                       {3},
                       {"That target is invalid. | Effect"},
                       258_fx,
                       nullptr},
                      {"359 refuses a face-down monster",
                       [](OppTargetTest& t) {
                           // The face-down target has a message of its own, shown with the title
                           // "Effect" and not "Can't".
                           t.PutNewMonster(kOpponent, 3, 901, 0, {}, 1);
                           t.ArmFromHand(359_fx);
                       },
                       {3},
                       {"That monster is face down. | Effect"},
                       359_fx,
                       nullptr},
                      {"359 binds silently",
                       [](OppTargetTest& t) {
                           // Zone 2 gives the target 2 + 6 = 8. Together with the 9 for zone 3
                           // above, this shows that the number follows the clicked zone.
                           t.PutNewMonster(kOpponent, 2, 901, 0);
                           t.ArmFromHand(359_fx);
                       },
                       {2},
                       {},
                       0,
                       [](OppTargetTest& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 8); }},
                  });
}

TEST_F(OppTargetTest, PlayedCardsOfTheLaterCodes) {
    RunClickCases(
        *this,
        {
            {"519 sets the monster face-down in defence",
             [](OppTargetTest& t) {
                 // Starts face up, so both the turning down and the defence position must come
                 // from 519.
                 t.PutNewMonster(kOpponent, 1, 901, 0);
                 t.ArmFromZone(519_fx);
             },
             {1},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 1);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"520 turns a face-down monster up with its Reverse effect",
             [](OppTargetTest& t) {
                 // The target carries 304 with p1 = 500, which gives its own side 500 Life Points
                 // when it is turned up: 8000 + 500 = 8500 for the opponent, not for the player
                 // whose card turned it.
                 t.PutNewMonster(kOpponent, 1, 901, 304_fx, {.p1 = 500}, 1);
                 t.ArmFromHand(520_fx);
             },
             {1},
             {"Your opponent's monster's effect is activated! | Reverse Effect"},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 0);
                 EXPECT_EQ(t.d.OppLP, 8500);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"520 refuses a face-up monster",
             [](OppTargetTest& t) {
                 // The same monster and the same effect, now face up. There is nothing to turn, so
                 // the target is refused and the 500 Life Points are not given.
                 t.PutNewMonster(kOpponent, 1, 901, 304_fx, {.p1 = 500});
                 t.ArmFromHand(520_fx);
             },
             {1},
             {"That is not a legal target. | Can't"},
             520_fx,
             nullptr},
            {"546 destroys, the opponent gains the card's Life Points",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 1, 901, 0);
                 // Param1 of the played card is the gain, and it goes to the opponent, whose
                 // monster is lost: 8000 + 700 = 8700.
                 t.ArmFromHand(546_fx).Param1 = 700;
             },
             {1},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(t.d.OppLP, 8700);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"546 on a face-down monster: told, the effect cancelled, the card kept",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 1, 901, 0, {}, 1);
                 // The same card and parameter as before, so that the unchanged 8000 below can be
                 // put down to the face-down target.
                 t.ArmFromHand(546_fx).Param1 = 700;
             },
             {1},
             {"That target is invalid. | Can't"},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(t.d.OppLP, 8000);
                 // This differs from the usual refusal: the code drops to 0, yet the card was not
                 // spent, so it is back to being an ordinary card in the hand.
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kKept, kPlayed}));
             }},
            {"656 takes half the base attack",
             [](OppTargetTest& t) {
                 MonsterSlot& m = t.PutNewMonster(kOpponent, 1, 901, 0);
                 // Sets just the base attack, the value 656 halves: 1500 / 2 = 750. The loss is
                 // kept as a bonus of -750 for the turn.
                 m.BaseAttack = 1500;
                 t.ArmFromHand(656_fx);
             },
             {1},
             {},
             0,
             [](OppTargetTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).TurnAttackBonus, -750); }},
            {"659 refuses a monster in attack position",
             [](OppTargetTest& t) {
                 // 901 is left in attack position, which is what 659 refuses.
                 t.PutNewMonster(kOpponent, 1, 901, 0);
                 t.ArmFromHand(659_fx);
             },
             {1},
             {"That target is illegal. | Can't"},
             659_fx,
             nullptr},
            {"685 destroys, then burns the attack",
             [](OppTargetTest& t) {
                 {
                     MonsterSlot& foe = t.PutNewMonster(kOpponent, 1, 901, 0);
                     // The 1000 must be read before the destruction empties the slot, because the
                     // damage follows it: 8000 - 1000 = 7000.
                     foe.BaseAttack = foe.CurrentAttack = 1000;
                 }
                 t.ArmFromZone(685_fx);
             },
             {1},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(t.d.OppLP, 7000);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
             }},
            {"727 burns half the attack and sets the skips to 1, even from higher",
             [](OppTargetTest& t) {
                 {
                     MonsterSlot& foe = t.PutNewMonster(kOpponent, 1, 901, 0);
                     foe.BaseAttack = foe.CurrentAttack = 1500;
                 }
                 // Starts above 1 to tell setting from adding or raising. Adding would end at 4
                 // and keeping the higher value at 3, while the expected result is 1.
                 t.d.PlayerBattleSkips = 3;
                 t.ArmFromHand(727_fx);
             },
             {1},
             {},
             0,
             [](OppTargetTest& t) {
                 // Half of 1500 is 750, and 8000 - 750 = 7250.
                 EXPECT_EQ(t.d.OppLP, 7250);
                 EXPECT_EQ(t.d.PlayerBattleSkips, 1);
             }},
            {"767 back to the owner's hand",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 1, 901, 0);
                 t.ArmFromHand(767_fx);
             },
             {1},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{901});
                 // The played card has left the hand {942, 950}, so the index moves back to the
                 // card that remains.
                 EXPECT_EQ(t.d.CurrentIndex, 1);
             }},
        });
}

TEST_F(OppTargetTest, MonsterEffectsOfTheLaterCodes) {
    RunClickCases(
        *this, {
                   {"963: 1250 against Param1 500 takes 2 counters",
                    [](OppTargetTest& t) {
                        // 1250 / 500 = 2.5 counts as 2, so the two counters are just enough and
                        // none is left. Rounding up would ask for 3 and cancel the effect.
                        t.PutNewMonster(kPlayer, 2, 900, 963_fx, {.p1 = 500}).MagicCounters = 2;
                        {
                            MonsterSlot& foe = t.PutNewMonster(kOpponent, 1, 901, 0);
                            foe.BaseAttack = foe.CurrentAttack = 1250;
                        }
                        t.d.PendingEffect.ArmedCode = 963_fx;
                        // Names the monster whose counters pay for the effect and whose Param1
                        // sets the step of 500.
                        t.d.PendingEffect.SourceSlot = 2;
                    },
                    {1},
                    {},
                    0,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 2).MagicCounters, 0);
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                        EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
                    }},
                   {"963 with 1 counter: cancelled",
                    [](OppTargetTest& t) {
                        // The same sum asks for 2 counters, and there is only 1.
                        t.PutNewMonster(kPlayer, 2, 900, 963_fx, {.p1 = 500}).MagicCounters = 1;
                        {
                            MonsterSlot& foe = t.PutNewMonster(kOpponent, 1, 901, 0);
                            foe.BaseAttack = foe.CurrentAttack = 1250;
                        }
                        t.d.PendingEffect.ArmedCode = 963_fx;
                        t.d.PendingEffect.SourceSlot = 2;
                        t.ui.QueueAnswer(platform::vbOK);
                    },
                    {1},
                    {"You don't have enough Magic counters. | Can't"},
                    0,
                    [](OppTargetTest& t) {
                        // Nothing is taken in part: the one counter stays, the target stays, and
                        // the waiting effect is cleared together with its source.
                        EXPECT_EQ(MonsterAt(kPlayer, 2).MagicCounters, 1);
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 901);
                        EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
                    }},
                   {"1006 switches on every click, the code kept",
                    [](OppTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 900, 1006_fx);
                        t.PutNewMonster(kOpponent, 1, 901, 0);
                        // The three clicks below take the position from 0 to 1, to 0 and to 1
                        // again. With an even number the monster would end as it began, and the
                        // switching would not show.
                        t.d.PendingEffect.ArmedCode = 1006_fx;
                    },
                    {1, 1, 1},
                    {},
                    1006_fx,
                    [](OppTargetTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1); }},
                   {"1224 refuses a weaker monster",
                    [](OppTargetTest& t) {
                        // Gives the source an attack of 2000, above that of the target, which
                        // keeps the values PutNewMonster gave it.
                        t.PutNewMonster(kPlayer, 2, 900, 1224_fx).CurrentAttack = 2000;
                        t.PutNewMonster(kOpponent, 1, 901, 0);
                        t.d.PendingEffect.ArmedCode = 1224_fx;
                        t.d.PendingEffect.SourceSlot = 2;
                    },
                    {1},
                    {"You can't choose that Monster. | Can't"},
                    1224_fx,
                    nullptr},
                   {"1224 takes a Set monster by its attack, never by its defence",
                    [](OppTargetTest& t) {
                        // The source has 1500. The first target has 1000 in attack but 2000 in
                        // defence, so comparing the defence would wrongly accept it. The second
                        // has 1600 in attack and is accepted.
                        t.PutNewMonster(kPlayer, 2, 900, 1224_fx).CurrentAttack = 1500;
                        MonsterSlot& guard = t.PutNewMonster(kOpponent, 1, 901, 0);
                        guard.CurrentAttack = 1000;
                        guard.CurrentDefense = 2000;
                        guard.FaceDown = 1;
                        MonsterSlot& striker = t.PutNewMonster(kOpponent, 3, 902, 0);
                        striker.CurrentAttack = 1600;
                        striker.FaceDown = 1;
                        // One arming serves both clicks: the refusal at zone 1 keeps the code, so
                        // the click on zone 3 can complete it.
                        t.d.PendingEffect.ArmedCode = 1224_fx;
                        t.d.PendingEffect.SourceSlot = 2;
                    },
                    {1, 3},
                    {"You can't choose that Monster. | Can't"},
                    0,
                    [](OppTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 901);
                        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                        EXPECT_EQ(MonsterAt(kPlayer, 2).EffectUsed, 1);
                    }},
                   {"1278 removes the monster for a while, the Battle Phase skipped",
                    [](OppTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 900, 1278_fx, {.p1 = 2});
                        t.PutNewMonster(kOpponent, 1, 901, 0);
                        // Takes the first row of the marks, so the new entry must go into row 2.
                        // An entry written over row 1 would lose the 905 already waiting there.
                        t.d.PlayerSlotMarks(1, 1) = 905;
                        t.d.PendingEffect.ArmedCode = 1278_fx;
                        t.d.PendingEffect.SourceSlot = 2;
                    },
                    {1},
                    {},
                    0,
                    [](OppTargetTest& t) {
                        // In each row, column 1 holds the card number and column 2 the number of
                        // Standby Phases still to wait, taken from p1 = 2.
                        EXPECT_EQ(t.d.PlayerSlotMarks(2, 1), 901);
                        EXPECT_EQ(t.d.PlayerSlotMarks(2, 2), 2);
                        EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{901});
                        EXPECT_EQ(t.d.PlayerBattleSkips, 1);
                        EXPECT_EQ(MonsterAt(kPlayer, 2).EffectUsed, 1);
                        // Back after the player's second Standby Phase.
                        t.d.PlayerSlotMarks(1, 1) = 0;
                        // The first call uses up one of the two phases and 901 is still away. The
                        // second brings it back.
                        StandbyEffects(1);
                        EXPECT_EQ(SlotOf(kOpponent, 901), 0);
                        StandbyEffects(1);
                        EXPECT_EQ(t.TakeBoxes(),
                                  (std::vector<std::string>{
                                      "Your opponent's Monsters returns to the Field! | Effect"}));
                        // Any zone will do, since the row asks only that the monster is back. Its
                        // entry in the marks must be freed with it.
                        EXPECT_NE(SlotOf(kOpponent, 901), 0);
                        EXPECT_EQ(t.d.PlayerSlotMarks(2, 1), 0);
                    }},
               });
}

// The discard window picks the card on show.
void DiscardShownCard(OppTargetTest& t) {
    // Must be installed before the click, because the discard window is modal: it opens and closes
    // inside the click, and the handler is the only place to press its button. The runner removes
    // the handler afterwards.
    t.ui.OnModal("DiscardForm",
                 [&t](platform::Form& f) { t.ui.Click(static_cast<DiscardForm&>(f).Command3D3); });
}

TEST_F(OppTargetTest, ControlChangesAndCostsPaidOrNot) {
    RunClickCases(
        *this,
        {
            {"93: the monster comes over",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 3, 901, 0).TurnsInPlay = 2;
                 t.ArmFromHand(93_fx);
             },
             {3},
             {"You gain control of your opponent's Card 901! | Effect"},
             0,
             [](OppTargetTest& t) {
                 // The monster lands in the player's first free zone, and its old zone must be
                 // empty, or it would stand on both sides.
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 901);
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"93 with five own monsters: refused, nothing paid",
             [](OppTargetTest& t) {
                 // Fills all five zones with 911 to 915. The room is checked before the card is
                 // spent, which is why the hand is still whole below.
                 for (int z = 1; z <= 5; ++z) t.PutNewMonster(kPlayer, z, 910 + z, 0);
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 t.ArmFromHand(93_fx);
             },
             {3},
             {"You already have five monsters on the Field. | Can't"},
             93_fx,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901);
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kKept, kPlayed}));
             }},
            {"941 pays its Life Points, then takes the monster",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 t.ArmFromHand(941_fx);
                 // PickResult2 carries the price. For 941 it is Life Points, 8000 - 800 = 7200.
                 // For the discard codes further down it is the number of cards to discard.
                 t.g.effects.PickResult2 = 800;
             },
             {3},
             {"You gain control of your opponent's Card 901! | Effect"},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(t.d.PlayerLP, 7200);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 901);
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"934 with nothing left to discard: no control change",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 t.ArmFromHand(934_fx);
                 // Replaces the hand {942, 950} laid by ArmFromHand with the played card alone.
                 // Once that has left, no card remains for the discard, so the cost can't be paid.
                 t.SetHand(kPlayer, {kPlayed});
                 t.d.CurrentIndex = 1;
                 HoldPlayedCard(1);  // the hand laid anew: the card shown is the one played
                 t.g.effects.PickResult2 = 1;
             },
             {3},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901);
                 // The played card is spent although its cost could not be met, and only the
                 // change of control is left out.
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"256: the card first, the discard, then the destruction",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 t.ArmFromHand(256_fx);
                 t.g.effects.PickResult2 = 1;
                 // When the window opens, 950 has already left, so the card on show is 942, the
                 // last one in the hand.
                 DiscardShownCard(t);
             },
             {3},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                 // The order in the pile proves the order of the steps: the played card went
                 // first, then the discard.
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{kPlayed, kKept}));
                 EXPECT_EQ(t.d.PlaySource, 0);
             }},
            {"256 with an empty hand: the discard unpaid, no effect",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 t.ArmFromHand(256_fx);
                 // As with 934: the played card is the whole hand, so it can't be discarded to pay
                 // for itself.
                 t.SetHand(kPlayer, {kPlayed});
                 t.d.CurrentIndex = 1;
                 HoldPlayedCard(1);  // the hand laid anew: the card shown is the one played
                 t.g.effects.PickResult2 = 1;
             },
             {3},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"983 with an empty hand: unpaid, the monster stays",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 // ArmFromZone lays no hand, so it is empty on the new board and the discard of 1
                 // can't be paid.
                 t.ArmFromZone(983_fx);
                 t.g.effects.PickResult2 = 1;
             },
             {3},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"876 with an empty hand: unpaid, nothing happens",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kPlayer, 2, 900, 876_fx, {.p1 = 1, .p2 = 1});
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 t.d.PendingEffect.ArmedCode = 876_fx;
                 t.d.PendingEffect.SourceSlot = 2;
             },
             {3},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901);
                 // The source is not marked as used when the cost fails, although the waiting code
                 // is gone. It differs in this from a played card, which is spent in either case.
                 EXPECT_EQ(MonsterAt(kPlayer, 2).EffectUsed, 0);
             }},
            {"300 against a 122 monster: refused, nothing placed",
             [](OppTargetTest& t) {
                 // Code 122 on the target bars a change of control.
                 t.PutNewMonster(kOpponent, 3, 901, 122_fx);
                 t.ArmFromHand(300_fx);
             },
             {3},
             {"You can't gain control of that Monster. | Can't"},
             300_fx,
             [](OppTargetTest& t) {
                 // The equipment must not be placed before the target has been accepted, or it
                 // would lie in zone 1 bound to nothing.
                 EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 901);
             }},
            {"300 takes the monster and binds to it",
             [](OppTargetTest& t) {
                 // Takes zone 1, so that the monster coming over has to go to zone 2 and the
                 // binding can be told from one to the first zone.
                 t.PutNewMonster(kPlayer, 1, 911, 0);
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 t.ArmFromHand(300_fx);
             },
             {3},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 901);
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                 EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kPlayed);
                 // The monster was clicked on the opponent's side, but the binding follows it to
                 // its new place: 2 for the player's own zone 2, not 3 + 6 = 9.
                 EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 2);
             }},
            {"300 waits while a monster is summoned from the hand: the summon keeps "
             "its own card, the take-over brings the taken monster's record",
             [](OppTargetTest& t) {
                 // An earlier take-over's record is still kept.
                 t.PutNewMonster(kPlayer, 5, 904, 0);
                 // If the take-over read this older record back, the taken monster would come over
                 // with the values of 904.
                 SaveMonsterSlot(1, 5);
                 MonsterSlot& taken = t.PutNewMonster(kOpponent, 3, 901, 0);
                 // The 2222 and the two turns in play mark this monster. A plain card such as 912
                 // has a base attack of 1000, so values mixed between the two would show.
                 taken.BaseAttack = 2222;
                 taken.TurnsInPlay = 2;
                 t.ArmFromZone(300_fx);
                 t.DefinePlain(912);
                 t.SetHand(kPlayer, {912});
                 t.d.CurrentIndex = 1;
                 // Plays 912 while 300 is still waiting for its target. Both actions bring a
                 // monster into a zone of the player, so their records must be kept apart.
                 PlayCardClick();
             },
             {3},
             {},
             0,
             [](OppTargetTest& t) {
                 const MonsterSlot& summoned = MonsterAt(kPlayer, 1);
                 EXPECT_EQ(summoned.CardNumber, 912);
                 EXPECT_EQ(summoned.BaseAttack, 1000);
                 // The summon counts as a normal placement, and the take-over further down must
                 // not.
                 EXPECT_EQ(summoned.PlacedNormally, 1);
                 EXPECT_EQ(Owned(kPlayer, summoned), 1);
                 EXPECT_EQ(HandPile(kPlayer).Count(), 0);
                 const MonsterSlot& taken = MonsterAt(kPlayer, 2);
                 EXPECT_EQ(taken.CardNumber, 901);
                 EXPECT_EQ(taken.BaseAttack, 2222);
                 // The turns in play come over with the monster and do not start again from 0.
                 EXPECT_EQ(taken.TurnsInPlay, 2);
                 EXPECT_EQ(taken.PlacedNormally, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 5).CardNumber, 904);
                 EXPECT_EQ(MagicTrapAt(kPlayer, 4).Target, 2);
             }},
        });
}

TEST_F(OppTargetTest, RemovalsWithCopiesExchangesAndSwitchedAttacks) {
    RunClickCases(
        *this,
        {
            {"160 on a face-down Reverse card: every copy removed, then the monster",
             [](OppTargetTest& t) {
                 t.PutNewMonster(kOpponent, 3, 905, 304_fx, {}, 1);
                 t.DefinePlain(906);
                 // Two copies in the player's deck and one in the opponent's give the three
                 // removal messages. Card 906 is there to show that other cards stay.
                 t.SetDeck(kPlayer, {905, 906, 905});
                 t.SetDeck(kOpponent, {906, 905});
                 t.ArmFromHand(160_fx);
             },
             {3},
             {"Your deck is searched! | Effect",
              "A copy of the card is removed from your deck! | Effect",
              "A copy of the card is removed from your deck! | Effect",
              "Your opponent's deck is searched! | Effect",
              "A copy of the card is removed from your opponent's deck! | Effect"},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{906});
                 EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{906});
                 EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), (std::vector<int>{905, 905}));
                 // One of the two is the copy from the opponent's deck and the other the clicked
                 // monster. Each card goes to the removed pile of its own side.
                 EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (std::vector<int>{905, 905}));
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
             }},
            {"160 refuses a face-up monster",
             [](OppTargetTest& t) {
                 // Card 905 with the same effect, but face up. The refusal comes before the decks
                 // are searched, so its message is the only box.
                 t.PutNewMonster(kOpponent, 3, 905, 304_fx);
                 t.ArmFromHand(160_fx);
             },
             {3},
             {"That target is not valid. | Can't"},
             160_fx,
             nullptr},
            {"193 with the opponent's monster first, then completed",
             [](OppTargetTest& t) {
                 MonsterSlot& own = t.PutNewMonster(kPlayer, 2, 900, 0);
                 own.BaseDefense = own.CurrentDefense = 1500;
                 t.PutNewMonster(kOpponent, 3, 901, 0);
                 t.PutNewMonster(kOpponent, 4, 902, 0);
                 t.ArmFromHand(193_fx);
             },
             {3},
             {},
             193_fx,
             [](OppTargetTest& t) {
                 // Slot 2 of the list holds the opponent's choice and slot 1 the player's. With
                 // slot 1 still empty, the first click can only store zone 3 and wait.
                 EXPECT_EQ(t.d.Summoning.SelectionList[2], 3);
                 // The player's monster chosen as its click chooses it: zone and identity.
                 t.d.Summoning.SelectionList[1] = 2;
                 t.d.Summoning.SelectionIds[1] = MonsterIdAt(kPlayer, 2);
                 // Clicks another zone than the first time. The new choice replaces the 3, so it
                 // is 902 in zone 4 that goes.
                 OppMonsterClick(4);
                 EXPECT_EQ(t.TakeBoxes(), std::vector<std::string>{});
                 EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
                 EXPECT_EQ(MonsterAt(kOpponent, 4).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
                 // The player's 900 crosses over to the opponent's first free zone and stands
                 // there in defence.
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 900);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"323: the Fusion monster back to its deck, its material in the Cemetery revived",
             [](OppTargetTest& t) {
                 t.DefinePlain(907);
                 t.DefinePlain(908);
                 CardRecord& fusion = t.Define(920, "Fused", kClassMonster, 2);
                 fusion.MaterialCount = 2;
                 // The materials are counted from 1. Card 908 is listed too but does not lie in
                 // the Cemetery, so just 907 can be revived.
                 fusion.Material[1] = 907;
                 fusion.Material[2] = 908;
                 t.PutMonster(kOpponent, 3, 920);
                 t.SetCemetery(kPlayer, {907});
                 t.ArmFromHand(323_fx);
                 // Answers the question about the mode in which 907 is played.
                 t.Yes();
             },
             {3},
             {"Play this Monster in attack mode? (If no, it will be played in defense mode) | "
              "Confirmation"},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 907);
                 EXPECT_EQ(t.Cards(FusionPile(kOpponent)), std::vector<int>{920});
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"323 with the player's zones full: the material stays in the Cemetery",
             [](OppTargetTest& t) {
                 t.DefinePlain(907);
                 CardRecord& fusion = t.Define(920, "Fused", kClassMonster, 2);
                 fusion.MaterialCount = 1;
                 fusion.Material[1] = 907;
                 // With all five zones taken there is no room for 907. The question about attack
                 // or defence therefore does not come up, and no answer is queued.
                 for (int z = 1; z <= 5; ++z) t.PutNewMonster(kPlayer, z, 930 + z, 0);
                 t.PutMonster(kOpponent, 3, 920);
                 t.SetCemetery(kPlayer, {907});
                 t.ArmFromHand(323_fx);
             },
             {3},
             {},
             0,
             [](OppTargetTest& t) {
                 EXPECT_EQ(t.Cards(FusionPile(kOpponent)), std::vector<int>{920});
                 // The Fusion monster still goes back and the card is still spent. 907 stays where
                 // it was, with 950 laid on top of it.
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{907, kPlayed}));
             }},
            {"288 over two clicks switches the attacks",
             [](OppTargetTest& t) {
                 MonsterSlot& own = t.PutNewMonster(kPlayer, 1, 900, 0);
                 own.BaseAttack = own.CurrentAttack = 1000;
                 t.PutNewMonster(kOpponent, 1, 901, 0);
                 MonsterSlot& other = t.PutNewMonster(kOpponent, 3, 902, 0);
                 other.BaseAttack = other.CurrentAttack = 1800;
                 t.ArmFromHand(288_fx);
                 // Starts the choice at its first target. The click on zone 1 asks for the next
                 // one, and the click on zone 3 completes the switch.
                 t.g.effects.PickResult2 = 0;
             },
             {1, 3},
             {"Choose the next target. | Effect", "That statistics have been switched! | Effect"},
             0,
             [](OppTargetTest& t) {
                 // The difference is 1800 - 1000 = 800, given to one and taken from the other as
                 // bonuses for the turn: 1000 + 800 = 1800 and 1800 - 800 = 1000.
                 EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 800);
                 EXPECT_EQ(MonsterAt(kOpponent, 3).TurnAttackBonus, -800);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
        });
}

// 12 over two clicks: half the first monster's attack (halves to even) goes to the second; the
// card leaves at the first click and the code waits for the second.
TEST_F(OppTargetTest, HalvedAttackGoesToTheSecondTarget) {
    // The odd values settle the rounding: 1.5 becomes 2 and 0.5 becomes 0. Cutting off would turn
    // 3 into 1, and rounding halves up would turn 1 into 1, so each is ruled out by one of the
    // rows.
    const struct { int attack, half; } cases[] = {{1500, 750}, {3, 2}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        Fresh(Phase::Main1);
        {
            MonsterSlot& foe = PutNewMonster(kOpponent, 1, 901, 0);
            foe.BaseAttack = foe.CurrentAttack = c.attack;
        }
        PutNewMonster(kOpponent, 4, 902, 0);
        ArmFromHand(12_fx);
        // Both must start at 0, or the first click could be taken for the second.
        g.effects.PickResult1 = g.effects.PickResult2 = 0;
        Note();
        OppMonsterClick(1);
        EXPECT_EQ(TakeBoxes(), (Lines{"Your opponent's monster's Attack is halved! | Effect",
                                      "Choose the next target. | Effect"}));
        EXPECT_EQ(MonsterAt(kOpponent, 1).TurnAttackBonus, -c.half);
        // The card is gone after the first click, so the second has to work from the armed code
        // and the stored picks alone.
        EXPECT_TRUE(PlayedInCemetery());
        EXPECT_EQ(d.PendingEffect.ArmedCode, 12_fx);
        // Has gone from 0 to 1, which tells the next click that the first target is already
        // chosen. It returns to 0 at the end, so a later use begins with its first target again.
        EXPECT_EQ(g.effects.PickResult2, 1);
        OppMonsterClick(4);
        EXPECT_EQ(TakeBoxes(), (Lines{"Your opponent's monster's Attack is increased! | Effect"}));
        // The amount given equals the amount taken, rounding included: for an attack of 3 the
        // bonuses are -2 and 2.
        EXPECT_EQ(MonsterAt(kOpponent, 4).TurnAttackBonus, c.half);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(g.effects.PickResult2, 0);
        ExpectNoCardLost();
    }
}

// 11: the source monster's own effect aimed at the clicked monster (three coins, two heads
// destroy it).
TEST_F(OppTargetTest, TheSourceMonstersEffectTakesTheClickedMonster) {
    Fresh(Phase::Main1);
    PutNewMonster(kPlayer, 2, 900, 11_fx);
    PutNewMonster(kOpponent, 3, 901, 0);
    d.PendingEffect.ArmedCode = 11_fx;
    d.PendingEffect.SourceSlot = 2;
    // Must be prepared before the click, which throws all three coins at once. The third is thrown
    // and shown although two heads are already enough.
    NextTosses({true, true, true});
    Note();
    OppMonsterClick(3);
    EXPECT_EQ(
        TakeBoxes(),
        (Lines{"Your Monster uses its effect! | Effect", "The coin toss is heads! | Coin Flip",
               "The coin toss is heads! | Coin Flip", "The coin toss is heads! | Coin Flip"}));
    EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
    // Found through SourceSlot: the effect belongs to 900, so it is that monster that is marked as
    // used.
    EXPECT_EQ(MonsterAt(kPlayer, 2).EffectUsed, 1);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    ExpectNoCardLost();
}

// The source of 11 and 678 leaves while the effect waits for its target click, and another
// monster comes into its zone: the click completes the effect as the card the source was (the
// heads destroy the target), and the newcomer's own effect is neither marked used nor left
// ready for another target.
TEST_F(OppTargetTest, AMonsterBroughtIntoTheWaitingSourcesZoneIsNotTheSource) {
    for (int code : {11_fx, 678_fx}) {
        SCOPED_TRACE(code);
        Fresh(Phase::Main1);
        PutNewMonster(kPlayer, 2, 900, code);
        PutNewMonster(kOpponent, 3, 901, 0);
        Note();
        // Arms the effect through the real click on the player's monster and not by writing the
        // fields, so that the source is recorded the way the game records it.
        OwnMonsterClick(2);
        // An ASSERT, since the steps below mean nothing if the effect is not waiting.
        ASSERT_EQ(d.PendingEffect.ArmedCode, code);
        SendMonsterToCemetery(kPlayer, 2);
        // Placed in the very zone the waiting effect names. It arrives after Note(), and this test
        // ends without the ExpectNoCardLost check the others make.
        PutNewMonster(kPlayer, 2, 902, 0);
        NextTosses({true, true, true});
        OppMonsterClick(3);
        const Lines boxes = TakeBoxes();
        // Guards the access to boxes[1]. The boxes have not been taken since the arming, so one
        // from before the target click comes first and the effect's own message second.
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[1], "Your Monster uses its effect! | Effect");
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 902);
        // The zone still matches, but the card in it is another, so the mark must not fall on 902.
        EXPECT_EQ(MonsterAt(kPlayer, 2).EffectUsed, 0);
        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

}  // namespace
}  // namespace vantor
