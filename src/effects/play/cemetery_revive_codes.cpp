// The Cemetery window's revives with a summon of their own.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PickHandler> CemeteryReviveCodes() {
    return {"Cemetery window revives", {}};
}

}  // namespace vantor::play_effects
