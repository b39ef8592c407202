// GroundTileMesh: the ground tile a cell of the board stands on.

#include "content/meshes/GroundTileMesh.h"

#include <array>

#include "content/meshes/MeshBuilder.h"

namespace content::meshes {
namespace {

constexpr float kInner = GroundTileMesh::kHalfSize - GroundTileMesh::kBevel;
constexpr float kOuter = GroundTileMesh::kHalfSize;

// The four corners of a square of half size `h` at height `y`, in order around it.
std::array<glm::vec3, 4> Square(float h, float y) {
    return {glm::vec3(-h, y, -h), glm::vec3(h, y, -h), glm::vec3(h, y, h), glm::vec3(-h, y, h)};
}

// The top in four patches of slightly different tone, so the tile does not read as plastic.
void AddTop(MeshBuilder& builder, const engine::Color& colour) {
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    int patch = 0;
    for (const float x0 : {-kInner, 0.0f})
        for (const float z0 : {-kInner, 0.0f}) {
            const float x1 = x0 + kInner, z1 = z0 + kInner;
            builder.AddQuad({x0, 0.0f, z0}, {x1, 0.0f, z0}, {x1, 0.0f, z1}, {x0, 0.0f, z1}, up,
                            Shade(colour, 0.97f + 0.03f * StoneTone(++patch)));
        }
}

void AddRim(MeshBuilder& builder, const GroundTileLook& look) {
    const float drop = -GroundTileMesh::kBevelDrop, bottom = -GroundTileMesh::kSideDepth;
    const auto inner = Square(kInner, 0.0f), outer = Square(kOuter, drop);
    const auto low = Square(kOuter, bottom);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        const glm::vec3 outward = (outer[i] + outer[j]) * 0.5f;
        builder.AddQuad(inner[i], inner[j], outer[j], outer[i],
                        glm::vec3(outward.x, 0.5f, outward.z), look.edge);
        builder.AddQuad(outer[i], outer[j], low[j], low[i], glm::vec3(outward.x, 0.0f, outward.z),
                        Shade(look.side, 0.94f + 0.04f * static_cast<float>(i)));
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> GroundTileMesh::Build(const GroundTileLook& look) {
    MeshBuilder builder("GroundTile");
    AddTop(builder, look.top);
    AddRim(builder, look);
    return builder.Finish();
}

}  // namespace content::meshes
