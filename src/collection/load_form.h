#pragma once
// The load window: the six save slots as buttons; a click loads that slot.
#include "board/windows/control_array.h"
#include "platform/form.h"

namespace vantor {

class LoadForm : public platform::Form {
public:
    LoadForm();
    ControlArray<platform::CommandButton, 6> LoadPanel{this, "LoadPanel"};  // slot index + 1
    platform::CommandButton CancelButton{this, "CancelButton"};
    void Design() override;
    void Form_Load() override;
    void LoadPanel_Click(int index);
    // Back to the window that opened this one: the title when PickResult2 is 1, else the
    // status window.
    void CancelButton_Click();
};

}  // namespace vantor
