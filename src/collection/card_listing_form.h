#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The developer card browser.
// LEAST FORM: it says it is not built yet.
class CardListingForm : public NotBuiltForm {
public:
    CardListingForm() : NotBuiltForm("CardListingForm", "Card Listing") {}
};

}  // namespace vantor
