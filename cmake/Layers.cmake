# One library per layer, made of every source below the layer's folder; one test executable per
# layer, made of every source below tests/<layer>/. A layer with no sources yet is skipped; the
# layers above it link to the layers below it that exist, so the tree builds at every step.

# The sanitizer preset raises it: its builds run several times slower by design.
set(CF_TEST_TIMEOUT 60 CACHE STRING "Time limit of one test, in seconds")

# Each function of `target` in a section of its own, so that the executable's link can place
# the code a run touches together (app/CMakeLists.txt). Sanitizer builds keep the usual layout.
function(cf_place_functions_apart target)
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_compile_options(${target} PRIVATE -ffunction-sections)
  endif()
endfunction()

function(cf_add_layer name dir)
  cmake_parse_arguments(ARG "" "" "LAYERS;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(layers "")
  foreach(layer IN LISTS ARG_LAYERS)
    if(TARGET ${layer})
      list(APPEND layers ${layer})
    endif()
  endforeach()
  # The archive is linked whole wherever the layer is used: types register themselves by name
  # from their own .cpp files (engine/reflect/Reflect.h), and a plain static link would drop the
  # files that no code refers to by name. Targets link the layer's name, never the archive.
  add_library(${name}_archive STATIC ${sources})
  cf_place_functions_apart(${name}_archive)
  target_include_directories(${name}_archive PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}_archive PUBLIC ${layers} ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>")
endfunction()

function(cf_add_layer_tests layer)
  if(NOT TARGET ${layer})
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp)
  if(NOT sources)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_executable(${layer}_tests ${sources} ${support})
  target_include_directories(${layer}_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${layer}_tests PRIVATE ${layer} GTest::gtest GTest::gmock GTest::gtest_main)
  cf_discover_tests(${layer}_tests ${layer})
  if(layer MATCHES "^game_")
    cf_add_shuffled_runs(${layer}_tests ${layer})
  endif()
endfunction()

# The game's tests share process-wide state (the fresh game of tests/game_data/support resets
# it): besides one test per process, each game test executable runs whole, in three fixed
# shuffled orders, so a test that leans on what another left behind fails here.
set(CF_SHUFFLE_SEEDS 1 20260304 4242)
set(CF_WHOLE_RUN_TIMEOUT 900 CACHE STRING "Time limit of one whole run of a test executable")
function(cf_add_shuffled_runs target label)
  foreach(seed ${CF_SHUFFLE_SEEDS})
    add_test(NAME ${target}.shuffled.${seed}
      COMMAND ${target} --gtest_shuffle --gtest_random_seed=${seed} --gtest_brief=1)
    set_tests_properties(${target}.shuffled.${seed} PROPERTIES
      LABELS "${label};shuffled" TIMEOUT ${CF_WHOLE_RUN_TIMEOUT}
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;CF_SCRATCH_ROOT=${CMAKE_BINARY_DIR}/shuffled/${target}.${seed}")
  endforeach()
endfunction()

# The layering test: it reads the source tree and the tables cmake/LayerOrder*.txt at run time
# and links no layer, so it judges a tree whose layers do not build.
function(cf_add_layering_tests)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/layering/*.cpp)
  add_executable(layering_tests ${sources})
  target_include_directories(layering_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(layering_tests PRIVATE GTest::gtest GTest::gtest_main)
  cf_discover_tests(layering_tests layering)
endfunction()

# Every executable that ctest runs, for the `test_programs` target (scripts/test builds it).
function(cf_note_test_program target)
  set_property(GLOBAL APPEND PROPERTY CF_TEST_PROGRAMS ${target})
endfunction()

function(cf_discover_tests target label)
  cf_note_test_program(${target})
  target_compile_definitions(${target} PRIVATE
    CF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" CF_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # NO_PRETTY_VALUES: test names stay the same from run to run, whatever a parameter prints.
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES LABELS ${label} TIMEOUT ${CF_TEST_TIMEOUT}
               ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

include(GoogleTest)
