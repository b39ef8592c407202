// PieceDecorations: the fittings that make the special pieces recognisable.

#include "content/meshes/PieceDecorations.h"

#include <cmath>

#include "content/meshes/PieceDimensions.h"

namespace content::meshes {

namespace {

// Adds fittings to a mesh that the caller is building, each method appending boxes, arc blocks and
// cylinders in the piece's own coordinates with y up. The methods keep no state and do not depend
// on each other's order. Positions follow the shared channel dimensions, so fittings move with the
// walls, apart from some fixed heights and lengths. Boxes leave out their undersides unless told
// otherwise, and faces where blocks meet are left to MeshBuilder::Finish.
constexpr engine::Color kTimber{0.52f, 0.34f, 0.19f, 1.0f};
constexpr engine::Color kDarkTimber{0.38f, 0.24f, 0.13f, 1.0f};
constexpr engine::Color kBronze{0.72f, 0.50f, 0.24f, 1.0f};
constexpr engine::Color kIron{0.16f, 0.16f, 0.18f, 1.0f};
constexpr engine::Color kPaleStone{0.80f, 0.76f, 0.68f, 1.0f};
constexpr engine::Color kDeepWater{0.10f, 0.22f, 0.36f, 1.0f};
constexpr float kPi = 3.14159265359f;

}  // namespace

void PieceDecorations::AddWatermillFrame(MeshBuilder& builder) {
    const float axleY = kWheelAxlePosition.y;
    for (const float side : {1.0f, -1.0f}) {
        const float x0 = side * (kOuterHalfWidth + 0.012f), x1 = side * (kOuterHalfWidth + 0.07f);
        // On the negative side x0 is the larger value, so the two are sorted; the iron block below
        // relies on lo.x being the smaller when it widens the post.
        const glm::vec3 lo(std::min(x0, x1), 0.0f, -0.03f),
            hi(std::max(x0, x1), axleY + 0.05f, 0.03f);
        builder.AddBox(lo, hi, kTimber);
        // Raking struts either side of the post.
        for (const float dz : {1.0f, -1.0f}) {
            builder.AddBox(glm::vec3(lo.x, 0.0f, dz > 0 ? 0.03f : -0.09f),
                           glm::vec3(hi.x, 0.16f, dz > 0 ? 0.09f : -0.03f), kDarkTimber);
        }
        // Wraps the post at axle height, standing out 0.008 in x and 0.015 in z, so its faces do
        // not share a plane with the timber. The post still shows 0.015 above it.
        builder.AddBox(glm::vec3(lo.x - 0.008f, axleY - 0.035f, -0.045f),
                       glm::vec3(hi.x + 0.008f, axleY + 0.035f, 0.045f), kIron);
    }
}

void PieceDecorations::AddScrew(MeshBuilder& builder) {
    // With a blade radius of 0.12 this leaves 0.005 between blade and floor.
    const float axisY = kFloorY + 0.125f;
    const float shaftRadius = 0.025f, bladeRadius = 0.12f;
    // The shaft runs 0.06 past the blade at each end, which leaves room for the hangers at z =
    // 0.36.
    const float zEnd = 0.39f, bladeEnd = 0.33f;
    builder.AddCylinder(glm::vec3(0.0f, axisY, -zEnd), glm::vec3(0.0f, 0.0f, 2.0f * zEnd),
                        shaftRadius, 10, kDarkTimber);
    // The blade: a helical ribbon, faced on both sides.
    constexpr int kTurns = 3, kStepsPerTurn = 16;
    // Three turns of 16 steps make 48, each turning 22.5 degrees and advancing 0.01375 along z.
    const int steps = kTurns * kStepsPerTurn;
    const auto at = [&](int i, float r) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float angle = 2.0f * kPi * kTurns * t;
        return glm::vec3(r * std::cos(angle), axisY + r * std::sin(angle),
                         -bladeEnd + 2.0f * bladeEnd * t);
    };
    for (int i = 0; i < steps; ++i) {
        const glm::vec3 a = at(i, shaftRadius), b = at(i, bladeRadius);
        // The far edge is computed just as the next step's near edge, so neighbouring strips meet
        // without cracks.
        const glm::vec3 c = at(i + 1, bladeRadius), d = at(i + 1, shaftRadius);
        const glm::vec3 normal = glm::cross(b - a, d - a);
        const engine::Color tone = Shade(kBronze, i % 2 == 0 ? 1.0f : 0.93f);
        // The same corners with opposite hints give opposite windings, one for each side of the
        // ribbon. As lone quads outside a block they are not compared in Finish, which would
        // remove such a pair if they belonged to two blocks.
        builder.AddQuad(a, b, c, d, normal, tone);
        builder.AddQuad(a, b, c, d, -normal, Shade(tone, 0.85f));
    }
    // Beams over the walls and hangers down to the shaft.
    for (const float z : {-0.36f, 0.36f}) {
        builder.AddBox(glm::vec3(-kOuterHalfWidth - 0.01f, kRimY, z - 0.025f),
                       glm::vec3(kOuterHalfWidth + 0.01f, kRimY + 0.035f, z + 0.025f), kTimber);
        // The hanger's top lies within the beam's left-out underside, so Finish drops it. The
        // lower end reaches 0.005 below the shaft.
        builder.AddBox(glm::vec3(-0.02f, axisY - 0.03f, z - 0.018f),
                       glm::vec3(0.02f, kRimY, z + 0.018f), kIron);
    }
}

