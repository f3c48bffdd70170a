#pragma once
// The status window, the duelist's record sheet and the way to the deck editor and the save
// and load windows.
// Its least form is in least_forms.cpp.
#include "platform/form.h"

namespace vantor {

class StatusForm : public platform::Form {
public:
    StatusForm();
    platform::CommandButton SaveButton{this, "SaveButton"};
    platform::CommandButton DecksButton{this, "DecksButton"};
    platform::CommandButton LoadButton{this, "LoadButton"};
    platform::CommandButton CloseButton{this, "CloseButton"};
    void Design() override;
    // Clears PickResult2, so that the load window's Cancel comes back here.
    void Form_Load() override;
    void SaveButton_Click();
    void LoadButton_Click();
    void DecksButton_Click();
    void CloseButton_Click() { Unload(); }
};

}  // namespace vantor
