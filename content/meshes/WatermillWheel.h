#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace content::meshes {

// The watermill's wheel: two timber rims with spokes, paddles between them and an iron axle.
// Its origin is the middle of the axle and it turns about its own x axis; its object is placed
// at kWheelAxlePosition in the piece, where the lowest paddles dip into the water.
class WatermillWheel {
  public:
    static std::shared_ptr<engine::Mesh> Build();
};

}  // namespace content::meshes
