#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace aqueduct {

class ChapterSelector;

// The menu's keyboard focus (MenuFocus) and the frame it draws round the focused control, on
// top of the menu's screen layer and its panels.
class MenuFocusBuilder {
  public:
    // `screen`: the menu's screen layer with its panels built.
    static void Build(engine::Scene& scene, engine::GameObject& screen, ChapterSelector& selector);
};

}  // namespace aqueduct
