#pragma once
// How long a front-end test waits for a window, a box or the keyboard before it calls the wait
// a hang. A test waits for the event itself and goes on the moment it comes; the budget is far
// beyond what a loaded machine takes, so that only a hang reaches it.

namespace vantor::testing {

inline constexpr int kHangMs = 60000;

}  // namespace vantor::testing
