#pragma once
// Effect codes and the tables that dispatch on them.
//
// A code is written with its checked literal, 390_fx, so `git grep -w 390_fx` finds every row
// and condition that acts on it. A procedure that dispatches on the code looks it up in one
// FxTable, assembled from an explicit list of per-range row lists (one file per range); the
// player's and the computer's handler of a code stand side by side in one row.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantor {

constexpr int kLastEffectCode = 1568;
constexpr int kUnprogrammedEffect = 9999;  // a card whose effect is not programmed

constexpr bool IsEffectCode(long long value) {
    return (value >= 1 && value <= kLastEffectCode) || value == kUnprogrammedEffect;
}

// Refuses to compile for anything but 1-1568 and 9999.
consteval int operator""_fx(unsigned long long value) {
    if (!IsEffectCode(static_cast<long long>(value)))
        throw "an effect code is 1-1568 or 9999";  // not a constant expression: a compile error
    return static_cast<int>(value);
}

// One code's row: what the player's side and the computer's side do (nullptr: nothing).
template <class Handler>
struct FxRow {
    int code = 0;
    Handler player = nullptr;
    Handler computer = nullptr;
};

// The rows of one range file, named as the range ("codes 1-230") for error messages.
template <class Handler>
struct FxRange {
    const char* name = "";
    std::vector<FxRow<Handler>> rows;
};

// A dispatch table: the rows of every range in the order listed. A code may stand in one row
// only; a table that breaks this fails when it is built, naming the code and both ranges.
template <class Handler>
class FxTable {
public:
    FxTable(std::initializer_list<FxRange<Handler>> ranges) {
        for (const FxRange<Handler>& range : ranges) {
            for (const FxRow<Handler>& row : range.rows) {
                if (!IsEffectCode(row.code))
                    throw std::logic_error(std::string(range.name) + ": " +
                                           std::to_string(row.code) + " is no effect code");
                const int slot = Slot(row.code);
                if (index_[slot] != 0)
                    throw std::logic_error("effect code " + std::to_string(row.code) +
                                           " stands twice: " + std::string(range.name) + " and " +
                                           rangeOf_[index_[slot] - 1]);
                rows_.push_back(row);
                rangeOf_.push_back(range.name);
                index_[slot] = static_cast<int>(rows_.size());
            }
        }
    }

    // The row of the code; nullptr for a code no range names (the caller's default arm).
    const FxRow<Handler>* Find(int code) const {
        if (!IsEffectCode(code)) return nullptr;
        const int at = index_[Slot(code)];
        return at == 0 ? nullptr : &rows_[at - 1];
    }
    // The handler of the code for side 1 (the player) or 2 (the computer); nullptr for none.
    Handler For(int side, int code) const {
        const FxRow<Handler>* row = Find(code);
        if (!row) return nullptr;
        return side == 1 ? row->player : side == 2 ? row->computer : nullptr;
    }
    // Every row, in the order of the ranges and their rows (for passes that go in order).
    const std::vector<FxRow<Handler>>& Rows() const { return rows_; }
    // The codes that have a row, ascending.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const FxRow<Handler>& row : rows_) codes.push_back(row.code);
        std::sort(codes.begin(), codes.end());
        return codes;
    }

private:
    // 1-1568 map to themselves, 9999 to the slot after the last code.
    static int Slot(int code) { return code == kUnprogrammedEffect ? kLastEffectCode + 1 : code; }
    std::vector<FxRow<Handler>> rows_;
    std::vector<std::string> rangeOf_;
    int index_[kLastEffectCode + 2] = {};
};

}  // namespace vantor
