#pragma once
// The developer tools the developer window opens besides its own buttons.
#include "app/not_built_form.h"

namespace vantor {

// The card code tester.
// LEAST FORM: it says it is not built yet.
class CodeForm : public NotBuiltForm {
public:
    CodeForm() : NotBuiltForm("CodeForm", "Test Card Codes") {}
};

// The opponent deck maker.
// LEAST FORM: it says it is not built yet.
class frmDeckMake : public NotBuiltForm {
public:
    frmDeckMake() : NotBuiltForm("frmDeckMake", "Deck Maker") {}
};

}  // namespace vantor
