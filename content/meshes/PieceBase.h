#pragma once

#include "content/meshes/MeshBuilder.h"

namespace content::meshes {

// The base a piece stands on, which tells at a glance, in colour or in grey, whether it turns:
// every piece that turns sits on a round timber turntable with a dark rim, every piece that
// never turns on a square stone plinth held down by an iron bolt at each corner.
class PieceBase {
  public:
    static constexpr float kTurntableRadius = 0.41f;
    static constexpr float kTurntableHeight = 0.035f;
    static constexpr float kPlinthHalfSize = 0.45f;
    static constexpr float kPlinthHeight = 0.045f;

    static void AddTurntable(MeshBuilder& builder);
    static void AddPlinth(MeshBuilder& builder, const engine::Color& stone);
};

}  // namespace content::meshes
