#pragma once

#include "content/meshes/MeshBuilder.h"

namespace content::meshes {

// The fittings that make the special pieces recognisable, laid on top of a channel body.
// None of them stands in the channel's open ends, so water still flows through.
class PieceDecorations {
  public:
    // Two timber posts with bearing blocks that carry the wheel's axle across a straight channel.
    static void AddWatermillFrame(MeshBuilder& builder);
    // An Archimedes screw lying along a straight channel, hung from two beams over the walls.
    static void AddScrew(MeshBuilder& builder);
    // A round stone spout rising from the middle of a four-way junction, in a low basin.
    static void AddGeyserSpout(MeshBuilder& builder);
    // A stone spring head over the middle of a straight channel with a bronze pipe pouring down.
    static void AddSourceHead(MeshBuilder& builder);
    // A sluice: a raised timber gate between two posts, and a drain grate in the floor.
    static void AddExitSluice(MeshBuilder& builder);
};

}  // namespace content::meshes
