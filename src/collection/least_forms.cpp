// The collection's windows, in the least forms the built callers rely on.
#include "collection/status_form.h"

namespace vantor {

// LEAST FORM: the developer window is not built yet, so "Debug" opens nothing.
void StatusForm::CheatButton_Click() {}

}  // namespace vantor
