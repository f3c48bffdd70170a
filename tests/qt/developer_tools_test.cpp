// The code tester, the card browser and the opponent deck maker as a developer sees them,
// through the real front end.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "cards/card_library.h"
#include "collection/card_listing_form.h"
#include "collection/dev_tool_forms.h"
#include "platform/files.h"
#include "qt_fixture.h"

namespace vantor {
namespace {

using DeveloperTools = testing::QtTest;

// Opens the three developer windows together and compares what Qt really shows with what the
// platform forms hold. Forms are shown, changed and unloaded inside Dispatch, while clicks go to
// the Qt widgets as a user's would. After clicks or changes the events are pumped before results
// are read. The test goes from titles, buttons and controls to browsing cards, then to whether the
// longest deck count fits its label.
QStringList ButtonTexts(QWidget* win) {
    QStringList texts;
    for (auto* b : win->findChildren<QPushButton*>()) {
        // Hidden buttons are left out, so the lists compared below hold just what a user could
        // press.
        if (b->isVisible()) texts << b->text();
    }
    // Sorting frees the comparison from the order in which the widgets were created.
    texts.sort();
    return texts;
}

TEST_F(DeveloperTools, TheThreeWindowsShowEveryControlAndAnswerClicks) {
    LoadCardLibrary();
    g.settings.CardPicPath = platform::AppPath("\\CARD_PIC\\");
    g.settings.CharDataPath = platform::AppPath("\\CHAR_DAT\\");
    auto& tester = FormOf<CodeForm>();
    auto& browser = FormOf<CardListingForm>();
    auto& maker = FormOf<frmDeckMake>();
    ui.Dispatch(nullptr, [&] {
        tester.Show();
        browser.Show();
        maker.Show();
    });
    // The button texts must be listed in sorted order to match ButtonTexts, with the ampersand of
    // a shortcut kept; it sorts ahead of letters, so "&Remove Card" comes before "Ld".
    const struct {
        platform::Form& form;
        const char* title;
        QStringList buttons;
    } windows[] = {
        {tester, "Test Card Codes", {"Done", "Find"}},
        {browser, "Card Listing", {"<<", ">>", "Close"}},
        {maker, "Opponent Deck Maker", {"&Add Card", "&Close", "&Remove Card", "Ld", "Sv"}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.title);
        QWidget* win = ui.WindowOf(w.form);
        ASSERT_NE(win, nullptr);
        EXPECT_TRUE(win->isVisible());
        EXPECT_EQ(win->windowTitle(), w.title);
        EXPECT_EQ(ButtonTexts(win), w.buttons);
        for (const platform::Control* c : w.form.Controls()) {
            QWidget* widget = ui.WidgetOf(*c);
            // Stops the test before a control without a widget is dereferenced, and names that
            // control.
            ASSERT_NE(widget, nullptr) << c->Name();
            EXPECT_TRUE(widget->isVisible()) << c->Name();
        }
    }
    // The typed lookup checks which Qt class stands behind the control, not merely that some
    // widget exists.
    EXPECT_NE(WidgetOf<QLineEdit>(tester.Text1), nullptr);
    EXPECT_NE(WidgetOf<QListWidget>(maker.lstDeck), nullptr);
    EXPECT_NE(WidgetOf<QListWidget>(maker.lstFusion), nullptr);

    // ">>" moves the browser on; "<<" twice wraps it to the last card.
    Click(ui.WidgetOf(browser.Command2), Qt::LeftButton);
    Pump();
    EXPECT_EQ(browser.Position(), 2);
    // From position 2 the first click goes back to 1 and the second wraps round to kCardCount.
    for (int i = 0; i < 2; ++i) Click(ui.WidgetOf(browser.Command1), Qt::LeftButton);
    Pump();
    EXPECT_EQ(browser.Position(), kCardCount);
    auto* price = WidgetOf<QLabel>(browser.lblValue);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text().toStdString(), browser.lblValue.Caption);

    auto* counts = WidgetOf<QLabel>(maker.lblDeckCount);
    ASSERT_NE(counts, nullptr);
    // Only the start is compared, as the fusion count follows on a second line.
    EXPECT_TRUE(counts->text().startsWith("Deck Count: 0"));
    // The fullest counts still show whole.
    ui.Dispatch(nullptr, [&] {
        // The counts are set directly, so no 60 cards need adding; showDeck then rewrites the
        // label from them.
        maker.MakerDeckCount = 40;
        maker.MakerFusionCount = 20;
        maker.showDeck();
    });
    Pump();
    EXPECT_EQ(counts->text().toStdString(), "Deck Count: 40\r\nFusion Count: 20");
    const QRect room = counts->contentsRect();
    // Measures the text with the label's own font, alignment and word wrap. The rectangle returned
    // can be larger than the room passed in, and then part of the text would be cut off, so both
    // width and height are compared.
    const QRect need =
        QFontMetrics(counts->font())
            .boundingRect(room, static_cast<int>(counts->alignment()) | Qt::TextWordWrap,
                          counts->text());
    EXPECT_LE(need.width(), room.width());
    EXPECT_LE(need.height(), room.height());

    ui.Dispatch(nullptr, [&] {
        tester.Unload();
        browser.Unload();
        maker.Unload();
    });
}

}  // namespace
}  // namespace vantor
