#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace aqueduct {

// Merges, on its first frame, every mesh below its object that shares its material into one
// world-space mesh on its own object, so a group of static scenery meshes draws as one. Also
// offers a vertex welding routine.
class MeshOptimizer : public engine::Component {
  public:
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void OnCreate() override;
    void OnFirstFrame() override;

    // Switch between the separate static meshes and the combined one.
    void ShowMeshes();
    void HideMeshes();

    // Merges vertices closer together than the square root of threshold, searching only each
    // vertex's own cell of a grid of bucketStep-sized cells. Keeps positions and triangles and
    // drops every other vertex attribute; returns the same mesh. A bucketStep that is not a
    // positive number leaves the mesh as it is and logs an error.
    static engine::Mesh& AutoWeld(engine::Mesh& mesh, float threshold, float bucketStep);

  private:
    // The delay has no effect; the merge happens at once.
    void CombineMesh(float delay);
    void SwitchStaticMeshes(bool childrenOn);
};

}  // namespace aqueduct
