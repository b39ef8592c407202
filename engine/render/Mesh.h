#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;

// A triangle mesh held as plain arrays. Meshes are shared through shared_ptr: a template's
// mesh is shared by every copy until a component asks for its own instance (Clone).
// Every write that a front end must see bumps `version`, so a renderer re-uploads only
// what changed.
//
// A mesh merged from many (a whole board) may name its parts: a part's vertices and the
// triangles that use only them, with a version of their own, so a renderer can tell the one
// piece that turns from the rest that stands still.
struct MeshPart {
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;  // into `triangles`
    std::size_t indexCount = 0;
    std::uint64_t version = 0;
};

class Mesh {
  public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    std::vector<MeshPart> parts;  // none: the mesh is one whole
    bool dynamic = false;         // marked for frequent updates
    std::uint64_t version = 0;

    std::size_t VertexCount() const { return vertices.size(); }
    // The whole mesh changed, every part with it.
    void MarkChanged();
    // Only the vertices of that part changed.
    void MarkPartChanged(std::size_t part);
    void SetVertices(const std::vector<glm::vec3>& v);
    void SetColors(const std::vector<Color>& c);
    void SetNormals(const std::vector<glm::vec3>& n);
    void Clear();
    void RecalculateNormals();
    std::shared_ptr<Mesh> Clone() const;
};

}  // namespace engine
