#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

// The level scene's counters, on a stand that keeps them in the counters' area of the level
// screen (CountersStand): a plate, the mode sign with its two sign templates, the turn counter
// (a 3D text) and the water gauge (a bar that shrinks along its depth, which the stand shows
// running from left to right), each counter with its label. Each counter switches itself off on
// its first frame when the level's mode is not its own.
class LevelCountersBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace aqueduct
