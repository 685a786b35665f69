#pragma once

#include <string_view>

/// Pitches by name: "A4" is 440 Hz, "C4" middle C; "#" sharpens and "b" flattens, as in "F#3" or "Bb2".
namespace Note {

/// Throws `std::invalid_argument` for what is no note name.
float Hertz(std::string_view name);

}  // namespace Note
