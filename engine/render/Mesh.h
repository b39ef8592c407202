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
class Mesh {
  public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    bool dynamic = false;  // marked for frequent updates
    std::uint64_t version = 0;

    std::size_t VertexCount() const { return vertices.size(); }
    void MarkChanged() { ++version; }
    void SetVertices(const std::vector<glm::vec3>& v);
    void SetColors(const std::vector<Color>& c);
    void SetNormals(const std::vector<glm::vec3>& n);
    void Clear();
    void RecalculateNormals();
    std::shared_ptr<Mesh> Clone() const;
};

}  // namespace engine
