#pragma once

#include <memory>

#include "content/meshes/WaterSurfaceKind.h"
#include "engine/render/Mesh.h"

namespace content::meshes {

// The flat water surfaces whose vertices the water animation raises band by band. Vertex i of
// each surface lies where the animation's tables expect it: the vertices listed for a connector
// slot lie on that slot's cell edge across the channel, and the bands of each single-entry fill
// run in order along the channel away from that entry.
//
// Layouts, piece frame seen from above (w = kWaterHalfWidth, R0 = +z, R90 = +x):
// - Straight (10): pairs 2i (x = +w) and 2i + 1 (x = -w) at z = 0.5 - 0.25 i; R0 is 0 1,
//   R180 is 9 8.
// - LongStraight (60): pairs 2i, 2i + 1 at z = 0.5 - i / 24 for i = 0 .. 24; rows 4, 8, 12, 16
//   and 20 carry two more vertices at x = +-w / 3 (50 51, 53 52, 54 55, 56 57, 58 59, the first
//   of each on the +x side).
// - Corner (10): pairs 2j (inner) and 2j + 1 (outer) on the quarter circle of radius 0.5 about
//   the cell corner (+x, -z), from the R180 edge (0 1) to the R90 edge (8 9).
// - Tee (16) and Cross (18): a junction square with corners (+-w, +-w), an inner square at half
//   that size, and two points near the middle; each arm is one quad from its edge pair to the
//   junction. Tee: R0 0 1, R90 2 5, R180 8 9; corners 3 (+,+) 4 (-,+) 6 (+,-) 7 (-,-); inner
//   14 (+,+) 10 (-,+) 11 (+,-) 15 (-,-); middle 12, 13. Cross: R0 0 1, R90 2 6, R180 10 11,
//   R270 5 9; corners 3 (+,+) 4 (-,+) 7 (+,-) 8 (-,-); inner 16 (+,+) 12 (-,+) 13 (+,-)
//   17 (-,-); middle 14, 15.
// Every vertex has y = 0, normal +y and colour water blue with alpha 0 (the animation writes
// heights and alpha). The surface object sits at kWaterLocalPosition with kWaterLocalScale.
class WaterSurfaceMeshes {
  public:
    // Shared, built once; the water animation takes its own copy before writing.
    static std::shared_ptr<engine::Mesh> Build(WaterSurfaceKind kind);
    // A fresh, uncached surface.
    static std::shared_ptr<engine::Mesh> BuildFresh(WaterSurfaceKind kind);
};

}  // namespace content::meshes
