# Sets VARIABLE to the sources in and below the current folder.
function(folder_sources variable)
  file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_folder_tests(NAME LIBRARY...) makes one test program of the current folder's sources.
function(add_folder_tests name)
  folder_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  # Optimising a test's own code costs more time than it saves.
  target_compile_options(${name} PRIVATE -O0)
  gtest_discover_tests(
    ${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300
               ENVIRONMENT
                 LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/toolkit_leaks.supp:print_suppressions=0)
endfunction()

# add_host_tests(NAME LIBRARY...) does the same for tests that run against the host.
function(add_host_tests name)
  add_folder_tests(${name} ${ARGN} harness)
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:harness_main>)
  # The host looks for a linked plug-in's resources in the program itself.
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

# export_by_name(LIBRARY SYMBOL...) makes whatever links a static library keep and export symbols
# that nothing refers to, because they are found with dlsym.
function(export_by_name library)
  foreach(symbol IN LISTS ARGN)
    target_link_options(${library} INTERFACE
                        LINKER:--undefined=${symbol},--export-dynamic-symbol=${symbol})
  endforeach()
endfunction()
