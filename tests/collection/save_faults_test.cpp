// A save that fails at any step of its writes: every slot the list names still loads, as its
// old save or its new one, the list still reads as six slots, one box says so and no
// descriptor is left open.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "collection/profile_fixture.h"
#include "collection/save_file.h"
#include "collection/save_form.h"
#include "collection/save_list.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using platform::WriteStep;

const char* StepName(WriteStep kind) {
    switch (kind) {
        case WriteStep::Open:
            return "open";
        case WriteStep::Write:
            return "write";
        case WriteStep::Sync:
            return "fsync";
        case WriteStep::Close:
            return "close";
        case WriteStep::Rename:
            return "rename";
        case WriteStep::SyncFolder:
            return "folder fsync";
        case WriteStep::Delete:
            return "delete";
    }
    return "?";
}

int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// Ends the faults whatever way a test leaves.
struct FaultsOff {
    ~FaultsOff() { platform::SetWriteFaults(nullptr); }
};

const std::string kOldList =
    "// Save File Header Listing\r\n\"(None)\",\"\"\r\n\"Old comment\",\"01-02-2007, "
    "03:04:05\"\r\n\"(None)\",\"\"\r\n\"(None)\",\"\"\r\n\"(None)\",\"\"\r\n\"(None)\",\"\"\r\n";

class SaveFaultTest : public testing::GameTest {
protected:
    SaveFaultTest() {
        PlayerProfile old = testing::DistinctProfile();
        old.PlayerName = "Old Game";
        oldSave = EncodeSaveFile(old);
        g.profile = testing::DistinctProfile();
        g.profile.PlayerName = "New Game";
        newSave = EncodeSaveFile(g.profile);
    }
    // Slot 2 holds an old save; slot 3 none.
    void Reset() {
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
        folder.Write("SAVELIST.DAT", kOldList);
        folder.Write("SAVE0002.DAT", oldSave);
        ui.ClearRecords();
    }
    // Saves into the slot through the save window with the given steps failing; returns the
    // kinds of the steps taken.
    std::vector<WriteStep> Save(int slot, std::set<int> failing) {
        std::vector<WriteStep> taken;
        platform::SetWriteFaults([&](int step, WriteStep kind) {
            taken.push_back(kind);
            return failing.count(step) > 0;
        });
        auto& save = FormOf<SaveForm>();
        save.Show();
        ui.QueueInput("New comment");
        ui.Click(save.SavePanel[slot - 1]);
        platform::SetWriteFaults(nullptr);
        return taken;
    }
    // Every slot the list names holds a whole save, the old one or the new one; no temporary
    // file is left.
    void ExpectEverySlotLoads() {
        LoadSaveList();
        for (int s = 1; s <= kSaveSlots; ++s) {
            SCOPED_TRACE(s);
            const bool named = g.collection.SaveSlotHeaders[s].Comment != kEmptySlotComment;
            // A save on disk is never out of reach, and the old save is never lost.
            EXPECT_EQ(named, folder.Exists(SaveFileName(s)));
            EXPECT_TRUE(s != 2 || named);
            if (!named) continue;
            const std::string file = folder.Read(SaveFileName(s));
            EXPECT_TRUE(file == newSave || (s == 2 && file == oldSave));
            DecodedSave read;
            EXPECT_EQ(DecodeSaveFile(file, read), "");
        }
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }

    std::string oldSave, newSave;
    FaultsOff faultsOff;
};

// Each step of both writes, over an old save and into an empty slot.
TEST_F(SaveFaultTest, EveryFailedStepLeavesEverySlotLoadable) {
    for (int slot : {2, 3}) {
        Reset();
        const size_t steps = Save(slot, {}).size();
        ASSERT_EQ(steps, 12u);  // six steps for the save file, six for the list
        for (int k = 1; k <= static_cast<int>(steps); ++k) {
            Reset();
            const int descriptors = OpenDescriptors();
            const std::vector<WriteStep> taken = Save(slot, {k});
            SCOPED_TRACE("slot " + std::to_string(slot) + ", step " + std::to_string(k) + " (" +
                         StepName(taken[static_cast<size_t>(k - 1)]) + " of the " +
                         (k <= 6 ? "save file" : "list") + ")");
            EXPECT_EQ(OpenDescriptors(), descriptors);
            ASSERT_EQ(ui.Boxes.size(), 1u);
            EXPECT_EQ(ui.Boxes[0].Title, "Error");
            EXPECT_EQ(ui.Boxes[0].Text.find("The game could not be saved: "), 0u)
                << ui.Boxes[0].Text;
            EXPECT_TRUE(FormOf<SaveForm>().Visible());
            ExpectEverySlotLoads();
            FormOf<SaveForm>().Unload();
        }
    }
}

