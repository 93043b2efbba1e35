# libFuzzer targets for the readers of outside input, in builds with the sanitizers. They link their own copies of the
# readers, which report their coverage, so the rest of the game is neither built twice nor slowed.
if(NOT CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=address")
  return()
endif()

function(fuzzer name runs)
  add_executable(tumbrelix-fuzz-${name} ${ARGN})
  target_compile_options(tumbrelix-fuzz-${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(tumbrelix-fuzz-${name} PRIVATE -fsanitize=fuzzer)
  target_precompile_headers(tumbrelix-fuzz-${name} PRIVATE cmake/Precompiled.h)
  target_link_libraries(tumbrelix-fuzz-${name} PRIVATE game)
  add_dependencies(tumbrelix-fuzz-${name} assets)
  add_test(NAME Fuzz.${name} COMMAND tumbrelix-fuzz-${name} -seed=1 -runs=${runs} -max_len=20000)
endfunction()

fuzzer(save 500 tools/fuzz/SaveFuzzer.cpp src/data/save/SaveRepair.cpp src/data/save/SaveSchema.cpp
       src/data/save/SaveText.cpp src/data/save/SaveValues.cpp src/engine/text/DateTime.cpp)
fuzzer(tables 5000 tools/fuzz/TableFuzzer.cpp src/data/GameDataTables.cpp src/data/TableRow.cpp)
fuzzer(manifest 5000 tools/fuzz/ManifestFuzzer.cpp src/engine/package/Manifest.cpp src/engine/text/ParseJson.cpp)
fuzzer(settings 5000 tools/fuzz/SettingsFuzzer.cpp src/engine/storage/Settings.cpp src/engine/text/ParseJson.cpp)
target_include_directories(tumbrelix-fuzz-settings PRIVATE ${CMAKE_BINARY_DIR}/generated)
fuzzer(cloud 500 tools/fuzz/CloudFuzzer.cpp src/data/UserPropertyCloud.cpp src/data/save/SaveRepair.cpp
       src/data/save/SaveSchema.cpp src/data/save/SaveText.cpp src/data/save/SaveValues.cpp
       src/engine/text/DateTime.cpp)
fuzzer(config 5000 tools/fuzz/ConfigFuzzer.cpp src/data/PhoneInfo.cpp)
