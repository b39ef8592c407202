#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

// Pixels read back from a frame: RGBA, top row first (as PNG files store them).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
};

}  // namespace desktop
