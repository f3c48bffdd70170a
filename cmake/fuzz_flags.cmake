# Everything is instrumented for libFuzzer and built under AddressSanitizer and
# UndefinedBehaviorSanitizer; only the targets link the fuzzer's main (cmake/fuzz.cmake).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VANTOR_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined
                    -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                    -include ${CMAKE_SOURCE_DIR}/tests/fuzz/source_location_prelude.h)
add_link_options(-fsanitize=address,undefined)
