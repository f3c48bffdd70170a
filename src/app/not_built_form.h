#pragma once
// A window whose real content has not been built yet: it says so honestly and closes.
#include <string>

#include "platform/form.h"

namespace vantor {

class NotBuiltForm : public platform::Form {
public:
    NotBuiltForm(std::string name, std::string caption);
    platform::Label lblMessage{this, "lblMessage"};
    platform::CommandButton cmdClose{this, "cmdClose"};
    void Design() override;

private:
    std::string caption_;
};

}  // namespace vantor
