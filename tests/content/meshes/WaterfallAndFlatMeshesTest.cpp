// Tests of the waterfall sheet and the flat meshes.

#include <algorithm>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "content/meshes/FlatMeshes.h"
#include "content/meshes/GroundTileMesh.h"
#include "content/meshes/PieceDimensions.h"
#include "content/meshes/WaterfallMesh.h"
#include "support/MeshChecks.h"

using namespace content::meshes;

namespace {

// The style's default heights the waterfall animation moves its sheet between.
constexpr float kFull = kWaterFullHeight;
constexpr float kVisible = kWaterfallSheetTopY;

// Piece height of a sheet vertex when the sheet object stands at `sheetY` above its connector.
float PieceHeight(const glm::vec3& vertex, float sheetY) {
    // The sheet offset is added before scaling, so both it and the vertex count in the root's
    // scaled units. Just vertex.y is read, which lets callers pass a bare height as {0, top, 0}.
    return kConnectorY + kWaterfallRootScale.y * (sheetY + vertex.y);
}

TEST(WaterfallMesh, IsADoubleFacedSheetOfModestSize) {
    const auto& sheet = *WaterfallMesh::Build();
    meshes_test::ExpectWellFormed(sheet);
    EXPECT_GE(sheet.VertexCount(), 100u);
    EXPECT_LE(sheet.VertexCount(), 300u);
    // The front vertices fill the first half and the back ones the second in the same order, so i
    // and i + half are one point with opposite normals.
    const std::size_t half = sheet.VertexCount() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        EXPECT_EQ(sheet.vertices[i], sheet.vertices[i + half]);
        EXPECT_EQ(sheet.normals[i], -sheet.normals[i + half]);
        // Zero passes too, so a stretch whose normal points straight up is accepted.
        EXPECT_GE(sheet.normals[i].z, 0.0f) << "front faces outwards";
    }
}

TEST(WaterfallMesh, PoursFromTheWaterOverTheRimDownToTheGround) {
    const auto& sheet = *WaterfallMesh::Build();
    // Each extreme starts at the far end, so vertices between -1 and 1 replace it. A sheet lying
    // wholly outside that range would leave a seed standing and mislead the checks below.
    float top = -1.0f, bottom = 1.0f, startZ = 1.0f, endZ = -1.0f;
    for (const glm::vec3& p : sheet.vertices) {
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
        startZ = std::min(startZ, p.z);
        endZ = std::max(endZ, p.z);
    }
    // Full water: the top edge is level with a full surface.
    EXPECT_NEAR(PieceHeight({0, top, 0}, kFull - kVisible), kWaterTopY, 1e-4f);
    // Even with the sheet at its lowest it reaches the ground.
    EXPECT_LT(PieceHeight({0, bottom, 0}, 0.0f), 0.0f);
    EXPECT_LT(startZ, 0.0f) << "starts inside the channel";
    EXPECT_GT(endZ, 0.1f) << "lands out beyond the rim";
    // The splash point belongs to the full-water position: it uses the same offset as the top edge
    // check, and there it meets the ground at height 0.
    EXPECT_NEAR(PieceHeight(WaterfallMesh::SplashPoint(), kFull - kVisible), 0.0f, 1e-4f);
}

TEST(WaterfallMesh, IsOpaqueAtTheTopAndFadesDownwards) {
    const auto& sheet = *WaterfallMesh::Build();
    for (int column = 0; column < WaterfallMesh::kColumns; ++column) {
        // Starts above the opaque alpha of 1, so the strict comparison also holds for row 0.
        float previous = 2.0f;
        for (int row = 0; row < WaterfallMesh::kRows; ++row) {
            // Colours are stored row by row: one step down a column skips kColumns entries.
            const auto& color =
                sheet.colors[static_cast<std::size_t>(row * WaterfallMesh::kColumns + column)];
            if (row == 0) {
                EXPECT_EQ(color.a, 1.0f);
            }
            EXPECT_LT(color.a, previous);
            EXPECT_GT(color.b, 0.95f);
            previous = color.a;
        }
    }
}

