#pragma once

namespace engine {
class GameObject;
}

namespace aqueduct {

// The strip under the game-over dialog with the puzzle's code ("PuzzleCodeStrip": the code,
// "CopyCodeButton" and, after a daily or quick play win, "ShareResultButton").
class PuzzleCodeStripBuilder {
  public:
    // `dialogContent` is the dialog's content, a child of the dialog.
    static void Build(engine::GameObject& dialogContent);
};

}  // namespace aqueduct
