#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// The whole screen or a window: the preference "fullscreen", applied at start-up and toggled by
// F11 or the settings panel. The front end follows the application's wish; where the platform
// leaves the whole screen by itself, the front end says so and the preference follows.
class FullScreenSwitch : public engine::Component {
  public:
    static bool IsOn();
    static void Set(bool on);
    static void Toggle() { Set(!IsOn()); }

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace aqueduct
