#pragma once
// The world map, the hub between duels. Its least form is in least_forms.cpp.
#include "platform/form.h"

namespace vantor {

class GameMapForm : public platform::Form {
public:
    GameMapForm();
    platform::CommandButton StatusButton{this, "StatusButton"};
    platform::CommandButton Command3D2{this, "Command3D2"};  // Quit Game
    void Design() override;
    void StatusButton_Click();
    // Back to the title; the profile stays in memory.
    void Command3D2_Click();
};

}  // namespace vantor
