#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The developer card browser.
class CardListingForm : public NotBuiltForm {
public:
    CardListingForm() : NotBuiltForm("CardListingForm", "Card Listing") {}
};

}  // namespace vantor
