// WaterSurfaceKind: the five shapes of water surface.

#include "content/meshes/WaterSurfaceKind.h"

namespace content::meshes {

// Gives each water surface shape a fixed label, which ends up in its mesh name, as in "Water_Tee".
// A value outside the enumerators yields "Unknown" instead of failing.
const char* WaterSurfaceKindName(WaterSurfaceKind kind) {
    switch (kind) {
        case WaterSurfaceKind::Straight:
            return "Straight";
        case WaterSurfaceKind::LongStraight:
            return "LongStraight";
        case WaterSurfaceKind::Corner:
            return "Corner";
        case WaterSurfaceKind::Tee:
            return "Tee";
        case WaterSurfaceKind::Cross:
            return "Cross";
    }
    return "Unknown";
}

}  // namespace content::meshes
