#pragma once
// The card data files: one tab-separated row per card, one file per block of the card table,
// compiled into the program. Each file is parsed once; every build of the table re-applies
// the parsed rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_library.h"

namespace vantor {

// The record every card starts from before its own row is applied.
CardRecord DefaultCardRecord();

// One block of the table: its card range and the data file its rows come from.
struct CardBlockInfo {
    const char* procedure;  // the block's procedure name, for messages
    int first;
    int last;
    const char* file;  // below resources/cards/
};

// The blocks in chain order; the first is the range that LoadCardLibrary defines itself.
const std::vector<CardBlockInfo>& CardBlocks();

// The parsed rows of one block: rows[i] is the record of card first + i (the defaults where
// the file has no row for the card).
struct ParsedCardBlock {
    std::vector<CardRecord> rows;
    std::vector<bool> present;          // whether the file gives a row for the card
    std::vector<std::string> notes;     // the ignored note column, per card
    std::vector<std::string> problems;  // anything the parser refused, with file and line
};

// Parses a block's text (a header line naming the columns, then one row per card).
ParsedCardBlock ParseCardBlock(const CardBlockInfo& block, std::string_view text);

// The cached parse of a block's compiled-in file.
const ParsedCardBlock& CardBlockData(size_t blockIndex);

// Every problem of every block's data file; empty when the data is sound.
std::vector<std::string> CardDataProblems();

// Defines the cards of one block: for each card the counter goes up by one first, then the
// card's row is stored at the counter's index.
void DefineCardBlock(size_t blockIndex, int16_t& counter);

// The whole build (reset, cards 1-199, the chain); returns the counter as the chain left it.
int16_t BuildCardLibrary();

}  // namespace vantor
