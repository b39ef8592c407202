#pragma once

namespace engine {
class Resources;
}

namespace aqueduct::menu {

// Hands the resource store the menu's pictures and materials by name, for the style asset and
// the menu scene.
class MenuResources {
  public:
    static void Register(engine::Resources& resources);
};

}  // namespace aqueduct::menu
