#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

class TutorialManager;

// The parts of the main and level scenes that belong to the seasons, the first lesson and the
// life of the scenery: authored here and called from the scene builders.
class SeasonalSceneParts {
  public:
    // Main scene: the seasons manager and the confetti over the board (both survive scene
    // loads).
    static void AddToMainScene(engine::Scene& scene);
    // Level scene: the snow over the board and the tutorial with its hint effect. The tutorial
    // of level 0 of chapter 0 points at the cells whose pieces must turn.
    static TutorialManager& AddToLevelScene(engine::Scene& scene);
};

}  // namespace aqueduct
