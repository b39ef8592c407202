#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Signed 16-bit samples, the form clips keep and the sound device plays. Full scale is 32767
// both ways, so -1 .. 1 maps onto -32767 .. 32767 and a sample turned to float and back is
// itself again.
class Pcm16 {
  public:
    static constexpr float kFullScale = 32767.0f;

    // Clamped to -1 .. 1, scaled and rounded to the nearest step.
    static std::int16_t FromFloat(float sample);
    static float ToFloat(std::int16_t sample) { return static_cast<float>(sample) / kFullScale; }

    static std::vector<std::int16_t> FromFloats(std::span<const float> samples);
    static std::vector<float> ToFloats(std::span<const std::int16_t> samples);
};

}  // namespace engine
