#pragma once

// Lightness as the contrast guidelines measure it: the relative luminance of an sRGB pixel (as
// a colour vision sees it) and the contrast ratio of two luminances.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace testing_support {

// A vision as a matrix on linear RGB: the identity for normal vision, a simulation of a
// colour-vision deficiency otherwise.
using VisionMatrix = std::array<std::array<float, 3>, 3>;
inline constexpr VisionMatrix kNormalVision{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

inline float LinearChannel(std::uint8_t value) {
    const float c = static_cast<float>(value) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

inline float Luminance(const std::uint8_t* rgb, const VisionMatrix& vision = kNormalVision) {
    const float l[3] = {LinearChannel(rgb[0]), LinearChannel(rgb[1]), LinearChannel(rgb[2])};
    float seen[3];
    for (int i = 0; i < 3; ++i)
        seen[i] =
            std::clamp(vision[i][0] * l[0] + vision[i][1] * l[1] + vision[i][2] * l[2], 0.0f, 1.0f);
    return 0.2126f * seen[0] + 0.7152f * seen[1] + 0.0722f * seen[2];
}

inline float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

}  // namespace testing_support
