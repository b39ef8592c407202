// Renderer: base of everything drawn: the switch is the component's own enabled flag.

#include "engine/render/Renderer.h"

namespace engine {

Material& Renderer::OwnMaterial() {
    if (!sharedMaterial)
        sharedMaterial = std::make_shared<Material>("Default", "lit");
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial->Clone();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

}  // namespace engine