// When the list cannot be written and the old state cannot be brought back either, the box
// says what the slot holds now; it still loads.
TEST_F(SaveFaultTest, AFailedRollbackIsNamedInTheBox) {
    const struct {
        int slot;
        WriteStep undo;
        const char* box;
    } cases[] = {
        {2, WriteStep::Open,
         " The old SAVE0002.DAT could not be put back either (cannot write " /* path */},
        {3, WriteStep::Delete, "SAVELIST.DAT could not be written (cannot write " /* path */},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Reset();
        // Step 7 opens the list; step 8 starts putting the slot back.
        const std::vector<WriteStep> taken = Save(c.slot, {7, 8});
        ASSERT_GE(taken.size(), 8u);
        EXPECT_EQ(taken[6], WriteStep::Open);
        EXPECT_EQ(taken[7], c.undo);
        ASSERT_EQ(ui.Boxes.size(), 1u);
        const std::string& box = ui.Boxes[0].Text;
        EXPECT_NE(box.find(c.box), std::string::npos) << box;
        const std::string holds = c.slot == 2
                                      ? "so slot 2 now holds this game under its old comment."
                                      : "The new SAVE0003.DAT could not be removed either, so "
                                        "slot 3 now holds this game as \"Save Game 3\".";
        EXPECT_EQ(box.substr(box.size() - holds.size()), holds) << box;
        EXPECT_EQ(folder.Read(SaveFileName(c.slot)), newSave);
        EXPECT_EQ(folder.Read("SAVELIST.DAT"), kOldList);
        ExpectEverySlotLoads();
        EXPECT_EQ(g.collection.SaveSlotHeaders[c.slot].Comment,
                  c.slot == 2 ? "Old comment" : "Save Game 3");
        FormOf<SaveForm>().Unload();
    }
}

// An old save that is there but cannot be read could not be put back were the list to fail, so
// the save is refused before anything is written.
TEST_F(SaveFaultTest, AnUnreadableOldSaveIsRefusedBeforeAnythingIsWritten) {
    Reset();
    fs::remove(folder.Path() + "/SAVE0002.DAT");
    fs::create_symlink("SAVE0002.DAT", folder.Path() + "/SAVE0002.DAT");  // reads as ELOOP
    const std::vector<WriteStep> taken = Save(2, {});
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(ui.BoxTexts(), std::vector<std::string>{
                                 "The game could not be saved: SAVE0002.DAT is there but cannot "
                                 "be read, so it was left as it was."});
    EXPECT_TRUE(fs::is_symlink(folder.Path() + "/SAVE0002.DAT"));
    EXPECT_EQ(folder.Read("SAVELIST.DAT"), kOldList);
    EXPECT_EQ(g.collection.SaveSlotHeaders[2].Comment, "Old comment");
}

// A temporary file left by a save cut off at any length is not a save: the load ignores it and
// the next save replaces it.
TEST_F(SaveFaultTest, ALeftOverTemporaryFileIsIgnoredAndReplaced) {
    for (size_t length : {0u, 1u, 40u, 52u, 4300u, 9766u, 9767u}) {
        SCOPED_TRACE(length);
        Reset();
        folder.Write("SAVE0002.DAT.tmp", newSave.substr(0, length));
        ASSERT_TRUE(LoadGame(2));
        EXPECT_EQ(g.profile.PlayerName, "Old Game");
        g.profile = testing::DistinctProfile();
        g.profile.PlayerName = "New Game";
        Save(2, {});
        EXPECT_EQ(folder.Read("SAVE0002.DAT"), newSave);
        EXPECT_FALSE(folder.Exists("SAVE0002.DAT.tmp"));
    }
}

}  // namespace
}  // namespace vantor
