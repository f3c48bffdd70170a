#pragma once
// The status window, the duelist's record sheet and the way to the deck editor, the save and
// load windows, the battle ratings and the replay of a finished storyline.
#include <array>
#include <string>

#include "platform/form.h"
#include "state/save_format.h"

namespace vantor {

class StatusForm : public platform::Form {
public:
    StatusForm();
    platform::Label DuelLevelPanel{this, "DuelLevelPanel"};
    platform::Label DuelPointsPanel{this, "DuelPointsPanel"};
    platform::Label Panel3D3{this, "Panel3D3"};
    platform::Label TotalBattlesPanel{this, "TotalBattlesPanel"};
    platform::Label StatsPanel{this, "StatsPanel"};
    platform::Label DrawsPanel{this, "DrawsPanel"};
    platform::ListBox StatusList{this, "StatusList"};
    platform::ListBox lstStoryFinished{this, "lstStoryFinished"};
    platform::CommandButton SaveButton{this, "SaveButton"};
    platform::CommandButton DecksButton{this, "DecksButton"};
    platform::CommandButton LoadButton{this, "LoadButton"};
    platform::CommandButton CheatButton{this, "CheatButton"};
    platform::CommandButton CloseButton{this, "CloseButton"};
    void Design() override;
    // Fixes what the window shows; clears PickResult2, so that the load window's Cancel comes
    // back here.
    void Form_Load() override;
    void SaveButton_Click();
    void LoadButton_Click();
    void DecksButton_Click();
    void StatsPanel_Click();
    void CheatButton_Click();
    void CloseButton_Click() { Unload(); }
    void lstStoryFinished_MouseDown(int button, int shift, int x, int y);

    std::array<std::string, 7> PerkLines;  // 1-6

private:
    void Replay(int storyline);
};

}  // namespace vantor
