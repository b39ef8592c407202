#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class GameObject;
class World;

// The controls a player can press now, as a screen reader or a switch would offer them: every
// shown screen button (named by its accessible name, else by its caption) and every object of
// the world with an accessible name and a collider, each only where a tap at its middle reaches
// it (a panel over it hides it). A front end with an accessibility layer (the page) offers them
// as buttons of its own and presses one by tapping its middle.
class AccessibleControls {
  public:
    struct Control {
        Ref<GameObject> object;
        std::string name;
        ScreenRect::Rect rect;  // screen pixels, the origin at the bottom left
        bool enabled = true;    // a greyed-out button (its group faded) is offered as disabled
    };

    static std::vector<Control> Collect(World& world);
};

}  // namespace engine
