// The developer window's listings and dumps of the card table.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "collection/debug_form.h"
#include "effects/texts/card_texts.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {

namespace {

using Lines = std::vector<std::string>;

// NoEffectLines compares whole descriptions with this text, so it has to match the wording that
// the card texts give an unfinished card letter for letter; a changed full stop would drop such
// cards from the listing.
constexpr const char* kNotProgrammed = "<This card effect has not yet been programmed.>";

std::string Upper(std::string text) {
    // toupper takes an int that must fit an unsigned char, and a plain char above 127 may be
    // negative, so the cast comes first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string OriginTag(int origin) {
    switch (origin) {
        case 1:
            return "<Based on The Comic Card>";
        case 2:
            return "<Ryz's PC Game Original Card>";
        case 3:
            return "<Based on the Animated Series Card>";
        default:
            // SpoilerLines asks only for origins above 0, so a value past 3 puts an empty line in
            // the spoiler.
            return "";
    }
}

// A number as a print statement puts it: a space (or the minus sign) before, a space after.
std::string Printed(int n) {
    return (n < 0 ? "-" : " ") + std::to_string(std::abs(n)) + " ";
}

// The text comes back through shared game state, not as a return value, so the call must come
// before the read. Returning a copy keeps the text good whatever a later call leaves there.
std::string Description(int card) {
    GetCardDescription(card);
    return game().effects.DescriptionText;
}

bool WriteListing(const std::string& name, const Lines& lines) {
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing, and a folder that
    // already exists is no error. If the write then fails, WriteLines tells the user.
    std::filesystem::create_directories(platform::ResolvePath(DeveloperFolder()), ec);
    return WriteLines(DeveloperFolder() + name, lines);
}

// Runs the test over cards 1 to kCardCount, so names come out in card number order; card 0 is not
// looked at.
template <class Pred>
Lines NamesWhere(Pred pred) {
    Lines out;
    for (int n = 1; n <= kCardCount; ++n) {
        if (pred(Card(n))) out.push_back(Card(n).Name);
    }
    return out;
}

}  // namespace

// Joins the lines into one ANSI text with CR LF after each, the last one included, and writes it
// in a single call. A failure is announced here, so callers use the result only to hold back their
// own success message or to stop.
bool WriteLines(const std::string& path, const Lines& lines) {
    std::string data;
    for (const std::string& line : lines) data += platform::ToAnsi(line) + "\r\n";
    std::string error;
    if (platform::WriteFileAtomic(path, data, &error)) return true;
    Announce(0, "Could not write " + platform::ResolvePath(path) + ". " + error, "Can't");
    return false;
}

// The trailing backslash matters: WriteListing appends the file name directly.
std::string DeveloperFolder() {
    return platform::AppPath("\\DEVLIST\\");
}

// Builds one block per card: number and name, kind, then only the lines that apply to it. A blank
// line separates blocks, with none after the last card.
Lines SpoilerLines() {
    Lines out;
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& c = Card(n);
        out.push_back(std::to_string(n) + " - " + Upper(c.Name));
        out.push_back(SubKindName(n, c.SubKind));
        if (c.Class == 1) {
            out.push_back(MainOrSubTypeName(1, c.MainType) + "/" + MainOrSubTypeName(2, c.SubType) +
                          "/" + std::to_string(c.Level) + "/" + std::to_string(c.Attack) + "/" +
                          std::to_string(c.Defense));
        }
        // The first material goes in bare and the later ones bring their own plus sign: materials
        // A and B with slot 3 at 0 give "[A] + [B]".
        if (c.SubKind == 2 || c.SubKind == 12) {
            std::string materials;
            if (c.Material[1] > 0) materials = "[" + Card(c.Material[1]).Name + "]";
            for (int slot : {2, 3}) {
                if (c.Material[slot] > 0) materials += " + [" + Card(c.Material[slot]).Name + "]";
            }
            out.push_back(materials);
        }
        if (c.EffectCode > 0) out.push_back(Description(n));
        if (c.Origin > 0) out.push_back(OriginTag(c.Origin));
        if (n < kCardCount) out.emplace_back();
    }
    return out;
}

Lines NoEffectLines() {
    Lines out;
    for (int n = 1; n <= kCardCount; ++n) {
        if (Description(n) == kNotProgrammed) out.push_back(Card(n).Name);
    }
    return out;
}

Lines NoCodeLines() {
    return NamesWhere([](const CardRecord& c) { return c.Code.empty(); });
}

// The table is scanned once per set value, which groups the lines by set and keeps card number
// order inside a set.
Lines SetListLines() {
    Lines out;
    for (int set = 0; set <= 10; ++set) {
        for (int n = 1; n <= kCardCount; ++n) {
            if (Card(n).CardSet == set) out.push_back(std::to_string(set) + "- " + Card(n).Name);
        }
    }
    return out;
}

Lines CardCodeLines() {
    Lines out;
    for (int n = 1; n <= kCardCount; ++n) {
        out.push_back(Card(n).Name);
        out.push_back(Card(n).Code);
    }
    return out;
}

Lines CardDataLines() {
    Lines out;
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& c = Card(n);
        out.push_back(c.Name);
        // Only class 1 cards get a second line, so a reader can't count on a fixed number of lines
        // per card. Level 4, attack 1200 and defense 800 print as " 4 / 1200 / 800 ".
        if (c.Class == 1)
            out.push_back(Printed(c.Level) + "/" + Printed(c.Attack) + "/" + Printed(c.Defense));
    }
    return out;
}

