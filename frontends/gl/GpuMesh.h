#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "frontends/gl/GlApi.h"
#include "frontends/gl/VertexArray.h"

namespace desktop {

// One mesh on the GPU: interleaved position, normal and colour, and the triangle indices.
// Missing normals are computed and missing colours read as white, so any mesh can be drawn.
class GpuMesh {
  public:
    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const engine::Mesh& mesh);
    // One draw call; false when there is nothing to draw.
    bool Draw() const;

    std::uint64_t version() const { return version_; }
    // Bounds in the mesh's own space, for fitting the shadow map.
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

  private:
    VertexArray buffers_;
    GLsizei indexCount_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::size_t indexCapacity_ = 0;
    std::uint64_t version_ = 0;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

}  // namespace desktop
