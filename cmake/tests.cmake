find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE VANTOR_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(vantor_test_support STATIC ${VANTOR_TEST_SUPPORT})
target_include_directories(vantor_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(vantor_test_support PUBLIC vantor_core GTest::gtest)

# The test programs count the effect arms that run and check every move, cell and left source in
# every build: the every-arm check learns from the count which arms a road entered, and its lists
# hold the runs of a checked core (a run stops where a check throws), so every build runs the same
# checks. Where the core does not both count and check (a Release build, with or without the
# count), they link a copy of it that does; the game, the self-play program and the benchmarks
# keep the core that pays nothing.
if(VANTOR_FX_COUNT AND VANTOR_CORE_CHECKS)
    set(VANTOR_TESTS_SUPPORT vantor_test_support)
else()
    add_library(vantor_core_counted STATIC ${VANTOR_CORE_SOURCES} ${VANTOR_RESOURCES_CPP})
    target_include_directories(vantor_core_counted PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_definitions(vantor_core_counted PUBLIC VANTOR_FX_COUNT)
    get_target_property(core_definitions vantor_core INTERFACE_COMPILE_DEFINITIONS)
    if(core_definitions)
        target_compile_definitions(vantor_core_counted PUBLIC ${core_definitions})
    endif()
    target_compile_definitions(vantor_core_counted PUBLIC VANTOR_CHECK_MOVES=1 VANTOR_CHECK_CELLS=1
                                                          VANTOR_CHECK_SOURCES=1 VANTOR_CHECK_LOOPS=1)
    add_library(vantor_test_support_counted STATIC ${VANTOR_TEST_SUPPORT})
    target_include_directories(vantor_test_support_counted PUBLIC ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(vantor_test_support_counted PUBLIC vantor_core_counted GTest::gtest)
    set(VANTOR_TESTS_SUPPORT vantor_test_support_counted)
endif()

# ctest starts every test in a program of its own. A sanitized test program holds millions of
# pointers the loader would fix up at each start (the sanitizers' records of every place they
# check); linked at a fixed address it needs none of that, and each start takes about half the
# time. The Qt front end's test keeps the default: Qt asks for position-independent programs.
function(vantor_fixed_address target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_link_options(${target} PRIVATE -no-pie)
    endif()
endfunction()

# The folders under tests/ mirror src/. One test executable per top-level folder (test_board,
# test_duel, ...) holding every test below it, the every-arm check apart (test_duel_arms); support
# is the shared fixtures, qt the front end.
file(GLOB VANTOR_TEST_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${VANTOR_TEST_DIRS})
    get_filename_component(name ${dir} NAME)
    if(NOT IS_DIRECTORY ${dir} OR name STREQUAL "support" OR name STREQUAL "qt")
        continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        continue()
    endif()
    # The every-arm check's groups run for minutes each: a program of their own, whose tests
    # ctest starts first, so that no long group starts last and holds up the whole run.
    set(arms_sources ${sources})
    list(FILTER arms_sources INCLUDE REGEX "/tests/duel/arms_[^/]*\\.cpp$")
    if(arms_sources)
        list(REMOVE_ITEM sources ${arms_sources})
        add_executable(test_${name}_arms ${arms_sources})
        target_link_libraries(test_${name}_arms PRIVATE ${VANTOR_TESTS_SUPPORT} GTest::gtest_main)
        vantor_fixed_address(test_${name}_arms)
        gtest_discover_tests(test_${name}_arms DISCOVERY_TIMEOUT 60 PROPERTIES COST 1000)
    endif()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${VANTOR_TESTS_SUPPORT} GTest::gtest_main)
    vantor_fixed_address(test_${name})
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60)
endforeach()

# Replays self-play duels by seed (tests/support/self_play.h); a failing test names it.
add_executable(vantor_self_play ${CMAKE_SOURCE_DIR}/tests/self_play_main.cpp)
target_link_libraries(vantor_self_play PRIVATE vantor_test_support)
vantor_fixed_address(vantor_self_play)
# Says for an effect code which tables and range files it stands in or would fall into.
add_executable(vantor_fx_where ${CMAKE_SOURCE_DIR}/tests/fx_where_main.cpp)
target_link_libraries(vantor_fx_where PRIVATE vantor_test_support)
if(TARGET test_cards)
    # The table tests read the range files' lists of missing rows.
    target_compile_definitions(test_cards PRIVATE VANTOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
if(TARGET test_world)
    # The old game's windows test compares its list with the windows the sources define.
    target_compile_definitions(test_world PRIVATE VANTOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
if(TARGET test_duel)
    target_compile_definitions(test_duel PRIVATE
                               VANTOR_SELF_PLAY_EXE="$<TARGET_FILE:vantor_self_play>")
endif()

if(VANTOR_BUILD_QT AND EXISTS ${CMAKE_SOURCE_DIR}/tests/qt)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/qt/*.cpp)
    if(sources)
        add_executable(test_qt ${sources})
        target_link_libraries(test_qt PRIVATE vantor_qt vantor_test_support GTest::gtest_main)
        # The test of every window compares its list with the windows the sources define.
        target_compile_definitions(test_qt PRIVATE VANTOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
        # The drawn pictures are tested as drawn, and as the build laid them out.
        target_link_libraries(test_qt PRIVATE vantor_picture_art)
        target_compile_definitions(test_qt PRIVATE VANTOR_GAME_DIR="${VANTOR_GAME_DIR}")
        add_dependencies(test_qt program_folder card_pictures world_pictures)
        if(TARGET vantor_music)
            add_dependencies(test_qt vantor_music)
            target_compile_definitions(test_qt
                                       PRIVATE VANTOR_MUSIC_MODULE="$<TARGET_FILE:vantor_music>")
        endif()
        # The fixture picks the offscreen platform and the leak check is off for this
        # executable alone (fontconfig keeps its caches until exit).
        gtest_discover_tests(test_qt DISCOVERY_TIMEOUT 60)
    endif()
endif()

# The sources follow .clang-format.
find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
    add_test(NAME format COMMAND ${CMAKE_SOURCE_DIR}/scripts/check_format.sh)
endif()

# scripts/deps.sh installs only what is missing, and only as root or through sudo.
add_test(NAME deps_script COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scripts/deps_test.sh)
