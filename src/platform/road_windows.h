#pragma once
// The windows a road opened, found when it ends.
#include <cstdint>
#include <vector>

#include "platform/form.h"

namespace vantor::platform {

// Unloads every window loaded or shown after the load `since` (a Form::LoadGeneration), the last
// used first, `keep` left alone: the windows a road opened end with it, each to load afresh at its
// next showing. A window that refuses to unload is hidden.
void UnloadWindowsUsedSince(uint64_t since, const Form* keep);

// Unloads every window that is loaded, `keep` left alone, the last used first: the game left
// behind (by a load, a new game, a quit to the title) takes all its windows with it, whatever
// window it is, so that none acts on the game that follows. A window that refuses is hidden.
void UnloadEveryWindow(const Form* keep);

// Every window loaded now, the first used first (the checks that no window outlives its game).
std::vector<Form*> LoadedWindows();

}  // namespace vantor::platform