void PieceDecorations::AddGeyserSpout(MeshBuilder& builder) {
    constexpr int kSegments = 12;
    const float step = 2.0f * kPi / kSegments;
    const glm::vec3 centre(0.0f);
    for (int i = 0; i < kSegments; ++i) {
        // Neighbouring blocks share their end faces, and Finish removes both, leaving a closed
        // ring of 12 stones that differ only in tone.
        builder.AddArcBlock(centre, 0.11f, 0.135f, step * i, step * (i + 1), kFloorY,
                            kFloorY + 0.03f, Shade(kPaleStone, StoneTone(i)));
    }
    // Open at both ends: the lip below starts 0.02 under the top of this tube and closes it, and
    // Finish would not remove hidden cylinder caps.
    builder.AddCylinder(glm::vec3(0.0f, kFloorY, 0.0f),
                        glm::vec3(0.0f, kRimY + 0.02f - kFloorY, 0.0f), 0.06f, 12, kPaleStone,
                        false);
    builder.AddCylinder(glm::vec3(0.0f, kRimY, 0.0f), glm::vec3(0.0f, 0.03f, 0.0f), 0.085f, 12,
                        Shade(kPaleStone, 1.08f));
    // A disc 0.002 thick rather than a flat patch, so the dark mouth lies above the lip's top and
    // does not flicker against it.
    builder.AddCylinder(glm::vec3(0.0f, kRimY + 0.03f, 0.0f), glm::vec3(0.0f, 0.002f, 0.0f), 0.05f,
                        12, kDeepWater);
}

void PieceDecorations::AddSourceHead(MeshBuilder& builder) {
    const engine::Color stone = Shade(kPaleStone, 0.95f);
    const float top = 0.44f;
    for (const float side : {1.0f, -1.0f}) {
        const float x0 = side * kChannelHalfWidth, x1 = side * (kOuterHalfWidth + 0.01f);
        builder.AddBox(glm::vec3(std::min(x0, x1), kRimY, -0.05f),
                       glm::vec3(std::max(x0, x1), top, 0.05f), stone);
    }
    builder.AddBox(glm::vec3(-kOuterHalfWidth - 0.03f, top, -0.065f),
                   glm::vec3(kOuterHalfWidth + 0.03f, top + 0.05f, 0.065f), Shade(stone, 1.1f));
    // The axis points down, so `base` is the upper end: the pipe hangs from 0.44 to 0.31 and the
    // wider collar continues to 0.29.
    builder.AddCylinder(glm::vec3(0.0f, top, 0.0f), glm::vec3(0.0f, -0.13f, 0.0f), 0.03f, 10,
                        kBronze);
    builder.AddCylinder(glm::vec3(0.0f, top - 0.13f, 0.0f), glm::vec3(0.0f, -0.02f, 0.0f), 0.042f,
                        10, Shade(kBronze, 1.15f));
}

void PieceDecorations::AddExitSluice(MeshBuilder& builder) {
    const float top = 0.46f;
    for (const float side : {1.0f, -1.0f}) {
        const float x0 = side * (kChannelHalfWidth + 0.005f),
                    x1 = side * (kOuterHalfWidth + 0.005f);
        builder.AddBox(glm::vec3(std::min(x0, x1), kRimY, -0.035f),
                       glm::vec3(std::max(x0, x1), top, 0.035f), kTimber);
    }
    // Wider and deeper than the posts, so their tops fall inside its underside and are dropped by
    // Finish.
    builder.AddBox(glm::vec3(-kOuterHalfWidth - 0.02f, top, -0.04f),
                   glm::vec3(kOuterHalfWidth + 0.02f, top + 0.04f, 0.04f), kDarkTimber);
    // The gate itself, wound up clear of the water.
    builder.AddBox(glm::vec3(-kChannelHalfWidth + 0.01f, kRimY + 0.04f, -0.015f),
                   glm::vec3(kChannelHalfWidth - 0.01f, top - 0.02f, 0.015f), kTimber, true);
    // The spindle runs from 0.50 to 0.56, ending at the centre of the handwheel. With its radius
    // of 0.05 the wheel's lowest point is 0.51, just clear of the beam.
    builder.AddCylinder(glm::vec3(0.0f, top + 0.04f, 0.0f), glm::vec3(0.0f, 0.06f, 0.0f), 0.012f, 8,
                        kIron);
    builder.AddCylinder(glm::vec3(0.0f, top + 0.1f, -0.015f), glm::vec3(0.0f, 0.0f, 0.03f), 0.05f,
                        12, kIron);
    // Drain grate: a dark opening with iron bars across the flow.
    builder.AddBox(glm::vec3(-0.12f, kFloorY, 0.08f), glm::vec3(0.12f, kFloorY + 0.002f, 0.26f),
                   kDeepWater);
    for (int i = 0; i < 5; ++i) {
        // Bars start at z = 0.09, 0.13, 0.17, 0.21 and 0.25; each is 0.012 wide, leaving 0.028 of
        // the dark plate visible between them.
        const float z = 0.09f + 0.04f * static_cast<float>(i);
        builder.AddBox(glm::vec3(-0.12f, kFloorY + 0.002f, z),
                       glm::vec3(0.12f, kFloorY + 0.01f, z + 0.012f), kIron);
    }
}

}  // namespace content::meshes
