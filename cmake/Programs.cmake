# The game, the driver and the benchmarks. Each finds the asset package beside itself.

# Builds `name` from the folder's main.cpp and any further sources.
function(program name folder)
  file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main} ${ARGN})
    target_link_libraries(${name} PRIVATE game)
    add_dependencies(${name} assets)
  endif()
endfunction()

program(tumbrelix src/desktop)

sources_in(files tools/drive)
program(tumbrelix-drive tools/drive ${files})

find_package(benchmark REQUIRED)
sources_in(files benchmarks)
add_executable(tumbrelix-bench ${files})
target_link_libraries(tumbrelix-bench PRIVATE engine benchmark::benchmark_main)
add_dependencies(tumbrelix-bench assets)
