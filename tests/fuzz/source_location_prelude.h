#pragma once
// Forced into every file of the fuzzing build, for clang 14, the clang Debian ships with
// libFuzzer here. It cannot build libstdc++'s std::source_location (it lacks the builtin the
// header needs), so this stands in for it with the older builtins; and it leaves calls to
// consteval functions used inside templates unresolved at link time, so they are built as
// constexpr (the checked literals keep their check in every other build).
#include <version>

#if defined(__clang__) && __clang_major__ < 15
#define consteval constexpr
#endif

#if !defined(__cpp_lib_source_location) && defined(__clang__)
#include <cstdint>

namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             uint_least32_t line = __builtin_LINE()) noexcept {
        source_location where;
        where.file_ = file;
        where.function_ = function;
        where.line_ = line;
        return where;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr uint_least32_t line() const noexcept { return line_; }
    constexpr uint_least32_t column() const noexcept { return 0; }

private:
    const char* file_ = "";
    const char* function_ = "";
    uint_least32_t line_ = 0;
};
}  // namespace std
#endif
