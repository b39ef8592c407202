#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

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

// One mesh drawn as many copies, each placed by its own world matrix (the object's own placement
// is not used). Front ends draw every copy as they draw a mesh renderer's mesh.
class InstancedMeshRenderer final : public Renderer {
  public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<glm::mat4> matrices;
};

}  // namespace engine
