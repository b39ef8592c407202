#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {
class ParticleSystem;
}

namespace aqueduct {

class GameManager;

// The layer of clouds in front of the camera that hides every transition. It gathers, thins
// for the game-over dialog, and is sent away; once few enough clouds remain after a send-away
// it announces that the sky is clear, the signal on which a level begins to play. A tap while
// they thin out sends the rest away at once.
class CloudsParticles : public engine::Component {
  public:
    // The sky counts as clear at this many particles or fewer.
    static constexpr int kClearSkyParticles = 80;
    static constexpr float kTransitionLifetime = 3.0f;
    static constexpr float kDialogLifetime = 6.0f;
    static constexpr float kDialogRate = 0.2f;

    engine::Event<> SkyBecomeClear{"SkyBecomeClear"};
    engine::Ref<engine::ParticleSystem> ps;
    float stockEmissionRate = 1.0f;
    engine::TaskHandle waitForClearSky;

    // Gathers the clouds at full rate, for a transition.
    void StartParticles();
    // Gathers the clouds at this fraction of the stock rate, lifetimes as they are.
    void StartParticles(float emissionRate);
    // Sends the clouds away and waits for the clear sky.
    void StopParticles();
    engine::Task StartParticlesForDialog(float delay);
    void AdjustForTransition();
    void SkyIsClear();
    // On a restart, behind the covered screen: gather the clouds and send them away a second
    // later.
    void OnRestart();
    // Joins the restart handler to the running game manager's RestartEvent, once per game
    // manager. The cover lives for the whole run and a level scene brings a fresh game manager,
    // so the game manager calls this when its level starts.
    void ListenForRestart();

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    engine::Task WaitForClearSky();
    bool PlayerAsksToPlay() const;
    engine::Task RestartClouds();

    engine::TaskHandle restartTask_;
    engine::Ref<GameManager> restartSource_;
};

}  // namespace aqueduct
