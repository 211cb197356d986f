# What every target may use. It also owns the precompiled header that they share.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/prelude.cpp CONTENT "")
add_library(prelude STATIC ${PROJECT_BINARY_DIR}/prelude.cpp)
target_include_directories(prelude PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(prelude PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
set(SIXTEEN_PRELUDE
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>)
# g++ would instantiate the JSON templates anew in every file, whether it needs them or not.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND SIXTEEN_PRELUDE <nlohmann/json.hpp>)
endif()
target_precompile_headers(prelude PRIVATE ${SIXTEEN_PRELUDE})
if(SIXTEEN_SANITIZE)
  target_sources(prelude INTERFACE
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/cmake/SanitizedExecutable.cpp>)
endif()

# The .cpp files below the given folders, and the files given themselves.
function(sixteen_sources result)
  set(sources)
  foreach(path IN LISTS ARGN)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${path})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp)
      list(APPEND sources ${found})
    else()
      list(APPEND sources ${path})
    endif()
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# sixteen_library(name FROM folders... [USES public libraries...] [HIDES private libraries...])
function(sixteen_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FROM;USES;HIDES")
  sixteen_sources(sources ${ARG_FROM})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/prelude.cpp)
  target_link_libraries(${name} PUBLIC prelude ${ARG_USES} PRIVATE ${ARG_HIDES})
  target_precompile_headers(${name} REUSE_FROM prelude)
endfunction()

# sixteen_executable(name FROM folders or files... USES libraries...)
function(sixteen_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FROM;USES")
  sixteen_sources(sources ${ARG_FROM})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE prelude ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM prelude)
endfunction()
