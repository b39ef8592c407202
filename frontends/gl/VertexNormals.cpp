// Normals for meshes that come without them.
#include "frontends/gl/VertexNormals.h"

namespace desktop {

std::vector<glm::vec3> VertexNormals::Of(const engine::Mesh& mesh) {
    if (mesh.normals.size() == mesh.vertices.size())
        return mesh.normals;
    // The engine's own averaging, on a copy: the mesh is shared and read-only here.
    engine::Mesh faces;
    faces.vertices = mesh.vertices;
    faces.triangles = mesh.triangles;
    faces.RecalculateNormals();
    return std::move(faces.normals);
}

}  // namespace desktop
