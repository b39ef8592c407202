// Mesh: a triangle mesh held as plain arrays.

#include "engine/render/Mesh.h"

namespace engine {

// Replaces, clears or derives a mesh's arrays and stamps version numbers so a reader can tell what
// changed. The setters, Clear and RecalculateNormals end in MarkChanged, which gives the mesh and
// its parts the same new number. Code that writes the public arrays directly has to call a mark
// method itself.
void Mesh::MarkChanged() {
    ++version;
    for (MeshPart& part : parts)
        part.version = version;
}

void Mesh::MarkPartChanged(std::size_t part) {
    // An index past the parts, as on a mesh that has none, counts as a change to the whole mesh.
    if (part >= parts.size()) {
        MarkChanged();
        return;
    }
    // From version 7, this gives the mesh and the named part 8 while the other parts keep their
    // older numbers.
    ++version;
    parts[part].version = version;
}

void Mesh::SetVertices(const std::vector<glm::vec3>& v) {
    vertices = v;
    MarkChanged();
}

void Mesh::SetColors(const std::vector<Color>& c) {
    colors = c;
    MarkChanged();
}

void Mesh::SetNormals(const std::vector<glm::vec3>& n) {
    normals = n;
    MarkChanged();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
    parts.clear();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size())
            continue;
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles weigh more in the shared vertices' sums.
        const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        const float len = glm::length(n);
        // A vertex with a zero sum, such as one no triangle uses, gets straight up instead of a
        // division by zero.
        n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>(*this);
    copy->version = 0;
    for (MeshPart& part : copy->parts)
        part.version = 0;
    return copy;
}

}  // namespace engine
