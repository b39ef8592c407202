#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace aqueduct {

// Marks a piece's visible mesh object, so the board batcher can merge it into the board mesh.
class ShapeMesh : public engine::Component {
  public:
    std::shared_ptr<engine::Mesh> mesh;  // the mesh the object had when this was created
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void OnCreate() override;
    void RestoreOriginalMesh();

    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
