// WaterPropMeshes: the scenery by the water.

#include "content/templates/scenery/WaterPropMeshes.h"

#include <cmath>

namespace aqueduct {
namespace {

using content::meshes::MeshBuilder;
using content::meshes::Shade;
using content::meshes::StoneTone;

// Builds waterside scenery from flat strips, boxes, triangles and blocks appended to the caller's
// MeshBuilder. Base colours are lit for the land first and then varied piece by piece with Shade,
// while AddArch takes its stone colour ready-made. Flat surfaces are layered by height, water at
// 0.012 and banks or sand at 0.02, so they share no plane with each other or the ground. The lake
// reuses the reeds and the bridge reuses the arch. Variation comes from loop indices, not random
// numbers.
const engine::Color kWater{0.30f, 0.54f, 0.78f, 1.0f};
const engine::Color kReed{0.42f, 0.56f, 0.26f, 1.0f};
const engine::Color kReedHead{0.44f, 0.30f, 0.18f, 1.0f};
const engine::Color kSand{0.86f, 0.78f, 0.58f, 1.0f};
const engine::Color kTimber{0.50f, 0.35f, 0.22f, 1.0f};
constexpr float kPi = 3.14159265f;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// The middle of the stream at x: a gentle S.
float StreamMiddle(float x) {
    // Between x = -1.6 and 1.6 the sine runs from -2.4 to 2.4 radians, giving one trough near x =
    // -1.05 and one crest near x = 1.05.
    return 0.28f * std::sin(1.5f * x);
}

// A flat strip on the ground along a row of points, `halfWidth` either side of it, a little
// above the ground at `lift`.
void AddStrip(MeshBuilder& builder, const std::vector<glm::vec2>& points, float from, float to,
              float lift, const engine::Color& colour) {
    // The offsets are added along z, not square to the path, so two strips that share an offset
    // meet edge to edge at the bends. Each point's y holds world z. Comparing i + 1 with the size
    // keeps an empty row from wrapping the unsigned count.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 a = points[i], b = points[i + 1];
        builder.AddQuad({a.x, lift, a.y + from}, {b.x, lift, b.y + from}, {b.x, lift, b.y + to},
                        {a.x, lift, a.y + to}, kUp, colour);
    }
}

}  // namespace

void WaterPropMeshes::AddStream(MeshBuilder& builder, const ChapterLook& look) {
    std::vector<glm::vec2> middle;
    // Both ends are included: 13 points about 0.27 apart give 12 quads per strip.
    for (int i = 0; i <= 12; ++i) {
        const float x = -1.6f + 3.2f * static_cast<float>(i) / 12.0f;
        middle.emplace_back(x, StreamMiddle(x));
    }
    const engine::Color bank = ChapterLooks::Lit(look.earth, look);
    AddStrip(builder, middle, -0.24f, 0.24f, 0.012f, ChapterLooks::Lit(kWater, look));
    AddStrip(builder, middle, -0.36f, -0.24f, 0.02f, bank);
    AddStrip(builder, middle, 0.24f, 0.36f, 0.02f, Shade(bank, 1.08f));
    const engine::Color stone = ChapterLooks::Lit(look.rock, look);
    for (int k = 0; k < 5; ++k) {
        const float x = -1.3f + 0.62f * static_cast<float>(k);
        // Stones alternate between the banks, and 0.3 is the middle of the bank strip from 0.24 to
        // 0.36. For k = 2 the stone sits at x = -0.06 on the negative side.
        const float z = StreamMiddle(x) + (k % 2 == 0 ? -0.3f : 0.3f);
        const float r = 0.05f + 0.02f * static_cast<float>(k % 3);
        builder.AddBox({x - r, 0.0f, z - r}, {x + r, 0.07f, z + r}, Shade(stone, StoneTone(k)));
    }
}

