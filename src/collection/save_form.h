#pragma once
// The save window: the six save slots as buttons; a click asks for a comment and saves.
#include "board/windows/control_array.h"
#include "platform/form.h"

namespace vantor {

class SaveForm : public platform::Form {
public:
    SaveForm();
    ControlArray<platform::CommandButton, 6> SavePanel{this, "SavePanel"};  // slot index + 1
    platform::CommandButton CancelButton{this, "CancelButton"};
    void Design() override;
    void Form_Load() override;
    void SavePanel_Click(int index) { EnterSaveName(index + 1); }
    void CancelButton_Click() { Unload(); }
    // Asks for the slot's comment and saves into it; the window closes once the game is saved.
    void EnterSaveName(int slot);
};

}  // namespace vantor
