// Every committed corpus file and every past finding of the fuzz targets, replayed through the
// same property checks under the ordinary sanitizer build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/fuzz_checks.h"

namespace vantor::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(FuzzReplay, EveryCorpusFileAndFindingKeepsItsProperties) {
    for (const Target& target : Targets()) {
        int files = 0;
        for (const char* kind : {"corpus", "findings"}) {
            const fs::path folder = kHere / kind / target.name;
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder)) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                EXPECT_EQ(target.check(bytes.str()), "") << entry.path();
                ++files;
            }
        }
        EXPECT_GT(files, 0) << target.name << " has no corpus";
    }
}

}  // namespace
}  // namespace vantor::fuzz
