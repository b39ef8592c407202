#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "frontends/gl/GpuMesh.h"

namespace desktop {

// GPU copies of the engine's meshes. A mesh is uploaded the first time it is drawn and again
// only when its version changes; copies of meshes that no longer exist are dropped.
class MeshCache {
  public:
    GpuMesh& Get(const std::shared_ptr<engine::Mesh>& mesh);
    // Drops the copies of meshes that are gone.
    void Sweep();
    std::size_t size() const { return entries_.size(); }
    // Uploads since the cache was made (a measure for tests and statistics).
    std::uint64_t uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<engine::Mesh> mesh;
        std::unique_ptr<GpuMesh> gpu;
    };
    std::unordered_map<const engine::Mesh*, Entry> entries_;
    std::uint64_t uploads_ = 0;
};

}  // namespace desktop
