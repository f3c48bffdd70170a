#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The load window.
// LEAST FORM: it says it is not built yet.
class LoadForm : public NotBuiltForm {
public:
    LoadForm() : NotBuiltForm("LoadForm", "Load A Previously Saved Game") {}
};

}  // namespace vantor
