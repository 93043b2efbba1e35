# Each test runs in a process of its own, since the game's state lives as long as the process does.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(Loopback REQUIRED IMPORTED_TARGET cpp-httplib)

sources_in(files tests)
add_executable(tumbrelix-tests ${files})
target_include_directories(tumbrelix-tests PRIVATE tests tools)
target_precompile_headers(tumbrelix-tests PRIVATE cmake/PrecompiledGame.h <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(tumbrelix-tests PRIVATE drive pack GTest::gmock GTest::gtest_main PkgConfig::Loopback)
set_source_files_properties(tests/core/SoundNamesTest.cpp PROPERTIES COMPILE_DEFINITIONS GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}/src")
set_source_files_properties(tests/core/FloatingNumbersTest.cpp PROPERTIES COMPILE_DEFINITIONS PLAY_SAVES_DIR="${CMAKE_SOURCE_DIR}/tests/play/saves")
set_source_files_properties(tests/data/FormulaTest.cpp PROPERTIES COMPILE_DEFINITIONS GAME_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
add_dependencies(tumbrelix-tests tumbrelix-drive)
gtest_discover_tests(tumbrelix-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)

# Every script in tests/play is played by the driver.
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  add_test(NAME Play.${name} COMMAND tumbrelix-drive ${script})
  set_tests_properties(Play.${name} PROPERTIES TIMEOUT 900)
endforeach()

add_test(NAME Kills COMMAND ${CMAKE_SOURCE_DIR}/scripts/kill-often $<TARGET_FILE:tumbrelix-drive> 5)
set_tests_properties(Kills PROPERTIES TIMEOUT 900)

# The save chain under damage and kills; ./check --long runs the whole of it.
add_test(NAME Reliability COMMAND ${CMAKE_SOURCE_DIR}/scripts/reliability $<TARGET_FILE:tumbrelix-drive> --short)
set_tests_properties(Reliability PROPERTIES TIMEOUT 900)

# What `cmake --install` puts where a desktop looks for it.
add_test(NAME Install COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR})

# The floor check fails on an include from a lower floor to a higher one.
add_test(NAME Floors COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/floors-refuse-upward)
