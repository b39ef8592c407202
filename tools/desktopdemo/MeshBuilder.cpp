// MeshBuilder: builds flat-shaded meshes out of boxes and quads.

#include "MeshBuilder.h"

#include <utility>

namespace demo {

// Collects faces in one mesh until Take hands it over; a box is just six faces. Each face gets
// four vertices of its own, because a flat normal and colour cannot be shared with a neighbour.
// The half axes must be neither zero nor parallel, or there is no normal to compute.
void MeshBuilder::AddFace(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec4 color) {
    engine::Mesh& m = *mesh_;
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    for (glm::vec2 k : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        m.vertices.push_back(centre + u * k.x + v * k.y);
        m.normals.push_back(n);
        m.colors.push_back(color);
    }
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::AddBox(glm::vec3 lo, glm::vec3 hi, glm::vec4 color) {
    const glm::vec3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
    // The cap keeps bright colours from passing 1; alpha is taken from `color` unchanged.
    const glm::vec4 top = glm::min(color * 1.08f, glm::vec4(1.0f));
    // The signs of the half axes make u x v point out of the box on each side.
    AddFace(c + glm::vec3(0, h.y, 0), {h.x, 0, 0}, {0, 0, -h.z}, {glm::vec3(top), color.a});
    AddFace(c - glm::vec3(0, h.y, 0), {h.x, 0, 0}, {0, 0, h.z}, color);
    AddFace(c - glm::vec3(0, 0, h.z), {-h.x, 0, 0}, {0, h.y, 0}, color);
    AddFace(c + glm::vec3(0, 0, h.z), {h.x, 0, 0}, {0, h.y, 0}, color);
    AddFace(c + glm::vec3(h.x, 0, 0), {0, 0, -h.z}, {0, h.y, 0}, color);
    AddFace(c - glm::vec3(h.x, 0, 0), {0, 0, h.z}, {0, h.y, 0}, color);
}

std::shared_ptr<engine::Mesh> MeshBuilder::Take() {
    mesh_->MarkChanged();
    // Leaves a new empty mesh behind, so later additions do not touch the one handed out.
    return std::exchange(mesh_, std::make_shared<engine::Mesh>());
}

}  // namespace demo
