/*
 * Keeps the two picture-availability files and applies them to the picture names the game uses. At
 * start-up missing files are created unfilled, the fill marks decide whether the set-up window
 * must run, and then the card and character tables are built and the names flagged 0 are cleared.
 * Reads go through AvailabilityText(), which prefers text that could not be saved in this run,
 * held in frmSetup's UnsavedFiles, to the file on disk. This lets the game go on when the program
 * folder cannot be written.
 */
#include "collection/picture_files.h"

#include "app/setup_form.h"
#include "board/screen/announce.h"
#include "cards/card_library.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/character_pictures.h"

namespace vantor {

namespace {

// Holds the replacement for the card-table build; empty means that LoadCardLibrary() runs.
std::function<void()>& CardTableBuild() {
    static std::function<void()> build;
    return build;
}

std::string FilePath(const std::string& fileName) {
    return platform::AppPath("\\" + fileName);
}

// As created at start-up: one value short of a filled file, every value -1.
std::string UnfilledText(int entries) {
    // For 3 entries this gives three lines of -1, where a filled file has four: the mark and three
    // flags. The reader repeats the last value past the end, so the missing line also reads as -1.
    std::string text;
    for (int i = 0; i < entries; ++i) text += "-1\r\n";
    return text;
}

void CreateIfMissing(const std::string& fileName, int entries) {
    const std::string path = FilePath(fileName);
    if (platform::FileExists(path)) return;
    // A check of this run that could not save it stands in for the file.
    if (FormOf<frmSetup>().UnsavedFiles.count(fileName)) return;
    std::string error;
    // A failure is only announced: the file then reads as empty, its mark as -1, and the set-up is
    // asked for.
    if (!platform::WriteFileAtomic(path, UnfilledText(entries), &error)) {
        Announce(0,
                 "Could not create " + fileName + " in the program folder (" + error +
                     ").  The picture set-up will be asked for at every start "
                     "until the folder can be written.",
                 "Error", platform::vbExclamation);
    }
}

}  // namespace

void BuildCardTableForPictures() {
    if (CardTableBuild()) {
        CardTableBuild()();
    } else {
        LoadCardLibrary();
    }
}

void SetCardTableBuildForPictures(std::function<void()> build) {
    CardTableBuild() = std::move(build);
}

int AvailabilityReader::Next() {
    // An unreadable or out-of-range value leaves last_ as it was. As last_ starts at -1, an empty
    // text gives -1 on every call.
    if (auto v = reader_.ReadNumber(); v && *v >= -32768 && *v <= 32767) {
        last_ = static_cast<int>(*v);
    }
    return last_;
}

std::string AvailabilityText(const std::string& fileName) {
    const auto& unsaved = FormOf<frmSetup>().UnsavedFiles;
    // The unsaved text comes first, since the file on disk may still hold the result of an older
    // check.
    if (auto it = unsaved.find(fileName); it != unsaved.end()) return it->second;
    // Only a regular file is read: a folder of that name reads as nothing.
    const std::string path = FilePath(fileName);
    if (!platform::FileExists(path)) return "";
    return platform::ReadFile(path).value_or("");
}

int AvailabilityFillMark(const std::string& fileName) {
    return AvailabilityReader(AvailabilityText(fileName)).Next();
}

void SaveAvailabilityFile(const std::string& fileName, const std::string& text) {
    auto& unsaved = FormOf<frmSetup>().UnsavedFiles;
    std::string error;
    if (platform::WriteFileAtomic(FilePath(fileName), text, &error)) {
        // Once the file is written the kept text must go, or it would go on hiding the file from
        // AvailabilityText().
        unsaved.erase(fileName);
        return;
    }
    unsaved[fileName] = text;
    Announce(0,
             "Could not save " + fileName + " in the program folder (" + error +
                 ").  The pictures found are used until the game ends; the check "
                 "will be asked for again at the next start.",
             "Error", platform::vbExclamation);
}

void InitPictureFiles() {
    using platform::ui;
    // Pictures may have come or gone since they were last looked up.
    platform::ForgetPictureLookups();
    CreateIfMissing(kCardPicFile, kCardCount);
    CreateIfMissing(kCharPicFile, kCharacterCount);

    // Both marks are read before any window opens, so the set-up is shown at most once even when
    // both files are unfilled.
    const int cardMark = AvailabilityFillMark(kCardPicFile);
    const int charMark = AvailabilityFillMark(kCharPicFile);
    if (cardMark == -1 && charMark == -1) {
        Announce(
            0,
            "The Card Picture and Character Picture files have not been initialized.  You must "
            "initialize them now.",
            "Initialize");
        FormOf<frmSetup>().ShowModal();
    } else if (cardMark == -1) {
        Announce(0, "The Card Picture file has not been initialized.  You must initialize it now.",
                 "Initialize");
        FormOf<frmSetup>().ShowModal();
    } else if (charMark == -1) {
        Announce(0,
                 "The Character Picture file has not been initialized.  You must initialize it "
                 "now.",
                 "Initialize");
        FormOf<frmSetup>().ShowModal();
    }

    // The build comes before the blanking, so that names are cleared in the table the game goes on
    // to use. The availability text is fetched again below, after the set-up has had its chance to
    // change it.
    BuildCardTableForPictures();
    {
        AvailabilityReader flags(AvailabilityText(kCardPicFile));
        flags.Next();  // the fill mark
        for (int i = 1; i <= kCardCount; ++i) {
            // Only 0 clears a name. If the set-up was left without filling the file, all values
            // read as -1 and every name stays.
            if (flags.Next() != 0) continue;
            game().cards[i].Picture.clear();
            game().cards[i].SmallPicture.clear();
        }
    }

    // As with the cards, the names are set first and cleared afterwards.
    SetCharacterPictures();
    AvailabilityReader flags(AvailabilityText(kCharPicFile));
    flags.Next();
    for (int i = 1; i <= kCharacterCount; ++i) {
        if (flags.Next() == 0) game().world.CharacterPictures[i].clear();
    }
}

}  // namespace vantor
