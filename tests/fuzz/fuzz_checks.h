#pragma once
// The properties each reader of outside input must keep for any bytes at all, shared by the
// libFuzzer targets (fuzz_entry.cpp, built by scripts/fuzz.sh) and by the ordinary test that
// replays the committed corpus and every past finding (replay_test.cpp).
#include <string>
#include <string_view>
#include <vector>

namespace vantor::fuzz {

struct Target {
    const char* name;  // also the folder of its corpus and findings
    // "" when the bytes kept every property, else the property broken.
    std::string (*check)(std::string_view bytes);
};

const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

}  // namespace vantor::fuzz
