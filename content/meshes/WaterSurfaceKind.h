#pragma once

#include <array>

#include "content/meshes/PieceLook.h"

namespace content::meshes {

// The five shapes of water surface; each matches one water animation's vertex tables.
enum class WaterSurfaceKind {
    Straight,      // 10 vertices
    LongStraight,  // 60 vertices
    Corner,        // 10 vertices
    Tee,           // 16 vertices
    Cross,         // 18 vertices
};

inline constexpr std::array<WaterSurfaceKind, 5> kAllWaterSurfaceKinds{
    WaterSurfaceKind::Straight, WaterSurfaceKind::LongStraight, WaterSurfaceKind::Corner,
    WaterSurfaceKind::Tee, WaterSurfaceKind::Cross};

// Which water surface a piece of the given look carries.
constexpr WaterSurfaceKind WaterSurfaceFor(PieceLook look) {
    switch (look) {
        case PieceLook::Screw:
            return WaterSurfaceKind::LongStraight;
        case PieceLook::Corner:
        case PieceLook::CornerFixed:
            return WaterSurfaceKind::Corner;
        case PieceLook::Tee:
        case PieceLook::TeeFixed:
            return WaterSurfaceKind::Tee;
        case PieceLook::Geyser:
            return WaterSurfaceKind::Cross;
        default:
            return WaterSurfaceKind::Straight;
    }
}

const char* WaterSurfaceKindName(WaterSurfaceKind kind);

}  // namespace content::meshes
