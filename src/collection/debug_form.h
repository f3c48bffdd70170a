#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The developer window, for editing the running profile by hand.
// LEAST FORM: it says it is not built yet.
class DebugForm : public NotBuiltForm {
public:
    DebugForm() : NotBuiltForm("DebugForm", "Debug Your Character") {}
};

}  // namespace vantor
