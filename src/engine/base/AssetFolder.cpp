/*
 * Finds the folder through Linux's /proc/self/exe link, once, on first use.
 */
#include "engine/base/AssetFolder.h"

const std::filesystem::path& AssetFolder() {
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}
