#pragma once
// Settings read at every load of the title window and read everywhere.
#include <string>

namespace vantor {

struct Settings {
    int DebugMode = 0;  // 0 off, 2 armed, 1 on
    int MusicOn = 0;    // music plays only when it equals 1
    std::string CardPicPath;
    std::string CharDataPath;
    std::string MusicPath;
    std::string CharPicPath;
};

}  // namespace vantor
