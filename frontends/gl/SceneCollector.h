#pragma once

#include "frontends/gl/DrawList.h"

namespace engine {
class World;
}

namespace desktop {

// Walks every object of every loaded scene once and sorts what it shows into a draw list:
// active mesh renderers (with their filter's mesh), skinned mesh renderers and every copy of an
// instanced mesh renderer by material kind, sprites, 3D labels, particle systems and
// screen-layer roots.
class SceneCollector {
  public:
    static void Collect(engine::World& world, DrawList& list);
    // Materials drawn with blending: marked transparent, or fading by height.
    static bool IsTransparent(const engine::Material* material);
};

}  // namespace desktop
