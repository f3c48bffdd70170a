#pragma once
// The world map, the hub between duels: it opens the stages that the duelist's level, wins and
// unlock words allow, with each stage's stake, and leads to the shops, the status window, the
// story and back to the title. It is loaded afresh every time it is shown.
#include <string>

#include "platform/form.h"

namespace vantor {

// The map's picture in the character-picture folder, and the city it shows.
inline constexpr const char* kMapPicture = "MAINMAP.JPG";
inline constexpr const char* kMapCaption = "Harrowmere, City of the Nine Lanterns";

// The message the map now and then shows; its code unlocks a duelist in the password shop.
inline constexpr const char* kMessageWaiting = "You have a message waiting.";
inline constexpr const char* kMessageCode = "The message reads: '71QPW38K'";

class GameMapForm : public platform::Form {
public:
    GameMapForm();
    platform::PictureBox GameMapPicture{this, "GameMapPicture"};
    platform::CommandButton Area1Button{this, "Area1Button"};
    platform::CommandButton Area2Button{this, "Area2Button"};
    platform::CommandButton Area3Button{this, "Area3Button"};
    platform::CommandButton Area4Button{this, "Area4Button"};
    platform::CommandButton Area5Button{this, "Area5Button"};
    platform::CommandButton Area6Button{this, "Area6Button"};  // the Final Stage
    platform::CommandButton Area7Button{this, "Area7Button"};  // the Secret Stage
    platform::CommandButton SideBattleButton{this, "SideBattleButton"};
    platform::CommandButton cmdMemorial{this, "cmdMemorial"};
    platform::CommandButton cmdStageA{this, "cmdStageA"};
    platform::CommandButton cmdStageB{this, "cmdStageB"};
    platform::CommandButton Shop1Button{this, "Shop1Button"};
    platform::CommandButton Shop2Button{this, "Shop2Button"};
    platform::CommandButton PasswordButton{this, "PasswordButton"};
    platform::CommandButton StatusButton{this, "StatusButton"};
    platform::CommandButton CreditsButton{this, "CreditsButton"};
    platform::CommandButton cmdStoryStage{this, "cmdStoryStage"};
    platform::CommandButton Command3D2{this, "Command3D2"};  // Quit Game
    platform::CommandButton cmdIncrease{this, "cmdIncrease"};

    void Design() override;
    void Form_Load() override;
    void Form_Activate() override;

    // The stage buttons: the stake of a won duel and the area, then the area window.
    void Area1Button_Click() { OpenStage(1, 10); }
    void Area2Button_Click() { OpenStage(2, 15); }
    void Area3Button_Click() { OpenStage(3, 15); }
    void Area4Button_Click() { OpenStage(4, 20); }
    void Area5Button_Click() { OpenStage(5, 25); }
    void Area6Button_Click() { OpenStage(6, 30); }
    void Area7Button_Click() { OpenStage(7, 15); }
    void SideBattleButton_Click() { OpenStage(8, 80); }
    void cmdMemorial_Click() { OpenStage(9, 15); }
    void cmdStageA_Click() { OpenStage(10, 15); }
    void cmdStageB_Click() { OpenStage(11, 15); }

    void cmdStoryStage_Click();
    void Shop1Button_Click() { OpenShop(1); }
    void Shop2Button_Click() { OpenShop(2); }
    void PasswordButton_Click();
    void StatusButton_Click();
    void CreditsButton_Click();
    // Back to the title; the profile stays in memory.
    void Command3D2_Click();
    void cmdIncrease_Click();

private:
    void OpenStage(int area, int stake);
    void OpenShop(int shop);
    void RandomMessage();
};

}  // namespace vantor
