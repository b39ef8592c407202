#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

// The long-lived services of the main scene: sound, the frame-rate governor and quality probe,
// the cloud save, the ad policy and bridge with analytics and error reporting, store links and
// localisation. Each survives scene loads.
class MainServicesBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace aqueduct
