// The music module: Qt Multimedia behind the plain table of music_module.h.
#include "qt/music_module.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QtGlobal>

namespace {

struct Player {
    QMediaPlayer media;
    QAudioOutput audio;
};

void* Create() {
    auto* p = new Player;
    // The player holds just a pointer to its audio output, so both sit in one struct and live and
    // die together.
    p->media.setAudioOutput(&p->audio);
    p->media.setLoops(QMediaPlayer::Infinite);
    return p;
}

bool Play(void* player, const char* file) {
    auto* p = static_cast<Player*>(player);
    // Stopping first keeps the promise of the return value: with no device left, an earlier tune
    // does not go on while the caller is told that nothing plays.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        p->media.stop();
        return false;
    }
    p->media.setSource(QUrl::fromLocalFile(QString::fromUtf8(file)));
    p->media.play();
    return true;
}

void Stop(void* player) {
    static_cast<Player*>(player)->media.stop();
}

void Destroy(void* player) {
    delete static_cast<Player*>(player);
}

constexpr vantor::qt::MusicModuleApi kApi{vantor::qt::kMusicModuleVersion, &Create, &Play, &Stop,
                                          &Destroy};

}  // namespace

// C linkage keeps the symbol's name plain, so that a lookup by kMusicModuleEntry finds it.
extern "C" Q_DECL_EXPORT const vantor::qt::MusicModuleApi* vantor_music_api() {
    return &kApi;
}
