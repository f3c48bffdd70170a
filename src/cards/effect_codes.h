#pragma once
// Effect codes and the tables that dispatch on them.
//
// A code is written with its checked literal, 390_fx, so `git grep -w 390_fx` finds every row
// and condition that acts on it. A procedure that dispatches on the code looks it up in one
// FxTable, assembled from an explicit list of per-range row lists (one file per range); the
// player's and the computer's handler of a code stand side by side in one row.
#include <algorithm>
#include <initializer_list>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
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

// Self-play's count of the arms that run (builds with VANTOR_FX_COUNT; src/cards/effect_reach.h).
// A keyed table counts the handler it hands out; a pass that walks the rows counts each handler
// it calls, marked as walked (the arm itself decides whether its card is there). False when the
// arm is kept from acting (SetFxMutedArm in effect_reach.h): the caller runs no handler then.
bool NoteFxArm(int side, int code, bool walked);
inline bool CountFxArm([[maybe_unused]] int side, [[maybe_unused]] int code,
                       [[maybe_unused]] bool walked = false) {
#ifdef VANTOR_FX_COUNT
    return NoteFxArm(side, code, walked);
#else
    return true;
#endif
}

// A handler that does nothing, handed out in place of a muted arm; a row of data (a text, a
// value) stays as it is.
template <class Handler>
struct IdleArm {
    static Handler Of(Handler handler) { return handler; }
};
template <class R, class... Args>
struct IdleArm<R (*)(Args...)> {
    static R Run(Args...) {
        if constexpr (!std::is_void_v<R>) return R{};
    }
    static R (*Of(R (*)(Args...)))(Args...) { return &Run; }
};

// One code's row: what the player's side and the computer's side do (nullptr: nothing).
template <class Handler>
struct FxRow {
    int code = 0;
    Handler player = nullptr;
    Handler computer = nullptr;
};

// The side's handler of a row: 1 the player, 2 the computer; nullptr for no row or another side.
template <class Handler>
Handler HandlerOf(const FxRow<Handler>* row, int side) {
    if (!row) return nullptr;
    return side == 1 ? row->player : side == 2 ? row->computer : nullptr;
}

