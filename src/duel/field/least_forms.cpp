// The field-card actions, Reverse effects and duel event handlers that are not built yet,
// each in the least form the built callers rely on.
#include "duel/field/field_actions.h"

namespace vantor {}  // namespace vantor
