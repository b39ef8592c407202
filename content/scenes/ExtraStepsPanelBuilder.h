#pragma once

namespace engine {
class GameObject;
}

namespace aqueduct {

class GameModeManager;

// The extra-steps offer of a turn-limited level: a screen panel, hidden until the referee shows
// it, that covers the board (taps on pieces are ignored while it shows) and offers two choices,
// "VideoGetStepsButton" (five more turns) and "NoPlayVideoButton" (decline).
class ExtraStepsPanelBuilder {
  public:
    static engine::GameObject& Build(engine::GameObject& screen, GameModeManager& referee);
};

}  // namespace aqueduct
