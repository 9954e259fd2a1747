# Two precompiled headers serve the whole project: one for the game, one for its tests.
set(common_headers
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json_fwd.hpp> <sigc++/sigc++.h>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

add_library(game-pch OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(game-pch PRIVATE fmt::fmt PkgConfig::SIGC)
target_precompile_headers(game-pch PRIVATE ${common_headers})

add_library(test-pch OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(test-pch PRIVATE fmt::fmt PkgConfig::SIGC GTest::gmock)
target_precompile_headers(test-pch PRIVATE ${common_headers} <gmock/gmock.h>)

# Sets `result` to every source file below the folders.
function(ostrevan_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of everything in FOLDERS but main.cpp. Its users also get what it USES, but not what it HIDES.
function(ostrevan_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES;HIDES" ${ARGN})
    ostrevan_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    target_precompile_headers(${name} REUSE_FROM game-pch)
endfunction()
