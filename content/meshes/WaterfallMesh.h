#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace content::meshes {

// The sheet of a waterfall: water that leaves a channel end, curls over the rim and falls to
// the ground, faced on both sides.
//
// Frame: the origin is the connector (on the cell edge, at the water's base plane); +z points
// out of the piece, the way the water pours; x runs across the channel; y is up in water height
// units, so the waterfall object carries kWaterfallRootScale. The top edge lies at
// kWaterfallSheetTopY, starting a little inside the channel (z < 0); with the sheet object at
// its full height (yAtFullFilled - yBecomeVisible) that edge is level with a full water surface,
// and the sheet reaches below the ground even at its lowest. Vertex colours are white-blue,
// alpha 1 along the top fading towards the foot.
class WaterfallMesh {
  public:
    static constexpr int kRows = 14;    // along the fall
    static constexpr int kColumns = 9;  // across the sheet

    // Shared, built once; a waterfall takes its own copy before writing colours.
    static std::shared_ptr<engine::Mesh> Build();
    static std::shared_ptr<engine::Mesh> BuildFresh();
    // Where the sheet meets the ground, in the sheet's frame: the place for the spray.
    static glm::vec3 SplashPoint();
};

}  // namespace content::meshes
