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
    SceneryChannel,  // the scenery's plain channels that lead to the source and from the exit
};

inline constexpr std::array<PieceLook, 12> kAllPieceLooks{
    PieceLook::Straight,    PieceLook::Corner,   PieceLook::Tee,       PieceLook::StraightFixed,
    PieceLook::CornerFixed, PieceLook::TeeFixed, PieceLook::Watermill, PieceLook::Screw,
    PieceLook::Geyser,      PieceLook::Source,   PieceLook::Exit,      PieceLook::SceneryChannel,
};

const char* PieceLookName(PieceLook look);

}  // namespace content::meshes
