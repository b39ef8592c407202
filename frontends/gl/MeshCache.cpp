// MeshCache: GPU copies of the engine's meshes.

#include "frontends/gl/MeshCache.h"

namespace desktop {

GpuMesh& MeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh) {
    Entry& entry = entries_[mesh.get()];
    // The same address may belong to a new mesh once the old one is gone.
    const bool stale = entry.mesh.expired() || entry.mesh.lock() != mesh;
    if (!entry.gpu || stale) {
        entry.mesh = mesh;
        entry.gpu = std::make_unique<GpuMesh>();
        entry.gpu->Upload(*mesh);
        ++uploads_;
    } else if (entry.gpu->version() != mesh->version) {
        entry.gpu->Upload(*mesh);
        ++uploads_;
    }
    return *entry.gpu;
}

void MeshCache::Sweep() {
    std::erase_if(entries_, [](const auto& item) { return item.second.mesh.expired(); });
}

}  // namespace desktop
