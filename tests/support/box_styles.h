#pragma once
// The styles of the boxes a case of RunArmCases shows, for a check of their buttons: the boxes
// themselves are taken as the case compares their texts, before its check runs.
#include <vector>

#include "platform/headless_ui.h"

namespace vantor::testing {

inline std::vector<int>& ShownStyles() {
    static std::vector<int> styles;
    return styles;
}

// Called in the case's arrangement: the styles of the boxes shown from then on.
inline void WatchBoxStyles(platform::HeadlessUi& ui) {
    ShownStyles().clear();
    ui.SetBoxWatch([](const platform::MessageBoxRecord& b) { ShownStyles().push_back(b.Style); });
}

}  // namespace vantor::testing
