#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Base of everything drawn: the switch is the component's own enabled flag. A renderer shares
// its material until a component asks for its own copy (OwnMaterial).
class Renderer : public Component {
  public:
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;
    int sortingOrder = 0;

    Material& OwnMaterial();
    bool WantsFrames() const override { return false; }

  private:
    bool ownsMaterial_ = false;
};

class MeshRenderer final : public Renderer {};

// A renderer that carries its mesh itself (no mesh filter beside it).
class SkinnedMeshRenderer final : public Renderer {
  public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
