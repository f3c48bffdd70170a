/*
 * Runs the setup window, which finds out which card and character pictures are on disk. Each check
 * refills the picture names, blanks those whose file is not found, and saves the result as an
 * availability file. The missing files are listed in txtDisplay, and that same text becomes the
 * body of the report offered afterwards. OK closes the window once both availability files count
 * as filled; until then it says which check is still to be run.
 */
#include "app/setup_form.h"

#include <cctype>

#include "board/screen/announce.h"
#include "collection/picture_files.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/character_pictures.h"

namespace vantor {

namespace {

using platform::ui;

const std::string kRule(60, '-');
constexpr const char* kCrLf = "\r\n";

std::string UpperCase(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can have.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string ShortDate(const platform::LocalTime& t) {
    return std::to_string(t.Month) + "/" + std::to_string(t.Day) + "/" + std::to_string(t.Year);
}

// The folder paths come from the settings; before they are read, the program folder's own.
std::string PicFolder(const std::string& path, const char* folder) {
    // The fallback ends in a backslash because callers append the file name directly. A path from
    // the settings must end in a separator for the same reason.
    return path.empty() ? platform::AppPath(std::string("\\") + folder + "\\") : path;
}

std::string CardPicFolder() {
    return PicFolder(game().settings.CardPicPath, "CARD_PIC");
}
std::string CharPicFolder() {
    return PicFolder(game().settings.CharPicPath, "CHAR_PIC");
}

// Writes a developer report; says so when the folder will not take it.
bool WriteReport(const std::string& fileName, const std::string& text) {
    std::string error;
    // On failure the reason left in error goes into the message, so callers need not report it
    // again; false only tells them to stop.
    if (platform::WriteFileAtomic(platform::AppPath("\\" + fileName), text, &error)) return true;
    Announce(0, "Could not write " + fileName + " in the program folder (" + error + ").", "Error",
             platform::vbExclamation);
    return false;
}

}  // namespace

frmSetup::frmSetup() : Form("frmSetup") {
    cmdCardCheck.OnClick = [this] { cmdCardCheck_Click(); };
    cmdCharCheck.OnClick = [this] { cmdCharCheck_Click(); };
    cmdOK.OnClick = [this] { cmdOK_Click(); };
    cmdDumpPictures.OnClick = [this] { cmdDumpPictures_Click(); };
}

void frmSetup::Design() {
    Caption = "Ryz Vantor PC Game Setup";
    Width = 306;
    Height = 377;
    // With no control box to close it, the window is left through OK, where checkPics decides
    // whether it may go.
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    cmdCardCheck.Caption = "Check Card Pictures";
    cmdCardCheck.Move(8, 8, 290, 28);
    cmdCharCheck.Caption = "Check Character Pictures";
    cmdCharCheck.Move(8, 42, 290, 28);
    txtDisplay.MultiLine = true;
    txtDisplay.ScrollBars = true;
    txtDisplay.Move(8, 78, 290, 184);
    lblCheck.Alignment = platform::Align::Center;
    lblCheck.Move(8, 268, 290, 40);
    prgProgress.Move(8, 312, 290, 18);
    cmdOK.Caption = "&OK";
    cmdOK.Move(108, 338, 90, 30);
    cmdDumpPictures.Caption = "&Dump Picture Data";
    cmdDumpPictures.Move(8, 338, 90, 30);
    cmdDumpPictures.Visible = false;
}

void frmSetup::Form_Load() {
    prgProgress.Value = 0;
    lblCheck.Caption.clear();
    txtDisplay.Text.clear();
    // The message comes three times in a row, counting down: k = 1 says 2 time(s) left, k = 3 says
    // 0.
    for (int k = 1; k <= 3; ++k) {
        Announce(
            0,
            "*PLEASE* remember that pictures are *NOT* included with the basic download "
            "of this game, so they will *NOT* show up.  Pictures are *NOT* needed to play this "
            "game, so "
            "do *NOT* e-mail me about pictures that you do not have. "
            "(" +
                std::to_string(3 - k) + " time(s) left to read.)",
            "READ IT!", platform::vbExclamation);
    }
}

void frmSetup::cmdCardCheck_Click() {
    txtDisplay.Text.clear();
    runCardCheck();
    // Empties the bar only after runCardCheck returns, which includes the question about the
    // report and its writing.
    prgProgress.Value = 0;
}

void frmSetup::cmdCharCheck_Click() {
    txtDisplay.Text.clear();
    runCharCheck();
    prgProgress.Value = 0;
}

void frmSetup::cmdOK_Click() {
    checkPics();
}

void frmSetup::runCardCheck() {
    platform::ForgetPictureLookups();  // the check looks at the pictures afresh
    prgProgress.Min = 0;
    prgProgress.Max = kCardCount;
    prgProgress.Value = 0;
    // Sets the picture names up again before the search. An earlier check blanked the names it
    // could not find, and without this a file added since then would be skipped as having no name.
    BuildCardTableForPictures();
    int found = 0;
    txtDisplay.Text.clear();
    lblCheck.Caption = "Checking Card Pictures...";
    const std::string folder = CardPicFolder();
    for (int i = 1; i <= kCardCount; ++i) {
        // A reference, not a copy: the names blanked below must change in the game's own table,
        // where the saving loop reads them.
        CardRecord& card = game().cards[i];
        lblCheck.Caption = "Checking for " + card.Picture;
        // A card with no picture name is neither counted nor listed as missing, and the bar does
        // not move for it. It still gets its 0 in the saved file.
        if (card.Picture.empty()) continue;
        const std::string path = folder + card.Picture;
        if (platform::FileExists(path)) {
            ++found;
        } else {
            txtDisplay.Text +=
                "- " + UpperCase(card.Name) + kCrLf + UpperCase(path) + " not found." + kCrLf;
            // Only the large picture is looked for, and its absence blanks the small name too. The
            // empty Picture is also what the loop below turns into a 0.
            card.Picture.clear();
            card.SmallPicture.clear();
        }
        prgProgress.Value = i;
        if (i % 64 == 0) platform::ui().Refresh();  // the bar moves while the check runs
    }
    lblCheck.Caption = std::to_string(found) + " picture(s) of " + std::to_string(kCardCount) +
                       " cards found.  (Some may not have pictures at this time.)";

    // The first line is the number found, then comes one line per card in card order. If only
    // cards 1 and 3 were found, the file starts 2, 1, 0, 1. The position is the only link to a
    // card, so no card may be left out.
    std::string data = std::to_string(found) + kCrLf;
    for (int i = 1; i <= kCardCount; ++i) {
        data += game().cards[i].Picture.empty() ? "0" : "1";
        data += kCrLf;
    }
    SaveAvailabilityFile(kCardPicFile, data);

    // An empty box means that no named picture was missing, since only the search loop has added
    // text to it. Writing anything else there earlier would bring up the offer of a report.
    if (txtDisplay.Text.empty()) {
        txtDisplay.Text =
            "You have all of the Card Pictures that are currently available.  (Remember that "
            "some cards do not have pictures programmed for them yet.  There is no way to add "
            "pictures for cards that do not have pictures programmed for them yet.)";
        return;
    }
    OfferReport("card", "MISSING_CARD_PICTURES.TXT");
}

void frmSetup::runCharCheck() {
    platform::ForgetPictureLookups();  // the check looks at the pictures afresh
    prgProgress.Min = 0;
    prgProgress.Max = kCharacterCount;
    prgProgress.Value = 0;
    // Refills the names for the same reason as in the card check: those blanked by an earlier run
    // have to be searched for again.
    SetCharacterPictures();
    int found = 0;
    txtDisplay.Text.clear();
    lblCheck.Caption = "Checking Character Pictures...";
    const std::string folder = CharPicFolder();
    // Bound by reference so that clearing a name changes the world state itself, which the saving
    // loop then reads.
    auto& pictures = game().world.CharacterPictures;
    for (int i = 1; i <= kCharacterCount; ++i) {
        lblCheck.Caption = "Checking for " + pictures[i];
        if (pictures[i].empty()) continue;
        if (platform::FileExists(folder + pictures[i])) {
            ++found;
        } else {
            txtDisplay.Text += folder + UpperCase(pictures[i]) + " not found." + kCrLf;
            pictures[i].clear();
        }
        prgProgress.Value = i;
        if (i % 8 == 0) platform::ui().Refresh();
    }
    lblCheck.Caption = std::to_string(found) + " picture(s) of " + std::to_string(kCharacterCount) +
                       " characters found.  (Some may not have pictures at this time.)";

    // Same layout as the card file: the number found, then a 1 or 0 for each character in order.
    std::string data = std::to_string(found) + kCrLf;
    for (int i = 1; i <= kCharacterCount; ++i) {
        data += pictures[i].empty() ? "0" : "1";
        data += kCrLf;
    }
    SaveAvailabilityFile(kCharPicFile, data);

    if (txtDisplay.Text.empty()) {
        txtDisplay.Text =
            "You have all of the Character Pictures that are currently available.  (Remember "
            "that some characters do not have pictures programmed for them yet.  There is no "
            "way to add pictures for characters that do not have pictures programmed for them "
            "yet.)";
        return;
    }
    OfferReport("character", "MISSING_CHARACTER_PICTURES.TXT");
}

// Offers the missing-picture report of the check just run; what = "card" or "character".
void frmSetup::OfferReport(const std::string& what, const std::string& reportName) {
    // Answering No leaves the list in the window and writes no file.
    if (!AskYesNo(0, "You are missing some " + what +
                         " pictures.  Would you like to dump the results to " +
                         platform::ProgramFolder() + "\\" + reportName + ", for future reference?"))
        return;
    std::string text;
    auto line = [&text](const std::string& s) { text += s + kCrLf; };
    line(kRule);
    line("File created on: " + ShortDate(ui().Now()));
    line(kRule);
    line("This is a list of the " + UpperCase(what) + " PICTURES that you are missing");
    line("as of the current version.  Use this list for future reference");
    line("when searching for and/or creating card pictures.");
    line(kRule);
    // The list is taken from the text box, so this must run before the box is cleared or refilled.
    // Its last entry already ends in a line break, which leaves a blank line before the rule.
    line(txtDisplay.Text);
    line(kRule);
    line("End.");
    // The result can be ignored because WriteReport announces a failure itself and nothing follows
    // here.
    WriteReport(reportName, text);
}

void frmSetup::checkPics() {
    // A mark of -1 stands for a file not yet filled; any other value lets the window close.
    const bool cardsUnfilled = AvailabilityFillMark(kCardPicFile) == -1;
    const bool charsUnfilled = AvailabilityFillMark(kCharPicFile) == -1;
    if (!cardsUnfilled && !charsUnfilled) {
        Unload();
        return;
    }
    std::string text;
    if (cardsUnfilled && charsUnfilled) {
        text =
            "The Card Picture and Character Picture files have not been initialized.  Please "
            "click the corresponding buttons above.";
    } else if (cardsUnfilled) {
        text =
            "The Card Picture file has not been initialized.  Please click the corresponding "
            "button above.";
    } else {
        text =
            "The Character Picture file has not been initialized.  Please click the "
            "corresponding button above.";
    }
    // There is no Unload on this path, so the window stays open and the buttons named in the
    // message can be clicked.
    Announce(0, text, "Hey!", platform::vbExclamation);
}

void frmSetup::cmdDumpPictures_Click() {
    // This path is only shown in the messages. WriteReport gets the bare file name below and
    // builds its own path, so the two names have to be kept the same.
    const std::string path = platform::ProgramFolder() + "\\PICTURE_LIST.TXT";
    const bool answer = AskYesNo(0,
                                 "This will dump the picture filenames necessary for each card in "
                                 "the game that CURRENTLY has a picture.  There is no way to add "
                                 "pictures for those that are not programmed in. "
                                 "The picture data list will be dumped to the folder where "
                                 "this game is located, which will be " +
                                     path +
                                     ". "
                                     "Would you like to do this?",
                                 "Confirmation", platform::vbQuestion);
    if (!answer) return;

    std::string text;
    auto line = [&text](const std::string& s) { text += s + kCrLf; };
    line("This is a dump of the picture data for each card in the game. ");
    line("Create the card pictures as per the HISTORY.TXT file, and put ");
    line("them into the CARD_PIC folder.  Make sure to run the ");
    line("Setup menu again to check for any new pictures.");
    line("");
    line(kRule);
    for (int i = 1; i <= kCardCount; ++i) {
        const CardRecord& card = game().cards[i];
        line("");
        line(UpperCase(card.Name));
        // Every card gets an entry: one with a picture name lists both file names, one without
        // gets a single line saying so.
        if (!card.Picture.empty()) {
            line("Large Picture: " + card.Picture);
            line("Small Picture: " + card.SmallPicture);
        } else {
            line("Card picture not yet programmed.");
        }
    }
    line("");
    line(kRule);
    line("");
    line("End of list.");
    // WriteReport has already told the player about a failure, so this stops before the message
    // that the list is done.
    if (!WriteReport("PICTURE_LIST.TXT", text)) return;
    Announce(0, "List completed and dumped to " + path, "Done");
}

}  // namespace vantor
