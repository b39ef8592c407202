#pragma once

#include <array>

namespace content::meshes {

// The visible kinds of channel piece. The board code maps its own piece kinds onto these.
enum class PieceLook {
    Straight,
    Corner,
    Tee,
    StraightFixed,
    CornerFixed,
    TeeFixed,
    Watermill,
    Screw,
    Geyser,
    Source,
    Exit,
};

inline constexpr std::array<PieceLook, 11> kAllPieceLooks{
    PieceLook::Straight,    PieceLook::Corner,   PieceLook::Tee,       PieceLook::StraightFixed,
    PieceLook::CornerFixed, PieceLook::TeeFixed, PieceLook::Watermill, PieceLook::Screw,
    PieceLook::Geyser,      PieceLook::Source,   PieceLook::Exit,
};

const char* PieceLookName(PieceLook look);

}  // namespace content::meshes
