#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

class GameModeManager;

// A counter of the level scene that gives a short pulse of its scale each time its value
// changes.
class Indicator : public engine::Component {
  public:
    engine::Ref<engine::Transform> animObject;
    glm::vec3 originalScale{1.0f};

    // Starts a pulse from the beginning, stopping one that still runs.
    void Pulse();
    bool pulsing() const { return animation_.Running(); }

    void OnFirstFrame() override;

  protected:
    // The level's referee, through the game manager.
    static GameModeManager* Referee();

  private:
    engine::Task PulseTask();

    engine::TaskHandle animation_;
};

}  // namespace aqueduct
