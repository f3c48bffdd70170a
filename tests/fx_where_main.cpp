// Says where effect codes stand: vantor_fx_where 777 [1184 ...] prints, for each code, every
// table that holds it or whose ranges would, with the range file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cards/effect_codes.h"
#include "support/fx_tables.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CODE [CODE ...]\n", argv[0]);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long code = std::strtol(argv[i], &end, 10);
        if (*argv[i] == '\0' || *end != '\0' || !vantor::IsEffectCode(code)) {
            std::fprintf(stderr, "%s: not an effect code (1-%d or %d)\n", argv[i],
                         vantor::kLastEffectCode, vantor::kUnprogrammedEffect);
            status = 2;
            continue;
        }
        std::printf("%ld\n", code);
        for (const std::string& line : vantor::testing::WhereCodeStands(static_cast<int>(code)))
            std::printf("  %s\n", line.c_str());
    }
    return status;
}
