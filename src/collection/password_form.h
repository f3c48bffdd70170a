#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The password shop, where cards are bought by their printed code.
// LEAST FORM: it says it is not built yet.
class PasswordForm : public NotBuiltForm {
public:
    PasswordForm() : NotBuiltForm("PasswordForm", "Password") {}
};

}  // namespace vantor