// The codes of the rows, ascending.
template <class Handler>
std::vector<int> SortedCodes(const std::vector<FxRow<Handler>>& rows) {
    std::vector<int> codes;
    for (const FxRow<Handler>& row : rows) codes.push_back(row.code);
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The rows of one range file and the interval of codes the file holds (first-last, inclusive;
// 9999 belongs to a range that ends at 9999). The range remembers where it was written, so a
// test can read the file's list of codes still missing and a tool can name the file of a code.
template <class Handler>
struct FxRange {
    FxRange(const char* rangeName, int firstCode, int lastCode, std::vector<FxRow<Handler>> rowList,
            std::source_location where = std::source_location::current())
        : name(rangeName),
          first(firstCode),
          last(lastCode),
          rows(std::move(rowList)),
          file(where.file_name()),
          line(static_cast<int>(where.line())) {}

    const char* name;
    int first;
    int last;
    std::vector<FxRow<Handler>> rows;
    const char* file;  // the range file, as the compiler named it
    int line;          // the line that builds the range
};

// What a table knows of one of its ranges once built.
struct FxRangeInfo {
    std::string name;
    int first = 0;
    int last = 0;
    std::string file;
    int line = 0;
    bool Holds(int code) const { return code >= first && code <= last; }
};

// A dispatch table: the rows of every range in the order listed. A code may stand in one row
// only, inside its range's interval; the ranges may neither overlap nor leave a hole between
// them. A table that breaks this fails when it is built, naming the code or the ranges.
template <class Handler>
class FxTable {
public:
    FxTable(std::initializer_list<FxRange<Handler>> ranges) {
        for (const FxRange<Handler>& range : ranges) {
            if (range.first > range.last || !IsEffectCode(range.first) || !IsEffectCode(range.last))
                throw std::logic_error(std::string(range.name) + ": " +
                                       std::to_string(range.first) + "-" +
                                       std::to_string(range.last) + " is no interval of codes");
            ranges_.push_back({range.name, range.first, range.last, range.file, range.line});
            for (const FxRow<Handler>& row : range.rows) {
                if (!IsEffectCode(row.code))
                    throw std::logic_error(std::string(range.name) + ": " +
                                           std::to_string(row.code) + " is no effect code");
                if (!ranges_.back().Holds(row.code))
                    throw std::logic_error(std::string(range.name) + ": " +
                                           std::to_string(row.code) + " lies outside " +
                                           std::to_string(range.first) + "-" +
                                           std::to_string(range.last));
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
        std::vector<FxRangeInfo> byFirst = ranges_;
        std::sort(byFirst.begin(), byFirst.end(),
                  [](const FxRangeInfo& a, const FxRangeInfo& b) { return a.first < b.first; });
        for (size_t i = 1; i < byFirst.size(); ++i) {
            const FxRangeInfo& before = byFirst[i - 1];
            const FxRangeInfo& after = byFirst[i];
            if (after.first <= before.last)
                throw std::logic_error("ranges overlap: " + before.name + " and " + after.name);
            // 9999 follows the last code without a hole.
            const bool adjoins =
                after.first == before.last + 1 ||
                (before.last == kLastEffectCode && after.first == kUnprogrammedEffect);
            if (!adjoins)
                throw std::logic_error("a hole between ranges: " + before.name + " and " +
                                       after.name);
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
        const Handler handler = HandlerOf(Find(code), side);
        if (handler && !CountFxArm(side, code)) return IdleArm<Handler>::Of(handler);
        return handler;
    }
    // Every row, in the order of the ranges and their rows (for passes that go in order).
    const std::vector<FxRow<Handler>>& Rows() const { return rows_; }
    // The codes that have a row, ascending.
    std::vector<int> Codes() const { return SortedCodes(rows_); }
    // The ranges in the order listed.
    const std::vector<FxRangeInfo>& Ranges() const { return ranges_; }
    // The range whose interval holds the code (where its row stands or would stand); nullptr
    // for a code outside every range.
    const FxRangeInfo* RangeOf(int code) const {
        for (const FxRangeInfo& range : ranges_)
            if (range.Holds(code)) return &range;
        return nullptr;
    }

private:
    // 1-1568 map to themselves, 9999 to the slot after the last code.
    static int Slot(int code) { return code == kUnprogrammedEffect ? kLastEffectCode + 1 : code; }
    std::vector<FxRow<Handler>> rows_;
    std::vector<std::string> rangeOf_;
    std::vector<FxRangeInfo> ranges_;
    int index_[kLastEffectCode + 2] = {};
};

// A list whose order is the rule (the computer's card-play blocks): rows run in the order
// written, so there are no intervals to keep; a code still stands in one row only.
template <class Handler>
class FxOrderedList {
public:
    FxOrderedList(const char* listName, std::vector<FxRow<Handler>> rowList,
                  std::source_location where = std::source_location::current())
        : name_(listName), file_(where.file_name()), line_(static_cast<int>(where.line())) {
        for (const FxRow<Handler>& row : rowList) {
            if (!IsEffectCode(row.code))
                throw std::logic_error(name_ + ": " + std::to_string(row.code) +
                                       " is no effect code");
            if (Find(row.code))
                throw std::logic_error(name_ + ": effect code " + std::to_string(row.code) +
                                       " stands twice");
            rows_.push_back(row);
        }
    }

    const FxRow<Handler>* Find(int code) const {
        for (const FxRow<Handler>& row : rows_)
            if (row.code == code) return &row;
        return nullptr;
    }
    Handler For(int side, int code) const {
        const Handler handler = HandlerOf(Find(code), side);
        if (handler && !CountFxArm(side, code)) return IdleArm<Handler>::Of(handler);
        return handler;
    }
    const std::vector<FxRow<Handler>>& Rows() const { return rows_; }
    std::vector<int> Codes() const { return SortedCodes(rows_); }
    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    int Line() const { return line_; }

private:
    std::string name_;
    std::string file_;
    int line_;
    std::vector<FxRow<Handler>> rows_;
};

}  // namespace vantor
