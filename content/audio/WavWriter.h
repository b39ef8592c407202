#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace content {

// Writes a clip as a 16-bit PCM WAV file so that a person can listen to it.
class WavWriter {
  public:
    // The whole file as bytes; the clip's samples as they are.
    static std::string Encode(const engine::AudioClip& clip);
    // Writes the file; throws std::runtime_error when it cannot be written.
    static void Write(const engine::AudioClip& clip, const std::filesystem::path& path);
};

}  // namespace content
