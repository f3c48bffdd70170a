#pragma once
// The computer's card plays as ordered lists: each handler of card_plays.h runs the rows of its
// list in order, and each row is one block that scans for its card and plays every one that
// qualifies. The order of the rows is part of the game, so a handler walks Rows(), never Find().
// Each list is built in the file of its family of cards (named below); only the computer column
// is used. Above the function that builds the list of a handler still to come, a marker names
// the codes of its blocks in the order they will run.
//
// A row stands for one block, keyed by the block's code:
// - a block that takes several codes is keyed by the first of them no earlier row of its list
//   holds, and tests the others itself;
// - blocks of one code that follow each other (a block scanned twice, a card played from the
//   hand and then used from its zone) are one row, whose handler runs them in turn;
// - a block keyed by something other than a code (the Field Magic scans that end
//   oppSearchDeckCard) runs after the rows, in the handler itself.
#include "cards/effect_codes.h"

namespace vantor::card_plays {

// What the blocks of one handler call share. Scan positions, scan ends and tries are a block's
// own locals.
struct CardPlayCall {
    int code = 0;       // the row's code, for a block function that serves several rows
    bool done = false;  // set by a block that ends the whole handler; later rows do not run
};
using CardPlayBlock = void (*)(CardPlayCall&);

// Runs the handler's rows in order until one ends the handler or the duel is decided.
void RunBlocks(const FxOrderedList<CardPlayBlock>& list);

// The blocks of each handler, by the families of cards they play.
FxOrderedList<CardPlayBlock> DestroyMonsterBlocks();    // removal_cards.cpp
FxOrderedList<CardPlayBlock> DestroyMagicTrapBlocks();  // removal_cards.cpp
FxOrderedList<CardPlayBlock> LifePointBlocks();         // life_point_and_search_cards.cpp
FxOrderedList<CardPlayBlock> SearchDeckBlocks();        // life_point_and_search_cards.cpp
FxOrderedList<CardPlayBlock> EquipBlocks();             // equip_cards.cpp
FxOrderedList<CardPlayBlock> ActivateSetBlocks();       // set_and_burn_cards.cpp
FxOrderedList<CardPlayBlock> ForceDiscardBlocks();      // forced_discard_cards.cpp
FxOrderedList<CardPlayBlock> ContinuousBlocks();        // continuous_cards.cpp
FxOrderedList<CardPlayBlock> ControlBlocks();           // control_and_choice_cards.cpp
FxOrderedList<CardPlayBlock> ChoiceBlocks();            // control_and_choice_cards.cpp
FxOrderedList<CardPlayBlock> MiscBlocks();              // misc_and_swap_cards.cpp
FxOrderedList<CardPlayBlock> SwapSummonBlocks();        // misc_and_swap_cards.cpp
FxOrderedList<CardPlayBlock> ReviveAndEquipBlocks();    // revive_and_equip_cards.cpp
FxOrderedList<CardPlayBlock> DrawAndDeckBlocks();       // draw_and_deck_cards.cpp

// One list per handler: a code played by two handlers stands in both lists.
const FxOrderedList<CardPlayBlock>& DestroyMonsterTable();    // oppDestroyMonsterCards
const FxOrderedList<CardPlayBlock>& DestroyMagicTrapTable();  // oppDestroyMagicTrapCards
const FxOrderedList<CardPlayBlock>& LifePointTable();         // oppLifePointCards
const FxOrderedList<CardPlayBlock>& SearchDeckTable();        // oppSearchDeckCard
const FxOrderedList<CardPlayBlock>& EquipTable();             // oppEquipCards
const FxOrderedList<CardPlayBlock>& ActivateSetTable();       // oppActivateSetCards
const FxOrderedList<CardPlayBlock>& ForceDiscardTable();      // oppForceDiscardCards
const FxOrderedList<CardPlayBlock>& ContinuousTable();        // oppContinuousCards
const FxOrderedList<CardPlayBlock>& ControlTable();           // oppControlCards
const FxOrderedList<CardPlayBlock>& ChoiceTable();            // oppChoiceCards
const FxOrderedList<CardPlayBlock>& MiscTable();              // oppMiscCards
const FxOrderedList<CardPlayBlock>& SwapSummonTable();        // oppSwapSummonCard
const FxOrderedList<CardPlayBlock>& ReviveAndEquipTable();    // oppReviveAndEquip
const FxOrderedList<CardPlayBlock>& DrawAndDeckTable();       // oppDrawAndDeckCards

}  // namespace vantor::card_plays
