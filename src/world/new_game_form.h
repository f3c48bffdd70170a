#pragma once
// The new-game window: eight pages of the host's dialogue take a new duelist from the title
// to the map, asking the name and an optional reference word and building the starter deck.
#include <string>

#include "platform/array1.h"
#include "platform/form.h"

namespace vantor {

class NewGameForm : public platform::Form {
public:
    NewGameForm();
    platform::PictureBox NewGamePic{this, "NewGamePic"};
    platform::TextBox ReferenceBox{this, "ReferenceBox"};  // the name first, then the word
    platform::Label DialogueBox{this, "DialogueBox"};
    platform::CommandButton YesButton{this, "YesButton"};  // Enter presses it
    platform::CommandButton NoButton{this, "NoButton"};

    // The lines of the current page and its number (1-8).
    Array1<std::string, 5> DialoguePage{};
    int DialoguePageNo = 0;

    void Design() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void DialogueBox_Click();
    void YesButton_Click();
    void NoButton_Click();

    // Fills the five lines of a page (1-8) for speaker 1 and sets the window's step; any
    // other speaker or page changes nothing.
    void BuildDialogue(int speaker, int page);
    // Looks a reference word up, lower-cased but not trimmed: sets ReferenceCard and
    // ReferrerName, or ReferenceCard 0 when no word equals it.
    void GetReference(const std::string& word);

private:
    void NextPage(int step);
};

}  // namespace vantor
