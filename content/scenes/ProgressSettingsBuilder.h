#pragma once

namespace engine {
class GameObject;
class ScreenButton;
}  // namespace engine

namespace aqueduct {

// The progress carried as a file, as two more rows of the settings panel where the platform
// hands files to the player (the browser page): "Setting_Export progress", "Setting_Import
// progress", a message line ("SettingsMessage") under them and the line that says whether the
// browser keeps the progress ("StorageNotice").
class ProgressSettingsBuilder {
  public:
    // The height the rows take on the panel's card.
    static constexpr float kHeight = 252.0f;

    // `card`: the settings panel's card, the rows' top at `top`; `open`: the settings button;
    // `screen`: the menu's screen layer.
    static void Build(engine::GameObject& screen, engine::GameObject& card, float top,
                      engine::ScreenButton& open);
};

}  // namespace aqueduct
