// The pictures the build draws: every card and portrait its own, the same in every build, and
// the picture checks finding them in a freshly built program folder.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <filesystem>
#include <vector>

#include "board/predicates.h"
#include "pictures/card_art.h"
#include "pictures/portraits.h"
#include "qt_fixture.h"
#include "support/picture_fixture.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using pictures::CardLook;
using pictures::PortraitLook;

QByteArray Jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 88);
    return bytes;
}

// The share of pixels that differ clearly between two pictures of one size.
double ShareDiffering(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q));
            if (d > 48) ++differing;
        }
    }
    return double(differing) / (x.width() * x.height());
}

// Every picture differs clearly from every other, and drawing it again gives the same bytes.
void ExpectOwnAndStable(const std::vector<QImage>& first, const std::vector<QImage>& second,
                        const std::vector<QString>& names, double least) {
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(Jpeg(first[i]), Jpeg(second[i])) << qPrintable(names[i]);
        for (size_t j = i + 1; j < first.size(); ++j) {
            EXPECT_GT(ShareDiffering(first[i], first[j]), least)
                << qPrintable(names[i]) << " and " << qPrintable(names[j]);
        }
    }
}

TEST(DrawnPictures, EveryCardLooksItsOwnAndTheSameInEveryBuild) {
    testing::TestApp();
    // The first two differ in nothing but the name; the others in kind, type and attribute.
    const std::vector<CardLook> cards = {
        {"Brass Sentinel", 1, 0, 1, 4, 4, 1500, 1000, "Warrior"},
        {"Brass Sentinels", 1, 0, 1, 4, 4, 1500, 1000, "Warrior"},
        {"Quill Adept", 1, 1, 5, 2, 4, 1200, 1800, "Magic User"},
        {"Tide Wyrm", 1, 2, 2, 14, 7, 2600, 2100, "Sea Dragon"},
        {"Sudden Gale", 2, 4, 0, 0, 0, 0, 0, ""},
        {"Moss Valley", 2, 11, 0, 0, 0, 0, 0, ""},
        {"Pitfall Snare", 3, 0, 0, 0, 0, 0, 0, ""},
    };
    for (bool small : {false, true}) {
        std::vector<QImage> first, second;
        std::vector<QString> names;
        for (const CardLook& card : cards) {
            first.push_back(pictures::DrawCardPicture(card, small));
            second.push_back(pictures::DrawCardPicture(card, small));
            names.push_back(card.name + (small ? " (small)" : ""));
        }
        EXPECT_EQ(first[0].size(), small ? QSize(57, 82) : QSize(200, 290));
        ExpectOwnAndStable(first, second, names, 0.05);
    }
}

TEST(DrawnPictures, EveryDuelistLooksTheirOwnAndTheSameInEveryBuild) {
    testing::TestApp();
    QFile file(VANTOR_SOURCE_DIR "/tools/content/cast.py");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const auto cast = pictures::ReadCast(QString::fromUtf8(file.readAll()), &error);
    ASSERT_EQ(cast.size(), size_t(kCharacterCount)) << qPrintable(error);
    for (const auto& [number, who] : cast) EXPECT_FALSE(who.place.isEmpty()) << number;
    EXPECT_EQ(cast.at(26).temper, "rival_corvin");
    EXPECT_EQ(cast.at(28).place, "stage6");
    EXPECT_EQ(cast.at(50).place, "stage_a");  // from a list(range(...)) sum
    EXPECT_TRUE(cast.at(28).mainTheme);

    // 1 and 24 share temper and place; 33 is the machine, 72 seen in the story.
    std::vector<QImage> first, second;
    std::vector<QString> names;
    for (int n : {1, 24, 28, 33, 72, 91}) {
        first.push_back(pictures::DrawPortrait(cast.at(n)));
        second.push_back(pictures::DrawPortrait(cast.at(n)));
        names.push_back(cast.at(n).name);
    }
    EXPECT_EQ(first[0].size(), QSize(pictures::kPortraitW, pictures::kPortraitH));
    ExpectOwnAndStable(first, second, names, 0.05);
}

TEST(DrawnPictures, ACastThatDoesNotReadIsRefused) {
    QString error;
    EXPECT_TRUE(pictures::ReadCast("CAST = {}\n", &error).empty());
    EXPECT_FALSE(error.isEmpty());
}

// The program folder this build laid out, with the pictures it drew, copied into the test's
// own folder so that one can be taken away.
class BuiltPictures : public testing::PictureTest {
protected:
    BuiltPictures() {
        SetCardTableBuildForPictures(nullptr);  // the real card table
        for (const char* sub : {"CARD_PIC", "CHAR_PIC"}) {
            fs::copy(fs::path(VANTOR_GAME_DIR) / sub, fs::path(folder.Path()) / sub,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    std::string RunCheck(bool cards) {
        folder.Write("CARDPIC.DAT", AllOnes(kCardCount));
        folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
        std::string label;
        ui.OnModal("frmSetup", [&](platform::Form& form) {
            auto& f = static_cast<frmSetup&>(form);
            ui.Click(cards ? f.cmdCardCheck : f.cmdCharCheck);
            label = f.lblCheck.Caption;
            display = f.txtDisplay.Text;
            ui.Click(f.cmdOK);
        });
        FormOf<frmSetup>().ShowModal();
        return label;
    }
    std::string display;
};

TEST_F(BuiltPictures, TheChecksFindEveryPictureAndMissAPictureTakenAway) {
    LoadCardLibrary();
    int named = 0;
    std::string aPicture;
    int aCard = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        if (Card(n).Picture.empty()) continue;
        ++named;
        if (aCard == 0 && Card(n).Class == kClassTrap) aCard = n, aPicture = Card(n).Picture;
    }
    EXPECT_EQ(RunCheck(true), std::to_string(named) +
                                  " picture(s) of 2096 cards found.  (Some "
                                  "may not have pictures at this time.)");
    EXPECT_EQ(display.substr(0, 38), "You have all of the Card Pictures that");
    EXPECT_EQ(RunCheck(false),
              "64 picture(s) of 91 characters found.  (Some may not have "
              "pictures at this time.)");
    EXPECT_EQ(display.substr(0, 43), "You have all of the Character Pictures that");

    // A picture the player takes away is missing again, and its card wears its kind's frame.
    fs::remove(fs::path(folder.Path()) / "CARD_PIC" / aPicture);
    EXPECT_EQ(RunCheck(true), std::to_string(named - 1) +
                                  " picture(s) of 2096 cards found.  "
                                  "(Some may not have pictures at this "
                                  "time.)");
    EXPECT_NE(display.find(testing::Upper(aPicture) + " not found."), std::string::npos);
    EXPECT_EQ(CardPictureFile(aCard), "NP_TRA.JPG");
}

}  // namespace
}  // namespace vantor
