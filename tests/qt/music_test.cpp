// Music through its module: it loads once at the first music, and a missing module leaves the
// game silent. The title window's test checks that nothing of sound is mapped before.
#include <QString>

#include "qt_fixture.h"

namespace vantor {
namespace {

using Music = testing::QtTest;

using testing::MusicModuleInProcess;
using testing::SoundLibrariesMapped;

#ifdef VANTOR_MUSIC_MODULE
TEST_F(Music, TheModuleLoadsOnceAtTheFirstMusic) {
    folder.Write("MUS_DAT/07.MP3", "");
    ui.SetMusicModulePath(VANTOR_MUSIC_MODULE);
    ui.PlayMusic(folder.Path() + "/MUS_DAT/07.MP3");
    ASSERT_TRUE(ui.MusicModuleLoaded());
    EXPECT_TRUE(SoundLibrariesMapped());
    ui.PlayMusic(folder.Path() + "/MUS_DAT/07.MP3");
    ui.StopMusic();
    EXPECT_TRUE(ui.MusicModuleLoaded());
}
#endif

TEST_F(Music, AMissingModuleOrTrackLeavesTheGameSilent) {
    folder.Write("MUS_DAT/07.MP3", "");
    ui.SetMusicModulePath(QString::fromStdString(folder.Path() + "/no_such_module.so"));
    ui.PlayMusic(folder.Path() + "/MUS_DAT/08.MP3");  // no such track: nothing is loaded for it
    EXPECT_FALSE(ui.MusicModuleLoaded());
    ui.PlayMusic(folder.Path() + "/MUS_DAT/07.MP3");
    ui.PlayMusic(folder.Path() + "/MUS_DAT/07.MP3");
    ui.StopMusic();
    EXPECT_FALSE(ui.MusicModuleLoaded());
    if (!MusicModuleInProcess()) {
        EXPECT_FALSE(SoundLibrariesMapped());
    }
}

}  // namespace
}  // namespace vantor
