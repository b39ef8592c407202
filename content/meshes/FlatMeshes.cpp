// FlatMeshes: small flat meshes for sprites, billboards and shadows.

#include "content/meshes/FlatMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content::meshes {

// Makes two flat meshes by hand: a white quad and a dark patch whose vertex alpha fades towards
// its border. The Build methods return a new mesh on each call, while UnitQuad and GroundShadow
// build theirs on first use and then hand out that same object. A change made through one of those
// shared pointers therefore shows for all holders.
std::shared_ptr<engine::Mesh> FlatMeshes::BuildUnitQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "UnitQuad";
    mesh->vertices = {
        {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    mesh->normals.assign(4, glm::vec3(0.0f, 0.0f, 1.0f));
    mesh->colors.assign(4, engine::Color(1.0f));
    mesh->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<engine::Mesh> FlatMeshes::BuildGroundShadow() {
    constexpr int kSide = 7;  // vertices along each side
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "GroundShadow";
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const float x = static_cast<float>(column) / (kSide - 1) - 0.5f;
            const float z = 0.5f - static_cast<float>(row) / (kSide - 1);
            // A rounded square falloff: full in the middle, zero on the border.
            const float d = std::pow(
                std::pow(std::abs(2.0f * x), 4.0f) + std::pow(std::abs(2.0f * z), 4.0f), 0.25f);
            // Vertices with d up to 0.45 keep full alpha, here the middle three by three. At x =
            // 1/3, z = 0, d is 0.667, t about 0.39 and the alpha about 0.30. On the corners d is
            // about 1.19, so the clamp is needed to end at 0.
            const float t = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
            const float fade = 1.0f - t * t * (3.0f - 2.0f * t);
            // Lifted a little so that the patch does not share a plane with ground at y = 0.
            mesh->vertices.emplace_back(x, kShadowHeight, z);
            mesh->normals.emplace_back(0.0f, 1.0f, 0.0f);
            mesh->colors.emplace_back(0.0f, 0.0f, 0.0f, kShadowAlpha * fade);
            mesh->uv.emplace_back(x + 0.5f, z + 0.5f);
        }
    }
    for (int row = 0; row + 1 < kSide; ++row) {
        for (int column = 0; column + 1 < kSide; ++column) {
            const auto a = static_cast<std::uint32_t>(row * kSide + column);
            const auto b = a + 1, c = a + kSide, d = c + 1;
            // Rows run towards -z and columns towards +x, so this winding faces up.
            mesh->triangles.insert(mesh->triangles.end(), {a, b, c, b, d, c});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<engine::Mesh> FlatMeshes::UnitQuad() {
    static const auto quad = BuildUnitQuad();
    return quad;
}

std::shared_ptr<engine::Mesh> FlatMeshes::GroundShadow() {
    static const auto shadow = BuildGroundShadow();
    return shadow;
}

}  // namespace content::meshes
