# Helpers shared by the CMake files of the source, test and benchmark folders.

# vantrobel_library(NAME DIR DEPS...): a static library of every .cpp below src/DIR, linked against the
# libraries of the layers below it. Which layer may include which is held by tests/layering.
function(vantrobel_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${VANTROBEL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# vantrobel_test_program(VAR SOURCE): the name of the test program built from tests/<path>/<stem>.cpp,
# "test_<path>_<stem>" with the folders joined by '_' (tests/platform/scene/NodeTreeTest.cpp ->
# test_platform_scene_NodeTreeTest), so two folders may hold files of one name.
function(vantrobel_test_program variable source)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/tests ${source})
  string(REGEX REPLACE "\\.[^./]*$" "" relative ${relative})
  string(REPLACE "/" "_" relative ${relative})
  set(${variable} test_${relative} PARENT_SCOPE)
endfunction()

# vantrobel_tests(DIR LIBS...): one test program per *Test.cpp file below tests/DIR, so that a suite can be
# built and run on its own. The .cpp files below tests/DIR/support are compiled once, into an object
# library the suite's programs share. Every case is registered with CTest; the programs are asked for their
# cases when ctest runs (not while building), and only after they changed. Programs named in
# VANTROBEL_TESTS_WITHOUT_LEAK_CHECK run with the sanitizer's leak check off.
function(vantrobel_tests dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*Test.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/support/*.cpp)
  set(libraries ${ARGN} vantrobel_test_settings)
  if(support)
    string(REPLACE "/" "_" supportLibrary vantrobel_test_support_${dir})
    add_library(${supportLibrary} OBJECT ${support})
    target_link_libraries(${supportLibrary} PUBLIC ${libraries})
    set(libraries ${supportLibrary})
  endif()
  foreach(source ${sources})
    vantrobel_test_program(target ${source})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${libraries} GTest::gtest_main)
    # The timeout only catches a hang: a sanitized build on a loaded machine plays several times slower.
    if(VANTROBEL_SANITIZE)
      set(properties TIMEOUT 600)
    else()
      set(properties TIMEOUT 120)
    endif()
    if(target IN_LIST VANTROBEL_TESTS_WITHOUT_LEAK_CHECK)
      list(APPEND properties ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
    endif()
    # NO_PRETTY_VALUES: a case is named as the program names it, so the CTest name is the --gtest_filter.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ${properties})
    set_property(GLOBAL APPEND PROPERTY VANTROBEL_TEST_PROGRAMS ${target})
  endforeach()
  foreach(program ${VANTROBEL_TESTS_WITHOUT_LEAK_CHECK})
    if(NOT TARGET ${program})
      message(FATAL_ERROR "VANTROBEL_TESTS_WITHOUT_LEAK_CHECK names ${program}, which is no test program")
    endif()
  endforeach()
endfunction()
