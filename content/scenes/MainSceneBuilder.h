#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

// The persistent main scene: the camera and the shared style.
class MainSceneBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace aqueduct
