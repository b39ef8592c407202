#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

// "Menu": the backdrop and the holder of the chapter strip.
class MenuSceneBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace aqueduct
