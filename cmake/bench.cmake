find_package(benchmark REQUIRED)
file(GLOB VANTOR_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(VANTOR_BENCH_SOURCES)
    add_executable(vantor_bench ${VANTOR_BENCH_SOURCES})
    target_link_libraries(vantor_bench PRIVATE vantor_core benchmark::benchmark benchmark::benchmark_main)
endif()

# The Qt front end's costs, on the offscreen platform.
if(TARGET vantor_qt)
    file(GLOB VANTOR_QT_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/qt/*.cpp)
    if(VANTOR_QT_BENCH_SOURCES)
        add_executable(vantor_qt_bench ${VANTOR_QT_BENCH_SOURCES})
        target_link_libraries(vantor_qt_bench PRIVATE vantor_qt benchmark::benchmark)
        target_include_directories(vantor_qt_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    endif()
endif()

# Whole duels of the self-play harness (tests/support), as fast as they go.
if(TARGET vantor_test_support)
    add_executable(vantor_self_play_bench ${CMAKE_SOURCE_DIR}/bench/self_play/self_play_bench.cpp)
    target_link_libraries(vantor_self_play_bench PRIVATE vantor_test_support benchmark::benchmark
                          benchmark::benchmark_main)
endif()
