# One libFuzzer target per reader of outside input, fuzz_<name>; the names and their
# properties are in tests/fuzz/fuzz_checks.cpp, the corpus in tests/fuzz/corpus/<name>.
set(VANTOR_FUZZ_TARGETS save_file save_list settings read_stamps availability restricted_list
    dialogue opponent_deck story_script story_deck)
add_library(vantor_fuzz_checks STATIC ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_checks.cpp)
target_include_directories(vantor_fuzz_checks PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(vantor_fuzz_checks PUBLIC vantor_core)
foreach(name ${VANTOR_FUZZ_TARGETS})
    add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_entry.cpp)
    target_compile_definitions(fuzz_${name} PRIVATE VANTOR_FUZZ_TARGET="${name}")
    target_link_libraries(fuzz_${name} PRIVATE vantor_fuzz_checks)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
