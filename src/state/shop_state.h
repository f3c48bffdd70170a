#pragma once
// The card shops' shared cells: the open shop, its stock and spending, and the last pack.
#include <cstdint>
#include <string>

#include "platform/array1.h"

namespace vantor {

constexpr int kShopSingles = 30;
constexpr int kSpecialSetSlots = 5;
constexpr int kPackSlots = 6;  // pack places of the pack counter; five are ever used
constexpr int kPackSize = 5;

struct ShopState {
    // Spent since the shop window last loaded. Wide, so a long visit cannot wrap it.
    int32_t ShopSpending = 0;
    Array1<int, kShopSingles> SingleCards{};
    Array1<int, kSpecialSetSlots> SpecialSetCards{};
    Array1<int, kPackSlots> PackPrice{};
    Array1<int, kPackSlots> PackBasePrice{};
    Array1<int, kPackSize> PackCards{};  // the pack opened last; 0 empty
    std::string SellSearchText;          // the sell window's last search, kept for the run
};

}  // namespace vantor
