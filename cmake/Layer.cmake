# One library per layer: every .cpp under src/<name>/ is compiled into target <name>,
# which links only the layers and libraries given after DEPS.
function(brindlemoor_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT sources)
    # A layer whose first code has not arrived yet still exists, so that its users link.
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${sources}" "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
  target_link_libraries(${name} PUBLIC ${LAYER_DEPS})
  if(BRINDLEMOOR_FUZZ)
    # Coverage for libFuzzer; only the fuzz programs link the fuzzer itself.
    # With coverage, clang 14 cannot emit UBSan's function-type check for a free or static
    # coroutine ("Cannot represent a difference across sections"); without the check it can.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize=function)
  endif()
  set_property(GLOBAL APPEND PROPERTY BRINDLEMOOR_LAYERS ${name})
endfunction()

# One test executable per layer: every .cpp under tests/<name>/ links that layer and GoogleTest.
# ENVIRONMENT lists NAME=VALUE pairs that every test of the layer runs with.
function(brindlemoor_layer_tests name)
  cmake_parse_arguments(LT "" "" "DEPS;ENVIRONMENT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${name} ${LT_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Shared fakes are included from the layer's test root: #include "support/FakeUpdater.h".
  target_include_directories(${name}_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
  target_compile_definitions(${name}_tests PRIVATE
    BRINDLEMOOR_TEST_RESOURCES="${CMAKE_SOURCE_DIR}/resources"
    BRINDLEMOOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${name}/data")
  if(LT_ENVIRONMENT)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${LT_ENVIRONMENT}")
  else()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
