// The desktop libraries under Qt (fontconfig) keep allocations until the process ends; the
// leak check would blame them on the tests.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
