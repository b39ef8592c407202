#pragma once

namespace engine {
class GameObject;
}

namespace aqueduct {

// The menu's ways to a made puzzle, on its screen layer: the daily puzzle's button in the upper
// left corner ("DailyPuzzleButton", with today's stars and the streak below its title), the quick
// play button under it ("QuickPlayButton") and the quick play panel it opens ("QuickPlayPanel":
// "Size_<n>", "Difficulty_<n>", "QuickPlayStartButton", "QuickPlayCloseButton").
class PuzzleEntriesBuilder {
  public:
    static void Build(engine::GameObject& screen);
};

}  // namespace aqueduct
