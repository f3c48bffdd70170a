# GCC 12 at -O2 and above warns, from inside libstdc++'s std::string once it is inlined, about
# code that is sound. Each file below is one it flags; that one warning is switched off for that
# file alone, and only under GCC 12, so that a Release build can treat warnings as errors.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
        AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13))
    return()
endif()

# -Wrestrict in char_traits' memcpy, on assigning a one-letter literal to a std::string
# (Caption = "1") and on "literal" + std::string (GCC bugs 105329 and 105651): the literal lies
# in read-only data and the string writes only its own buffer, so the two never overlap.
set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/src/collection/deck_form.cpp
    ${CMAKE_SOURCE_DIR}/src/collection/dev_listings.cpp
    ${CMAKE_SOURCE_DIR}/src/collection/save_list.cpp
    ${CMAKE_SOURCE_DIR}/src/effects/play/cemetery_form.cpp
    ${CMAKE_SOURCE_DIR}/src/effects/play/pile_forms.cpp
    ${CMAKE_SOURCE_DIR}/src/effects/texts/card_texts.cpp
    ${CMAKE_SOURCE_DIR}/src/effects/texts/display_form.cpp
    ${CMAKE_SOURCE_DIR}/src/effects/texts/template_notation.cpp
    ${CMAKE_SOURCE_DIR}/tests/collection/debug_form_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/collection/dev_tool_forms_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/duel/arms_check.cpp
    ${CMAKE_SOURCE_DIR}/tests/effects/play/play_codes_0106_0263_test.cpp
    PROPERTIES COMPILE_OPTIONS -Wno-restrict)

# -Wmaybe-uninitialized on a table of test rows, each holding a std::string, built by aggregate
# initialisation: every row's string is constructed before it is read.
set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/tests/duel/battle/defense_traps_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/effects/play/target_arms_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/effects/texts/card_texts_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/effects/texts/effect_texts_0001_0800_test.cpp
    PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
