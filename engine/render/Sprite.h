#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/resources/Lazy.h"

namespace engine {

// An image with its size in world units. Pixels are RGBA, row 0 at the bottom; a sprite may
// paint them on first use, so one that is never drawn (a headless run) costs nothing.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    Lazy<std::vector<std::uint8_t>> rgba;
    float pixelsPerUnit = 100.0f;

    glm::vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace engine
