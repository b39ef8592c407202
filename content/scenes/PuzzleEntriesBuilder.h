#pragma once

namespace engine {
class GameObject;
class ScreenButton;
}  // namespace engine

namespace aqueduct {

// The menu's ways to a made puzzle, on its screen layer: the daily puzzle's button in the upper
// left corner ("DailyPuzzleButton", with today's stars and the streak below its title), the quick
// play button under it ("QuickPlayButton") and the quick play panel it opens ("QuickPlayPanel":
// "Size_<n>", "Difficulty_<n>", "QuickPlayStartButton", "QuickPlayCloseButton").
class PuzzleEntriesBuilder {
  public:
    // The buttons; the quick play button is returned for its panel.
    static engine::ScreenButton& Build(engine::GameObject& screen);
    // The panel, after every button of the screen layer, so that it covers them all while open.
    static void BuildPanel(engine::GameObject& screen, engine::ScreenButton& quick);
};

}  // namespace aqueduct
