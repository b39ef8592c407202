// GroundTileMesh: the ground of one cell.

#include "content/meshes/GroundTileMesh.h"

#include "content/meshes/MeshBuilder.h"

namespace content::meshes {

namespace {

constexpr engine::Color kGrass{0.42f, 0.66f, 0.30f, 1.0f};
constexpr engine::Color kEarth{0.45f, 0.32f, 0.20f, 1.0f};
constexpr engine::Color kPaving{0.74f, 0.71f, 0.64f, 1.0f};
constexpr engine::Color kGrout{0.50f, 0.47f, 0.42f, 1.0f};

void AddGrass(MeshBuilder& builder) {
    constexpr int kPatches = 4;
    const float size = 1.0f / kPatches;
    for (int row = 0; row < kPatches; ++row) {
        for (int column = 0; column < kPatches; ++column) {
            const float x0 = -0.5f + size * column, z0 = -0.5f + size * row;
            const glm::vec3 a(x0, 0.0f, z0), b(x0 + size, 0.0f, z0);
            const glm::vec3 c(x0 + size, 0.0f, z0 + size), d(x0, 0.0f, z0 + size);
            builder.AddQuad(a, b, c, d, glm::vec3(0.0f, 1.0f, 0.0f),
                            Shade(kGrass, 0.5f + 0.5f * StoneTone(row * kPatches + column)));
        }
    }
}

void AddPaving(MeshBuilder& builder) {
    builder.AddQuad(glm::vec3(-0.5f, -0.004f, -0.5f), glm::vec3(0.5f, -0.004f, -0.5f),
                    glm::vec3(0.5f, -0.004f, 0.5f), glm::vec3(-0.5f, -0.004f, 0.5f),
                    glm::vec3(0.0f, 1.0f, 0.0f), kGrout);
    const float gap = 0.012f;
    int slab = 0;
    for (const float x0 : {-0.5f, 0.0f}) {
        for (const float z0 : {-0.5f, 0.0f}) {
            builder.AddBox(glm::vec3(x0 + gap, -0.01f, z0 + gap),
                           glm::vec3(x0 + 0.5f - gap, 0.0f, z0 + 0.5f - gap),
                           Shade(kPaving, StoneTone(++slab)));
        }
    }
}

void AddSides(MeshBuilder& builder, float top) {
    const float y0 = -GroundTileMesh::kSideDepth;
    const glm::vec3 corners[4] = {
        {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 p = corners[i], q = corners[(i + 1) % 4];
        const glm::vec3 outward = (p + q) * 0.5f;
        builder.AddQuad(glm::vec3(p.x, y0, p.z), glm::vec3(q.x, y0, q.z), glm::vec3(q.x, top, q.z),
                        glm::vec3(p.x, top, p.z), outward, Shade(kEarth, 0.95f + 0.05f * i));
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> GroundTileMesh::BuildFresh(GroundKind kind) {
    MeshBuilder builder(kind == GroundKind::Grass ? "Ground_Grass" : "Ground_Paving");
    if (kind == GroundKind::Grass) {
        AddGrass(builder);
        AddSides(builder, 0.0f);
    } else {
        AddPaving(builder);
        AddSides(builder, -0.004f);
    }
    return builder.Finish();
}

std::shared_ptr<engine::Mesh> GroundTileMesh::Build(GroundKind kind) {
    static const auto grass = BuildFresh(GroundKind::Grass);
    static const auto paving = BuildFresh(GroundKind::Paving);
    return kind == GroundKind::Grass ? grass : paving;
}

}  // namespace content::meshes
