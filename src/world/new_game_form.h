#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The new-game dialogue window.
class NewGameForm : public NotBuiltForm {
public:
    NewGameForm() : NotBuiltForm("NewGameForm", "New Game") {}
};

}  // namespace vantor
