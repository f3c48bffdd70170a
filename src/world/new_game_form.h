#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The new-game dialogue window.
// LEAST FORM: it says it is not built yet.
class NewGameForm : public NotBuiltForm {
public:
    NewGameForm() : NotBuiltForm("NewGameForm", "New Game") {}
};

}  // namespace vantor