Lines CardListLines() {
    Lines out;
    for (int n = 1; n <= kCardCount; ++n) out.push_back(" - " + Card(n).Name);
    return out;
}

Lines NoPictureLines() {
    return NamesWhere([](const CardRecord& c) { return c.Picture.empty(); });
}

Lines RarityLines(int rarity) {
    return NamesWhere([rarity](const CardRecord& c) { return c.Rarity == rarity; });
}

Lines SetTotalLines() {
    Lines out;
    auto totals = [&out](int set) {
        int normals = 0, rares = 0, all = 0;
        for (int n = 1; n <= kCardCount; ++n) {
            const CardRecord& c = Card(n);
            if (c.CardSet != set) continue;
            // The total counts every rarity, so it can exceed normals plus rares: rarities 1, 1, 2
            // and 3 give 2 normals, 1 rare and a total of 4.
            ++all;
            if (c.Rarity == 1) ++normals;
            if (c.Rarity == 2) ++rares;
        }
        out.push_back("Normals:  " + std::to_string(normals));
        out.push_back("Rares:    " + std::to_string(rares));
        out.push_back("Total Cards::::: " + std::to_string(all));
    };
    for (int set = 1; set <= 11; ++set) {
        out.push_back("Set " + std::to_string(set));
        totals(set);
    }
    out.push_back("Cards Without a Set");
    // Set 0 holds the cards without a set; it reuses the same count and comes last under its own
    // heading.
    totals(0);
    return out;
}

// Compares each card only with those after it, so a pair appears once, lower number first. Cards
// 4, 7 and 9 with one code give (4,7), (4,9) and (7,9).
std::vector<std::pair<int, int>> SharedCodePairs() {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 1; i <= kCardCount; ++i) {
        const std::string& code = Card(i).Code;
        // Without this skip, any two cards with no code would count as sharing one.
        if (code.empty()) continue;
        for (int j = i + 1; j <= kCardCount; ++j) {
            if (Card(j).Code == code) pairs.emplace_back(i, j);
        }
    }
    return pairs;
}

std::string RandomCardCode() {
    auto& rng = game().rng;
    // This is the generator kept in the game state, so making a code also changes the numbers
    // drawn from it afterwards.
    rng.Randomize();
    std::string code;
    for (int k = 0; k < 5; ++k) {
        const int d = static_cast<int>(rng.Rnd() * 36);
        // Values 0 to 9 become digits; from 10 on, adding 55 lands on the capitals, so 10 gives
        // 65, 'A', and 35 gives 90, 'Z'. The finished code is not compared with those in the
        // table.
        code += static_cast<char>(d < 10 ? '0' + d : d + 55);
    }
    return code;
}

void DebugForm::cmdCardSpoiler_Click() {
    const std::string path = platform::AppPath("\\SPOILER.TXT");
    // WriteLines has already announced the failure, so leaving quietly avoids a second message.
    if (!WriteLines(path, SpoilerLines())) return;
    Announce(0, "Finished writing spoiler to " + platform::ResolvePath(path), "");
}

void DebugForm::cmdNoEffects_Click() {
    WriteLines(platform::AppPath("\\noeffect.dat"), NoEffectLines());
}

void DebugForm::cmdNoCodes_Click() {
    WriteLines(platform::AppPath("\\nocodes.dat"), NoCodeLines());
}

void DebugForm::cmdSetList_Click() {
    WriteLines(platform::AppPath("\\SETLIST.DAT"), SetListLines());
}

void DebugForm::DumpCardCodes() {
    const std::string path = platform::AppPath("\\VANTOR.COD");
    if (!WriteLines(path, CardCodeLines())) return;
    Announce(0, "The codes for the cards have been dumped to " + platform::ResolvePath(path),
             "File Dump");
}

void DebugForm::DumpCardData() {
    const std::string path = platform::AppPath("\\VANTOR.CAR");
    if (!WriteLines(path, CardDataLines())) return;
    Announce(0, "The codes for the cards have been dumped to " + platform::ResolvePath(path),
             "File Dump");
}

void DebugForm::Command3D2_Click() {
    DumpCardCodes();
}

void DebugForm::Command3D4_Click() {
    DumpCardData();
}

void DebugForm::ListCardsButton_Click() {
    WriteListing("CARDLIST.LIS", CardListLines());
}

void DebugForm::Command3D5_Click() {
    WriteListing("NOPIC.LIS", NoPictureLines());
}

void DebugForm::Command3D6_Click() {
    const struct {
        const char* name;
        int rarity;
    } files[] = {{"NORMALS.LIS", 1}, {"RARES.LIS", 2}, {"THREES.LIS", 3}, {"OTHERS.LIS", 0}};
    for (const auto& f : files) {
        // Stops at the first file that fails, so a folder that can't be written brings one message
        // instead of four. Files written before it stay.
        if (!WriteListing(f.name, RarityLines(f.rarity))) return;
    }
}

void DebugForm::Command3D7_Click() {
    WriteListing("SETS.LIS", SetTotalLines());
}

void DebugForm::cmdCheck_Click() {
    // Each pair gets its own message, and the closing one appears even when no pair was found,
    // which shows that the check ran.
    for (const auto& [i, j] : SharedCodePairs())
        Announce(0, Card(i).Name + " = " + Card(j).Name, "");
    Announce(0, "-=-=-= Done! =-=-=-", "");
}

void DebugForm::cmdRandomCode_Click() {
    Announce(0, RandomCardCode(), "");
}

}  // namespace vantor
