// The differences the every-arm check finds with the board moved as a response window opens, by
// road, mover ("window", "window copy", "window Magic/Trap" and its copy for the card played
// from its zone, "window emptied" with nothing brought in), side (1 the player, 2 the computer)
// and code, with every difference of the run: a row matches by its key and its text. An
// answer chain can move the board there, so each line names the rule that makes the arm's end
// right: it acts on every monster of a kind or side at resolution, or it chooses after the
// window. Lines whose arm is not read yet say so. A mend that makes a run end alike deletes its
// line; a new difference fails the check.
#include "duel/arms_check_known.h"

namespace vantor::testing {
namespace {

// clang-format off
constexpr KnownRow kWindowKnown[] = {
    // 1474 destroys every monster of its side at resolution and brings back the card chosen from
    // the Cemetery.
    {"a card destroyed on the field", "window", 1, 1474, "at window 1 (after \"Your Monster's effect is triggered!\"): player zone 1: the newcomer 82 left, 49 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"a card destroyed on the field", "window", 2, 1474, "at window 1 (after \"Your opponent chooses this card.\"): computer zone 1: the newcomer 91 left, 69 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a card destroyed on the field", "window copy", 1, 1474, "at window 1 (after \"Your Monster's effect is triggered!\"): player zone 1: the newcomer 519 left, 49 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"a card destroyed on the field", "window copy", 2, 1474, "at window 1 (after \"Your opponent chooses this card.\"): computer zone 1: the newcomer 10 left, 69 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the computer's attack", "window", 1, 1474, "at window 1 (after \"Your Monster's effect is triggered!\"): player zone 1: the newcomer 82 left, 49 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"the computer's attack", "window", 2, 1474, "at window 1 (after \"Your opponent chooses this card.\"): computer zone 1: the newcomer 91 left, 69 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the computer's attack", "window copy", 1, 1474, "at window 1 (after \"Your Monster's effect is triggered!\"): player zone 1: the newcomer 519 left, 49 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the computer's attack", "window copy", 2, 1474, "at window 1 (after \"Your opponent chooses this card.\"): computer zone 1: the newcomer 10 left, 69 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the player's attack", "window", 1, 1474, "at window 1 (after \"Your Monster's effect is triggered!\"): player zone 1: the newcomer 82 left, 49 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"the player's attack", "window", 2, 1474, "at window 1 (after \"Your opponent chooses this card.\"): computer zone 1: the newcomer 91 left, 69 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the player's attack", "window copy", 1, 1474, "at window 1 (after \"Your Monster's effect is triggered!\"): player zone 1: the newcomer 519 left, 49 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the player's attack", "window copy", 2, 1474, "at window 1 (after \"Your opponent chooses this card.\"): computer zone 1: the newcomer 10 left, 69 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    // Destroys every monster of the Sub-Type at resolution.
    {"a Magic card played from the hand", "window", 1, 43, "at window 1 (before any box): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a Magic card played from the hand", "window copy", 1, 43, "at window 1 (before any box): player zone 2: the newcomer 520 left, 0 stands there"},
    {"a Set card turned up", "window", 1, 43, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a Set card turned up", "window copy", 1, 43, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 2: the newcomer 520 left, 0 stands there"},
    {"the computer's card play", "window", 2, 43, "at window 1 (after \"Your opponent plays this card!\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"the computer's card play", "window copy", 2, 43, "at window 1 (after \"Your opponent plays this card!\"): player zone 2: the newcomer 520 left, 0 stands there"},
    // Destroys the weakest monster at resolution.
    {"a Magic card played from the hand", "window", 1, 72, "at window 1 (before any box): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a Magic card played from the hand", "window copy", 1, 72, "at window 1 (before any box): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window", 1, 72, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a Set card turned up", "window copy", 1, 72, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    // The clicked monster left in the targeting window and the card stays armed: the player clicks
    // again after it, a choice made after the window, and the card acts on the monster clicked
    // then (45, 256 and 562 destroy it). 12 and 288 take a second target with a second click
    // (here one monster on each side).
    {"a Magic card played from the hand", "window", 1, 12, "at window 1 (after \"Choose the first target.\"): player zone 1: the newcomer's atk/def 650/500 became 1400/500 | computer zone 2: the newcomer's atk/def 1500/1000 became 750/1000"},
    {"a Magic card played from the hand", "window", 1, 14, "at window 1 (after \"Choose a target for the effect.\"): computer zone 2: the newcomer turned to pos 1 down 0"},
    {"a Magic card played from the hand", "window", 1, 45, "at window 1 (after \"Choose a target to destroy.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 93, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Magic card played from the hand", "window", 1, 256, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 288, "at window 1 (after \"Choose the first target.\"): player zone 1: the newcomer's atk/def 650/500 became 1500/500 | computer zone 2: the newcomer's atk/def 1500/1000 became 650/1000"},
    {"a Magic card played from the hand", "window", 1, 300, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Magic card played from the hand", "window", 1, 562, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 606, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Magic card played from the hand", "window", 1, 656, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer's atk/def 1500/1000 became 750/1000"},
    {"a Magic card played from the hand", "window", 1, 902, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 12, "at window 1 (after \"Choose the first target.\"): player zone 1: the newcomer's atk/def 900/1550 became 1000/1550 | computer zone 2: the newcomer's atk/def 200/300 became 100/300"},
    {"a Magic card played from the hand", "window copy", 1, 14, "at window 1 (after \"Choose a target for the effect.\"): computer zone 2: the newcomer turned to pos 1 down 0"},
    {"a Magic card played from the hand", "window copy", 1, 45, "at window 1 (after \"Choose a target to destroy.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Magic card played from the hand", "window copy", 1, 93, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 256, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Magic card played from the hand", "window copy", 1, 288, "at window 1 (after \"Choose the first target.\"): player zone 1: the newcomer's atk/def 900/1550 became 200/1550 | computer zone 2: the newcomer's atk/def 200/300 became 900/300"},
    {"a Magic card played from the hand", "window copy", 1, 300, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 562, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Magic card played from the hand", "window copy", 1, 606, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 656, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer's atk/def 200/300 became 100/300"},
    {"a Magic card played from the hand", "window copy", 1, 902, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window", 1, 12, "at window 1 (after \"Choose the first target.\"): player zone 1: the newcomer's atk/def 650/500 became 1400/500 | computer zone 2: the newcomer's atk/def 1500/1000 became 750/1000"},
    {"a Set card turned up", "window", 1, 14, "at window 1 (after \"Choose a target for the effect.\"): computer zone 2: the newcomer turned to pos 1 down 0"},
    {"a Set card turned up", "window", 1, 45, "at window 1 (after \"Choose a target to destroy.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 93, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Set card turned up", "window", 1, 256, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 288, "at window 1 (after \"Choose the first target.\"): player zone 1: the newcomer's atk/def 650/500 became 1500/500 | computer zone 2: the newcomer's atk/def 1500/1000 became 650/1000"},
    {"a Set card turned up", "window", 1, 300, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Set card turned up", "window", 1, 562, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 606, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Set card turned up", "window", 1, 656, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer's atk/def 1500/1000 became 750/1000"},
    {"a Set card turned up", "window", 1, 902, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 12, "at window 1 (after \"Choose the first target.\"): player zone 1: the newcomer's atk/def 900/1550 became 1000/1550 | computer zone 2: the newcomer's atk/def 200/300 became 100/300"},
    {"a Set card turned up", "window copy", 1, 14, "at window 1 (after \"Choose a target for the effect.\"): computer zone 2: the newcomer turned to pos 1 down 0"},
    {"a Set card turned up", "window copy", 1, 45, "at window 1 (after \"Choose a target to destroy.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Set card turned up", "window copy", 1, 93, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 256, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Set card turned up", "window copy", 1, 288, "at window 1 (after \"Choose the first target.\"): player zone 1: the newcomer's atk/def 900/1550 became 200/1550 | computer zone 2: the newcomer's atk/def 200/300 became 900/300"},
    {"a Set card turned up", "window copy", 1, 300, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 562, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Set card turned up", "window copy", 1, 606, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 656, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer's atk/def 200/300 became 100/300"},
    {"a Set card turned up", "window copy", 1, 902, "at window 1 (after \"Choose a target.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    // The player's 965 monster given an Equipment card opens its window as its effect is
    // triggered, and the player chooses the opposing monster it destroys after it.
    {"a Magic card played from the hand", "window", 1, 965, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a Magic card played from the hand", "window copy", 1, 965, "at window 1 (after \"Choose a target for the attachment.\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    // The computer chooses the monster after the activation window (843 destroys it, 1278
    // removes it from the game).
    {"the computer's monster effects", "window", 2, 843, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there | spends 82 (Stagwood Ranger)"},
    {"the computer's monster effects", "window copy", 2, 843, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there"},
    {"the computer's monster effects", "window copy", 2, 1278, "at window 1 (before any box): player zone 2: the newcomer 520 left, 0 stands there"},
    // The copy mover brings in a copy of the card while its own placement is under way (the window
    // opens inside it): the check of the move counts that copy, no rule of the card.
    {"a Magic card played from the hand", "window copy", 1, 6, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 49 at ../../src/duel/summoning/revival.cpp:77 left 2 copies in the duel where there were 1"},
    {"a Magic card played from the hand", "window copy", 1, 70, "at window 3 (after \"It chooses a Right Gauntlet of Voskar!  It is put into play!\"): the run stops: threw: a placement of card 9 at ../../src/effects/play/play_codes_0001_0105.cpp:378 left 2 copies in the duel where there were 1"},
    {"a Magic card played from the hand", "window copy", 1, 265, "at window 5 (after \"Your opponent chooses this card.\"): the run stops: threw: a placement of card 72 at ../../src/effects/play/play_codes_0264_0500.cpp:56 left 2 copies in the duel where there were 1"},
    {"a Magic card played from the hand", "window copy", 1, 425, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 49 at ../../src/effects/play/play_codes_0264_0500.cpp:502 left 2 copies in the duel where there were 1"},
    {"a Magic card played from the hand", "window copy", 1, 431, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 129 at ../../src/effects/play/play_codes_0264_0500.cpp:502 left 2 copies in the duel where there were 1"},
    {"a Magic card played from the hand", "window copy", 1, 540, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 521 at ../../src/duel/field/own_target_arms_summon.cpp:127 left 2 copies in the duel where there were 1"},
    {"a Set card meeting its event", "window copy", 1, 1157, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 1667 at ../../src/effects/play/pick_arms.cpp:72 left 2 copies in the duel where there were 1"},
    {"a Set card turned up", "window copy", 1, 6, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 49 at ../../src/duel/summoning/revival.cpp:77 left 2 copies in the duel where there were 1"},
    {"a Set card turned up", "window copy", 1, 70, "at window 3 (after \"It chooses a Right Gauntlet of Voskar!  It is put into play!\"): the run stops: threw: a placement of card 9 at ../../src/effects/play/play_codes_0001_0105.cpp:378 left 2 copies in the duel where there were 1"},
    {"a Set card turned up", "window copy", 1, 77, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 29 at ../../src/effects/play/play_codes_0001_0105.cpp:406 left 2 copies in the duel where there were 1"},
    {"a Set card turned up", "window copy", 1, 203, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 52 at ../../src/effects/play/play_codes_0106_0263.cpp:309 left 2 copies in the duel where there were 1"},
    {"a Set card turned up", "window copy", 1, 265, "at window 5 (after \"Your opponent chooses this card.\"): the run stops: threw: a placement of card 72 at ../../src/effects/play/play_codes_0264_0500.cpp:56 left 2 copies in the duel where there were 1"},
    {"a Set card turned up", "window copy", 1, 425, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 49 at ../../src/effects/play/play_codes_0264_0500.cpp:502 left 2 copies in the duel where there were 1"},
    {"a Set card turned up", "window copy", 1, 540, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 521 at ../../src/duel/field/own_target_arms_summon.cpp:127 left 2 copies in the duel where there were 1"},
    {"a card destroyed on the field", "window copy", 1, 668, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 1103 at ../../src/effects/monster/monster_codes_0466_0671.cpp:423 left 2 copies in the duel where there were 1"},
    {"a card destroyed on the field", "window copy", 2, 668, "at window 3 (after \"Your opponent chooses this card?\"): the run stops: threw: a placement of card 71 at ../../src/effects/monster/monster_codes_0466_0671.cpp:423 left 2 copies in the duel where there were 1"},
    {"a card discarded from the hand", "window copy", 1, 1171, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 1686 at ../../src/duel/field/discard_trigger_codes.cpp:39 left 2 copies in the duel where there were 1"},
    {"a card discarded from the hand", "window copy", 1, 1174, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 1689 at ../../src/duel/field/discard_trigger_codes.cpp:39 left 2 copies in the duel where there were 1"},
    {"a card discarded from the hand", "window copy", 2, 1171, "at window 2 (after \"Your opponent's card's effect is triggered!\"): the run stops: threw: a placement of card 1686 at ../../src/duel/field/discard_trigger_codes.cpp:39 left 2 copies in the duel where there were 1"},
    {"a card discarded from the hand", "window copy", 2, 1174, "at window 2 (after \"Your opponent's card's effect is triggered!\"): the run stops: threw: a placement of card 1689 at ../../src/duel/field/discard_trigger_codes.cpp:39 left 2 copies in the duel where there were 1"},
    {"a click on the player's monster", "window copy", 1, 880, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 49 at ../../src/effects/monster/monster_arms.h:177 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 218, "at window 2 (before any box): the run stops: threw: a placement of card 563 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 280, "at window 2 (before any box): the run stops: threw: a placement of card 661 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 291, "at window 2 (before any box): the run stops: threw: a placement of card 672 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 316, "at window 2 (before any box): the run stops: threw: a placement of card 730 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 319, "at window 2 (before any box): the run stops: threw: a placement of card 733 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 338, "at window 2 (after \"Selected\"): the run stops: threw: a placement of card 766 at ../../src/effects/play/cemetery_pick_codes.cpp:356 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 342, "at window 2 (after \"Selected\"): the run stops: threw: a placement of card 768 at ../../src/effects/play/cemetery_pick_codes.cpp:356 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 378, "at window 2 (before any box): the run stops: threw: a placement of card 822 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 379, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 823 at ../../src/duel/summoning/summon_rule_arms.cpp:102 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 403, "at window 2 (before any box): the run stops: threw: a placement of card 848 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 411, "at window 2 (before any box): the run stops: threw: a placement of card 858 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 428, "at window 2 (before any box): the run stops: threw: a placement of card 877 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 459, "at window 2 (before any box): the run stops: threw: a placement of card 799 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 467, "at window 2 (before any box): the run stops: threw: a placement of card 460 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 507, "at window 2 (before any box): the run stops: threw: a placement of card 936 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 524, "at window 2 (before any box): the run stops: threw: a placement of card 955 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 534, "at window 2 (before any box): the run stops: threw: a placement of card 965 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 551, "at window 2 (before any box): the run stops: threw: a placement of card 984 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 554, "at window 4 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 989 at ../../src/duel/summoning/on_summon_shapes.cpp:103 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 556, "at window 4 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 993 at ../../src/duel/summoning/on_summon_shapes.cpp:103 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 566, "at window 2 (before any box): the run stops: threw: a placement of card 1006 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 576, "at window 2 (before any box): the run stops: threw: a placement of card 1018 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 624, "at window 2 (before any box): the run stops: threw: a placement of card 1072 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 645, "at window 2 (before any box): the run stops: threw: a placement of card 1084 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 664, "at window 2 (before any box): the run stops: threw: a placement of card 1097 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 675, "at window 2 (before any box): the run stops: threw: a placement of card 1111 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 707, "at window 4 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 2 at ../../src/duel/summoning/on_summon_shapes.cpp:103 left 4 copies in the duel where there were 3"},
    {"a monster summoned from the hand", "window copy", 1, 737, "at window 2 (before any box): the run stops: threw: a placement of card 1167 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 745, "at window 2 (before any box): the run stops: threw: a placement of card 1197 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 757, "at window 2 (before any box): the run stops: threw: a placement of card 1212 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 893, "at window 2 (before any box): the run stops: threw: a placement of card 1365 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 897, "at window 2 (after \"Would you like to use this Monster's effect?\"): the run stops: threw: a placement of card 1370 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 925, "at window 2 (before any box): the run stops: threw: a placement of card 1399 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 955, "at window 2 (before any box): the run stops: threw: a placement of card 1446 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 960, "at window 2 (after \"Would you like to use this Monster's effect?\"): the run stops: threw: a placement of card 1451 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 967, "at window 2 (before any box): the run stops: threw: a placement of card 1458 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 989, "at window 2 (before any box): the run stops: threw: a placement of card 1487 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1009, "at window 2 (before any box): the run stops: threw: a placement of card 1508 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1061, "at window 2 (before any box): the run stops: threw: a placement of card 1572 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1072, "at window 2 (before any box): the run stops: threw: a placement of card 1573 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1097, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 1591 at ../../src/duel/summoning/summon_rule_arms.cpp:102 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1147, "at window 2 (before any box): the run stops: threw: a placement of card 1657 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1149, "at window 2 (before any box): the run stops: threw: a placement of card 1659 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1222, "at window 2 (before any box): the run stops: threw: a placement of card 1741 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1265, "at window 2 (before any box): the run stops: threw: a placement of card 1786 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1291, "at window 2 (before any box): the run stops: threw: a placement of card 1813 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1299, "at window 2 (before any box): the run stops: threw: a placement of card 1821 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1359, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 1885 at ../../src/duel/summoning/summon_rule_arms.cpp:102 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1406, "at window 2 (before any box): the run stops: threw: a placement of card 1935 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1407, "at window 2 (before any box): the run stops: threw: a placement of card 1936 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"a monster summoned from the hand", "window copy", 1, 1408, "at window 2 (before any box): the run stops: threw: a placement of card 1937 at ../../src/duel/summoning/summon_monster.cpp:195 left 2 copies in the duel where there were 1"},
    {"an answer in the response window", "window copy", 2, 1089, "at window 2 (before any box): the run stops: threw: a placement of card 8 at ../../src/duel/summoning/summon_monster.cpp:195 left 3 copies in the duel where there were 2"},
    {"the computer's attack", "window copy", 1, 311, "at window 2 (after \"Summon this card to the field?\"): the run stops: threw: a placement of card 26 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 1, 400, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 50 at ../../src/duel/field/reverse_ahead_codes.cpp:41 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 1, 525, "at window 2 (after \"Summon this card to the field?\"): the run stops: threw: a placement of card 17 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 1, 668, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 1103 at ../../src/effects/monster/monster_codes_0466_0671.cpp:423 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 1, 851, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 48 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 1, 913, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 75 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 1, 919, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 24 at ../../src/effects/play/pick_arms.cpp:72 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 1, 1145, "at window 2 (after \"You can't choose that card.\"): the run stops: threw: a placement of card 30 at ../../src/effects/play/deck_pick_codes.cpp:73 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 2, 668, "at window 3 (after \"Your opponent chooses this card?\"): the run stops: threw: a placement of card 71 at ../../src/effects/monster/monster_codes_0466_0671.cpp:423 left 2 copies in the duel where there were 1"},
    {"the computer's attack", "window copy", 2, 851, "at window 2 (after \"Your opponent chooses this card.\"): the run stops: threw: a placement of card 62 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the computer's card play", "window copy", 2, 6, "at window 3 (after \"Your opponent chooses this card in his or her Cemetery.\"): the run stops: threw: a placement of card 69 at ../../src/opponent/turn/decisions.cpp:164 left 2 copies in the duel where there were 1"},
    {"the computer's card play", "window copy", 2, 266, "at window 3 (after \"Your opponent chooses this card.\"): the run stops: threw: a placement of card 69 at ../../src/opponent/cards/revive_and_equip_cards.cpp:83 left 2 copies in the duel where there were 1"},
    {"the computer's face-down monster turned up", "window copy", 2, 919, "at window 3 (after \"Your opponent Normal Summons this card.\"): the run stops: threw: a placement of card 58 at ../../src/duel/field/reverse_codes_piles.cpp:232 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 5, "at window 3 (after \"Your opponent Fusion Summons this card!\"): the run stops: threw: a placement of card 521 at ../../src/opponent/turn/fusion_summons.cpp:202 left 3 copies in the duel where there were 2"},
    {"the computer's summons from the hand", "window copy", 2, 141, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 392 at ../../src/opponent/turn/hand_summons.cpp:115 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 578, "at window 2 (after \"Your opponent's card is destroyed!\"): the run stops: threw: a placement of card 1020 at ../../src/opponent/turn/hand_summons.cpp:115 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 707, "at window 4 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 2 at ../../src/duel/summoning/on_summon_codes_0001_0779.cpp:293 left 4 copies in the duel where there were 3"},
    {"the computer's summons from the hand", "window copy", 2, 726, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 1166 at ../../src/opponent/turn/hand_summons.cpp:115 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 871, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 1344 at ../../src/opponent/turn/hand_summons.cpp:115 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 872, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 1345 at ../../src/opponent/turn/hand_summons.cpp:115 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 1017, "at window 3 (after \"Your opponent Fusion Summons this card!\"): the run stops: threw: a placement of card 19 at ../../src/opponent/turn/fusion_summons.cpp:202 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 1020, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 1519 at ../../src/opponent/turn/hand_summons.cpp:115 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 1187, "at window 3 (after \"Your opponent Special Summons this card from his or her hand.\"): the run stops: threw: a placement of card 1682 at ../../src/effects/play/keyword_codes.cpp:38 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 1215, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 1734 at ../../src/opponent/turn/hand_summons.cpp:115 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 1337, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 1859 at ../../src/opponent/turn/hand_summons.cpp:115 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 1366, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 1892 at ../../src/opponent/turn/fusion_summons.cpp:264 left 2 copies in the duel where there were 1"},
    {"the computer's summons from the hand", "window copy", 2, 1430, "at window 3 (after \"Your opponent Fusion Summons this card!\"): the run stops: threw: a placement of card 1963 at ../../src/opponent/turn/fusion_summons.cpp:202 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 1, 311, "at window 2 (after \"Summon this card to the field?\"): the run stops: threw: a placement of card 26 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 1, 525, "at window 2 (after \"Summon this card to the field?\"): the run stops: threw: a placement of card 17 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 1, 668, "at window 3 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 1103 at ../../src/effects/monster/monster_codes_0466_0671.cpp:423 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 1, 851, "at window 2 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 48 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 1, 913, "at window 2 (after \"Your opponent Special Summons this card!\"): the run stops: threw: a placement of card 75 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 1, 1145, "at window 2 (after \"You can't choose that card.\"): the run stops: threw: a placement of card 30 at ../../src/effects/play/deck_pick_codes.cpp:73 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 2, 159, "at window 2 (after \"It is put onto the Field!\"): the run stops: threw: a placement of card 24 at ../../src/duel/field/reverse_codes_0001_0299_plain.cpp:224 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 2, 668, "at window 3 (after \"Your opponent chooses this card?\"): the run stops: threw: a placement of card 71 at ../../src/effects/monster/monster_codes_0466_0671.cpp:423 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 2, 851, "at window 2 (after \"Your opponent chooses this card.\"): the run stops: threw: a placement of card 62 at ../../src/duel/responses/leave_field_codes.cpp:64 left 2 copies in the duel where there were 1"},
    {"the player's attack", "window copy", 2, 919, "at window 2 (after \"Your opponent Normal Summons this card.\"): the run stops: threw: a placement of card 58 at ../../src/duel/field/reverse_codes_piles.cpp:232 left 2 copies in the duel where there were 1"},
    {"the player's face-down monster turned up", "window copy", 1, 400, "at window 4 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 50 at ../../src/duel/field/reverse_ahead_codes.cpp:41 left 2 copies in the duel where there were 1"},
    {"the player's face-down monster turned up", "window copy", 1, 919, "at window 5 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): the run stops: threw: a placement of card 24 at ../../src/effects/play/pick_arms.cpp:72 left 2 copies in the duel where there were 1"},
    // The flip effect acts on every monster of a side or of both at its resolution (158 destroys,
    // 159 and 440 return to the deck, 238 weakens). 159 then Sets on each side, from the top of
    // its shuffled deck, as many monsters of Level 4 or less as it returned to that deck.
    {"the computer's attack", "window", 1, 158, "at window 1 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the computer's attack", "window", 1, 159, "at window 1 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 82 left, 24 stands there | player zone 2: the newcomer 83 left, 25 stands there | computer zone 1: the newcomer 91 left, 62 stands there | computer zone 2: the newcomer 92 left, 68 stands there"},
    {"the computer's attack", "window", 1, 238, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer's atk/def 500/150 became 100/150 | computer zone 2: the newcomer's atk/def 1500/1000 became 1100/1000"},
    {"the computer's attack", "window", 1, 440, "at window 1 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there"},
    {"the computer's attack", "window copy", 1, 158, "at window 1 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the computer's attack", "window copy", 1, 159, "at window 1 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 519 left, 24 stands there | player zone 2: the newcomer 520 left, 25 stands there | computer zone 1: the newcomer 10 left, 62 stands there | computer zone 2: the newcomer 11 left, 68 stands there"},
    {"the computer's attack", "window copy", 1, 238, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer's atk/def 200/300 became 0/300 | computer zone 2: the newcomer's atk/def 200/300 became 0/300"},
    {"the computer's attack", "window copy", 1, 440, "at window 1 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the player's face-down monster turned up", "window", 1, 158, "at window 3 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | player zone 3: the newcomer 86 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 86 (Rootbound Elder) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the player's face-down monster turned up", "window", 1, 159, "at window 3 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 82 left, 86 stands there | player zone 2: the newcomer 83 left, 30 stands there | player zone 3: the newcomer 86 left, 26 stands there | computer zone 1: the newcomer 91 left, 58 stands there | computer zone 2: the newcomer 92 left, 62 stands there"},
    {"the player's face-down monster turned up", "window", 1, 238, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer's atk/def 500/150 became 100/150 | computer zone 2: the newcomer's atk/def 1500/1000 became 1100/1000"},
    {"the player's face-down monster turned up", "window", 1, 440, "at window 3 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | player zone 3: the newcomer 86 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 158, "at window 3 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | player zone 3: the newcomer 393 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 159, "at window 3 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 519 left, 267 stands there | player zone 2: the newcomer 520 left, 30 stands there | player zone 3: the newcomer 267 left, 26 stands there | computer zone 1: the newcomer 10 left, 58 stands there | computer zone 2: the newcomer 11 left, 62 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 238, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer's atk/def 200/300 became 0/300 | computer zone 2: the newcomer's atk/def 200/300 became 0/300"},
    {"the player's face-down monster turned up", "window copy", 1, 440, "at window 3 (after \"This card's effect is about to be activated.\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | player zone 3: the newcomer 893 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    // The flip effect chooses its monsters one by one after the window (251 and 567 destroy them,
    // 252 and 535 return them to the hand).
    {"the computer's attack", "window", 1, 251, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"the computer's attack", "window", 1, 252, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 91 left, 0 stands there"},
    {"the computer's attack", "window", 1, 535, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there"},
    {"the computer's attack", "window", 1, 567, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the computer's attack", "window copy", 1, 251, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the computer's attack", "window copy", 1, 252, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the computer's attack", "window copy", 1, 535, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the computer's attack", "window copy", 1, 567, "at window 1 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the player's face-down monster turned up", "window", 1, 251, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"the player's face-down monster turned up", "window", 1, 252, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 91 left, 0 stands there"},
    {"the player's face-down monster turned up", "window", 1, 535, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there"},
    {"the player's face-down monster turned up", "window", 1, 567, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the player's face-down monster turned up", "window copy", 1, 251, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 252, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 535, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 567, "at window 3 (after \"This card's effect is about to be activated.\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    // The card or effect acts on every monster of a side, or of a kind, at resolution: 132 and 133
    // roll for every own or every opposing monster, 149 halves every opposing one while it stays
    // face up, 271 turns every face-up monster of the attacking side to the other mode and 39
    // destroys them all, 1492 destroys every face-up monster outside its Main-Type.
    {"the computer's attack", "window", 1, 39, "at window 1 (after \"You have a Set [Ambush of the Thousand Spears].  Would you like to activate it now?\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the computer's attack", "window", 1, 132, "at window 1 (after \"You have a Rite of the Gloaming Reach placed.  Would you like to activate it now?\"): player zone 1: the newcomer's atk/def 650/500 became 1250/1100 | player zone 2: the newcomer's atk/def 1150/650 became 1750/1250"},
    {"the computer's attack", "window", 1, 133, "at window 1 (after \"You have a Wheycrown Toll placed.  Would you like to activate it now?\"): computer zone 1: the newcomer's atk/def 500/150 became 0/0 | computer zone 2: the newcomer's atk/def 1500/1000 became 900/400"},
    {"the computer's attack", "window", 1, 149, "at window 1 (after \"You have a Set [YewBrand Surge].  Would you like to activate it now?\"): computer zone 1: the newcomer's atk/def 500/150 became 250/150 | computer zone 2: the newcomer's atk/def 1500/1000 became 750/1000"},
    {"the computer's attack", "window", 1, 271, "at window 1 (after \"You have a Set [Chain of the Cinder Steppe].  Would you like to activate it now?\"): computer zone 1: the newcomer turned to pos 1 down 0 | computer zone 2: the newcomer turned to pos 1 down 0"},
    {"the computer's attack", "window", 1, 1492, "at window 1 (after \"Your card's effect is triggered!\"): player zone 1: the newcomer 82 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the computer's attack", "window", 2, 132, "at window 1 (after \"Your opponent activates a Rite of the Gloaming Reach!\"): computer zone 1: the newcomer's atk/def 500/150 became 1100/750 | computer zone 2: the newcomer's atk/def 1500/1000 became 2100/1600"},
    {"the computer's attack", "window", 2, 133, "at window 1 (after \"Your opponent activates a Wheycrown Toll!\"): player zone 1: the newcomer's atk/def 650/500 became 50/0 | player zone 2: the newcomer's atk/def 1150/650 became 550/50"},
    {"the computer's attack", "window", 2, 1492, "at window 1 (after \"Your opponent's card's effect is triggered!\"): player zone 1: the newcomer 82 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the computer's attack", "window copy", 1, 39, "at window 1 (after \"You have a Set [Ambush of the Thousand Spears].  Would you like to activate it now?\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the computer's attack", "window copy", 1, 132, "at window 1 (after \"You have a Rite of the Gloaming Reach placed.  Would you like to activate it now?\"): player zone 1: the newcomer's atk/def 900/1550 became 1500/2150 | player zone 2: the newcomer's atk/def 1700/1250 became 2300/1850"},
    {"the computer's attack", "window copy", 1, 133, "at window 1 (after \"You have a Wheycrown Toll placed.  Would you like to activate it now?\"): computer zone 1: the newcomer's atk/def 200/300 became 0/0 | computer zone 2: the newcomer's atk/def 200/300 became 0/0"},
    {"the computer's attack", "window copy", 1, 149, "at window 1 (after \"You have a Set [YewBrand Surge].  Would you like to activate it now?\"): computer zone 1: the newcomer's atk/def 200/300 became 100/300 | computer zone 2: the newcomer's atk/def 200/300 became 100/300"},
    {"the computer's attack", "window copy", 1, 271, "at window 1 (after \"You have a Set [Chain of the Cinder Steppe].  Would you like to activate it now?\"): computer zone 1: the newcomer turned to pos 1 down 0 | computer zone 2: the newcomer turned to pos 1 down 0"},
    {"the computer's attack", "window copy", 1, 1492, "at window 1 (after \"Your card's effect is triggered!\"): player zone 1: the newcomer 519 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the computer's attack", "window copy", 2, 132, "at window 1 (after \"Your opponent activates a Rite of the Gloaming Reach!\"): computer zone 1: the newcomer's atk/def 200/300 became 800/900 | computer zone 2: the newcomer's atk/def 200/300 became 800/900"},
    {"the computer's attack", "window copy", 2, 133, "at window 1 (after \"Your opponent activates a Wheycrown Toll!\"): player zone 1: the newcomer's atk/def 900/1550 became 300/950 | player zone 2: the newcomer's atk/def 1700/1250 became 1100/650"},
    {"the computer's attack", "window copy", 2, 1492, "at window 1 (after \"Your opponent's card's effect is triggered!\"): player zone 1: the newcomer 519 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the player's attack", "window", 1, 132, "at window 1 (after \"You have a Rite of the Gloaming Reach placed.  Would you like to activate it now?\"): player zone 1: the newcomer's atk/def 650/500 became 1250/1100 | player zone 2: the newcomer's atk/def 1150/650 became 1750/1250"},
    {"the player's attack", "window", 1, 133, "at window 1 (after \"You have a Wheycrown Toll placed.  Would you like to activate it now?\"): computer zone 1: the newcomer's atk/def 500/150 became 0/0 | computer zone 2: the newcomer's atk/def 1500/1000 became 900/400"},
    {"the player's attack", "window", 1, 1492, "at window 1 (after \"Your card's effect is triggered!\"): player zone 1: the newcomer 82 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the player's attack", "window", 2, 39, "at window 1 (after \"Your opponent activates a Ambush of the Thousand Spears!\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"the player's attack", "window", 2, 132, "at window 1 (after \"Your opponent activates a Rite of the Gloaming Reach!\"): computer zone 1: the newcomer's atk/def 500/150 became 1100/750 | computer zone 2: the newcomer's atk/def 1500/1000 became 2100/1600"},
    {"the player's attack", "window", 2, 133, "at window 1 (after \"Your opponent activates a Wheycrown Toll!\"): player zone 1: the newcomer's atk/def 650/500 became 50/0 | player zone 2: the newcomer's atk/def 1150/650 became 550/50"},
    {"the player's attack", "window", 2, 271, "at window 1 (after \"Your opponent activates this card!\"): player zone 1: the newcomer turned to pos 1 down 0 | player zone 2: the newcomer turned to pos 1 down 0"},
    {"the player's attack", "window", 2, 1492, "at window 1 (after \"Your opponent's card's effect is triggered!\"): player zone 1: the newcomer 82 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"the player's attack", "window copy", 1, 132, "at window 1 (after \"You have a Rite of the Gloaming Reach placed.  Would you like to activate it now?\"): player zone 1: the newcomer's atk/def 900/1550 became 1500/2150 | player zone 2: the newcomer's atk/def 1700/1250 became 2300/1850"},
    {"the player's attack", "window copy", 1, 133, "at window 1 (after \"You have a Wheycrown Toll placed.  Would you like to activate it now?\"): computer zone 1: the newcomer's atk/def 200/300 became 0/0 | computer zone 2: the newcomer's atk/def 200/300 became 0/0"},
    {"the player's attack", "window copy", 1, 1492, "at window 1 (after \"Your card's effect is triggered!\"): player zone 1: the newcomer 519 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the player's attack", "window copy", 2, 39, "at window 1 (after \"Your opponent activates a Ambush of the Thousand Spears!\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the player's attack", "window copy", 2, 132, "at window 1 (after \"Your opponent activates a Rite of the Gloaming Reach!\"): computer zone 1: the newcomer's atk/def 200/300 became 800/900 | computer zone 2: the newcomer's atk/def 200/300 became 800/900"},
    {"the player's attack", "window copy", 2, 133, "at window 1 (after \"Your opponent activates a Wheycrown Toll!\"): player zone 1: the newcomer's atk/def 900/1550 became 300/950 | player zone 2: the newcomer's atk/def 1700/1250 became 1100/650"},
    {"the player's attack", "window copy", 2, 271, "at window 1 (after \"Your opponent activates this card!\"): player zone 1: the newcomer turned to pos 1 down 0 | player zone 2: the newcomer turned to pos 1 down 0"},
    {"the player's attack", "window copy", 2, 1492, "at window 1 (after \"Your opponent's card's effect is triggered!\"): player zone 1: the newcomer 519 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    // 111 destroys the attacking side's strongest monster at resolution (the attacker on a tie).
    {"the computer's attack", "window", 1, 111, "at window 1 (after \"You have a Set [Gambit of the Drowned Bell].  Would you like to activate it now?\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"the computer's attack", "window copy", 1, 111, "at window 1 (after \"You have a Set [Gambit of the Drowned Bell].  Would you like to activate it now?\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the player's attack", "window", 2, 111, "at window 1 (after \"Your opponent activates a Gambit of the Drowned Bell!\"): player zone 2: the newcomer 83 left, 0 stands there | spends 83 (Brinecutter Corsair)"},
    {"the player's attack", "window copy", 2, 111, "at window 1 (after \"Your opponent activates a Gambit of the Drowned Bell!\"): player zone 2: the newcomer 520 left, 0 stands there | spends 520 (Grave Heathmourn)"},
    // The monster effect set off in the battle opens its window as it is activated and chooses
    // after it: 450 the monster to return, 584 the card to return,
    // 878 the monster to turn face down.
    {"the computer's attack", "window", 1, 450, "at window 1 (after \"Your Monster is destroyed!\"): computer zone 1: the newcomer 91 left, 0 stands there"},
    {"the computer's attack", "window", 1, 584, "at window 1 (after \"Your opponent's Monster is destroyed!\"): computer zone 1: the newcomer 91 left, 0 stands there"},
    {"the computer's attack", "window", 1, 878, "at window 1 (after \"Your opponent's Monster is destroyed!\"): computer zone 2: the newcomer turned to pos 1 down 1"},
    {"the computer's attack", "window", 2, 450, "at window 1 (after \"Your opponent's Monster is destroyed!\"): player zone 1: the newcomer 82 left, 0 stands there"},
    {"the computer's attack", "window", 2, 878, "at window 1 (after \"Your Monster is destroyed!\"): player zone 2: the newcomer turned to pos 1 down 1"},
    {"the computer's attack", "window copy", 1, 450, "at window 1 (after \"Your Monster is destroyed!\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the computer's attack", "window copy", 1, 584, "at window 1 (after \"Your opponent's Monster is destroyed!\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the computer's attack", "window copy", 1, 878, "at window 1 (after \"Your opponent's Monster is destroyed!\"): computer zone 2: the newcomer turned to pos 1 down 1"},
    {"the computer's attack", "window copy", 2, 450, "at window 1 (after \"Your opponent's Monster is destroyed!\"): player zone 1: the newcomer 519 left, 0 stands there"},
    {"the computer's attack", "window copy", 2, 878, "at window 1 (after \"Your Monster is destroyed!\"): player zone 2: the newcomer turned to pos 1 down 1"},
    {"the player's attack", "window", 1, 450, "at window 1 (after \"Your Monster is destroyed!\"): computer zone 1: the newcomer 91 left, 0 stands there"},
    {"the player's attack", "window", 1, 584, "at window 1 (after \"Your opponent's Monster is destroyed!\"): computer zone 1: the newcomer 91 left, 0 stands there"},
    {"the player's attack", "window", 1, 878, "at window 1 (after \"Your opponent's Monster is destroyed!\"): computer zone 2: the newcomer turned to pos 1 down 1"},
    {"the player's attack", "window", 2, 450, "at window 1 (after \"Your opponent's Monster is destroyed!\"): player zone 1: the newcomer 82 left, 0 stands there"},
    {"the player's attack", "window", 2, 878, "at window 1 (after \"Your Monster is destroyed!\"): player zone 2: the newcomer turned to pos 1 down 1"},
    {"the player's attack", "window copy", 1, 450, "at window 1 (after \"Your Monster is destroyed!\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the player's attack", "window copy", 1, 584, "at window 1 (after \"Your opponent's Monster is destroyed!\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the player's attack", "window copy", 1, 878, "at window 1 (after \"Your opponent's Monster is destroyed!\"): computer zone 2: the newcomer turned to pos 1 down 1"},
    {"the player's attack", "window copy", 2, 450, "at window 1 (after \"Your opponent's Monster is destroyed!\"): player zone 1: the newcomer 519 left, 0 stands there"},
    {"the player's attack", "window copy", 2, 878, "at window 1 (after \"Your Monster is destroyed!\"): player zone 2: the newcomer turned to pos 1 down 1"},
    // The monster the card equips or binds itself to, held by identity, left in the window: the
    // card is spent without effect (54 and 906 its own monster in the battle, 130 the attacked
    // monster, 178, 427 and 439 the attacker). 970 takes a monster that left in the window of its
    // placement across: it holds nothing and goes to the Cemetery.
    {"the computer's attack", "window", 1, 54, "at window 1 (after \"You have a Spiked Bracer Snare placed.  Would you like to activate it now?\"): spends played (Spiked Bracer Snare)"},
    {"the computer's attack", "window", 1, 130, "at window 1 (after \"You have a Set [Covenant of the Drowned Bell].  Would you like to activate it now?\"): spends played (Covenant of the Drowned Bell)"},
    {"the computer's attack", "window", 1, 178, "at window 1 (after \"You have a Set [Tithe of the Weeping Crag].  Would you like to activate it now?\"): spends played (Tithe of the Weeping Crag)"},
    {"the computer's attack", "window", 1, 427, "at window 1 (after \"You have a Set [KestrelFall Accord].  Would you like to activate it now?\"): spends played (KestrelFall Accord)"},
    {"the computer's attack", "window", 1, 439, "at window 1 (after \"You have a Set [Chain of the Ironwood Hollow].  Would you like to activate it now?\"): spends played (Chain of the Ironwood Hollow)"},
    {"the computer's attack", "window", 1, 906, "at window 1 (after \"You have a Ashethil Tempest placed.  Would you like to activate it now?\"): spends played (Ashethil Tempest)"},
    {"the computer's attack", "window", 1, 970, "at window 3 (after \"Choose this Monster of your opponent's?\"): spends played (Crimson Orrondel Warden)"},
    {"the computer's attack", "window", 2, 906, "at window 1 (after \"Your opponent activates a Ashethil Tempest!\"): spends played (Ashethil Tempest)"},
    {"the computer's attack", "window copy", 1, 54, "at window 1 (after \"You have a Spiked Bracer Snare placed.  Would you like to activate it now?\"): spends played (Spiked Bracer Snare)"},
    {"the computer's attack", "window copy", 1, 130, "at window 1 (after \"You have a Set [Covenant of the Drowned Bell].  Would you like to activate it now?\"): spends played (Covenant of the Drowned Bell)"},
    {"the computer's attack", "window copy", 1, 178, "at window 1 (after \"You have a Set [Tithe of the Weeping Crag].  Would you like to activate it now?\"): spends played (Tithe of the Weeping Crag)"},
    {"the computer's attack", "window copy", 1, 427, "at window 1 (after \"You have a Set [KestrelFall Accord].  Would you like to activate it now?\"): spends played (KestrelFall Accord)"},
    {"the computer's attack", "window copy", 1, 439, "at window 1 (after \"You have a Set [Chain of the Ironwood Hollow].  Would you like to activate it now?\"): spends played (Chain of the Ironwood Hollow)"},
    {"the computer's attack", "window copy", 1, 906, "at window 1 (after \"You have a Ashethil Tempest placed.  Would you like to activate it now?\"): spends played (Ashethil Tempest)"},
    {"the computer's attack", "window copy", 2, 906, "at window 1 (after \"Your opponent activates a Ashethil Tempest!\"): spends played (Ashethil Tempest)"},
    {"the player's attack", "window", 1, 54, "at window 1 (after \"You have a Spiked Bracer Snare placed.  Would you like to activate it now?\"): spends played (Spiked Bracer Snare)"},
    {"the player's attack", "window", 1, 906, "at window 1 (after \"You have a Ashethil Tempest placed.  Would you like to activate it now?\"): spends played (Ashethil Tempest)"},
    {"the player's attack", "window", 2, 130, "at window 1 (after \"Your opponent activates a Covenant of the Drowned Bell!\"): spends played (Covenant of the Drowned Bell)"},
    {"the player's attack", "window", 2, 178, "at window 1 (after \"Your opponent activates a Tithe of the Weeping Crag!\"): spends played (Tithe of the Weeping Crag)"},
    {"the player's attack", "window", 2, 427, "at window 1 (after \"Your opponent activates a KestrelFall Accord!\"): spends played (KestrelFall Accord)"},
    {"the player's attack", "window", 2, 439, "at window 1 (after \"Your opponent activates a Chain of the Ironwood Hollow!\"): spends played (Chain of the Ironwood Hollow)"},
    {"the player's attack", "window", 2, 906, "at window 1 (after \"Your opponent activates a Ashethil Tempest!\"): spends played (Ashethil Tempest)"},
    {"the player's attack", "window", 2, 970, "at window 2 (after \"Your opponent chooses this card of yours.\"): spends played (Crimson Orrondel Warden)"},
    {"the player's attack", "window copy", 1, 54, "at window 1 (after \"You have a Spiked Bracer Snare placed.  Would you like to activate it now?\"): spends played (Spiked Bracer Snare)"},
    {"the player's attack", "window copy", 1, 906, "at window 1 (after \"You have a Ashethil Tempest placed.  Would you like to activate it now?\"): spends played (Ashethil Tempest)"},
    {"the player's attack", "window copy", 2, 130, "at window 1 (after \"Your opponent activates a Covenant of the Drowned Bell!\"): spends played (Covenant of the Drowned Bell)"},
    {"the player's attack", "window copy", 2, 178, "at window 1 (after \"Your opponent activates a Tithe of the Weeping Crag!\"): spends played (Tithe of the Weeping Crag)"},
    {"the player's attack", "window copy", 2, 427, "at window 1 (after \"Your opponent activates a KestrelFall Accord!\"): spends played (KestrelFall Accord)"},
    {"the player's attack", "window copy", 2, 439, "at window 1 (after \"Your opponent activates a Chain of the Ironwood Hollow!\"): spends played (Chain of the Ironwood Hollow)"},
    {"the player's attack", "window copy", 2, 906, "at window 1 (after \"Your opponent activates a Ashethil Tempest!\"): spends played (Ashethil Tempest)"},
    // The attack is declared after the windows of the Trap monster's summon (942's own board): the
    // copy brought into the attacker's zone there is the attacker. The mover brings the copy of
    // the Trap monster in attack position, where its card always sets it in defence, so the
    // attacker meets its ATK and is destroyed.
    {"the player's attack", "window copy", 2, 942, "at window 3 (after \"Your opponent activates this card!\"): player zone 1: the newcomer 519 left, 0 stands there | spends 519 (Hollow Reedsworn)"},
    // The monster the computer aimed at, held by identity, left in the window: the card is spent
    // without effect.
    {"the computer's card play", "window", 2, 9, "at window 1 (after \"Your opponent plays this card!\"): spends played (Shadowpact Dagger)"},
    {"the computer's card play", "window", 2, 88, "at window 1 (after \"Your opponent plays this card!\"): spends played (Knellfall Snare)"},
    {"the computer's card play", "window", 2, 89, "at window 1 (after \"Your opponent plays this card!\"): spends played (UmberBrand Reckoning)"},
    {"the computer's card play", "window", 2, 96, "at window 1 (after \"Your opponent plays this card!\"): spends played (CobaltWake Bulwark)"},
    {"the computer's card play", "window", 2, 183, "at window 1 (after \"Your opponent plays this card!\"): spends played (Unspoken Surge)"},
    {"the computer's card play", "window", 2, 200, "at window 1 (after \"Your opponent plays this card!\"): spends played (LoamWake Veil)"},
    {"the computer's card play", "window", 2, 299, "at window 1 (after \"Your opponent plays this card!\"): spends played (RustGleam Pact)"},
    {"the computer's card play", "window", 2, 573, "at window 1 (after \"Your opponent plays this card!\"): spends played (Ulask Undertow)"},
    {"the computer's card play", "window", 2, 585, "at window 1 (after \"Your opponent plays this card!\"): spends played (Molten Rite of Kelovan)"},
    {"the computer's card play", "window", 2, 586, "at window 1 (after \"Your opponent plays this card!\"): spends played (Taluvia's Sunken Undertow)"},
    {"the computer's card play", "window", 2, 587, "at window 1 (after \"Your opponent plays this card!\"): spends played (Lororne's Quiet Refrain)"},
    {"the computer's card play", "window", 2, 588, "at window 1 (after \"Your opponent plays this card!\"): spends played (Irellis's Wandering Reckoning)"},
    {"the computer's card play", "window", 2, 589, "at window 1 (after \"Your opponent plays this card!\"): spends played (Forbidden Lament of Valdivane)"},
    {"the computer's card play", "window", 2, 590, "at window 1 (after \"Your opponent plays this card!\"): spends played (Gleaming Beacon of Grimelve)"},
    {"the computer's card play", "window", 2, 684, "at window 1 (after \"Your opponent plays this card!\"): spends played (Restless Tempest of Nevuvia)"},
    {"the computer's card play", "window", 2, 699, "at window 1 (after \"Your opponent plays this card!\"): spends played (Yoruvia's Unbroken Accord)"},
    {"the computer's card play", "window", 2, 935, "at window 1 (after \"Your opponent plays this card!\"): spends played (Wiskovan Bargain)"},
    {"the computer's card play", "window", 2, 1047, "at window 1 (after \"Your opponent plays this card!\"): spends played (Stolen Reckoning)"},
    {"the computer's card play", "window copy", 2, 9, "at window 1 (after \"Your opponent plays this card!\"): spends played (Shadowpact Dagger)"},
    {"the computer's card play", "window copy", 2, 88, "at window 1 (after \"Your opponent plays this card!\"): spends played (Knellfall Snare)"},
    {"the computer's card play", "window copy", 2, 89, "at window 1 (after \"Your opponent plays this card!\"): spends played (UmberBrand Reckoning)"},
    {"the computer's card play", "window copy", 2, 96, "at window 1 (after \"Your opponent plays this card!\"): spends played (CobaltWake Bulwark)"},
    {"the computer's card play", "window copy", 2, 183, "at window 1 (after \"Your opponent plays this card!\"): spends played (Unspoken Surge)"},
    {"the computer's card play", "window copy", 2, 200, "at window 1 (after \"Your opponent plays this card!\"): spends played (LoamWake Veil)"},
    {"the computer's card play", "window copy", 2, 299, "at window 1 (after \"Your opponent plays this card!\"): spends played (RustGleam Pact)"},
    {"the computer's card play", "window copy", 2, 573, "at window 1 (after \"Your opponent plays this card!\"): spends played (Ulask Undertow)"},
    {"the computer's card play", "window copy", 2, 585, "at window 1 (after \"Your opponent plays this card!\"): spends played (Molten Rite of Kelovan)"},
    {"the computer's card play", "window copy", 2, 586, "at window 1 (after \"Your opponent plays this card!\"): spends played (Taluvia's Sunken Undertow)"},
    {"the computer's card play", "window copy", 2, 587, "at window 1 (after \"Your opponent plays this card!\"): spends played (Lororne's Quiet Refrain)"},
    {"the computer's card play", "window copy", 2, 588, "at window 1 (after \"Your opponent plays this card!\"): spends played (Irellis's Wandering Reckoning)"},
    {"the computer's card play", "window copy", 2, 589, "at window 1 (after \"Your opponent plays this card!\"): spends played (Forbidden Lament of Valdivane)"},
    {"the computer's card play", "window copy", 2, 590, "at window 1 (after \"Your opponent plays this card!\"): spends played (Gleaming Beacon of Grimelve)"},
    {"the computer's card play", "window copy", 2, 684, "at window 1 (after \"Your opponent plays this card!\"): spends played (Restless Tempest of Nevuvia)"},
    {"the computer's card play", "window copy", 2, 699, "at window 1 (after \"Your opponent plays this card!\"): spends played (Yoruvia's Unbroken Accord)"},
    {"the computer's card play", "window copy", 2, 935, "at window 1 (after \"Your opponent plays this card!\"): spends played (Wiskovan Bargain)"},
    {"the computer's card play", "window copy", 2, 1047, "at window 1 (after \"Your opponent plays this card!\"): spends played (Stolen Reckoning)"},
    // The player clicks the monster after the window, and 1278 removes it from the game.
    {"a click on the player's monster", "window", 1, 1278, "at window 1 (after \"Would you like to use this ability?\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a click on the player's monster", "window copy", 1, 1278, "at window 1 (after \"Would you like to use this ability?\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    // The computer's monster effect opens its window as it is activated and picks its monsters
    // after it (1006 turns one over, 1007 removes one from the game, 1289 and 417 destroy one), or
    // acts at resolution on every monster of a side or of a kind (44 on the coin and 512 on the
    // die destroy a side's monsters, 570 every face-up one of the Sub-Type it names, 844 every
    // face-up one of the player's no stronger than the discarded card; 716 raises its side's).
    // The source's zone is looked at again after each use: a copy of the source brought into it
    // is a monster whose effect is unused this turn, and it acts again (417 and 1007 take the
    // next monster of the player's).
    {"the computer's monster effects", "window", 2, 44, "at window 1 (before any box): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | computer zone 3: the newcomer 93 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare) | spends 93 (Boltforged Sentry)"},
    {"the computer's monster effects", "window", 2, 417, "at window 1 (before any box): player zone 2: the newcomer 83 left, 0 stands there | spends 83 (Brinecutter Corsair)"},
    {"the computer's monster effects", "window", 2, 512, "at window 1 (before any box): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | computer zone 3: the newcomer 93 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare) | spends 93 (Boltforged Sentry)"},
    {"the computer's monster effects", "window", 2, 570, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there | spends 82 (Stagwood Ranger)"},
    {"the computer's monster effects", "window", 2, 844, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"the computer's monster effects", "window", 2, 1006, "at window 1 (before any box): player zone 2: the newcomer turned to pos 1 down 0"},
    {"the computer's monster effects", "window", 2, 1007, "at window 1 (before any box): player zone 2: the newcomer 83 left, 0 stands there | spends 83 (Brinecutter Corsair)"},
    {"the computer's monster effects", "window", 2, 1289, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there | spends 82 (Stagwood Ranger)"},
    {"the computer's monster effects", "window copy", 2, 44, "at window 1 (before any box): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there | computer zone 3: the newcomer 215 left, 0 stands there"},
    {"the computer's monster effects", "window copy", 2, 417, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the computer's monster effects", "window copy", 2, 512, "at window 1 (before any box): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there | computer zone 3: the newcomer 943 left, 0 stands there"},
    {"the computer's monster effects", "window copy", 2, 570, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there"},
    {"the computer's monster effects", "window copy", 2, 716, "at window 1 (before any box): computer zone 1: the newcomer's atk/def 200/300 became 2200/300 | computer zone 2: the newcomer's atk/def 200/300 became 2200/300 | computer zone 3: the newcomer's atk/def 3000/2500 became 5000/2500"},
    {"the computer's monster effects", "window copy", 2, 844, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there"},
    {"the computer's monster effects", "window copy", 2, 1006, "at window 2 (after \"Your opponent chooses this card of yours.\"): player zone 2: the newcomer turned to pos 1 down 0"},
    {"the computer's monster effects", "window copy", 2, 1007, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | spends 519 (Hollow Reedsworn)"},
    {"the computer's monster effects", "window copy", 2, 1289, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there"},
    // The card acts on every monster of a side or of a kind at resolution: 4, 71 and 696 destroy,
    // 975 destroys the face-up ones, 976 turns them face-down, 237 swaps their ATK and DEF, 144
    // and 145 are field cards that change a kind.
    {"a Magic card played from the hand", "window", 1, 4, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 71, "at window 1 (before any box): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 237, "at window 1 (before any box): player zone 1: the newcomer's atk/def 650/500 became 500/650 | player zone 2: the newcomer's atk/def 1150/650 became 650/1150 | computer zone 1: the newcomer's atk/def 500/150 became 150/500 | computer zone 2: the newcomer's atk/def 1500/1000 became 1000/1500"},
    {"a Magic card played from the hand", "window", 1, 696, "at window 1 (before any box): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 975, "at window 1 (before any box): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 976, "at window 1 (before any box): computer zone 1: the newcomer turned to pos 1 down 1 | computer zone 2: the newcomer turned to pos 1 down 1"},
    {"a Magic card played from the hand", "window copy", 1, 4, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 71, "at window 1 (before any box): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 237, "at window 1 (before any box): player zone 1: the newcomer's atk/def 900/1550 became 1550/900 | player zone 2: the newcomer's atk/def 1700/1250 became 1250/1700 | computer zone 1: the newcomer's atk/def 200/300 became 300/200 | computer zone 2: the newcomer's atk/def 200/300 became 300/200"},
    {"a Magic card played from the hand", "window copy", 1, 696, "at window 1 (before any box): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 975, "at window 1 (before any box): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 976, "at window 1 (before any box): computer zone 1: the newcomer turned to pos 1 down 1 | computer zone 2: the newcomer turned to pos 1 down 1"},
    {"the computer's card play", "window", 2, 71, "at window 1 (after \"Your opponent plays this card!\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"the computer's card play", "window", 2, 144, "at window 1 (after \"Your opponent plays this card!\"): computer zone 2: the newcomer's atk/def 1500/1000 became 2000/600"},
    {"the computer's card play", "window", 2, 975, "at window 1 (after \"Your opponent discards this card.\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"the computer's card play", "window", 2, 976, "at window 1 (after \"Your opponent plays this card!\"): player zone 1: the newcomer turned to pos 1 down 1 | player zone 2: the newcomer turned to pos 1 down 1"},
    {"the computer's card play", "window copy", 2, 71, "at window 1 (after \"Your opponent plays this card!\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the computer's card play", "window copy", 2, 144, "at window 1 (after \"Your opponent plays this card!\"): player zone 1: the newcomer's atk/def 900/1550 became 1400/1150 | computer zone 1: the newcomer's atk/def 200/300 became 700/0 | computer zone 2: the newcomer's atk/def 200/300 became 700/0"},
    {"the computer's card play", "window copy", 2, 145, "at window 1 (after \"Your opponent plays this card!\"): player zone 1: the newcomer's atk/def 900/1550 became 1100/1750"},
    {"the computer's card play", "window copy", 2, 975, "at window 1 (after \"Your opponent discards this card.\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the computer's card play", "window copy", 2, 976, "at window 1 (after \"Your opponent plays this card!\"): player zone 1: the newcomer turned to pos 1 down 1 | player zone 2: the newcomer turned to pos 1 down 1"},
    // The choice is made after the window: the computer's 300 takes the strongest monster there,
    // the player's 276 asks for its Sacrifice after it. 276 gives up the monster before it looks
    // in the deck, and with no deck monster of the Sub-Type up to one Level above it the card
    // stays armed: the next click gives up another monster.
    {"a Magic card played from the hand", "window", 1, 276, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"a Magic card played from the hand", "window copy", 1, 276, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the computer's card play", "window", 2, 300, "at window 1 (after \"Your opponent plays this card!\"): player zone 2: the newcomer 83 left, 0 stands there"},
    {"the computer's card play", "window copy", 2, 300, "at window 1 (after \"Your opponent plays this card!\"): player zone 2: the newcomer 520 left, 0 stands there"},
    // The clicked monster left in the targeting window and the card stays armed: the player clicks
    // again after it, a choice made after the window (193, 519, 546, 941), and 546 destroys the
    // monster clicked then. 193 takes a click on each side: the opposing monster is destroyed and
    // the player's goes over into its zone.
    {"a Magic card played from the hand", "window", 1, 193, "at window 1 (after \"Choose one of your opponent's monsters, and one of yours.\"): player zone 1: the newcomer 82 left, 0 stands there | computer zone 2: the newcomer 92 left, 82 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 519, "at window 1 (after \"Choose a Monster card on the Field.\"): computer zone 2: the newcomer turned to pos 1 down 1"},
    {"a Magic card played from the hand", "window", 1, 546, "at window 1 (after \"Choose an opponent's face-up Monster card on the Field.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Magic card played from the hand", "window", 1, 941, "at window 1 (after \"Choose a Monster on your opponent's Field.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 193, "at window 1 (after \"Choose one of your opponent's monsters, and one of yours.\"): player zone 1: the newcomer 519 left, 0 stands there | computer zone 2: the newcomer 11 left, 519 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 519, "at window 1 (after \"Choose a Monster card on the Field.\"): computer zone 2: the newcomer turned to pos 1 down 1"},
    {"a Magic card played from the hand", "window copy", 1, 546, "at window 1 (after \"Choose an opponent's face-up Monster card on the Field.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Magic card played from the hand", "window copy", 1, 941, "at window 1 (after \"Choose a Monster on your opponent's Field.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    // The summon opens its window before the monster's effect: at resolution 381 destroys every
    // monster of the other side and 518 every other face-up monster of both sides, 462 and 780
    // choose their monster after the window (780 destroys it).
    {"a monster summoned from the hand", "window", 1, 381, "at window 1 (after \"Would you like to sacrifice the selected monsters?\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a monster summoned from the hand", "window", 1, 462, "at window 1 (after \"Would you like to sacrifice the selected monsters?\"): computer zone 1: the newcomer's atk/def 500/150 became 0/150"},
    {"a monster summoned from the hand", "window", 1, 518, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a monster summoned from the hand", "window", 1, 780, "at window 1 (after \"Would you like to sacrifice the selected monsters?\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a monster summoned from the hand", "window copy", 1, 381, "at window 1 (after \"Would you like to sacrifice the selected monsters?\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a monster summoned from the hand", "window copy", 1, 462, "at window 1 (after \"Would you like to sacrifice the selected monsters?\"): computer zone 1: the newcomer's atk/def 200/300 became 0/300"},
    {"a monster summoned from the hand", "window copy", 1, 518, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a monster summoned from the hand", "window copy", 1, 780, "at window 1 (after \"Would you like to sacrifice the selected monsters?\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the computer's summons from the hand", "window", 2, 780, "at window 1 (after \"Your opponent Summons this Monster!\"): player zone 1: the newcomer 82 left, 0 stands there | spends 82 (Stagwood Ranger)"},
    {"the computer's summons from the hand", "window copy", 2, 780, "at window 1 (after \"Your opponent Summons this Monster!\"): player zone 1: the newcomer 519 left, 0 stands there"},
    // 1492 destroys every face-up monster of the other Main-Types at resolution.
    {"a card destroyed on the field", "window", 1, 1492, "at window 1 (after \"Your card's effect is triggered!\"): player zone 1: the newcomer 82 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a card destroyed on the field", "window", 2, 1492, "at window 1 (after \"Your opponent's card's effect is triggered!\"): player zone 1: the newcomer 82 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a card destroyed on the field", "window copy", 1, 1492, "at window 1 (after \"Your card's effect is triggered!\"): player zone 1: the newcomer 519 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a card destroyed on the field", "window copy", 2, 1492, "at window 1 (after \"Your opponent's card's effect is triggered!\"): player zone 1: the newcomer 519 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    // The effect opens its window and chooses its monsters after it: 450 returns one to the hand,
    // 1175 destroys the other side's cards one by one.
    {"a card destroyed on the field", "window", 1, 450, "at window 1 (before any box): computer zone 1: the newcomer 91 left, 0 stands there"},
    {"a card destroyed on the field", "window", 2, 450, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there"},
    {"a card destroyed on the field", "window copy", 1, 450, "at window 1 (before any box): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"a card destroyed on the field", "window copy", 2, 450, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there"},
    {"a card discarded from the hand", "window", 1, 1175, "at window 1 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a card discarded from the hand", "window", 2, 1175, "at window 1 (after \"Your opponent's card's effect is triggered!\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"a card discarded from the hand", "window copy", 1, 1175, "at window 1 (after \"Play this Monster in attack mode? (If no, it will be played in defense mode)\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a card discarded from the hand", "window copy", 2, 1175, "at window 1 (after \"Your opponent's card's effect is triggered!\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    // The Set card acts at its resolution on every monster of a side or of both (4 destroys all,
    // 71, 696 and 975 destroy the opponent's, 237 swaps ATK and DEF, 271 switches positions).
    {"a Set card turned up", "window", 1, 4, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 71, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 237, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer's atk/def 650/500 became 500/650 | player zone 2: the newcomer's atk/def 1150/650 became 650/1150 | computer zone 1: the newcomer's atk/def 500/150 became 150/500 | computer zone 2: the newcomer's atk/def 1500/1000 became 1000/1500"},
    {"a Set card turned up", "window", 1, 271, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer turned to pos 1 down 0 | computer zone 2: the newcomer turned to pos 1 down 0"},
    {"a Set card turned up", "window", 1, 696, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 975, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window copy", 1, 4, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 71, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 237, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer's atk/def 900/1550 became 1550/900 | player zone 2: the newcomer's atk/def 1700/1250 became 1250/1700 | computer zone 1: the newcomer's atk/def 200/300 became 300/200 | computer zone 2: the newcomer's atk/def 200/300 became 300/200"},
    {"a Set card turned up", "window copy", 1, 271, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer turned to pos 1 down 0 | computer zone 2: the newcomer turned to pos 1 down 0"},
    {"a Set card turned up", "window copy", 1, 696, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 975, "at window 1 (after \"Would you like to activate the placed card?\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    // The first position pass after the Reverse summons turns the mover's newcomer in zone 1 (of
    // Level 1, 500/150, in attack position and not moved this turn) to defence, as it does any
    // such monster.
    {"the computer's face-down monster turned up", "window", 2, 33, "at window 1 (after \"Your Grave Heathmourn is chosen!\"): computer zone 1: the newcomer turned to pos 1 down 0"},
    {"the computer's face-down monster turned up", "window", 2, 40, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): computer zone 1: the newcomer turned to pos 1 down 0"},
    {"the computer's face-down monster turned up", "window", 2, 75, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): computer zone 1: the newcomer turned to pos 1 down 0"},
    {"the computer's face-down monster turned up", "window", 2, 78, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): computer zone 1: the newcomer turned to pos 1 down 0"},
    {"the computer's face-down monster turned up", "window", 2, 100, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): computer zone 1: the newcomer turned to pos 1 down 0"},
    {"the computer's face-down monster turned up", "window", 2, 142, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): computer zone 1: the newcomer turned to pos 1 down 0"},
    {"the computer's face-down monster turned up", "window", 2, 143, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): computer zone 1: the newcomer turned to pos 1 down 0"},
    {"the computer's face-down monster turned up", "window", 2, 529, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): computer zone 1: the newcomer turned to pos 1 down 0"},
    // The computer's Reverse effect acts on every monster at resolution: 158 destroys them, 159
    // returns them to the deck, 440 every card. 159 then Sets on each side, from the top of its
    // shuffled deck, as many monsters of Level 4 or less as it returned to that deck.
    {"the computer's face-down monster turned up", "window", 2, 158, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | computer zone 3: the newcomer 93 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare) | spends 93 (Boltforged Sentry)"},
    {"the computer's face-down monster turned up", "window", 2, 159, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): player zone 1: the newcomer 82 left, 24 stands there | player zone 2: the newcomer 83 left, 25 stands there | computer zone 1: the newcomer 91 left, 67 stands there | computer zone 2: the newcomer 92 left, 68 stands there | computer zone 3: the newcomer 93 left, 92 stands there"},
    {"the computer's face-down monster turned up", "window", 2, 440, "at window 1 (after \"Your opponent Reverse Summons this card!\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | computer zone 3: the newcomer 93 left, 0 stands there"},
    {"the computer's face-down monster turned up", "window copy", 2, 158, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there | computer zone 3: the newcomer 393 left, 0 stands there"},
    {"the computer's face-down monster turned up", "window copy", 2, 159, "at window 1 (after \"Your opponent Reverse Summons this Monster!\"): player zone 1: the newcomer 519 left, 24 stands there | player zone 2: the newcomer 520 left, 25 stands there | computer zone 1: the newcomer 10 left, 67 stands there | computer zone 2: the newcomer 11 left, 68 stands there | computer zone 3: the newcomer 267 left, 11 stands there"},
    {"the computer's face-down monster turned up", "window copy", 2, 440, "at window 1 (after \"Your opponent Reverse Summons this card!\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there | computer zone 3: the newcomer 893 left, 0 stands there"},
    // The computer's Reverse effect takes the player's strongest monsters at resolution, after its
    // window: 252 and 535 return them to the hand, 567 destroys them.
    {"the computer's face-down monster turned up", "window", 2, 252, "at window 1 (after \"Your opponent Reverse Summons this card!\"): player zone 2: the newcomer 83 left, 0 stands there"},
    {"the computer's face-down monster turned up", "window", 2, 535, "at window 1 (after \"Your opponent Reverse Summons this card!\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there"},
    {"the computer's face-down monster turned up", "window", 2, 567, "at window 1 (after \"Your opponent Reverse Summons this card!\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"the computer's face-down monster turned up", "window copy", 2, 252, "at window 1 (after \"Your opponent Reverse Summons this card!\"): player zone 2: the newcomer 520 left, 0 stands there"},
    {"the computer's face-down monster turned up", "window copy", 2, 535, "at window 1 (after \"Your opponent Reverse Summons this card!\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the computer's face-down monster turned up", "window copy", 2, 567, "at window 1 (after \"Your opponent Reverse Summons this card!\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    // 970 takes a monster that left in the window of its placement across: it holds nothing and
    // goes to the Cemetery.
    {"the computer's face-down monster turned up", "window", 2, 970, "at window 3 (after \"Your opponent chooses this card of yours.\"): spends played (Crimson Orrondel Warden)"},
    // The monster the Equip card is aimed at, 965 held by identity, left in the window: the card
    // is spent without effect.
    {"the computer's card play", "window", 2, 965, "at window 1 (after \"Your opponent plays this card!\"): spends 114 (Tempered Vanguard Blade)"},
    {"the computer's card play", "window copy", 2, 965, "at window 1 (after \"Your opponent plays this card!\"): spends 114 (Tempered Vanguard Blade)"},
    // 929, 930 and 931 stand only beside their partner: the partner replaced in the window before
    // they land, they are destroyed by their rule.
    {"the computer's summons from the hand", "window", 2, 929, "at window 3 (after \"Your opponent Special Summons this card!\"): spends played (Myrovar, the Gilded Marauder)"},
    {"the computer's summons from the hand", "window", 2, 930, "at window 3 (after \"Your opponent Special Summons this card!\"): spends played (Silent Obrorne Harrier)"},
    {"the computer's summons from the hand", "window", 2, 931, "at window 3 (after \"Your opponent Special Summons this card!\"): spends played (Starveiled Valdethra Skald)"},
    // 993 and 1076 give up their named monster after the windows of that monster's own summon: the
    // copy brought into its zone there is the one given up.
    {"the computer's summons from the hand", "window copy", 2, 993, "at window 2 (after \"Your opponent Summons this Monster!\"): computer zone 1: the newcomer 45 left, 1491 stands there"},
    {"the computer's summons from the hand", "window copy", 2, 1076, "at window 2 (after \"Your opponent Summons this Monster!\"): computer zone 1: the newcomer 1207 left, 1577 stands there"},
    // 1310 chooses the player's strongest monster as it is summoned, after the window of the
    // Fusion card that brings it, destroys it and puts the weakest monster of the player's
    // Cemetery on the player's side.
    {"the computer's summons from the hand", "window", 2, 1310, "at window 1 (after \"Your opponent plays this card!\"): player zone 2: the newcomer 83 left, 52 stands there | spends 83 (Brinecutter Corsair)"},
    {"the computer's summons from the hand", "window copy", 2, 1310, "at window 1 (after \"Your opponent plays this card!\"): player zone 2: the newcomer 520 left, 52 stands there"},
    // The player's monster effect opens its window as it is activated, and the player clicks the
    // monster it acts on after it: 417 destroys it, 1006 turns it over and stays armed, so every
    // further click turns another.
    {"a click on the player's monster", "window", 1, 417, "at window 1 (after \"Would you like to use this card's effect?\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a click on the player's monster", "window", 1, 1006, "at window 1 (after \"Would you like to use this card's effect?\"): computer zone 1: the newcomer turned to pos 1 down 0 | computer zone 2: the newcomer turned to pos 1 down 0"},
    {"a click on the player's monster", "window copy", 1, 417, "at window 1 (after \"Would you like to use this card's effect?\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"a click on the player's monster", "window copy", 1, 1006, "at window 1 (after \"Would you like to use this card's effect?\"): computer zone 1: the newcomer turned to pos 1 down 0 | computer zone 2: the newcomer turned to pos 1 down 0"},
    // The player's monster effect acts at its resolution on every monster of a side or of both (44
    // on the coin, 512 on the die, or on the one chosen after the window), or on every card (483
    // sweeps them all, 1243 all but its source: a copy brought into the source's zone is not the
    // source, and goes with the rest). Every monster these reach is destroyed.
    {"a click on the player's monster", "window", 1, 44, "at window 1 (after \"Would you like to use this ability?\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | player zone 3: the newcomer 86 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 86 (Rootbound Elder)"},
    {"a click on the player's monster", "window", 1, 483, "at window 1 (after \"Would you like to use this card's effect?\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | player zone 3: the newcomer 86 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 86 (Rootbound Elder) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a click on the player's monster", "window", 1, 512, "at window 1 (after \"Would you like to use this card's effect?\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | player zone 3: the newcomer 86 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 86 (Rootbound Elder)"},
    {"a click on the player's monster", "window", 1, 1243, "at window 1 (after \"Would you like to use this ability?\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | player zone 3: the newcomer 86 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 86 (Rootbound Elder) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a click on the player's monster", "window copy", 1, 44, "at window 1 (after \"Would you like to use this ability?\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | player zone 3: the newcomer 215 left, 0 stands there"},
    {"a click on the player's monster", "window copy", 1, 483, "at window 1 (after \"Would you like to use this card's effect?\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | player zone 3: the newcomer 913 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a click on the player's monster", "window copy", 1, 512, "at window 1 (after \"Would you like to use this card's effect?\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | player zone 3: the newcomer 943 left, 0 stands there"},
    {"a click on the player's monster", "window copy", 1, 1243, "at window 1 (after \"Would you like to use this ability?\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | player zone 3: the newcomer 1764 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there | spends played (Waning Moon Priestess)"},
    // The player's monster effect acts at its resolution on every card but its own monster (733
    // removes them from the game; a copy brought into its monster's zone is not that monster) or
    // on every face-up opposing monster no stronger than the discarded card (844), or chooses its
    // victim after the window (843).
    {"a click on the player's monster", "window", 1, 733, "at window 1 (after \"Would you like to use this ability?\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | player zone 3: the newcomer 86 left, 0 stands there | computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair) | spends 86 (Rootbound Elder) | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a click on the player's monster", "window", 1, 843, "at window 1 (after \"Would you like to use this ability?\"): computer zone 1: the newcomer 91 left, 0 stands there | spends 91 (Tumbleweed Djinn)"},
    {"a click on the player's monster", "window", 1, 844, "at window 1 (after \"Would you like to use this ability?\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a click on the player's monster", "window copy", 1, 733, "at window 1 (after \"Would you like to use this ability?\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there | player zone 3: the newcomer 1176 left, 0 stands there | computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there | spends played (Lumymar Warden)"},
    {"a click on the player's monster", "window copy", 1, 843, "at window 1 (after \"Would you like to use this ability?\"): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"a click on the player's monster", "window copy", 1, 844, "at window 1 (after \"Would you like to use this ability?\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    // The player's 301 asks for its Sacrifice after the window of the summon it answers.
    {"an answer in the response window", "window", 1, 301, "at window 1 (after \"Your opponent Normal Summons this card!\"): player zone 1: the newcomer 82 left, 0 stands there | spends 82 (Stagwood Ranger)"},
    {"an answer in the response window", "window copy", 1, 301, "at window 1 (after \"Your opponent Normal Summons this card!\"): player zone 1: the newcomer 519 left, 0 stands there"},
    // The summon's effect opens its window before it acts: 264, 462 and 967 choose their monsters
    // after it (264 summoned from the hand takes itself where no other monster fits), 524 returns
    // every monster of the other side at resolution.
    {"a monster summoned from the hand", "window", 1, 264, "at window 1 (before any box): spends played (Chimera of the Thornfield)"},
    {"a monster summoned from the hand", "window copy", 1, 264, "at window 1 (before any box): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the player's face-down monster turned up", "window", 1, 462, "at window 2 (before any box): computer zone 1: the newcomer's atk/def 500/150 became 0/150"},
    {"the player's face-down monster turned up", "window", 1, 524, "at window 2 (before any box): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there"},
    {"the player's face-down monster turned up", "window", 1, 967, "at window 2 (before any box): computer zone 1: the newcomer 91 left, 0 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 264, "at window 2 (before any box): computer zone 1: the newcomer 10 left, 0 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 462, "at window 2 (before any box): computer zone 1: the newcomer's atk/def 200/300 became 0/300"},
    {"the player's face-down monster turned up", "window copy", 1, 524, "at window 2 (before any box): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"the player's face-down monster turned up", "window copy", 1, 967, "at window 2 (before any box): computer zone 1: the newcomer 10 left, 0 stands there"},
    // 970 holds the monster it takes by identity: an answer in the window of its placement across
    // took it away (a copy brought into its zone is not it), so the card holds nothing and goes to
    // the Cemetery.
    {"the computer's attack", "window copy", 1, 970, "at window 3 (after \"Choose this Monster of your opponent's?\"): spends played (Crimson Orrondel Warden)"},
    {"the computer's face-down monster turned up", "window copy", 2, 970, "at window 3 (after \"Your opponent chooses this card of yours.\"): spends played (Crimson Orrondel Warden)"},
    {"the player's attack", "window copy", 2, 970, "at window 2 (after \"Your opponent chooses this card of yours.\"): spends played (Crimson Orrondel Warden)"},
    {"the player's face-down monster turned up", "window", 1, 970, "at window 5 (after \"Choose this Monster of your opponent's?\"): spends played (Crimson Orrondel Warden)"},
    {"the player's face-down monster turned up", "window copy", 1, 970, "at window 5 (after \"Choose this Monster of your opponent's?\"): spends played (Crimson Orrondel Warden)"},
    // The clicked monster left in the Set card's targeting window and the card stays armed: the
    // player clicks again after it, a choice made after the window (81, 193, 519, 542, 546, 941,
    // 983), and 81, 542 and 546 destroy the monster clicked then. 193 takes a click on each side:
    // the opposing monster is destroyed and the player's goes over into its zone.
    {"a Set card turned up", "window", 1, 81, "at window 1 (after \"Choose a face-up Monster on the Field.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 193, "at window 1 (after \"Choose one of your opponent's monsters, and one of yours.\"): player zone 1: the newcomer 82 left, 0 stands there | computer zone 2: the newcomer 92 left, 82 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 519, "at window 1 (after \"Choose a Monster card on the Field.\"): computer zone 2: the newcomer turned to pos 1 down 1"},
    {"a Set card turned up", "window", 1, 542, "at window 1 (after \"Choose a card on the Field.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 546, "at window 1 (after \"Choose an opponent's face-up Monster card on the Field.\"): computer zone 2: the newcomer 92 left, 0 stands there | spends 92 (Obsidian Hoof Nightmare)"},
    {"a Set card turned up", "window", 1, 941, "at window 1 (after \"Choose a Monster on your opponent's Field.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Set card turned up", "window", 1, 983, "at window 1 (after \"Choose a card on your opponent's Field.\"): computer zone 2: the newcomer 92 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 81, "at window 1 (after \"Choose a face-up Monster on the Field.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Set card turned up", "window copy", 1, 193, "at window 1 (after \"Choose one of your opponent's monsters, and one of yours.\"): player zone 1: the newcomer 519 left, 0 stands there | computer zone 2: the newcomer 11 left, 519 stands there"},
    {"a Set card turned up", "window copy", 1, 519, "at window 1 (after \"Choose a Monster card on the Field.\"): computer zone 2: the newcomer turned to pos 1 down 1"},
    {"a Set card turned up", "window copy", 1, 542, "at window 1 (after \"Choose a card on the Field.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Set card turned up", "window copy", 1, 546, "at window 1 (after \"Choose an opponent's face-up Monster card on the Field.\"): computer zone 2: the newcomer 11 left, 0 stands there | spends 11 (Right Greave of Voskar)"},
    {"a Set card turned up", "window copy", 1, 941, "at window 1 (after \"Choose a Monster on your opponent's Field.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 983, "at window 1 (after \"Choose a card on your opponent's Field.\"): computer zone 2: the newcomer 11 left, 0 stands there"},
    // With their source gone these go on with the values it last stood with, and act on what
    // stands at resolution: 444 chooses the monster to weaken after the window, 716 raises every
    // face-up monster of its side, 1211 destroys every face-up monster of the other side, 1563
    // counts the face-up monsters of its Sub-Type.
    {"a click on the player's monster", "window", 1, 1211, "at window 1 (after \"Would you like to use this ability?\"): computer zone 1: the newcomer 91 left, 0 stands there | computer zone 2: the newcomer 92 left, 0 stands there | spends 91 (Tumbleweed Djinn) | spends 92 (Obsidian Hoof Nightmare)"},
    {"a click on the player's monster", "window", 1, 716, "at window 1 (after \"Would you like to use this ability?\"): player zone 1: the newcomer's atk/def 650/500 became 1650/500 | player zone 2: the newcomer's atk/def 1150/650 became 2150/650 | player zone 3: the newcomer's atk/def 600/500 became 1600/500"},
    {"a click on the player's monster", "window copy", 1, 1211, "at window 1 (after \"Would you like to use this ability?\"): computer zone 1: the newcomer 10 left, 0 stands there | computer zone 2: the newcomer 11 left, 0 stands there"},
    {"a click on the player's monster", "window copy", 1, 716, "at window 1 (after \"Would you like to use this ability?\"): player zone 1: the newcomer's atk/def 900/1550 became 1900/1550 | player zone 2: the newcomer's atk/def 1700/1250 became 2700/1250 | player zone 3: the newcomer's atk/def 3000/2500 became 4000/2500"},
    {"the Standby Phase and the end of the turn", "window", 1, 444, "at window 1 (before any box): computer zone 1: the newcomer's atk/def 500/150 became 0/150"},
    {"the Standby Phase and the end of the turn", "window", 2, 444, "at window 1 (before any box): player zone 1: the newcomer's atk/def 650/500 became 150/500"},
    {"the Standby Phase and the end of the turn", "window copy", 1, 444, "at window 1 (before any box): computer zone 1: the newcomer's atk/def 200/300 became 0/300"},
    {"the Standby Phase and the end of the turn", "window copy", 2, 444, "at window 1 (before any box): player zone 1: the newcomer's atk/def 900/1550 became 400/1550"},
    {"the computer's attack", "window", 1, 1563, "at window 1 (after \"Your Monster's effect is triggered!\"): spends 58 (Scorchback Raptor)"},
    {"the computer's monster effects", "window", 2, 1211, "at window 1 (before any box): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"the computer's monster effects", "window", 2, 716, "at window 1 (before any box): computer zone 1: the newcomer's atk/def 500/150 became 1500/150 | computer zone 2: the newcomer's atk/def 1500/1000 became 2500/1000 | computer zone 3: the newcomer's atk/def 1350/800 became 2350/800"},
    {"the computer's monster effects", "window copy", 2, 1211, "at window 1 (before any box): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"the player's attack", "window", 1, 1563, "at window 1 (after \"Your Monster's effect is triggered!\"): spends 58 (Scorchback Raptor)"},
    // The Set card opens its window as it is activated and chooses after it: 276 asks for its
    // Sacrifice, 333 walks the zones for its Sacrifices. 276 gives up the monster before it looks
    // in the deck, and with no deck monster of the Sub-Type up to one Level above it the card
    // stays armed: the next click gives up another monster.
    {"a Set card turned up", "window", 1, 276, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"a Set card turned up", "window", 1, 333, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer 82 left, 0 stands there | player zone 2: the newcomer 83 left, 0 stands there | spends 82 (Stagwood Ranger) | spends 83 (Brinecutter Corsair)"},
    {"a Set card turned up", "window copy", 1, 276, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 333, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer 519 left, 0 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    // The Fusion card opens its window before the Fusion Monster and its materials are chosen: the
    // copy of a material brought into its zone there is fused (5 from the hand or Set, and the
    // Fusion Monsters of 1310 and 1430 it summons).
    {"a Magic card played from the hand", "window copy", 1, 5, "at window 1 (before any box): player zone 1: the newcomer 519 left, 521 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 1310, "at window 1 (before any box): player zone 1: the newcomer 1678 left, 1832 stands there | player zone 2: the newcomer 1795 left, 0 stands there"},
    {"a Magic card played from the hand", "window copy", 1, 1430, "at window 1 (before any box): player zone 1: the newcomer 1935 left, 1963 stands there | player zone 2: the newcomer 1936 left, 0 stands there | player zone 3: the newcomer 1937 left, 0 stands there"},
    {"a Set card turned up", "window copy", 1, 5, "at window 1 (after \"Would you like to activate the placed card?\"): player zone 1: the newcomer 519 left, 521 stands there | player zone 2: the newcomer 520 left, 0 stands there"},
    // The window emptied the monster zones and nothing came in. The monster the card equips or
    // binds itself to, held by identity, left in the window: the card is spent without effect (54
    // and 906 its own monster in the battle, 130 the attacked monster, 178, 427 and 439 the
    // attacker).
    {"the computer's attack", "window emptied", 1, 54, "at window 1 (after \"You have a Spiked Bracer Snare placed.  Would you like to activate it now?\"): spends played (Spiked Bracer Snare)"},
    {"the computer's attack", "window emptied", 1, 130, "at window 1 (after \"You have a Set [Covenant of the Drowned Bell].  Would you like to activate it now?\"): spends played (Covenant of the Drowned Bell)"},
    {"the computer's attack", "window emptied", 1, 178, "at window 1 (after \"You have a Set [Tithe of the Weeping Crag].  Would you like to activate it now?\"): spends played (Tithe of the Weeping Crag)"},
    {"the computer's attack", "window emptied", 1, 427, "at window 1 (after \"You have a Set [KestrelFall Accord].  Would you like to activate it now?\"): spends played (KestrelFall Accord)"},
    {"the computer's attack", "window emptied", 1, 439, "at window 1 (after \"You have a Set [Chain of the Ironwood Hollow].  Would you like to activate it now?\"): spends played (Chain of the Ironwood Hollow)"},
    {"the computer's attack", "window emptied", 1, 906, "at window 1 (after \"You have a Ashethil Tempest placed.  Would you like to activate it now?\"): spends played (Ashethil Tempest)"},
    {"the computer's attack", "window emptied", 2, 906, "at window 1 (after \"Your opponent activates a Ashethil Tempest!\"): spends played (Ashethil Tempest)"},
    {"the player's attack", "window emptied", 1, 54, "at window 1 (after \"You have a Spiked Bracer Snare placed.  Would you like to activate it now?\"): spends played (Spiked Bracer Snare)"},
    {"the player's attack", "window emptied", 1, 906, "at window 1 (after \"You have a Ashethil Tempest placed.  Would you like to activate it now?\"): spends played (Ashethil Tempest)"},
    {"the player's attack", "window emptied", 2, 130, "at window 1 (after \"Your opponent activates a Covenant of the Drowned Bell!\"): spends played (Covenant of the Drowned Bell)"},
    {"the player's attack", "window emptied", 2, 178, "at window 1 (after \"Your opponent activates a Tithe of the Weeping Crag!\"): spends played (Tithe of the Weeping Crag)"},
    {"the player's attack", "window emptied", 2, 427, "at window 1 (after \"Your opponent activates a KestrelFall Accord!\"): spends played (KestrelFall Accord)"},
    {"the player's attack", "window emptied", 2, 439, "at window 1 (after \"Your opponent activates a Chain of the Ironwood Hollow!\"): spends played (Chain of the Ironwood Hollow)"},
    {"the player's attack", "window emptied", 2, 906, "at window 1 (after \"Your opponent activates a Ashethil Tempest!\"): spends played (Ashethil Tempest)"},
    // The card that takes a monster across holds it by identity (970, and the Equip cards 300 and
    // 606 that take control of the monster chosen): it left in the window of its placement across
    // and nothing came in, so the card holds nothing and goes to the Cemetery.
    {"a Magic card played from the hand", "window emptied", 1, 300, "at window 3 (after \"Choose a target for the attachment.\"): spends played (Wispbrand Ward)"},
    {"a Magic card played from the hand", "window emptied", 1, 606, "at window 3 (after \"Choose a target for the attachment.\"): spends played (Gleaming Ruin of Zelth)"},
    {"a Set card turned up", "window emptied", 1, 606, "at window 3 (after \"Choose a target for the attachment.\"): spends played (Gleaming Ruin of Zelth)"},
    {"the computer's attack", "window emptied", 1, 970, "at window 3 (after \"Choose this Monster of your opponent's?\"): spends played (Crimson Orrondel Warden)"},
    {"the computer's face-down monster turned up", "window emptied", 2, 970, "at window 3 (after \"Your opponent chooses this card of yours.\"): spends played (Crimson Orrondel Warden)"},
    {"the player's attack", "window emptied", 2, 970, "at window 2 (after \"Your opponent chooses this card of yours.\"): spends played (Crimson Orrondel Warden)"},
    {"the player's face-down monster turned up", "window emptied", 1, 970, "at window 5 (after \"Choose this Monster of your opponent's?\"): spends played (Crimson Orrondel Warden)"},
    // The monster the computer aimed its card at, held by identity, left in the window and nothing
    // came in: the card is spent without effect.
    {"the computer's card play", "window emptied", 2, 9, "at window 1 (after \"Your opponent plays this card!\"): spends played (Shadowpact Dagger)"},
    {"the computer's card play", "window emptied", 2, 88, "at window 1 (after \"Your opponent plays this card!\"): spends played (Knellfall Snare)"},
    {"the computer's card play", "window emptied", 2, 89, "at window 1 (after \"Your opponent plays this card!\"): spends played (UmberBrand Reckoning)"},
    {"the computer's card play", "window emptied", 2, 96, "at window 1 (after \"Your opponent plays this card!\"): spends played (CobaltWake Bulwark)"},
    {"the computer's card play", "window emptied", 2, 183, "at window 1 (after \"Your opponent plays this card!\"): spends played (Unspoken Surge)"},
    {"the computer's card play", "window emptied", 2, 200, "at window 1 (after \"Your opponent plays this card!\"): spends played (LoamWake Veil)"},
    {"the computer's card play", "window emptied", 2, 299, "at window 1 (after \"Your opponent plays this card!\"): spends played (RustGleam Pact)"},
    {"the computer's card play", "window emptied", 2, 573, "at window 1 (after \"Your opponent plays this card!\"): spends played (Ulask Undertow)"},
    {"the computer's card play", "window emptied", 2, 585, "at window 1 (after \"Your opponent plays this card!\"): spends played (Molten Rite of Kelovan)"},
    {"the computer's card play", "window emptied", 2, 586, "at window 1 (after \"Your opponent plays this card!\"): spends played (Taluvia's Sunken Undertow)"},
    {"the computer's card play", "window emptied", 2, 587, "at window 1 (after \"Your opponent plays this card!\"): spends played (Lororne's Quiet Refrain)"},
    {"the computer's card play", "window emptied", 2, 588, "at window 1 (after \"Your opponent plays this card!\"): spends played (Irellis's Wandering Reckoning)"},
    {"the computer's card play", "window emptied", 2, 589, "at window 1 (after \"Your opponent plays this card!\"): spends played (Forbidden Lament of Valdivane)"},
    {"the computer's card play", "window emptied", 2, 590, "at window 1 (after \"Your opponent plays this card!\"): spends played (Gleaming Beacon of Grimelve)"},
    {"the computer's card play", "window emptied", 2, 684, "at window 1 (after \"Your opponent plays this card!\"): spends played (Restless Tempest of Nevuvia)"},
    {"the computer's card play", "window emptied", 2, 699, "at window 1 (after \"Your opponent plays this card!\"): spends played (Yoruvia's Unbroken Accord)"},
    {"the computer's card play", "window emptied", 2, 935, "at window 1 (after \"Your opponent plays this card!\"): spends played (Wiskovan Bargain)"},
    {"the computer's card play", "window emptied", 2, 1047, "at window 1 (after \"Your opponent plays this card!\"): spends played (Stolen Reckoning)"},
    // The computer's 300 takes the strongest of the player's monsters after its window: with every
    // one gone it takes none, and the card is spent without effect.
    {"the computer's card play", "window emptied", 2, 300, "at window 1 (after \"Your opponent plays this card!\"): spends played (Wispbrand Ward)"},
    // The monster the computer's 965 Equip card is aimed at, held by identity, left in the window
    // and nothing came in: the card is spent without effect.
    {"the computer's card play", "window emptied", 2, 965, "at window 1 (after \"Your opponent plays this card!\"): spends 114 (Tempered Vanguard Blade)"},
    // The summoned monster's effect makes its forced choice after the window, the new monster
    // itself among the candidates: with every other monster gone it takes itself (264 among the
    // face-up monsters of its Sub-Type, 780 among every targetable one).
    {"a monster summoned from the hand", "window emptied", 1, 264, "at window 1 (before any box): spends played (Chimera of the Thornfield)"},
    {"a monster summoned from the hand", "window emptied", 1, 780, "at window 1 (after \"Would you like to sacrifice the selected monsters?\"): spends played (Eskondel, the Radiant Brute)"},
    {"the computer's summons from the hand", "window emptied", 2, 780, "at window 1 (after \"Your opponent Summons this Monster!\"): spends played (Eskondel, the Radiant Brute)"},
    // 526, 929, 930 and 931 stand only beside their partner (526 linked to the monster chosen, the
    // others to its card): the partner gone in the window before they land and nothing in its
    // place, they are destroyed by their rule; 526 too when a newcomer or a copy took its zone.
    {"the computer's summons from the hand", "window emptied", 2, 526, "at window 1 (after \"Your opponent Special Summons this card!\"): spends played (Duelist of Goruvia)"},
    {"the computer's summons from the hand", "window", 2, 526, "at window 1 (after \"Your opponent Special Summons this card!\"): spends played (Duelist of Goruvia)"},
    {"the computer's summons from the hand", "window copy", 2, 526, "at window 1 (after \"Your opponent Special Summons this card!\"): spends played (Duelist of Goruvia)"},
    {"the computer's summons from the hand", "window emptied", 2, 929, "at window 3 (after \"Your opponent Special Summons this card!\"): spends played (Myrovar, the Gilded Marauder)"},
    {"the computer's summons from the hand", "window emptied", 2, 930, "at window 3 (after \"Your opponent Special Summons this card!\"): spends played (Silent Obrorne Harrier)"},
    {"the computer's summons from the hand", "window emptied", 2, 931, "at window 3 (after \"Your opponent Special Summons this card!\"): spends played (Starveiled Valdethra Skald)"},
    // The window opens before anyone answers: the copy brought into the answering card's zone is
    // a Set card of the same code, and it is offered and used as the answer in the card's place
    // (162 turned up as the lasting answer, the others used up).
    {"an answer in the response window", "window Magic/Trap copy", 1, 134, "at window 1 (before any box): player Magic/Trap zone 3: the newcomer 596 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 1, 162, "at window 1 (before any box): player Magic/Trap zone 3: the newcomer turned to down 0"},
    {"an answer in the response window", "window Magic/Trap copy", 1, 187, "at window 1 (after \"Your opponent Normal Summons this card!\"): player Magic/Trap zone 3: the newcomer 206 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 1, 301, "at window 1 (after \"Your opponent Normal Summons this card!\"): player Magic/Trap zone 3: the newcomer 702 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 1, 302, "at window 1 (before any box): player Magic/Trap zone 3: the newcomer 703 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 1, 702, "at window 1 (before any box): player Magic/Trap zone 3: the newcomer 1142 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 1, 1089, "at window 1 (after \"Your opponent Normal Summons this card!\"): player Magic/Trap zone 3: the newcomer 1580 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 1, 1150, "at window 1 (after \"Your opponent Normal Summons this card!\"): player Magic/Trap zone 3: the newcomer 1660 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 2, 134, "at window 1 (before any box): computer Magic/Trap zone 3: the newcomer 596 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 2, 162, "at window 1 (before any box): computer Magic/Trap zone 3: the newcomer turned to down 0"},
    {"an answer in the response window", "window Magic/Trap copy", 2, 187, "at window 1 (before any box): computer Magic/Trap zone 3: the newcomer 206 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 2, 302, "at window 1 (before any box): computer Magic/Trap zone 3: the newcomer 703 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 2, 702, "at window 1 (before any box): computer Magic/Trap zone 3: the newcomer 1142 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 2, 1089, "at window 1 (before any box): computer Magic/Trap zone 3: the newcomer 1580 left, 0 stands there"},
    {"an answer in the response window", "window Magic/Trap copy", 2, 1150, "at window 1 (before any box): computer Magic/Trap zone 3: the newcomer 1660 left, 0 stands there"},
    // 104 returns every Magic/Trap card on the field to its owner's hand as it resolves, and 912
    // destroys every Magic/Trap card of both sides: the card that came into the played card's zone
    // is one of them.
    {"a Set card turned up", "window Magic/Trap", 1, 104, "at window 1 (after \"Would you like to activate the placed card?\"): player Magic/Trap zone 3: the newcomer 97 left, 0 stands there"},
    {"a Set card turned up", "window Magic/Trap copy", 1, 104, "at window 1 (after \"Would you like to activate the placed card?\"): player Magic/Trap zone 3: the newcomer 350 left, 0 stands there"},
    {"the computer's attack", "window Magic/Trap", 1, 912, "at window 1 (after \"You have a Set [Forbidden Litany of Ulirk].  Would you like to activate it now?\"): player Magic/Trap zone 3: the newcomer 97 left, 0 stands there | spends 97 (Newcomer Card)"},
    {"the computer's attack", "window Magic/Trap copy", 1, 912, "at window 1 (after \"You have a Set [Forbidden Litany of Ulirk].  Would you like to activate it now?\"): player Magic/Trap zone 3: the newcomer 1385 left, 0 stands there"},
    // A copy of the Equip-like card brought into its zone is bound to no monster: once the summon
    // it would bind is done, the board's check of bound cards destroys it (266 from the hand or
    // Set, the computer's 300).
    {"a Magic card played from the hand", "window Magic/Trap copy", 1, 266, "at window 2 (before any box): player Magic/Trap zone 1: the newcomer 610 left, 0 stands there | spends played (GorseThorn Ember)"},
    {"a Set card turned up", "window Magic/Trap copy", 1, 266, "at window 2 (after \"Would you like to activate the placed card?\"): player Magic/Trap zone 3: the newcomer 610 left, 0 stands there | spends played (GorseThorn Ember)"},
    {"the computer's card play", "window Magic/Trap copy", 2, 300, "at window 2 (after \"Your opponent gains control of your Grave Heathmourn!\"): computer Magic/Trap zone 1: the newcomer 697 left, 0 stands there | spends played (Wispbrand Ward)"},
    // A lasting lock destroyed in its own window locks nothing: only a face-up 1059 or 1143 on the
    // field stops the attack, so the attack goes on and its battle is fought.
    {"the computer's attack", "window Magic/Trap", 1, 1059, "at window 1 (after \"Would you like to activate this card?\"): spends 519 (Hollow Reedsworn)"},
    {"the computer's attack", "window Magic/Trap copy", 1, 1059, "at window 1 (after \"Would you like to activate this card?\"): spends 519 (Hollow Reedsworn)"},
    {"the player's attack", "window Magic/Trap", 2, 1143, "at window 1 (after \"Your opponent activates this card!\"): spends 10 (Left Greave of Voskar)"},
    {"the player's attack", "window Magic/Trap copy", 2, 1143, "at window 1 (after \"Your opponent activates this card!\"): spends 10 (Left Greave of Voskar)"},};
// clang-format on

}  // namespace

// Hands the table above to the check as a lookup from key to expected text; the table sits in an
// unnamed namespace, so other source files reach its rows through this function. A std::map holds
// one text for each key, so a run with several differences needs them all in a single row, joined
// by " | ", as in the "window" row of side 1 and code 1474 with its two emptied zones and two
// spent cards. Two rows with the same key could not both be held. The map sorts by key, so rows
// can stay grouped under the rule that explains them.
const std::map<DiffKey, std::string>& WindowDifferences() {
    // Built from the rows on the first call and kept for later ones, so the several hundred
    // strings are converted once however often the check asks. Initialisation of a local static is
    // thread-safe, and if KnownMap threw, the map would stay unbuilt and the next call would try
    // again. Being built on first use, it does not depend on the order in which other files'
    // globals are initialised.
    static const std::map<DiffKey, std::string> known = KnownMap(kWindowKnown);
    // The reference stays valid after the return because the map is static, and it names the same
    // map on each call. It is const, so one caller cannot drop or alter a known difference that
    // another still has to match.
    return known;
}

}  // namespace vantor::testing
