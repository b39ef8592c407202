#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

class GameModeManager;

// The level scene's counters, on a stand that keeps them in the counters' area of the level
// screen (CountersStand): a plate, the mode sign with its two sign templates, the turn counter
// (a 3D text) and the water gauge (a bar that shrinks along its depth, which the stand shows
// running from left to right), each counter with its label, a gauge (the turn counter's beside
// its number) with the marks where the stars are lost, and the row of stars still in reach. Each
// counter switches itself off on its first frame when the level's mode is not its own.
class LevelCountersBuilder {
  public:
    static void Build(engine::Scene& scene, GameModeManager& referee);
};

}  // namespace aqueduct
