/*
 * Reads a letter, an optional accidental and a one-digit octave, which may be negative, then turns
 * the distance from A4 into equal-tempered hertz.
 */
#include "engine/audio/synth/Note.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Note {

float Hertz(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const auto fail = [&] { return std::invalid_argument("\"" + std::string(name) + "\" is no note"); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw fail();
    int semitone = kSemitones[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    const bool negative = at < name.size() && name[at] == '-';
    if (negative) ++at;
    // Exactly one character must be left, and it must be a digit, so "C", "C#" and "C10" all fail.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') throw fail();
    const int octave = (name[at] - '0') * (negative ? -1 : 1);
    // "Bb2" gives 10 - 9 - 24 = -23 semitones, about 116.5 Hz.
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440 * std::pow(2.0f, fromA4 / 12.0f);
}

}  // namespace Note
