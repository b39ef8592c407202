// FarmPropMeshes: the farmed lands' buildings and goods.

#include "content/templates/scenery/FarmPropMeshes.h"

namespace aqueduct {
namespace {

using content::meshes::MeshBuilder;
using content::meshes::Shade;
using content::meshes::StoneTone;

// These are base colours, unlit. The builders below pass them through ChapterLooks::Lit with the
// land's look before use, so a new part should do the same to match its neighbours.
const engine::Color kCrate{0.66f, 0.50f, 0.32f, 1.0f};
const engine::Color kApple{0.84f, 0.16f, 0.12f, 1.0f};
const engine::Color kTimber{0.52f, 0.36f, 0.22f, 1.0f};
const engine::Color kRoof{0.40f, 0.22f, 0.16f, 1.0f};
const engine::Color kWindow{0.94f, 0.86f, 0.56f, 1.0f};

// A crate of slats, open at the top, filled with apples.
void AddCrate(MeshBuilder& builder, glm::vec3 at, float size, const ChapterLook& look, int seed) {
    const engine::Color wood = ChapterLooks::Lit(kCrate, look);
    builder.AddBox(at + glm::vec3(-size, 0.0f, -size), at + glm::vec3(size, 1.3f * size, size),
                   Shade(wood, StoneTone(seed)));
    // The bands stand 0.01 proud of the box so their faces don't coincide with its walls. The
    // upper one ends at 0.9 * size + 0.05, which stays below the rim at 1.3 * size only while size
    // is above 0.125.
    for (const float y : {0.4f * size, 0.9f * size})
        builder.AddBox(at + glm::vec3(-size - 0.01f, y, -size - 0.01f),
                       at + glm::vec3(size + 0.01f, y + 0.05f, size + 0.01f), Shade(wood, 0.8f));
    const engine::Color apple = ChapterLooks::Lit(kApple, look);
    for (int i = 0; i < 4; ++i) {
        // The parity of i picks the x side and i < 2 the z side, giving one apple per quarter.
        // They rest on the box's top face at 1.3 * size.
        const glm::vec3 c = at + glm::vec3((i % 2 == 0 ? -0.45f : 0.45f) * size, 1.3f * size,
                                           (i < 2 ? -0.45f : 0.45f) * size);
        builder.AddBox(c - glm::vec3(0.05f, 0.0f, 0.05f), c + glm::vec3(0.05f, 0.08f, 0.05f),
                       Shade(apple, 0.9f + 0.07f * static_cast<float>(i)));
    }
}

}  // namespace

void FarmPropMeshes::AddAppleCrates(MeshBuilder& builder, const ChapterLook& look) {
    AddCrate(builder, {0.0f, 0.0f, 0.0f}, 0.16f, look, 1);
    AddCrate(builder, {0.36f, 0.0f, 0.06f}, 0.16f, look, 2);
    // This crate rests on the first two: their tops are at 1.3 * 0.16 = 0.208, and x = 0.18 is
    // midway between them. Changing their size means changing this height.
    AddCrate(builder, {0.18f, 0.21f, 0.03f}, 0.15f, look, 3);
    AddCrate(builder, {-0.32f, 0.0f, -0.12f}, 0.14f, look, 4);
}

// Timber walls under a steep roof with wide eaves, a door and lit windows facing the camera, a
// chimney.
void FarmPropMeshes::AddChalet(MeshBuilder& builder, const ChapterLook& look) {
    const engine::Color wood = ChapterLooks::Lit(kTimber, look);
    const engine::Color roof = ChapterLooks::Lit(kRoof, look);
    const engine::Color stone = ChapterLooks::Lit(look.rock, look);
    builder.AddBox({-0.46f, 0.0f, -0.34f}, {0.46f, 0.12f, 0.34f}, stone);
    builder.AddBox({-0.42f, 0.12f, -0.3f}, {0.42f, 0.5f, 0.3f}, wood);
    // The gable ends under the ridge, which runs along x.
    for (const float x : {-0.42f, 0.42f})
        builder.AddTriangle({x, 0.5f, -0.3f}, {x, 0.5f, 0.3f}, {x, 0.82f, 0.0f},
                            {x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f}, Shade(wood, 0.92f));
    // The slopes fall from the ridge at y = 0.84 to eaves at 0.44, so above the walls at z = 0.3
    // they are at 0.54, clear of the wall top at 0.5.
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 outward = glm::normalize(glm::vec3(0.0f, 0.6f, side));
        builder.AddQuad({-0.52f, 0.44f, side * 0.4f}, {0.52f, 0.44f, side * 0.4f},
                        {0.52f, 0.84f, 0.0f}, {-0.52f, 0.84f, 0.0f}, outward,
                        Shade(roof, side < 0.0f ? 1.08f : 0.92f));
    }
    // The door and windows reach 0.015 in front of the wall face at z = -0.3; flush with it they
    // would not show cleanly.
    builder.AddBox({-0.07f, 0.12f, -0.315f}, {0.07f, 0.36f, -0.3f}, Shade(wood, 0.6f));
    for (const float x : {-0.27f, 0.27f})
        builder.AddBox({x - 0.07f, 0.25f, -0.315f}, {x + 0.07f, 0.37f, -0.3f},
                       ChapterLooks::Lit(kWindow, look));
    // The chimney starts inside the house, below the slope, so no gap shows where it leaves the
    // roof.
    builder.AddBox({0.2f, 0.6f, 0.05f}, {0.3f, 0.95f, 0.15f}, Shade(stone, 0.9f));
}

}  // namespace aqueduct
