#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The card shop the map opened (ShopNo); its Leave shows the map again.
// LEAST FORM: it says it is not built yet.
class ShopForm : public NotBuiltForm {
public:
    ShopForm() : NotBuiltForm("ShopForm", "Card Shop") {}
};

}  // namespace vantor
