#pragma once
// The area window as the end of a duel needs it. The least form (least_forms.cpp) has
// the dialogue box and the five buttons, and the reward offer after a
// won duel.
#include "platform/form.h"

namespace vantor {

class AreaForm : public platform::Form {
public:
    AreaForm();
    platform::Label DialogueBox{this, "DialogueBox"};
    platform::CommandButton YesButton{this, "YesButton"};
    platform::CommandButton NoButton{this, "NoButton"};
    platform::CommandButton MiscButton{this, "MiscButton"};
    platform::CommandButton LeftButton{this, "LeftButton"};
    platform::CommandButton RightButton{this, "RightButton"};
    void Design() override;
    void DialogueBox_Click();
    // Leaving the area leads back to the map.
    void Form_Unload(int& cancel) override;
    // The area's music.
    void PlayAreaMusic();
};

}  // namespace vantor
