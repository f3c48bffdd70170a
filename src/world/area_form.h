#pragma once
// The area window: the player walks from spot to spot of a stage, meets the duelist standing
// there, duels, declines or trades, and after a duel collects the rewards.
#include "platform/form.h"

namespace vantor {

class AreaForm : public platform::Form {
public:
    AreaForm();
    platform::PictureBox CharacterPictureBox{this, "CharacterPictureBox"};
    platform::Label DialogueBox{this, "DialogueBox"};
    platform::CommandButton YesButton{this, "YesButton"};
    platform::CommandButton NoButton{this, "NoButton"};
    platform::CommandButton MiscButton{this, "MiscButton"};
    platform::CommandButton LeftButton{this, "LeftButton"};
    platform::CommandButton RightButton{this, "RightButton"};
    void Design() override;
    void Form_Load() override;
    void YesButton_Click();
    void NoButton_Click();
    void MiscButton_Click();
    void LeftButton_Click();
    void RightButton_Click();
    void DialogueBox_Click();
    // Leaving the area leads back to the map.
    void Form_Unload(int& cancel) override;
    // The area's music; areas without a track of their own stay silent.
    void PlayAreaMusic();

private:
    void BackToWalking();
    void GoToMap();
    void Rewards();
    void TheEnding();
};

}  // namespace vantor
