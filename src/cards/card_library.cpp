/*
 * Rebuilds the whole card table in one pass. BuildCardLibrary resets the records, defines the
 * first block itself and enters the chain, where each function defines its own block through
 * DefineCardBlock and then calls its successor. One counter is passed by reference through all of
 * them, so entering the chain midway or skipping a link would store the following cards at the
 * wrong indexes.
 */
#include "cards/card_library.h"

#include "cards/card_blocks.h"
#include "cards/card_data.h"
#include "state/game.h"

namespace vantor {

namespace {

// Block indexes in CardBlocks(), in chain order.
enum BlockIndex : size_t {
    // The values count up from 0 and are used as positions in CardBlocks(), so both lists must
    // change together.
    kCards1To199,
    kCards200To400,
    kCards401To500,
    kCards501To600,
    kCards601To700,
    kCards701To800,
    kCards801To900,
    kCards901To1000,
    kCards1001To1100,
    kCards1101To1200,
    kCards1201To1300,
    kCards1301To1400,
    kCards1401To1500,
    kCards1501To1600,
    kCards1601To1700,
    kCards1701To1800,
    kCards1801To1900,
    kCards1901To2000,
    kCards2001To2096
};

}  // namespace

int16_t BuildCardLibrary() {
    CardLibrary& lib = game().cards;
    // Every build starts from the defaults, so no value of an earlier build survives and
    // blanked picture names come back. Record 0 stays the empty "no card".
    const CardRecord defaults = DefaultCardRecord();
    for (int i = 1; i <= kCardCount; ++i) lib[i] = defaults;

    // Starts at 0 because DefineCardBlock steps the counter before storing: card 1 lands at index
    // 1.
    int16_t counter = 0;
    DefineCardBlock(kCards1To199, counter);
    AddCards200To400(counter);
    // The blocks add 199, then 201, then sixteen times 100, then 96, which makes 2096. Cards
    // without a row are counted too.
    return counter;
}

// Drops the final counter, for callers that only need the table filled.
void LoadCardLibrary() {
    BuildCardLibrary();
}

// Expects the counter at 199, as the first block leaves it. Its own block must be defined before
// the next call, since that call continues from the counter it leaves.
void AddCards200To400(int16_t& counter) {
    DefineCardBlock(kCards200To400, counter);
    AddCards401To500(counter);
}
void AddCards401To500(int16_t& counter) {
    DefineCardBlock(kCards401To500, counter);
    AddCards501To600(counter);
}
void AddCards501To600(int16_t& counter) {
    DefineCardBlock(kCards501To600, counter);
    AddCards601To700(counter);
}
void AddCards601To700(int16_t& counter) {
    DefineCardBlock(kCards601To700, counter);
    AddCards701To800(counter);
}
void AddCards701To800(int16_t& counter) {
    DefineCardBlock(kCards701To800, counter);
    AddCards801To900(counter);
}
void AddCards801To900(int16_t& counter) {
    DefineCardBlock(kCards801To900, counter);
    AddCards901To1000(counter);
}
void AddCards901To1000(int16_t& counter) {
    DefineCardBlock(kCards901To1000, counter);
    AddCards1001To1100(counter);
}
void AddCards1001To1100(int16_t& counter) {
    DefineCardBlock(kCards1001To1100, counter);
    AddCards1101To1200(counter);
}
void AddCards1101To1200(int16_t& counter) {
    DefineCardBlock(kCards1101To1200, counter);
    AddCards1201To1300(counter);
}
void AddCards1201To1300(int16_t& counter) {
    DefineCardBlock(kCards1201To1300, counter);
    AddCards1301To1400(counter);
}
void AddCards1301To1400(int16_t& counter) {
    DefineCardBlock(kCards1301To1400, counter);
    AddCards1401To1500(counter);
}
void AddCards1401To1500(int16_t& counter) {
    DefineCardBlock(kCards1401To1500, counter);
    AddCards1501To1600(counter);
}
void AddCards1501To1600(int16_t& counter) {
    DefineCardBlock(kCards1501To1600, counter);
    AddCards1601To1700(counter);
}
void AddCards1601To1700(int16_t& counter) {
    DefineCardBlock(kCards1601To1700, counter);
    AddCards1701To1800(counter);
}
void AddCards1701To1800(int16_t& counter) {
    DefineCardBlock(kCards1701To1800, counter);
    AddCards1801To1900(counter);
}
void AddCards1801To1900(int16_t& counter) {
    DefineCardBlock(kCards1801To1900, counter);
    AddCards1901To2000(counter);
}
void AddCards1901To2000(int16_t& counter) {
    DefineCardBlock(kCards1901To2000, counter);
    AddCards2001To2096(counter);
}
// The end of the chain: it calls no further block, so the nested calls return from here to
// BuildCardLibrary.
void AddCards2001To2096(int16_t& counter) {
    DefineCardBlock(kCards2001To2096, counter);
}

}  // namespace vantor
