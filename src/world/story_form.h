#pragma once
// The story window: plays one chapter of a storyline, line by line, from its script
// resource. It shows pictures and dialogue, waits for the player's clicks, gives cards and
// Duel Points, starts the story duels and, at the chapter's end, moves the storyline on.
#include <string>

#include "platform/array1.h"
#include "platform/form.h"

namespace vantor {

// The lower-case stems that begin each storyline's story-deck names ("ember.dk1").
inline constexpr const char* kStoryline1Stem = "ember";
inline constexpr const char* kStoryline2Stem = "ombrak";

// A chapter script holds its end line within this many lines.
constexpr int kScriptLines = 500;

// The chapter (1-10 in storyline 1, 1-18 in storyline 2) that a storyline's step begins; 0
// for no storyline or a step between chapters.
int StoryChapter(int storyline, int step);
// The CUSTOM resource of a chapter's script, and of a story deck.
int StoryScriptResource(int storyline, int chapter);
int StoryDeckResource(int storyline, int deck);

class frmStory : public platform::Form {
public:
    frmStory();
    platform::PictureBox picStoryBackground{this, "picStoryBackground"};
    platform::Image imgCharacter1{this, "imgCharacter1"};  // left
    platform::Image imgCharacter3{this, "imgCharacter3"};  // centre
    platform::Image imgCharacter2{this, "imgCharacter2"};  // right
    platform::Image imgCopy{this, "imgCopy"};              // staging, never seen
    platform::Label lblDialogue{this, "lblDialogue"};

    void Design() override;
    // Chooses the chapter of the storyline's step; the script starts when the window is first
    // activated, so that a duel at its first line leaves the window hidden.
    void Form_Load() override;
    // Starts the chapter; after a story duel goes on with the script (a win) or closes to
    // the map (a loss or draw).
    void Form_Activate() override;
    // However the window closes, the map follows.
    void Form_Unload(int& cancel) override;
    // A click anywhere but the centre picture goes on with a waiting script.
    void Form_Click() override;
    void picStoryBackground_Click();
    void imgCharacter1_Click();
    void imgCharacter2_Click();
    void lblDialogue_Click();

    // The story deck (1-10 in storyline 1, 1-24 in storyline 2) a "[battle]" names; 0 for a
    // name the running storyline does not know. Names are case-exact.
    int getDeckResource(const std::string& deckName) const;

    // The chapter being played.
    Array1<std::string, kScriptLines> ScriptLines{};
    int ScriptLineCount = 0;
    int ScriptPos = 0;        // the line handled next
    int WaitingForClick = 0;  // -1 while a pause waits for a click
    int ScriptNumber = 0;     // the chapter; a story duel puts its deck number here

private:
    bool LoadScript();
    void RunScript();
    void ContinueOnClick();
    // Names the fault in an "Error" box and closes the window; the story state stays (but
    // for the closing chapter, see CloseToMap).
    void Fail(const std::string& what);
    void Fail(int line, const std::string& what);
    // Unloads the window and shows the map; the closing chapter left before its end is over.
    void CloseToMap();
    void ShowCharacter(platform::Image& image, const std::string& word);
    void ShowCardPicture(platform::Image& image, const std::string& word);
    // Loads the story deck and both duel decks, hides the window and opens the duel.
    void StartBattle(const std::string& deckName);
    // Moves the storyline on and closes to the map.
    void EndChapter();

    int chapter_ = 0;        // the chapter being played, 0 none
    int resource_ = 0;       // the chapter's script resource
    bool startDue_ = false;  // the chapter starts at the next activation
    bool closing_ = false;
};

}  // namespace vantor
