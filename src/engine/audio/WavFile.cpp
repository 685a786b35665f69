/*
 * Writes a clip as a WAV file: a fixed 44-byte header built field by field, then the samples, with
 * each number passing through one little-endian writer.
 */
#include "engine/audio/WavFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

/// WAV is little-endian whatever the machine.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

namespace WavFile {

void Write(const std::filesystem::path& file, const AudioClip& clip) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("Cannot write " + file.string());
    const uint32_t channels = clip.Channels();
    const uint32_t rate = clip.SampleRate();
    const uint32_t dataBytes = static_cast<uint32_t>(clip.Samples().size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes: 4 for the form name, 24 for the format chunk and 8
    // for the data header make 36.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer samples
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (int16_t sample : clip.Samples()) Put(out, static_cast<uint16_t>(sample), 2);
    // A stream that has failed stays failed, so this one check also catches errors from the writes
    // above.
    if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace WavFile
