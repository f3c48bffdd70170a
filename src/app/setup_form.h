#pragma once
// The picture set-up window: finds out which card and character pictures are present, records
// it in the availability files, empties the names of missing pictures and lists them.
#include <map>
#include <string>

#include "platform/form.h"

namespace vantor {

class frmSetup : public platform::Form {
public:
    frmSetup();

    platform::CommandButton cmdCardCheck{this, "cmdCardCheck"};
    platform::CommandButton cmdCharCheck{this, "cmdCharCheck"};
    platform::TextBox txtDisplay{this, "txtDisplay"};
    platform::Label lblCheck{this, "lblCheck"};
    platform::ProgressBar prgProgress{this, "prgProgress"};
    platform::CommandButton cmdOK{this, "cmdOK"};
    platform::CommandButton cmdDumpPictures{this, "cmdDumpPictures"};

    void Design() override;
    void Form_Load() override;

    void cmdCardCheck_Click();
    void cmdCharCheck_Click();
    void cmdOK_Click();
    void cmdDumpPictures_Click();

    void runCardCheck();
    void runCharCheck();
    void checkPics();

    // Availability files a check could not save, by file name: the game goes on with them
    // until it ends.
    std::map<std::string, std::string> UnsavedFiles;

private:
    void OfferReport(const std::string& what, const std::string& reportName);
};

}  // namespace vantor
