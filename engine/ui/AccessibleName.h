#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// What a screen reader calls the control on this object: a screen button whose picture says
// what it does (a back arrow, a bulb) or an object of the world the player taps (a level's
// button). A front end with an accessibility layer (the page) offers such controls, and the
// screen buttons with captions, as buttons of its own.
class AccessibleName final : public Component {
  public:
    // The name as it stands, or, when set, what makes it when it is asked for: a name that
    // follows the language and the control's state is made only for the controls a front end
    // collects (the page's, each frame), and never where none does (the desktop).
    std::string text;
    std::function<std::string()> make;

    std::string Text() const { return make ? make() : text; }
    bool WantsFrames() const override { return false; }
};

}  // namespace engine
