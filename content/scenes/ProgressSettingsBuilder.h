#pragma once

namespace engine {
class GameObject;
}

namespace aqueduct {

// The menu's settings on its screen layer: "SettingsButton" in the lower right corner opens a
// panel that covers the menu (the islands take no taps while it shows) with the buttons
// "Setting_Export progress" and "Setting_Import progress", a message line, and
// "SettingsCloseButton". Small enough for a phone held upright.
class ProgressSettingsBuilder {
  public:
    static void Build(engine::GameObject& screen);
};

}  // namespace aqueduct
