# The packer, and the asset package that it makes beside the programs.
pkg_check_modules(Hashes REQUIRED IMPORTED_TARGET libcrypto)

sources_in(files tools/pack)
add_library(pack STATIC ${files})
target_compile_options(pack PRIVATE -O2)
target_compile_definitions(pack PRIVATE PACKER_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tools/pack")
target_link_libraries(pack PUBLIC engine PkgConfig::Art PRIVATE PkgConfig::Hashes PkgConfig::Pictures)

add_executable(tumbrelix-pack tools/pack/main.cpp)
target_link_libraries(tumbrelix-pack PRIVATE pack)

# It runs in every build and finds out for itself what changed. The font and SVG libraries keep their caches
# until exit, which the leak checker would take for a failure.
add_custom_target(assets ALL
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tumbrelix-pack> package ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/package
  COMMENT "Packing the assets")
