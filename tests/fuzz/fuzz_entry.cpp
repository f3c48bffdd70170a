// The libFuzzer entry of one target, chosen when it is built (-DVANTOR_FUZZ_TARGET="save_file");
// in the ordinary test build this file is empty.
#ifdef VANTOR_FUZZ_TARGET
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const vantor::fuzz::Target* target = vantor::fuzz::FindTarget(VANTOR_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target %s\n", VANTOR_FUZZ_TARGET);
        std::abort();
    }
    const std::string broken =
        target->check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", target->name, broken.c_str());
        std::abort();
    }
    return 0;
}
#endif
