# The game, the driver and the benchmarks. Each finds the asset package beside itself.

# Builds `name` from the folder's main.cpp and a library.
function(program name folder library)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  add_dependencies(${name} assets)
endfunction()

program(tumbrelix src/desktop game)

sources_in(files tools/drive)
add_library(drive STATIC ${files})
target_include_directories(drive PUBLIC tools)
target_precompile_headers(drive PRIVATE cmake/PrecompiledGame.h)
target_link_libraries(drive PUBLIC game)
program(tumbrelix-drive tools/drive drive)

find_package(benchmark REQUIRED)
sources_in(files benchmarks)
add_executable(tumbrelix-bench ${files})
target_link_libraries(tumbrelix-bench PRIVATE drive benchmark::benchmark_main)
add_dependencies(tumbrelix-bench assets)

install(TARGETS tumbrelix DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/package DESTINATION ${TUMBRELIX_DATADIR})
