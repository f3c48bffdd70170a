#pragma once
// Fixture for core tests: a fresh game, a headless Ui and an empty program folder of its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless_ui.h"
#include "state/game.h"

namespace vantor::testing {

// A temporary folder removed with the fixture.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& Path() const { return path_; }
    // Writes a file below the folder (creating sub-folders); returns its full path.
    std::string Write(const std::string& relative, const std::string& data) const;
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // Availability files as a finished picture check leaves them (no pictures found), so the
    // start-up road asks nothing about pictures.
    void FillPictureFiles() const;

private:
    std::string path_;
};

class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    void FillPictureFiles() { folder.FillPictureFiles(); }

    TempFolder folder;
    platform::HeadlessUi ui;
    Game g;
};

}  // namespace vantor::testing
