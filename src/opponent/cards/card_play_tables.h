#pragma once
// The computer's card plays as ordered tables: each handler of card_plays.h runs the rows of its
// table in order, and each row is one block that scans for its card and plays every one that
// qualifies. The order of the rows is part of the game, so a handler walks Rows(), never Find().
// Each table is assembled in card_play_tables.cpp from the range files listed there; only the
// computer column is used.
//
// A row stands for one block, keyed by the block's code:
// - a block that takes several codes is keyed by the first of them no earlier row of its table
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
void RunBlocks(const FxTable<CardPlayBlock>& table);

// The blocks of each handler, by the families of cards they play.
FxRange<CardPlayBlock> DestroyMonsterBlocks();    // removal_cards.cpp
FxRange<CardPlayBlock> DestroyMagicTrapBlocks();  // removal_cards.cpp
FxRange<CardPlayBlock> LifePointBlocks();         // life_point_and_search_cards.cpp
FxRange<CardPlayBlock> SearchDeckBlocks();        // life_point_and_search_cards.cpp
FxRange<CardPlayBlock> EquipBlocks();             // equip_cards.cpp
FxRange<CardPlayBlock> ActivateSetBlocks();       // set_and_burn_cards.cpp
FxRange<CardPlayBlock> ForceDiscardBlocks();      // forced_discard_cards.cpp
FxRange<CardPlayBlock> ContinuousBlocks();        // continuous_cards.cpp
FxRange<CardPlayBlock> ControlBlocks();           // control_and_choice_cards.cpp
FxRange<CardPlayBlock> ChoiceBlocks();            // control_and_choice_cards.cpp
FxRange<CardPlayBlock> MiscBlocks();              // misc_and_swap_cards.cpp
FxRange<CardPlayBlock> SwapSummonBlocks();        // misc_and_swap_cards.cpp
FxRange<CardPlayBlock> ReviveAndEquipBlocks();    // revive_and_equip_cards.cpp
FxRange<CardPlayBlock> DrawAndDeckBlocks();       // draw_and_deck_cards.cpp

// One table per handler: a code played by two handlers stands in both tables.
const FxTable<CardPlayBlock>& DestroyMonsterTable();    // oppDestroyMonsterCards
const FxTable<CardPlayBlock>& DestroyMagicTrapTable();  // oppDestroyMagicTrapCards
const FxTable<CardPlayBlock>& LifePointTable();         // oppLifePointCards
const FxTable<CardPlayBlock>& SearchDeckTable();        // oppSearchDeckCard
const FxTable<CardPlayBlock>& EquipTable();             // oppEquipCards
const FxTable<CardPlayBlock>& ActivateSetTable();       // oppActivateSetCards
const FxTable<CardPlayBlock>& ForceDiscardTable();      // oppForceDiscardCards
const FxTable<CardPlayBlock>& ContinuousTable();        // oppContinuousCards
const FxTable<CardPlayBlock>& ControlTable();           // oppControlCards
const FxTable<CardPlayBlock>& ChoiceTable();            // oppChoiceCards
const FxTable<CardPlayBlock>& MiscTable();              // oppMiscCards
const FxTable<CardPlayBlock>& SwapSummonTable();        // oppSwapSummonCard
const FxTable<CardPlayBlock>& ReviveAndEquipTable();    // oppReviveAndEquip
const FxTable<CardPlayBlock>& DrawAndDeckTable();       // oppDrawAndDeckCards

}  // namespace vantor::card_plays
