#pragma once
// The windows at the end of a won duel: the reward-card choice and the five-piece win.
#include "platform/form.h"

namespace vantor {

class WinCardForm : public platform::Form {
public:
    WinCardForm();
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::CommandButton LeftButton{this, "LeftButton"};
    platform::CommandButton RightButton{this, "RightButton"};
    platform::CommandButton CloseButton{this, "CloseButton"};
    void Design() override;
    void Form_Load() override;
    void PictureBox_Click();
    void CloseButton_Click();
    int CandidateShown = 1;  // 1-5, set afresh when the window loads

private:
    void cycleCard(int step);
    void ShowWinCard(int card);
};

class OmbrakWinForm : public platform::Form {
public:
    OmbrakWinForm();
    platform::PictureBox PictureBox1{this, "PictureBox1"};
    platform::PictureBox PictureBox2{this, "PictureBox2"};
    platform::PictureBox PictureBox3{this, "PictureBox3"};
    platform::PictureBox PictureBox4{this, "PictureBox4"};
    platform::PictureBox PictureBox5{this, "PictureBox5"};
    platform::CommandButton Command1{this, "Command1"};
    void Design() override;
    void Form_Load() override;
    void Command1_Click();
};

}  // namespace vantor
