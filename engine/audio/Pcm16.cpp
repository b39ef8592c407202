// Pcm16: converts between float samples in -1 .. 1 and the signed 16-bit samples clips keep.

#include "engine/audio/Pcm16.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::int16_t Pcm16::FromFloat(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
}

std::vector<std::int16_t> Pcm16::FromFloats(std::span<const float> samples) {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), FromFloat);
    return out;
}

std::vector<float> Pcm16::ToFloats(std::span<const std::int16_t> samples) {
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), ToFloat);
    return out;
}

}  // namespace engine
