#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace aqueduct {

// Confetti over the board when the last level of a chapter is won. It listens for wins from
// each level load on and lets go of them, clearing the confetti, at each return to the menu.
class ConfettiController : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    void OnLevelLoaded();
    void OnMenuLoaded();
    void OnGameWin();

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void WatchWins(bool watch);
    bool watchingLoads_ = false;
    bool watchingWins_ = false;
};

}  // namespace aqueduct
