/*
 * Gives each test its own folder on disk and points the program's global folder, Ui and game at
 * the fixture's members. The members are built before the GameTest constructor registers them, and
 * its destructor withdraws the game and Ui before they are destroyed.
 */
#include "support/game_test.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"

namespace vantor::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, the counter the folders
    // within one. A folder left by an earlier process with the same id is cleared first.
    fs::path base = fs::temp_directory_path() /
                    ("vantor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(base);
    fs::create_directories(base);
    path_ = base.string();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A test may have taken write permission from the folder, which would block the removal. The
    // error_code overloads keep file errors from throwing out of the destructor.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& relative, const std::string& data) const {
    fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << data;
    return p.string();
}

std::string TempFolder::Read(const std::string& relative) const {
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool TempFolder::Exists(const std::string& relative) const {
    return fs::exists(fs::path(path_) / relative);
}

GameTest::GameTest() {
    platform::SetProgramFolder(folder.Path());
    platform::SetUi(&ui);
    SetGame(&g);
    g.rng.Seed(12345);
}

void TempFolder::FillPictureFiles() const {
    for (auto [name, count] : {std::pair{"CARDPIC.DAT", 2096}, std::pair{"CHARPIC.DAT", 91}}) {
        std::string text = "0\r\n";
        for (int i = 0; i < count; ++i) text += "0\r\n";
        Write(name, text);
    }
}

GameTest::~GameTest() {
    SetGame(nullptr);
    platform::SetUi(nullptr);
}

}  // namespace vantor::testing
