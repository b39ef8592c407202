#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

// "LevelScene", the one scene that plays every level.
class LevelSceneBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace aqueduct
