#pragma once
// A program folder with a small card table of its own: five cards carry picture names, every
// other card has none, so the checks' counts and lists are known whatever the real table holds.
#include <cctype>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/setup_form.h"
#include "cards/card_library.h"
#include "collection/picture_files.h"
#include "support/game_test.h"

namespace vantor::testing {

struct NamedCard {
    int number;
    const char* name;
    const char* picture;
    const char* small;
};

inline const std::vector<NamedCard> kNamedCards = {
    {3, "Ember Wyrm", "EMBERW.JPG", "EMBERW_S.JPG"},
    {10, "Tide Caller", "tidecall.jpg", "tidecall_s.jpg"},
    {11, "Stone Sentry", "STONES.JPG", "STONES_S.JPG"},
    {1500, "Gale Moth", "GALEMOTH.JPG", "GALEMO_S.JPG"},
    {2096, "Last Light", "LASTLT.JPG", "LASTLT_S.JPG"},
};

inline std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The characters that have a picture name; the other 27 never have one.
inline bool CharacterNamed(int n) {
    return (n >= 1 && n <= 19) || n == 22 || (n >= 24 && n <= 46) || (n >= 59 && n <= 68) ||
           n == 74 || (n >= 82 && n <= 91);
}

class PictureTest : public GameTest {
protected:
    PictureTest() {
        g.settings.CardPicPath = platform::AppPath("\\CARD_PIC\\");
        g.settings.CharPicPath = platform::AppPath("\\CHAR_PIC\\");
        SetCardTableBuildForPictures([] {
            LoadCardLibrary();
            for (int i = 1; i <= kCardCount; ++i) {
                game().cards[i].Picture.clear();
                game().cards[i].SmallPicture.clear();
            }
            for (const auto& c : kNamedCards) {
                game().cards[c.number].Name = c.name;
                game().cards[c.number].Picture = c.picture;
                game().cards[c.number].SmallPicture = c.small;
            }
        });
        // The questions about the missing-picture reports are declined unless a test says.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
            if (box.Title == "Confirmation") return platform::vbNo;
            return std::nullopt;
        });
    }
    ~PictureTest() override { SetCardTableBuildForPictures(nullptr); }

    void AddCardPicture(const std::string& file, const std::string& folderName = "CARD_PIC") {
        folder.Write(folderName + "/" + file, "jpeg");
    }
    void AddCharPicture(int n, bool lowerCase = false) {
        char name[16];
        std::snprintf(name, sizeof name, lowerCase ? "char%02d.jpg" : "CHAR%02d.JPG", n);
        folder.Write(std::string("CHAR_PIC/") + name, "jpeg");
    }

    // A filled availability file: the count, then one flag per entry (1 for those in `on`).
    static std::string Filled(int entries, const std::set<int>& on) {
        std::string text = std::to_string(on.size()) + "\r\n";
        for (int i = 1; i <= entries; ++i) text += on.count(i) ? "1\r\n" : "0\r\n";
        return text;
    }
    static std::string AllOnes(int entries) {
        std::set<int> all;
        for (int i = 1; i <= entries; ++i) all.insert(i);
        return Filled(entries, all);
    }
    static std::string Unfilled(int entries) {
        std::string text;
        for (int i = 0; i < entries; ++i) text += "-1\r\n";
        return text;
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (const auto& b : ui.Boxes) out.push_back(b.Title);
        return out;
    }
};

}  // namespace vantor::testing
