#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace aqueduct {

// The menu's screen panels: the settings button ("SettingsButton") and its panel
// ("SettingsPanel", a row for each entry of the settings, and the progress rows where the platform
// hands files to the player), and the question the back key asks
// before the game quits ("QuitPanel", "QuitYesButton", "QuitNoButton").
class MenuPanelsBuilder {
  public:
    static void Build(engine::Scene& scene, engine::GameObject& screen);
};

}  // namespace aqueduct
