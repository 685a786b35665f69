#pragma once

#include <filesystem>

/// The folder `assets` beside the running program.
const std::filesystem::path& AssetFolder();
