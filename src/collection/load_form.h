#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The load window.
class LoadForm : public NotBuiltForm {
public:
    LoadForm() : NotBuiltForm("LoadForm", "Load A Previously Saved Game") {}
};

}  // namespace vantor
