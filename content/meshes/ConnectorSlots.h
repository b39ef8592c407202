#pragma once

#include <array>

#include <glm/glm.hpp>

#include "content/meshes/PieceLook.h"

namespace content::meshes {

// Which of the four connector slots (R0, R90, R180, R270) are open ends of a piece.
using OpenSlots = std::array<bool, 4>;

// The direction of slot k in the piece frame: k quarter turns clockwise from +z seen from
// above, where one quarter turn takes +z to +x.
constexpr glm::vec3 SlotDirection(int slot) {
    switch (((slot % 4) + 4) % 4) {
        case 0:
            return {0.0f, 0.0f, 1.0f};
        case 1:
            return {1.0f, 0.0f, 0.0f};
        case 2:
            return {0.0f, 0.0f, -1.0f};
        default:
            return {-1.0f, 0.0f, 0.0f};
    }
}

// The point on the cell edge where a connector in slot k sits (at ground height).
constexpr glm::vec3 SlotEdgePoint(int slot) {
    return SlotDirection(slot) * 0.5f;
}

constexpr OpenSlots OpenSlotsOf(PieceLook look) {
    switch (look) {
        case PieceLook::Corner:
        case PieceLook::CornerFixed:
            return {false, true, true, false};
        case PieceLook::Tee:
        case PieceLook::TeeFixed:
            return {true, true, true, false};
        case PieceLook::Geyser:
            return {true, true, true, true};
        default:
            return {true, false, true, false};
    }
}

}  // namespace content::meshes
