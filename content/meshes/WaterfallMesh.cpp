// WaterfallMesh: the sheet of a waterfall.

#include "content/meshes/WaterfallMesh.h"

#include <cmath>
#include <cstdint>

#include "content/meshes/PieceDimensions.h"

namespace content::meshes {

namespace {

constexpr float kLipStart = -0.04f;  // the sheet begins this far inside the channel
constexpr float kReach = 0.17f;      // how far out it lands
constexpr float kTopAlpha = 1.0f, kFootAlpha = 0.25f;

// The drop from the top edge to below the ground, in piece units: the sheet may stand up to
// (yAtFullFilled - yBecomeVisible) lower than full while it grows, and must still reach down.
float DropInPieceUnits() {
    const float fullTop = kWaterTopY;
    const float lowest = (kWaterFullHeight - kWaterfallSheetTopY) * kWaterScaleY;
    return fullTop + lowest + 0.02f;
}

// The point of the sheet at fall parameter u (0 top .. 1 foot) and across parameter v (-1 .. 1).
glm::vec3 SheetPoint(float u, float v) {
    const float halfWidth = kWaterHalfWidth * (1.0f + 0.3f * u);
    // A thrown sheet: nearly flat over the lip, then falling ever steeper.
    const float bulge = 0.012f * (1.0f - v * v);
    const float z = kLipStart + kReach * u + bulge * u;
    const float drop = DropInPieceUnits() * u * u;
    return {halfWidth * v, kWaterfallSheetTopY - drop / kWaterScaleY, z};
}

engine::Color SheetColor(float u, float v) {
    const float foam = 0.08f * (1.0f - std::abs(v)) * u;
    const float alpha = kTopAlpha + (kFootAlpha - kTopAlpha) * u;
    return {0.80f + foam, 0.90f + foam * 0.5f, 1.0f, alpha};
}

}  // namespace

std::shared_ptr<engine::Mesh> WaterfallMesh::BuildFresh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "WaterfallSheet";
    const auto param = [](int i, int count) {
        return static_cast<float>(i) / static_cast<float>(count - 1);
    };
    // Front face (towards +z and up), then the back face with its own vertices.
    for (const float facing : {1.0f, -1.0f}) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const float u = param(row, kRows), v = param(column, kColumns) * 2.0f - 1.0f;
                const glm::vec3 p = SheetPoint(u, v);
                // The normal of the surface (x, y(u), z(u)) in the mesh's own units.
                const float du = 1e-3f;
                const glm::vec3 alongFall =
                    SheetPoint(std::min(u + du, 1.0f), v) - SheetPoint(std::max(u - du, 0.0f), v);
                const glm::vec3 acrossSheet = glm::vec3(1.0f, 0.0f, 0.0f);
                glm::vec3 normal = glm::normalize(glm::cross(acrossSheet, alongFall));
                if (normal.z < 0.0f)
                    normal = -normal;
                mesh->vertices.push_back(p);
                mesh->normals.push_back(normal * facing);
                mesh->colors.push_back(SheetColor(u, v));
                mesh->uv.emplace_back((v + 1.0f) * 0.5f, u);
            }
        }
        for (int row = 0; row + 1 < kRows; ++row) {
            for (int column = 0; column + 1 < kColumns; ++column) {
                const auto a = first + static_cast<std::uint32_t>(row * kColumns + column);
                const auto b = a + 1, c = a + kColumns, d = c + 1;
                // Wound so that the face's normal agrees with its vertices' normals.
                if (facing > 0.0f) {
                    mesh->triangles.insert(mesh->triangles.end(), {a, d, b, a, c, d});
                } else {
                    mesh->triangles.insert(mesh->triangles.end(), {a, b, d, a, d, c});
                }
            }
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<engine::Mesh> WaterfallMesh::Build() {
    static const auto sheet = BuildFresh();
    return sheet;
}

glm::vec3 WaterfallMesh::SplashPoint() {
    const glm::vec3 foot = SheetPoint(1.0f, 0.0f);
    // The ground (piece height 0) in the sheet's frame when it stands at full height.
    const float groundY = -(kConnectorY / kWaterScaleY) - (kWaterFullHeight - kWaterfallSheetTopY);
    return {0.0f, groundY, foot.z};
}

}  // namespace content::meshes
