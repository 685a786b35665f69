#pragma once

#include <string_view>

/// The version of the program as built, "1.0.0".
std::string_view AppVersion();
