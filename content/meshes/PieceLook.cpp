// PieceLook: the visible kinds of channel piece.

#include "content/meshes/PieceLook.h"

namespace content::meshes {

// Turns a piece look into fixed text, which PieceMeshes uses to name each channel mesh. The switch
// has no default, so a compiler can warn when an enumerator lacks a case. The strings are
// literals, so callers never free them.
const char* PieceLookName(PieceLook look) {
    switch (look) {
        case PieceLook::Straight:
            return "Straight";
        case PieceLook::Corner:
            return "Corner";
        case PieceLook::Tee:
            return "Tee";
        case PieceLook::StraightFixed:
            return "StraightFixed";
        case PieceLook::CornerFixed:
            return "CornerFixed";
        case PieceLook::TeeFixed:
            return "TeeFixed";
        case PieceLook::Watermill:
            return "Watermill";
        case PieceLook::Screw:
            return "Screw";
        case PieceLook::Geyser:
            return "Geyser";
        case PieceLook::Source:
            return "Source";
        case PieceLook::Exit:
            return "Exit";
        case PieceLook::SceneryChannel:
            return "SceneryChannel";
    }
    // Reached only by a value outside the enumerators, such as a bad cast from an integer.
    return "Unknown";
}

}  // namespace content::meshes
