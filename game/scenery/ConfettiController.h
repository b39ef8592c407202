#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace aqueduct {

class GameManager;

// Confetti over the board when the last level of a chapter is won. It listens for wins from
// each level load on and lets go of them, clearing the confetti, at each return to the menu. A
// level opened at launch (the first start, a level or the daily puzzle named on the command line)
// comes without a load announcement, so the controller also joins every game manager that starts
// playing while it watches none.
class ConfettiController : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    void OnLevelLoaded();
    void OnMenuLoaded();
    void OnGameWin();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

  private:
    void WatchWins(bool watch);
    bool watchingLoads_ = false;
    engine::Ref<GameManager> watched_;
};

}  // namespace aqueduct
