// Remembered picture lookups: the duel screen asks for the same pictures on every redraw.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/screen/duel_screen.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using testing::GameTest;
namespace fs = std::filesystem;

// Checks when a picture lookup is answered from memory and when the disk is read again. Each test
// asks through a game path with backslashes and compares the result with the real path on disk,
// whose letter case may differ. Remembered answers last until they are dropped by
// ForgetPictureLookups, by a write or delete made through the platform functions, or by a change
// of program folder. The last test follows a found path into a PictureBox.
class PictureLookup : public GameTest {
protected:
    std::string Game(const std::string& name) { return platform::AppPath("\\CARD_PIC\\" + name); }
    std::string Real(const std::string& name) { return folder.Path() + "/CARD_PIC/" + name; }
    const std::string* Find(const std::string& name) {
        return platform::FindPictureFile(Game(name));
    }
};

TEST_F(PictureLookup, FindsPicturesWithoutRegardToCaseAndRemembersUntilTold) {
    folder.Write("CARD_PIC/Ember.jpg", "jpeg");
    // Asserted rather than expected, since the next line dereferences the pointer.
    ASSERT_NE(Find("EMBER.JPG"), nullptr);
    EXPECT_EQ(*Find("EMBER.JPG"), Real("Ember.jpg"));
    // A miss is remembered just as a hit is, which the lookup after the file appears relies on.
    EXPECT_EQ(Find("TIDE.JPG"), nullptr);

    // Files coming and going behind the game's back are seen after the next picture check.
    fs::remove(Real("Ember.jpg"));
    folder.Write("CARD_PIC/TIDE.JPG", "jpeg");
    // Both answers are out of date here: the removed file is still found and the new one still
    // missing, because the test changed the disk directly.
    EXPECT_NE(Find("EMBER.JPG"), nullptr);
    EXPECT_EQ(Find("TIDE.JPG"), nullptr);
    platform::ForgetPictureLookups();
    EXPECT_EQ(Find("EMBER.JPG"), nullptr);
    ASSERT_NE(Find("TIDE.JPG"), nullptr);
    EXPECT_EQ(*Find("TIDE.JPG"), Real("TIDE.JPG"));
}

TEST_F(PictureLookup, TheGamesOwnWritesAndAnotherProgramFolderDropWhatIsRemembered) {
    fs::create_directories(folder.Path() + "/CARD_PIC");
    EXPECT_EQ(Find("STONE.JPG"), nullptr);
    // The miss just above is remembered by now, so finding the file afterwards shows that the
    // write dropped it. The delete below does the same for a remembered hit.
    ASSERT_TRUE(platform::WriteFileAtomic(Game("STONE.JPG"), "jpeg"));
    EXPECT_NE(Find("STONE.JPG"), nullptr);
    EXPECT_TRUE(platform::DeleteFile(Game("STONE.JPG")));
    EXPECT_EQ(Find("STONE.JPG"), nullptr);

    testing::TempFolder other;
    other.Write("CARD_PIC/STONE.JPG", "jpeg");
    platform::SetProgramFolder(other.Path());
    ASSERT_NE(platform::FindPictureFile(other.Path() + "/CARD_PIC/STONE.JPG"), nullptr);
    // The fixture's own folder is put back while the other one still exists.
    platform::SetProgramFolder(folder.Path());
}

TEST_F(PictureLookup, LoadPictureSetsAPictureAgainAfterItWasCleared) {
    folder.Write("CARD_PIC/BACK_S.JPG", "jpeg");
    struct PictureForm : platform::Form {
        platform::PictureBox pic{this, "pic"};
        PictureForm() : Form("PictureForm") {}
    } form;
    platform::PictureBox& pic = form.pic;
    LoadPicture(pic, Game("BACK_S.JPG"));
    EXPECT_EQ(pic.Picture, Real("BACK_S.JPG"));
    // The box is emptied directly, not through LoadPicture, so loading the same name again must
    // set it even though that name was the last one loaded.
    pic.Picture.clear();  // an empty zone drawn in between
    LoadPicture(pic, Game("BACK_S.JPG"));
    EXPECT_EQ(pic.Picture, Real("BACK_S.JPG"));
    LoadPicture(pic, Game("MISSING.JPG"));  // a missing file leaves the picture as it was
    EXPECT_EQ(pic.Picture, Real("BACK_S.JPG"));
    LoadPicture(pic, "");
    EXPECT_EQ(pic.Picture, "");
}

}  // namespace
}  // namespace vantor
