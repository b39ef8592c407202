#pragma once

namespace engine {
class GameObject;
class ScreenButton;
}  // namespace engine

namespace aqueduct {

// The menu's ways to boards of the players' own, in the top right corner under the corner
// buttons: "Make a puzzle" ("MakePuzzleButton", which opens the puzzle editor) and "Enter a code"
// ("EnterCodeButton", which opens the code panel "CodeEntryPanel": the code typed so far, the
// panel's keys ("Key_<c>"), "CodeOpenButton" and "CodeCloseButton").
class MakerEntriesBuilder {
  public:
    // The buttons; "Enter a code" is returned for its panel.
    static engine::ScreenButton& Build(engine::GameObject& screen);
    // The panel, after every button of the screen layer, so that it covers them all while open.
    static void BuildPanel(engine::GameObject& screen, engine::ScreenButton& enter);
};

}  // namespace aqueduct
