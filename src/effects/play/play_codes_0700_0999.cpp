// The play effects of codes 700-999.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 700, 717, 718, 719, 720, 727, 730, 741, 761, 764, 770, 771, 790, 794, 815, 818, 853, 854, 855, 856, 858, 861, 870, 875, 901, 902, 903, 904, 908, 934, 935, 936, 937, 939, 941, 973, 975, 978, 980, 981, 982, 983, 984, 990, 992, 997
FxRange<PlayHandler> PlayCodes0700To0999() {
    return {"play effects 700-999", 700_fx, 999_fx, {}};
}

}  // namespace vantor::play_effects
