// MeshDrawer: the board's piece meshes drawn as copies of one mesh with one material.

#include "game/water/MeshDrawer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace aqueduct {

// Collects the pieces and their matrices once, then keeps the renderer's mesh and material up to
// date on each frame while hiding the pieces themselves.
void MeshDrawer::OnFirstFrame() {
    sluvets.clear();
    matrices.clear();
    std::vector<engine::MeshFilter*> filters;
    if (engine::Transform* root = board.get())
        filters = root->gameObject().GetComponentsInChildren<engine::MeshFilter>();
    engine::Log::Info("meshFilters = " + std::to_string(filters.size()));
    for (engine::MeshFilter* filter : filters) {
        if (filter->gameObject().name != "mesh")
            continue;
        // Both lists grow together, so entry i of each belongs to the same piece. The matrix is a
        // snapshot: a piece that moves later does not move its copy.
        sluvets.emplace_back(filter);
        matrices.push_back(filter->transform().localToWorldMatrix());
    }
    engine::Log::Info("sluvets = " + std::to_string(sluvets.size()));
    instances_ = GetComponent<engine::InstancedMeshRenderer>();
    if (!instances_)
        instances_ = &gameObject().AddComponent<engine::InstancedMeshRenderer>();
    instances_->matrices = matrices;
}

void MeshDrawer::OnFrame() {
    engine::InstancedMeshRenderer* copies = instances_.get();
    if (!copies)
        return;
    copies->sharedMesh = meshes.empty() ? nullptr : meshes[0];
    copies->sharedMaterial = material;
    // Without a mesh there are no copies to show, so this frame leaves the pieces as they are
    // instead of switching them off.
    if (!copies->sharedMesh)
        return;
    for (auto& sluvet : sluvets)
        if (engine::MeshFilter* filter = sluvet.get())
            filter->gameObject().SetActive(false);
}

}  // namespace aqueduct
