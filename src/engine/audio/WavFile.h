#pragma once

#include <filesystem>

#include "engine/audio/AudioClip.h"

/// 16-bit PCM WAV files.
namespace WavFile {

/// Writes the clip whole; throws when the file cannot be written.
void Write(const std::filesystem::path& file, const AudioClip& clip);

}  // namespace WavFile
