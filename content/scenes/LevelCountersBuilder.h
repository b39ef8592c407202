#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

// The level scene's counters beside the board: the turn counter (a 3D text), the water gauge
// (a bar that shrinks along its depth) and the mode sign with its two sign templates. Each
// switches itself off on its first frame when the level's mode is not its own.
class LevelCountersBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace aqueduct
