#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Lazy.h"

namespace engine {

// Decoded sound: interleaved signed 16-bit samples, full scale 32767 (Pcm16 converts from and to
// floats in -1 .. 1), the form the sound device plays and half the memory of floats. Clips are
// shared read-only. A clip may render its samples on first use, so one that is never played or
// measured costs nothing.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    Lazy<std::vector<std::int16_t>> samples;

    double LengthSeconds() const {
        return channels > 0 && sampleRate > 0
                   ? static_cast<double>(samples.get().size()) / channels / sampleRate
                   : 0.0;
    }
};

}  // namespace engine
