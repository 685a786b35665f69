# Compiler settings, and the two functions that every target is declared with.

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and these relaxations let checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 raises these falsely inside the standard library, depending on how far it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
    -Wno-stringop-overread)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL FMT_SHARED)
include_directories(src)

add_library(precompiled OBJECT cmake/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(tiptoe_sources target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;USES" ${ARGN})
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_sources(${target} PRIVATE ${ARG_FILES} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${target} PUBLIC ${ARG_USES} fmt::fmt Threads::Threads)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(tiptoe_library target)
    add_library(${target} STATIC)
    tiptoe_sources(${target} ${ARGN})
endfunction()

function(tiptoe_program target)
    add_executable(${target})
    tiptoe_sources(${target} ${ARGN})
endfunction()
