#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
class ParticleSystem;
class GameObject;
}  // namespace engine

namespace desktop {

// What one frame draws, gathered from every loaded scene.
struct DrawList {
    struct MeshItem {
        std::shared_ptr<engine::Mesh> mesh;
        const engine::Material* material = nullptr;  // may be none: drawn plain lit
        glm::mat4 model{1.0f};
        bool castsShadow = true;
        int sortingOrder = 0;
        const void* source = nullptr;  // the renderer that shows it, the same every frame
        int part = -1;                 // one of the mesh's parts, -1 for all of it

        // What of the mesh the item draws: its vertex and index ranges and their version.
        engine::MeshPart Share() const;
    };
    std::vector<MeshItem> opaque;
    std::vector<MeshItem> transparent;
    std::vector<MeshItem> backdrops;  // gradient shader: drawn first, no light, no shadow
    std::vector<const engine::SpriteRenderer*> sprites;
    std::vector<const engine::TextLabel*> labels;
    std::vector<const engine::ParticleSystem*> particles;
    std::vector<engine::GameObject*> canvases;  // sorted by sorting order

    void Clear();
};

}  // namespace desktop
