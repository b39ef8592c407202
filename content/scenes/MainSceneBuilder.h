#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

// The persistent main scene: the progress store, the style, the level loader, the orthographic
// main camera with its director, pan-and-zoom and the cloud cover, the full-screen fader with
// the loading text, and the scene controller. Everything in it survives scene loads.
class MainSceneBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace aqueduct
