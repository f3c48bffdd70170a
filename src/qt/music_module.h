#pragma once
// The music player lives in a module of its own (vantor_music), loaded by the program at the
// first music it plays: with music off, the sound libraries are never mapped. This is the
// module's one entry point, a table of plain functions.

namespace vantor::qt {

struct MusicModuleApi {
    int version;                                   // kMusicModuleVersion
    void* (*create)();                             // a player; null when no sound can be made
    bool (*play)(void* player, const char* file);  // false: no audio device, nothing plays
    void (*stop)(void* player);
    void (*destroy)(void* player);
};

inline constexpr int kMusicModuleVersion = 1;
inline constexpr const char* kMusicModuleEntry = "vantor_music_api";

}  // namespace vantor::qt
