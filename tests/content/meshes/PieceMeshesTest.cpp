// Tests of PieceMeshes: the channel meshes of the pieces.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "content/meshes/ConnectorSlots.h"
#include "content/meshes/PieceDimensions.h"
#include "content/meshes/PieceMeshes.h"
#include "content/meshes/WaterSurfaceMeshes.h"
#include "support/MeshChecks.h"

using namespace content::meshes;

namespace content::meshes {
// Probes the channel meshes with short line segments: they must pass through the open slots, be
// stopped at the closed ones, and show from above which looks stand on a round or a square base.
// Open slots and water surfaces are looked up from the same look as the mesh, so a mismatch
// between these sources fails too. Single tests cover colour, sharing of meshes and the wheel.
// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// PieceLook to print looks by name.
void PrintTo(PieceLook look, std::ostream* os) {
    *os << PieceLookName(look);
}
}  // namespace content::meshes

namespace {

class ChannelTest : public testing::TestWithParam<PieceLook> {
  protected:
    // The pointer is gone once this returns, so the reference counts on PieceMeshes keeping the
    // mesh alive.
    const engine::Mesh& mesh() const { return *PieceMeshes::Channel(GetParam()); }
};

TEST_P(ChannelTest, IsWellFormedAndSmall) {
    meshes_test::ExpectWellFormed(mesh());
    EXPECT_LE(mesh().triangles.size() / 3, 1500u);
    for (const glm::vec3& p : mesh().vertices) {
        // A cell is one unit wide and centred on the origin, so its edges are at 0.5; the small
        // extra allows for rounding.
        EXPECT_LE(std::max(std::abs(p.x), std::abs(p.z)), 0.5f + 1e-5f) << "inside its cell";
        EXPECT_GE(p.y, 0.0f) << "stands on the ground";
    }
}

// Sample points across the channel's opening at slot `slot`, between floor and rim.
std::vector<glm::vec3> OpeningSamples(int slot, float distance) {
    // Nine points, three across by three heights. The outer heights stay 0.02 away from floor and
    // rim so that a probe does not graze either.
    std::vector<glm::vec3> samples;
    // For slot 3 this asks for the direction of slot 4, so SlotDirection has to accept one past
    // the last slot.
    const glm::vec3 along = SlotDirection(slot), across = SlotDirection(slot + 1);
    for (const float side : {-0.12f, 0.0f, 0.12f}) {
        for (const float y : {kFloorY + 0.02f, 0.5f * (kFloorY + kRimY), kRimY - 0.02f}) {
            samples.push_back(along * distance + across * side + glm::vec3(0.0f, y, 0.0f));
        }
    }
    return samples;
}

TEST_P(ChannelTest, WaterPassesOutOfEveryOpenEnd) {
    const OpenSlots open = OpenSlotsOf(GetParam());
    for (int slot = 0; slot < 4; ++slot) {
        if (!open[static_cast<std::size_t>(slot)])
            continue;
        for (const glm::vec3& p : OpeningSamples(slot, 0.40f)) {
            // From 0.40 to 0.52 along the slot, so the probe crosses the cell's edge at 0.5.
            const glm::vec3 beyond = p + SlotDirection(slot) * 0.12f;
            EXPECT_FALSE(meshes_test::FirstHit(mesh(), p, beyond).has_value())
                << "slot " << slot << " blocked at " << p.x << "," << p.y << "," << p.z;
        }
        // The floor runs right up to the edge, level with its neighbour's.
        const glm::vec3 edgeFloor = SlotEdgePoint(slot) - SlotDirection(slot) * 0.01f;
        // The probe drops from rim height to just below the ground, 0.01 inside the edge so that
        // it does not run along the mesh's border.
        const auto hit = meshes_test::FirstHit(mesh(), edgeFloor + glm::vec3(0, kRimY, 0),
                                               edgeFloor + glm::vec3(0, -0.01f, 0));
        ASSERT_TRUE(hit.has_value()) << "slot " << slot;
        // The hit is a fraction of the probe's length. 0 stands for kRimY and 1 for -0.01, and the
        // height is interpolated between them.
        EXPECT_NEAR(kRimY + (-0.01f - kRimY) * *hit, kFloorY, 1e-4f) << "slot " << slot;
    }
}

TEST_P(ChannelTest, WallsCloseEveryOtherSide) {
    const OpenSlots open = OpenSlotsOf(GetParam());
    // Start from the middle of the water surface the piece carries, inside the channel.
    const auto& water = *WaterSurfaceMeshes::Build(WaterSurfaceFor(GetParam()));
    glm::vec3 middle(0.0f);
    for (const glm::vec3& p : water.vertices)
        middle += p;
    middle /= static_cast<float>(water.vertices.size());
    // The mesh itself lies flat, so its middle is lifted to the height of full water, where a wall
    // has to hold it.
    middle.y = kWaterTopY;
    for (int slot = 0; slot < 4; ++slot) {
        if (open[static_cast<std::size_t>(slot)])
            continue;
        const glm::vec3 edge = SlotEdgePoint(slot);
        glm::vec3 target = middle;
        // Only the coordinate in which the slot's edge point is off centre is replaced. An edge at
        // x = 0.5, z = 0 gives x = 0.5 with the middle's own z, so the probe runs straight at that
        // side.
        if (edge.x != 0.0f)
            target.x = edge.x;
        if (edge.z != 0.0f)
            target.z = edge.z;
        EXPECT_TRUE(meshes_test::FirstHit(mesh(), middle, target).has_value()) << "slot " << slot;
    }
}

TEST_P(ChannelTest, WaterSurfaceSitsBetweenFloorAndRim) {
    EXPECT_GT(kWaterBaseY, kFloorY);
    EXPECT_LT(kWaterTopY, kRimY);
    EXPECT_LE(kWaterHalfWidth, kChannelHalfWidth);
}

INSTANTIATE_TEST_SUITE_P(Looks, ChannelTest, testing::ValuesIn(kAllPieceLooks),
                         [](const auto& info) { return std::string(PieceLookName(info.param)); });

TEST(PieceMeshes, FixedLooksDifferFromTurnableOnesInColour) {
    // Each vertex counts the same whatever the size of its faces, so finely divided parts weigh
    // more in the mean.
    const auto mean = [](const engine::Mesh& mesh) {
        glm::vec3 sum(0.0f);
        for (const auto& c : mesh.colors)
            sum += glm::vec3(c);
        return sum / static_cast<float>(mesh.colors.size());
    };
    const glm::vec3 turnable = mean(*PieceMeshes::Channel(PieceLook::Straight));
    const glm::vec3 fixed = mean(*PieceMeshes::Channel(PieceLook::StraightFixed));
    // Warm and light against cool and dark.
    EXPECT_GT(turnable.r, turnable.b + 0.2f);
    EXPECT_LT(fixed.r, fixed.b);
    // The three channels summed must be more than a fifth darker than on the turnable piece.
    EXPECT_LT(fixed.r + fixed.g + fixed.b, 0.8f * (turnable.r + turnable.g + turnable.b));
}

// Seen from above, without colour: a piece that turns stands on a round base and leaves the
// corners of its cell bare, a piece that never turns covers them with its square plinth. Both
// have a base beside the channel, between the open ends.
TEST(PieceMeshes, FixedLooksDifferFromTurnableOnesInShape) {
    // Looks straight down one column of the cell and reports whether the mesh has anything there,
    // at whatever height.
    const auto covered = [](PieceLook look, float x, float z) {
        return meshes_test::FirstHit(*PieceMeshes::Channel(look), {x, 1.0f, z}, {x, -1.0f, z})
            .has_value();
    };
    const PieceLook turning[] = {PieceLook::Straight,  PieceLook::Corner, PieceLook::Tee,
                                 PieceLook::Watermill, PieceLook::Screw,  PieceLook::Geyser};
    const PieceLook fixed[] = {PieceLook::StraightFixed, PieceLook::CornerFixed,
                               PieceLook::TeeFixed, PieceLook::Source, PieceLook::Exit};
    for (const PieceLook look : turning) {
        // (0.42, 0.42) is about 0.59 from the centre. A round base that fits the cell reaches at
        // most 0.5, so only a square one can cover this spot.
        EXPECT_FALSE(covered(look, 0.42f, 0.42f)) << PieceLookName(look);
        EXPECT_FALSE(covered(look, -0.42f, -0.42f)) << PieceLookName(look);
    }
    for (const PieceLook look : fixed) {
        EXPECT_TRUE(covered(look, 0.42f, 0.42f)) << PieceLookName(look);
        EXPECT_TRUE(covered(look, -0.42f, -0.42f)) << PieceLookName(look);
    }
    // Beside a straight channel, across its closed sides.
    for (const PieceLook look : {PieceLook::Straight, PieceLook::StraightFixed})
        EXPECT_TRUE(covered(look, 0.35f, 0.0f)) << PieceLookName(look);
    // The counterpart: on a look without a base the same spot is bare, so the probe does tell the
    // two apart.
    EXPECT_FALSE(covered(PieceLook::SceneryChannel, 0.35f, 0.0f));
}

TEST(PieceMeshes, BuildsEachLookOnce) {
    // Compares pointers: asking twice must return the same mesh object, not an equal copy.
    EXPECT_EQ(PieceMeshes::Channel(PieceLook::Geyser), PieceMeshes::Channel(PieceLook::Geyser));
    EXPECT_NE(PieceMeshes::Channel(PieceLook::Straight), PieceMeshes::Channel(PieceLook::Source));
}

TEST(PieceMeshes, WheelTurnsInsideTheChannelAndDipsIntoTheWater) {
    const auto& wheel = *PieceMeshes::Wheel();
    meshes_test::ExpectWellFormed(wheel);
    EXPECT_LE(wheel.triangles.size() / 3, 1500u);
    float lowest = 1.0f;
    for (const glm::vec3& p : wheel.vertices) {
        // The wheel's axle runs along x, so the distance from it uses only y and z and stays the
        // same as the wheel turns.
        const float radius = std::hypot(p.y, p.z);
        EXPECT_LE(radius, kWheelRadius + 1e-4f);
        // Vertices close to the axle may reach further sideways; everything beyond 0.1 has to fit
        // between the channel walls.
        if (radius > 0.1f) {
            EXPECT_LT(std::abs(p.x), kChannelHalfWidth) << "rims and paddles";
        }
        // The wheel's vertices are relative to its axle, so the axle's height is added to compare
        // them with floor and water.
        lowest = std::min(lowest, kWheelAxlePosition.y + p.y);
    }
    EXPECT_GT(lowest, kFloorY);
    EXPECT_LT(lowest, kWaterTopY - 0.05f);
}

}  // namespace
