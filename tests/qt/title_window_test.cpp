// The title window as a player first sees it, through the real front end.
#if __has_include("app/title_form.h")
#include <QPushButton>

#include "app/title_form.h"
#include "qt/widgets.h"
#include "qt_fixture.h"

namespace vantor {
namespace {

using TitleWindow = testing::QtTest;

TEST_F(TitleWindow, OpensAfterTheNoticeWithItsButtonsAndBackground) {
    folder.Write("DEVEDUVI.INI", "comment\r\ncomment\r\n0\r\nnone\r\n");
    folder.FillPictureFiles();
    QImage back(465, 440, QImage::Format_RGB32);
    back.fill(Qt::darkBlue);
    folder.Write("CARD_PIC/BG_TAVIK2.JPG", "");
    ASSERT_TRUE(
        back.save(QString::fromStdString(folder.Path() + "/CARD_PIC/BG_TAVIK2.JPG"), "JPG"));

    // The start-up waits on the notice; the person continues past it.
    Every([this] {
        if (!FormOf<frmNotice>().Visible()) return false;
        auto* go = qobject_cast<QPushButton*>(ui.WidgetOf(FormOf<frmNotice>().cmdContinue));
        if (!go || !go->isVisible()) return false;
        go->click();
        return true;
    });
    auto& title = FormOf<TitleForm>();
    ui.Dispatch(nullptr, [&] { title.Show(); });

    QWidget* win = ui.WindowOf(title);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), "Ryz's UNOFFICIAL Vantor! Trelvane");
    QStringList captions;
    for (auto* b : win->findChildren<QPushButton*>()) {
        if (b->isVisible()) captions << b->text();
    }
    for (const char* expected : {"&New Game", "&Continue", "&About", "View &Readme File",
                                 "View &History File", "View &FAQ File", "&Setup", "&Quit"}) {
        EXPECT_TRUE(captions.contains(expected)) << expected;
    }
    // The hidden developer menu shows no menu bar; the background picture is painted.
    qt::Surface* client = nullptr;
    for (QObject* child : win->children()) {
        if (!client) client = dynamic_cast<qt::Surface*>(child);
    }
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->picture.size(), QSize(465, 440));
    EXPECT_EQ(win->size(), QSize(465, 440));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Music is off: nothing of sound has been mapped.
    EXPECT_FALSE(ui.MusicModuleLoaded());
    if (!testing::MusicModuleInProcess()) {
        EXPECT_FALSE(testing::SoundLibrariesMapped());
    }
}

}  // namespace
}  // namespace vantor
#endif
