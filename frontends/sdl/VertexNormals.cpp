// Normals for meshes that come without them.
#include "frontends/sdl/VertexNormals.h"

namespace desktop {

// Returns the mesh's own normals when there is one for each vertex; otherwise adds up the face
// normals of the triangles around each vertex and normalises the sums.
std::vector<glm::vec3> VertexNormals::Of(const engine::Mesh& mesh) {
    if (mesh.normals.size() == mesh.vertices.size())
        return mesh.normals;
    std::vector<glm::vec3> normals(mesh.vertices.size(), glm::vec3(0.0f));
    const auto& v = mesh.vertices;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // A triangle with an index past the vertices is left out whole.
        if (a >= v.size() || b >= v.size() || c >= v.size())
            continue;
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more.
        const glm::vec3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex without usable triangles, or whose face normals cancel out, points up instead of
    // dividing by zero.
    for (auto& n : normals)
        n = glm::length(n) > 1e-12f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    return normals;
}

}  // namespace desktop
