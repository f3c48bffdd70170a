#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The picture set-up window.
class frmSetup : public NotBuiltForm {
public:
    frmSetup() : NotBuiltForm("frmSetup", "Setup") {}
};

}  // namespace vantor
