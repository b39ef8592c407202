// StonePropMeshes: the stone scenery of the dry and the old lands.

#include "content/templates/scenery/StonePropMeshes.h"

#include <array>

#include "content/templates/scenery/WaterPropMeshes.h"

namespace aqueduct {
namespace {

using content::meshes::MeshBuilder;
using content::meshes::Shade;
using content::meshes::StoneTone;

// Shapes three stone props from blocks, boxes and cylinders in a builder that the caller owns and
// finishes. Each function lights the land's rock colour first and then shades it piece by piece,
// so that bands, pillars and caps stand apart. The mesa is stacked from tapered layers, the arches
// follow from one span and borrow their curve from WaterPropMeshes, and the columns come from a
// table. The functions share no changing state, so their order does not matter.
const engine::Color kWater{0.30f, 0.54f, 0.78f, 1.0f};

// A block narrowing from half extents `lo` at y0 to `hi` at y1 about the y axis.
void AddLayer(MeshBuilder& builder, glm::vec2 lo, glm::vec2 hi, float y0, float y1, glm::vec2 at,
              const engine::Color& colour) {
    // Both rings list their corners in the same order, so each top corner belongs to the bottom
    // corner below it. The y of `half` and of `at` is measured along the world's z.
    const auto ring = [&](glm::vec2 half, float y) {
        return std::array<glm::vec3, 4>{
            glm::vec3(at.x - half.x, y, at.y - half.y), glm::vec3(at.x + half.x, y, at.y - half.y),
            glm::vec3(at.x + half.x, y, at.y + half.y), glm::vec3(at.x - half.x, y, at.y + half.y)};
    };
    builder.AddBlock(ring(lo, y0), ring(hi, y1), colour);
}

}  // namespace

// Bands of paler and darker rock up to a flat cap, and a slim pillar beside it.
void StonePropMeshes::AddMesa(MeshBuilder& builder, const ChapterLook& look) {
    const engine::Color rock = ChapterLooks::Lit(look.rock, look);
    // Each row holds half width, half depth, bottom, top and tone. A band's top height is the next
    // one's bottom, so changing one means changing both or a gap opens. Bands narrow by 0.04 and
    // 0.03: the first ends at 0.58 by 0.43, leaving a ledge under the second, which starts at 0.54
    // by 0.40.
    const float bands[][5] = {{0.62f, 0.46f, 0.0f, 0.3f, 0.95f},
                              {0.54f, 0.40f, 0.3f, 0.56f, 1.12f},
                              {0.50f, 0.37f, 0.56f, 0.82f, 0.9f},
                              {0.46f, 0.34f, 0.82f, 0.9f, 1.2f}};
    for (const auto& band : bands)
        AddLayer(builder, {band[0], band[1]}, {band[0] - 0.04f, band[1] - 0.03f}, band[2], band[3],
                 {0.0f, 0.0f}, Shade(rock, band[4]));
    AddLayer(builder, {0.16f, 0.14f}, {0.11f, 0.1f}, 0.0f, 0.62f, {0.88f, -0.2f},
             Shade(rock, 1.05f));
    // The pillar's cap is 0.14 by 0.12 over a shaft that has narrowed to 0.11 by 0.1, so it
    // overhangs.
    AddLayer(builder, {0.14f, 0.12f}, {0.14f, 0.12f}, 0.62f, 0.68f, {0.88f, -0.2f},
             Shade(rock, 0.9f));
    for (int k = 0; k < 3; ++k)
        builder.AddBox({-0.9f + 0.16f * k, 0.0f, -0.5f + 0.1f * k},
                       {-0.8f + 0.16f * k, 0.08f, -0.4f + 0.1f * k}, Shade(rock, StoneTone(k)));
}

// Four arches on five pillars, a course of stone over them and the water channel on top.
void StonePropMeshes::AddArches(MeshBuilder& builder, const ChapterLook& look) {
    const engine::Color stone = Shade(ChapterLooks::Lit(look.rock, look), 1.05f);
    constexpr int kArches = 4;
    constexpr float kSpan = 0.78f, kPillar = 0.16f, kDepth = 0.16f, kSpring = 0.62f;
    // The extra pillar closes the last span: 4 * 0.78 + 0.16 = 3.28, centred on x = 0 from -1.64
    // to 1.64.
    const float length = kArches * kSpan + kPillar;
    const float left = -0.5f * length;
    for (int i = 0; i <= kArches; ++i) {
        const float x = left + kSpan * static_cast<float>(i);
        builder.AddBox({x, 0.0f, -kDepth}, {x + kPillar, kSpring, kDepth},
                       Shade(stone, StoneTone(i)));
    }
    // Half the clear width between two pillars, 0.5 * (0.78 - 0.16) = 0.31, so an arch springs
    // from their facing sides.
    const float r0 = 0.5f * (kSpan - kPillar);
    for (int i = 0; i < kArches; ++i) {
        const float middle = left + kPillar + r0 + kSpan * static_cast<float>(i);
        WaterPropMeshes::AddArch(builder, {middle, kSpring, 0.0f}, r0, r0 + 0.1f, kDepth, stone);
        // The spandrels between the arches and the course.
        builder.AddBox({middle - r0 - kPillar * 0.5f, kSpring, -kDepth},
                       {middle - r0 + 0.02f, kSpring + r0 + 0.12f, kDepth}, Shade(stone, 0.95f));
    }
    // The arch ring's outer radius is r0 + 0.1, so 0.12 puts the course 0.02 above its crown, at
    // 0.62 + 0.31 + 0.12 = 1.05.
    const float top = kSpring + r0 + 0.12f;
    builder.AddBox({left, top, -kDepth - 0.02f}, {left + length, top + 0.1f, kDepth + 0.02f},
                   Shade(stone, 1.1f));
    // The two side walls are flush with the course outside and leave a channel from z = -0.12 to
    // 0.12.
    for (const float z : {-kDepth - 0.02f, kDepth - 0.04f})
        builder.AddBox({left, top + 0.1f, z}, {left + length, top + 0.18f, z + 0.06f},
                       Shade(stone, 0.92f));
    // The water spans exactly that channel, 0.05 below the top of the walls; a wider sheet would
    // cut into them.
    builder.AddQuad(
        {left, top + 0.13f, -kDepth + 0.04f}, {left + length, top + 0.13f, -kDepth + 0.04f},
        {left + length, top + 0.13f, kDepth - 0.04f}, {left, top + 0.13f, kDepth - 0.04f},
        {0.0f, 1.0f, 0.0f}, ChapterLooks::Lit(kWater, look));
}

// Three standing columns of different heights on their bases, with capitals, and one fallen.
void StonePropMeshes::AddColumns(MeshBuilder& builder, const ChapterLook& look) {
    const engine::Color stone = Shade(ChapterLooks::Lit(look.rock, look), 1.12f);
    // Each row holds x, z and the height of the shaft, which starts on top of the 0.07 base.
    const float columns[][3] = {
        {-0.45f, 0.1f, 0.95f}, {0.0f, -0.05f, 0.62f}, {0.42f, 0.15f, 0.36f}};
    int k = 0;
    for (const auto& c : columns) {
        const glm::vec3 base{c[0], 0.0f, c[1]};
        builder.AddBox(base + glm::vec3(-0.13f, 0.0f, -0.13f),
                       base + glm::vec3(0.13f, 0.07f, 0.13f), Shade(stone, 0.92f));
        builder.AddCylinder(base + glm::vec3(0.0f, 0.07f, 0.0f), {0.0f, c[2], 0.0f}, 0.085f, 8,
                            Shade(stone, StoneTone(k++)));
        // The 0.95 and 0.62 shafts get a capital; the 0.36 one stays a bare stump.
        if (c[2] > 0.5f)
            builder.AddBox(base + glm::vec3(-0.12f, 0.07f + c[2], -0.12f),
                           base + glm::vec3(0.12f, 0.15f + c[2], 0.12f), Shade(stone, 1.05f));
    }
    // The axis is level and starts one radius, 0.085, above the ground, so the fallen shaft rests
    // on it.
    builder.AddCylinder({-0.2f, 0.085f, -0.42f}, {0.75f, 0.0f, 0.12f}, 0.085f, 8,
                        Shade(stone, 0.96f));
}

}  // namespace aqueduct
