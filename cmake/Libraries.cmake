find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Bullet MODULE REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(devices REQUIRED sdl2 glesv2 egl openal freetype2 sqlite3 stb)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

# What only the engine may see.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE
    ${devices_INCLUDE_DIRS} ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    ${devices_LINK_LIBRARIES} ${BULLET_LIBRARIES} ${RECAST_LIBRARY} ${DETOUR_LIBRARY} ${DETOUR_CROWD_LIBRARY})
