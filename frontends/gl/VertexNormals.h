#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace desktop {

// A mesh's normals, or for a mesh without them the average of the faces around each vertex.
class VertexNormals {
  public:
    static std::vector<glm::vec3> Of(const engine::Mesh& mesh);
};

}  // namespace desktop
