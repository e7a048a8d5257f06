# Helpers shared by the CMake files of the source, test and benchmark folders.

# vantrobel_library(NAME DIR DEPS...): a static library of every .cpp below src/DIR.
function(vantrobel_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${VANTROBEL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# vantrobel_tests(DIR LIBS...): one test program per *Test.cpp file below tests/DIR, so that a
# suite can be built and run on its own; every case is registered with CTest.
function(vantrobel_tests dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*Test.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/support/*.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    set(target test_${stem})
    add_executable(${target} ${source} ${support})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${target} PRIVATE ${VANTROBEL_WARNINGS})
    target_compile_definitions(${target} PRIVATE
      VANTROBEL_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
      VANTROBEL_COMPAT="${PROJECT_SOURCE_DIR}/../shared/compat"
      VANTROBEL_BUILD_DIR="${CMAKE_BINARY_DIR}")
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
    if(stem IN_LIST VANTROBEL_TESTS_WITHOUT_LEAK_CHECK)
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
    else()
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    endif()
  endforeach()
endfunction()
