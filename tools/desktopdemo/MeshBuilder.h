#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace demo {

// Builds flat-shaded meshes out of boxes and quads, each face with its own normal and colour.
class MeshBuilder {
  public:
    MeshBuilder() : mesh_(std::make_shared<engine::Mesh>()) {}

    // An axis-aligned box from `lo` to `hi`; top faces a little lighter than the sides.
    void AddBox(glm::vec3 lo, glm::vec3 hi, glm::vec4 color);
    // A face centred at `centre` spanned by the half axes u and v (normal u x v).
    void AddFace(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec4 color);
    std::shared_ptr<engine::Mesh> Take();

  private:
    std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace demo