void WaterPropMeshes::AddReeds(MeshBuilder& builder, const ChapterLook& look, glm::vec3 at) {
    const engine::Color reed = ChapterLooks::Lit(kReed, look);
    const engine::Color head = ChapterLooks::Lit(kReedHead, look);
    for (int k = 0; k < 9; ++k) {
        // 2.1 radians is just over a third of a turn, so the reeds form three arms. Reeds 0, 3 and
        // 6 share one, but the radius cycle of four puts them at 0.06, 0.15 and 0.12, so they
        // stand apart.
        const float angle = 2.1f * static_cast<float>(k);
        const float r = 0.06f + 0.03f * static_cast<float>(k % 4);
        const glm::vec3 base = at + glm::vec3(r * std::cos(angle), 0.0f, r * std::sin(angle));
        const float h = 0.34f + 0.05f * static_cast<float>(k % 5);
        builder.AddBox(base + glm::vec3(-0.012f, 0.0f, -0.012f),
                       base + glm::vec3(0.012f, h, 0.012f), Shade(reed, StoneTone(k)));
        // Every second reed gets a head, a wider box around its top 0.1.
        if (k % 2 == 0)
            builder.AddBox(base + glm::vec3(-0.022f, h - 0.1f, -0.022f),
                           base + glm::vec3(0.022f, h, 0.022f), head);
    }
}

// Water within a sandy rim, a jetty of planks on posts out from the shore and reeds on the far
// side.
void WaterPropMeshes::AddLake(MeshBuilder& builder, const ChapterLook& look) {
    constexpr int kSides = 20;
    const glm::vec2 radius{1.5f, 0.95f};
    const engine::Color water = ChapterLooks::Lit(kWater, look);
    const engine::Color sand = ChapterLooks::Lit(kSand, look);
    const auto rim = [&](int i, float scale, float y) {
        // Index 20 is a full turn and meets index 0, so i + 1 needs no wrapping.
        const float a = 2.0f * kPi * static_cast<float>(i) / kSides;
        return glm::vec3(radius.x * scale * std::cos(a), y, radius.y * scale * std::sin(a));
    };
    for (int i = 0; i < kSides; ++i) {
        // The water is a fan around the centre. With an even number of sides the two shades still
        // alternate where the last triangle meets the first.
        builder.AddTriangle({0.0f, 0.012f, 0.0f}, rim(i, 1.0f, 0.012f), rim(i + 1, 1.0f, 0.012f),
                            kUp, Shade(water, 1.0f + 0.04f * static_cast<float>(i % 2)));
        builder.AddQuad(rim(i, 1.0f, 0.02f), rim(i + 1, 1.0f, 0.02f), rim(i + 1, 1.16f, 0.02f),
                        rim(i, 1.16f, 0.02f), kUp, Shade(sand, StoneTone(i)));
    }
    const engine::Color wood = ChapterLooks::Lit(kTimber, look);
    for (int k = 0; k < 7; ++k) {
        // Planks 0.15 wide every 0.17 leave gaps of 0.02. The last ends at x = 1.72, while the
        // water here ends near x = 1.42, so the jetty reaches land.
        const float x = 0.55f + 0.17f * static_cast<float>(k);
        builder.AddBox({x, 0.07f, -0.42f}, {x + 0.15f, 0.1f, -0.18f},
                       Shade(wood, 0.95f + 0.05f * static_cast<float>(k % 3)));
    }
    // The posts rise to 0.12, just past the plank tops at 0.1.
    for (const float x : {0.6f, 1.0f, 1.4f})
        for (const float z : {-0.42f, -0.2f})
            builder.AddBox({x, 0.0f, z}, {x + 0.04f, 0.12f, z + 0.04f}, Shade(wood, 0.8f));
    // Both clumps stand close to the waterline, this one just inside it and the next just outside.
    AddReeds(builder, look, {-1.2f, 0.0f, 0.55f});
    AddReeds(builder, look, {-0.7f, 0.0f, 0.85f});
}

