#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace aqueduct {

// Where the touches meant for a control land, for the tests and the page's test hooks: the
// controls a player can press on the screen as it stands (the screen layer's buttons and the
// world's 3D buttons; while a panel is open, its own buttons only), and how large a square about
// each one's middle takes touches for that control alone, as the input routes them (the screen
// layer first, then the main camera's ray).
class TouchReach {
  public:
    struct Control {
        engine::GameObject* object = nullptr;
        glm::vec2 centre{0.0f};  // screen pixels from the bottom left
    };

    static std::vector<Control> PressableControls(engine::World& world);
    // The side of the largest square about the control's middle, in steps of `step` pixels up
    // to `enough`, whose touches all land on it (its edge sampled every `step` pixels, its inside
    // every two steps).
    static float ReachOf(engine::World& world, const Control& control, float enough,
                         float step = 2.0f);
    // The open panel: the topmost screen element over the whole screen that takes touches for
    // no control of its own (a panel's dimmed cover), in drawing order; none while none is open.
    static engine::GameObject* OpenPanel(engine::World& world);

  private:
    static bool SquareLandsOn(engine::World& world, const Control& control, float side, float step);
};

}  // namespace aqueduct
