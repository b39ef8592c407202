#pragma once

namespace engine {
class Scene;
}

namespace aqueduct {

class GameOverDialog;

// The level-end dialog of the level scene, on its own screen layer: the panel with its title,
// chapter-and-level line, three stars, the "RestartButton" and "ContinueButton", the animator
// with its "show" and "hide" triggers, and the commercial-break notice.
class GameOverPanelBuilder {
  public:
    static GameOverDialog& Build(engine::Scene& scene);
};

}  // namespace aqueduct
