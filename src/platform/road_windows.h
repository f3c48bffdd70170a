#pragma once
// The windows a road opened, found when it ends.
#include <cstdint>

#include "platform/form.h"

namespace vantor::platform {

// Unloads every window loaded or shown after the load `since` (a Form::LoadGeneration), the last
// used first, `keep` left alone: the windows a road opened end with it, each to load afresh at its
// next showing. A window that refuses to unload is hidden.
void UnloadWindowsUsedSince(uint64_t since, const Form* keep);

}  // namespace vantor::platform