TEST(FlatMeshes, UnitQuadFacesPlusZ) {
    const auto& quad = *FlatMeshes::UnitQuad();
    meshes_test::ExpectWellFormed(quad);
    // The triangles are a flat list of indices, three to a triangle, so t counts triangles and not
    // indices.
    for (std::size_t t = 0; t < quad.triangles.size() / 3; ++t) {
        EXPECT_GT(meshes_test::FaceCross(quad, t).z, 0.0f);
    }
    for (const glm::vec3& p : quad.vertices) {
        // An exact comparison works because 0.5 has an exact float value. It also rules out
        // vertices anywhere but at the corners.
        EXPECT_EQ(std::abs(p.x), 0.5f);
        EXPECT_EQ(std::abs(p.y), 0.5f);
    }
}

TEST(FlatMeshes, GroundShadowIsDarkInTheMiddleAndFadesToNothing) {
    const auto& shadow = *FlatMeshes::GroundShadow();
    meshes_test::ExpectWellFormed(shadow);
    float centreAlpha = 0.0f;
    for (std::size_t i = 0; i < shadow.VertexCount(); ++i) {
        const glm::vec3 p = shadow.vertices[i];
        // The larger of the two distances measures a square border: (0.5, 0.2) gives 0.5 and
        // counts as edge, while (0.3, 0.3) does not.
        if (std::max(std::abs(p.x), std::abs(p.z)) > 0.5f - 1e-5f) {
            EXPECT_EQ(shadow.colors[i].a, 0.0f);
        }
        // The mesh needs a vertex exactly at the origin. Without one centreAlpha stays 0 and the
        // comparison with kShadowAlpha after the loop has no real sample.
        if (p.x == 0.0f && p.z == 0.0f)
            centreAlpha = shadow.colors[i].a;
    }
    EXPECT_FLOAT_EQ(centreAlpha, FlatMeshes::kShadowAlpha);
    for (std::size_t t = 0; t < shadow.triangles.size() / 3; ++t) {
        EXPECT_GT(meshes_test::FaceCross(shadow, t).y, 0.0f);
    }
}

TEST(GroundTileMesh, StandsItsCellOnAFlatTopAndLeavesASeamOfGroundToItsNeighbours) {
    const auto built = GroundTileMesh::Build(
        {{0.6f, 0.8f, 0.4f, 1.0f}, {0.4f, 0.6f, 0.3f, 1.0f}, {0.45f, 0.34f, 0.23f, 1.0f}});
    const engine::Mesh& tile = *built;
    meshes_test::ExpectWellFormed(tile);
    const auto heightAt = [&](float x, float z) -> std::optional<float> {
        // The ray runs from y = 1 down to y = -1, and the hit is the fraction of that length of 2.
        // A hit at 0.5 thus gives 1 - 2 * 0.5 = 0, the ground; a miss gives an empty optional.
        const auto hit = meshes_test::FirstHit(tile, {x, 1.0f, z}, {x, -1.0f, z});
        return hit ? std::optional<float>(1.0f - 2.0f * *hit) : std::nullopt;
    };
    // Inside the bevel the top is flat at the ground, where the pieces stand.
    const float inner = GroundTileMesh::kHalfSize - GroundTileMesh::kBevel;
    for (const float x : {-inner + 0.01f, -0.1f, 0.3f, inner - 0.01f})
        for (const float z : {-inner + 0.01f, 0.05f, inner - 0.01f}) {
            // Checked with ASSERT because the next line dereferences the optional.
            ASSERT_TRUE(heightAt(x, z).has_value()) << x << " " << z;
            EXPECT_NEAR(*heightAt(x, z), 0.0f, 1e-4f) << x << " " << z;
        }
    // The bevel falls away towards the edge; beyond it lies the seam, with nothing of the tile.
    ASSERT_TRUE(heightAt(GroundTileMesh::kHalfSize - 0.01f, 0.0f).has_value());
    EXPECT_LT(*heightAt(GroundTileMesh::kHalfSize - 0.01f, 0.0f), -0.01f);
    // Both samples must miss, which holds only while kHalfSize stays below 0.5.
    for (const float edge : {GroundTileMesh::kHalfSize + 0.01f, 0.5f})
        EXPECT_FALSE(heightAt(edge, 0.2f).has_value()) << edge;
    float lowest = 0.0f;
    for (const glm::vec3& v : tile.vertices)
        lowest = std::min(lowest, v.y);
    EXPECT_FLOAT_EQ(lowest, -GroundTileMesh::kSideDepth);
}

}  // namespace