void WaterPropMeshes::AddArch(MeshBuilder& builder, glm::vec3 centre, float r0, float r1,
                              float depth, const engine::Color& stone) {
    constexpr int kStones = 7;
    const auto at = [&](float r, float angle, float z) {
        return centre + glm::vec3(r * std::cos(angle), r * std::sin(angle), z);
    };
    for (int k = 0; k < kStones; ++k) {
        // Each stone covers a seventh of the half turn, about 25.7 degrees, from +x over the top
        // to -x. Neighbours compute the same shared angle, so their sides meet, and k = 3 is the
        // stone at the crown.
        const float a0 = kPi * static_cast<float>(k) / kStones;
        const float a1 = kPi * static_cast<float>(k + 1) / kStones;
        // The inner ring's corners serve as the block's first face and the outer ring's as its
        // second. The edges are straight, so mid-stone the opening is slightly lower than r0.
        builder.AddBlock(
            {at(r0, a0, -depth), at(r0, a1, -depth), at(r0, a1, depth), at(r0, a0, depth)},
            {at(r1, a0, -depth), at(r1, a1, -depth), at(r1, a1, depth), at(r1, a0, depth)},
            Shade(stone, StoneTone(k + 3)), true);
    }
}

// A stream running towards the camera under a humped stone bridge: an arch between two
// abutments, a deck and low parapets.
void WaterPropMeshes::AddStoneBridge(MeshBuilder& builder, const ChapterLook& look) {
    const engine::Color water = ChapterLooks::Lit(kWater, look);
    const engine::Color bank = ChapterLooks::Lit(look.earth, look);
    builder.AddQuad({-0.28f, 0.012f, -1.2f}, {0.28f, 0.012f, -1.2f}, {0.28f, 0.012f, 1.2f},
                    {-0.28f, 0.012f, 1.2f}, kUp, water);
    for (const float side : {-1.0f, 1.0f})
        builder.AddQuad({side * 0.28f, 0.02f, -1.2f}, {side * 0.4f, 0.02f, -1.2f},
                        {side * 0.4f, 0.02f, 1.2f}, {side * 0.28f, 0.02f, 1.2f}, kUp, bank);
    const engine::Color stone = Shade(ChapterLooks::Lit(look.rock, look), 1.1f);
    constexpr float kDepth = 0.2f;
    // The inner radius of 0.32 clears the water's half width of 0.28, so the arch's feet stand on
    // the banks.
    AddArch(builder, {0.0f, 0.0f, 0.0f}, 0.32f, 0.44f, kDepth, stone);
    for (const float side : {-1.0f, 1.0f}) {
        // The abutment starts at the arch's outer radius and its top falls from 0.44 to 0.12,
        // which makes the ramp of the hump.
        const float inner = side * 0.44f, outer = side * 0.95f;
        builder.AddBlock({glm::vec3(inner, 0.0f, -kDepth), glm::vec3(outer, 0.0f, -kDepth),
                          glm::vec3(outer, 0.0f, kDepth), glm::vec3(inner, 0.0f, kDepth)},
                         {glm::vec3(inner, 0.44f, -kDepth), glm::vec3(outer, 0.12f, -kDepth),
                          glm::vec3(outer, 0.12f, kDepth), glm::vec3(inner, 0.44f, kDepth)},
                         Shade(stone, 0.94f));
    }
    // The deck rests on the arch's crown at 0.44 and overlaps each abutment by 0.02. Changing the
    // arch's outer radius means changing these heights too.
    builder.AddBox({-0.46f, 0.44f, -kDepth}, {0.46f, 0.5f, kDepth}, Shade(stone, 1.05f));
    for (const float z : {-kDepth, kDepth - 0.05f})
        builder.AddBox({-0.46f, 0.5f, z}, {0.46f, 0.6f, z + 0.05f}, Shade(stone, 0.9f));
}

}  // namespace aqueduct
