/*
 * Shows a fixed block of credit lines in a locked text box on a black window. Design lays out the
 * controls, and Form_Load then has CreditsList fill the box. The window has no control box, so the
 * Close button's handler is what unloads it.
 */
#include "collection/credits_form.h"

#include <string>

namespace vantor {

using platform::Tw;

namespace {

// Blank entries are the empty lines between the sections.
const char* const kCreditLines[] = {
    "----- CREDITS -----",
    "",
    "ORIGINAL PROGRAMMING",
    "Tobin Archwell",
    "",
    "ORIGINAL ART",
    "Tobin Archwell",
    "",
    "EXISTING CARD SCANS",
    "From the trading card game",
    "and",
    "www.scanvault-archive.example",
    "",
    "TITLE PICTURE FROM",
    "www.ashfall-gallery.example",
    "",
    "PLAYTESTERS",
    "Mirela Vosk",
    "Daven Hollis",
    "...and a cast of thousands",
};

}  // namespace

CreditsForm::CreditsForm() : Form("CreditsForm") {
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void CreditsForm::Design() {
    Caption = "Credits For Ryz's Vantor! Trelvane";
    Width = Tw(7365);
    Height = Tw(5820);
    BackColor = platform::kBlack;
    ControlBox = false;
    txtCredits.Move(Tw(3360), Tw(360), Tw(3735), Tw(4455));
    txtCredits.SetFont(8, true);
    txtCredits.MultiLine = true;
    txtCredits.Locked = true;
    txtCredits.Alignment = platform::Align::Center;
    txtCredits.BackColor = platform::kBlack;
    txtCredits.ForeColor = platform::kWhite;
    CloseButton.Caption = "Close";
    CloseButton.Move(Tw(2760), Tw(5160), Tw(1215), Tw(495));
    CloseButton.SetFont(8, true);
}

void CreditsForm::Form_Load() {
    CreditsList();
}

// Joins the table into one string. The first entry goes in before the loop, so a line break stands
// between entries but not after the last; an empty entry gives two breaks in a row, which shows as
// a blank line.
void CreditsForm::CreditsList() {
    std::string text = kCreditLines[0];
    for (size_t i = 1; i < std::size(kCreditLines); ++i) {
        text += "\r\n";
        text += kCreditLines[i];
    }
    txtCredits.Text = text;
}

void CreditsForm::CloseButton_Click() {
    Unload();
}

}  // namespace vantor
