#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The credits, open once the game is finished.
// LEAST FORM: it says it is not built yet.
class CreditsForm : public NotBuiltForm {
public:
    CreditsForm() : NotBuiltForm("CreditsForm", "Credits") {}
};

}  // namespace vantor
