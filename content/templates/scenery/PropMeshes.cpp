// PropMeshes: the still pieces of scenery, one mesh for each kind in each land.

#include "content/templates/scenery/PropMeshes.h"

#include <array>
#include <cmath>

#include "content/meshes/MeshBuilder.h"
#include "content/templates/scenery/FarmPropMeshes.h"
#include "content/templates/scenery/StonePropMeshes.h"
#include "content/templates/scenery/WaterPropMeshes.h"

namespace aqueduct {
namespace {

using content::meshes::MeshBuilder;
using content::meshes::Shade;
using content::meshes::StoneTone;

// Turns a prop kind and a land's look into one mesh. PropMeshes::Of picks the cache slot of the
// kind and gives OncePerLand a callback to Build, which lights the common colours, lets the kind's
// Add function put its faces into a MeshBuilder and finishes the mesh. Five kinds are shaped here,
// and AddLandProp hands the other nine to the farm, water and stone families. A new kind needs an
// enumerator, a larger kKinds and a case in one of the two switches.
const engine::Color kWater{0.30f, 0.54f, 0.78f, 1.0f};
const engine::Color kReed{0.42f, 0.56f, 0.26f, 1.0f};
const engine::Color kTimber{0.50f, 0.35f, 0.22f, 1.0f};
constexpr float kTwoPi = 6.2831853f;

// A boulder: a block whose top is smaller and skewed, so that no two read as boxes.
void AddBoulder(MeshBuilder& builder, glm::vec3 at, float size, int seed,
                const engine::Color& stone) {
    // The top's edge at -z slides along x and its edge at +z slides along z, so the top is sheared
    // and not merely shifted. A tone of 1.04 at size 0.34 gives 0.15 * 0.34 * 0.04 * 10 = 0.0204;
    // a tone of 1 gives no skew.
    const float skew = 0.15f * size * (StoneTone(seed) - 1.0f) * 10.0f;
    // Seed + 7 takes the height from another tone than the skew and the colour. At tone 1 the
    // height equals size, which is half the width of the base.
    const float h = size * (0.7f + 0.3f * StoneTone(seed + 7));
    const float top = size * 0.6f;
    builder.AddBlock({at + glm::vec3(-size, 0, -size), at + glm::vec3(size, 0, -size),
                      at + glm::vec3(size, 0, size), at + glm::vec3(-size, 0, size)},
                     {at + glm::vec3(-top + skew, h, -top), at + glm::vec3(top + skew, h, -top),
                      at + glm::vec3(top, h, top - skew), at + glm::vec3(-top, h, top - skew)},
                     Shade(stone, StoneTone(seed)));
}

void AddRocks(MeshBuilder& builder, const engine::Color& stone) {
    // Sizes are half widths, and the three smaller boulders stand close enough to cut into this
    // one's base: the second starts at x = 0.48 - 0.22 = 0.26, inside 0.34.
    AddBoulder(builder, {0.0f, 0.0f, 0.0f}, 0.34f, 1, stone);
    AddBoulder(builder, {0.48f, 0.0f, -0.12f}, 0.22f, 2, stone);
    AddBoulder(builder, {-0.4f, 0.0f, 0.22f}, 0.18f, 3, stone);
    AddBoulder(builder, {0.2f, 0.0f, 0.42f}, 0.13f, 4, stone);
}

// Cut blocks stacked ready to be carted off, with a timber skid under them.
void AddStoneBlocks(MeshBuilder& builder, const engine::Color& stone, const engine::Color& wood) {
    builder.AddBox({-0.62f, 0.0f, -0.3f}, {0.62f, 0.06f, 0.3f}, wood);
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3 - row; ++k) {
            // Blocks are 0.4 apart and a row moves in by half of that, so an upper block rests
            // across the joint of two below. The single top block runs from -0.58 + 0.4 = -0.18 to
            // 0.2.
            const float x0 = -0.58f + 0.2f * static_cast<float>(row) + 0.4f * static_cast<float>(k);
            const float y0 = 0.06f + 0.26f * static_cast<float>(row);
            // A block of 0.38 by 0.25 in a cell of 0.4 by 0.26 leaves narrow gaps, which show as
            // joints.
            builder.AddBox({x0, y0, -0.24f}, {x0 + 0.38f, y0 + 0.25f, 0.24f},
                           Shade(stone, StoneTone(++n)));
        }
}

// A still pond with a stone edge and a clump of reeds.
void AddPond(MeshBuilder& builder, const engine::Color& stone, const engine::Color& water) {
    constexpr int kSides = 14;
    const glm::vec2 radius{0.85f, 0.55f};
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    for (int i = 0; i < kSides; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / kSides;
        // For the last side i + 1 equals kSides, a full turn, so the fan closes on its first
        // point.
        const float a1 = kTwoPi * static_cast<float>(i + 1) / kSides;
        const glm::vec3 p0{radius.x * std::cos(a0), 0.01f, radius.y * std::sin(a0)};
        const glm::vec3 p1{radius.x * std::cos(a1), 0.01f, radius.y * std::sin(a1)};
        builder.AddTriangle({0.0f, 0.01f, 0.0f}, p0, p1, up, water);
        // The middle of a side lies at cos(pi / 14) = 0.975 of the ellipse's radius; times 1.04
        // that is 1.014, so the stones straddle the water's rim.
        const glm::vec3 mid = (p0 + p1) * 0.5f * 1.04f;
        builder.AddBox(mid - glm::vec3(0.07f, 0.01f, 0.07f), mid + glm::vec3(0.07f, 0.05f, 0.07f),
                       Shade(stone, StoneTone(i)));
    }
    for (int k = 0; k < 5; ++k) {
        // x advances steadily while z repeats after three reeds and the height after two, which
        // breaks up the row.
        const float x = 0.55f + 0.05f * static_cast<float>(k),
                    z = -0.3f + 0.06f * static_cast<float>(k % 3);
        builder.AddBox({x, 0.0f, z},
                       {x + 0.02f, 0.3f + 0.05f * static_cast<float>(k % 2), z + 0.02f},
                       Shade(kReed, 0.9f + 0.05f * static_cast<float>(k)));
    }
}

// A row of vine bushes along x on a wire between two posts.
void AddVineRow(MeshBuilder& builder, float z, float length, float y, const engine::Color& leaves,
                const engine::Color& wood) {
    const float half = 0.5f * length;
    for (const float x : {-half, half})
        builder.AddBox({x - 0.02f, y, z - 0.02f}, {x + 0.02f, y + 0.3f, z + 0.02f}, wood);
    // The cast rounds down: 1.7 / 0.22 = 7.7 gives 7 bushes, so the last one ends short of the far
    // post. A length under 0.22 leaves two bare posts.
    const int bushes = static_cast<int>(length / 0.22f);
    for (int k = 0; k < bushes; ++k) {
        const float x = -half + 0.14f + 0.22f * static_cast<float>(k);
        builder.AddBox({x - 0.08f, y + 0.05f, z - 0.07f}, {x + 0.08f, y + 0.24f, z + 0.07f},
                       Shade(leaves, StoneTone(k)));
    }
}

// Three stepped fields, each with a row of vines along its edge.
void AddTerrace(MeshBuilder& builder, const ChapterLook& look, const engine::Color& leaves,
                const engine::Color& wood) {
    // Build passes leaves and wood already lit, but not these two colours, so they are lit here.
    const engine::Color field = ChapterLooks::Lit(look.grass, look);
    const engine::Color bank = ChapterLooks::Lit(look.earth, look);
    for (int step = 0; step < 3; ++step) {
        const float s = static_cast<float>(step);
        // The half extents go 1.0 by 0.75, 0.78 by 0.55 and 0.56 by 0.35, which leaves a ledge
        // round each lower step.
        const float hx = 1.0f - 0.22f * s, hz = 0.75f - 0.2f * s;
        const float y0 = 0.13f * s, y1 = y0 + 0.13f;
        builder.AddBox({-hx, y0, -hz}, {hx, y1 - 0.02f, hz}, bank);
        builder.AddBox({-hx, y1 - 0.02f, -hz}, {hx, y1, hz}, field);
        // The bushes reach from 0.05 to 0.19 in from the edge and the next step begins at 0.2, so
        // a deeper bush or a larger offset would run into its bank. Lengths of 1.8, 1.36 and 0.92
        // give 8, 6 and 4 bushes.
        AddVineRow(builder, -hz + 0.12f, 2.0f * hx - 0.2f, y1, leaves, wood);
    }
}

// The pieces of the later lands, each from the family of its kind.
void AddLandProp(MeshBuilder& builder, PropKind kind, const ChapterLook& look) {
    switch (kind) {
        case PropKind::AppleCrates:
            FarmPropMeshes::AddAppleCrates(builder, look);
            break;
        case PropKind::Chalet:
            FarmPropMeshes::AddChalet(builder, look);
            break;
        case PropKind::Reeds:
            WaterPropMeshes::AddReeds(builder, look);
            break;
        case PropKind::Stream:
            WaterPropMeshes::AddStream(builder, look);
            break;
        case PropKind::StoneBridge:
            WaterPropMeshes::AddStoneBridge(builder, look);
            break;
        case PropKind::Lake:
            WaterPropMeshes::AddLake(builder, look);
            break;
        case PropKind::Mesa:
            StonePropMeshes::AddMesa(builder, look);
            break;
        case PropKind::Arches:
            StonePropMeshes::AddArches(builder, look);
            break;
        case PropKind::Columns:
            StonePropMeshes::AddColumns(builder, look);
            break;
        // A kind with no case in either switch ends here and gets a mesh with no faces added; the
        // default also silences the compiler's warning about unhandled enumerators.
        default:
            break;
    }
}

std::shared_ptr<engine::Mesh> Build(PropKind kind, const ChapterLook& look) {
    MeshBuilder builder("Prop");
    const engine::Color stone = ChapterLooks::Lit(look.rock, look);
    const engine::Color wood = ChapterLooks::Lit(kTimber, look);
    const engine::Color leaves = ChapterLooks::Lit(look.foliage, look);
    switch (kind) {
        case PropKind::Rocks:
            AddRocks(builder, stone);
            break;
        case PropKind::StoneBlocks:
            AddStoneBlocks(builder, Shade(stone, 1.25f), wood);
            break;
        case PropKind::Pond:
            AddPond(builder, stone, ChapterLooks::Lit(kWater, look));
            break;
        case PropKind::Terrace:
            AddTerrace(builder, look, leaves, wood);
            break;
        case PropKind::Vines:
            for (const float z : {-0.3f, 0.3f})
                AddVineRow(builder, z, 1.7f, 0.0f, leaves, wood);
            break;
        default:
            AddLandProp(builder, kind, look);
            break;
    }
    return builder.Finish();
}

}  // namespace

std::shared_ptr<engine::Mesh> PropMeshes::Of(PropKind kind, const ChapterLook& look) {
    // One slot for each kind, kept until the program ends. kKinds must cover all of PropKind,
    // since at() throws std::out_of_range for a kind past the last slot.
    static std::array<PerLand, kKinds> cache;
    // The callback holds kind and look by reference, so it is valid only during this call.
    return OncePerLand(cache.at(static_cast<std::size_t>(kind)), look,
                       [&] { return Build(kind, look); });
}

}  // namespace aqueduct
