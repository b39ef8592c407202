// CloudsParticles: the layer of clouds in front of the camera that hides every transition.

#include "game/flow/CloudsParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Waits.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneController.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {

// Takes the particle system's own rate multiplier as the base for later starts. StartParticles
// writes its result into that same field, so reading it again after a start at 0.2 would turn a
// stock rate of 10 into 2.
void CloudsParticles::OnFirstFrame() {
    if (!ps)
        ps = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* system = ps.get())
        stockEmissionRate = system->rateMultiplier;
    ListenForRestart();
}

// Unsubscribes from the manager that was joined, since the shared instance may be another one by
// now.
void CloudsParticles::OnDisable() {
    if (GameManager* game = restartSource_.get())
        game->RestartEvent.Remove(this, &CloudsParticles::OnRestart);
    // Forgetting the manager lets ListenForRestart join the same one again.
    restartSource_ = nullptr;
}

void CloudsParticles::ListenForRestart() {
    GameManager* game = GameManager::Instance.get();
    if (!game || game == restartSource_.get())
        return;
    if (GameManager* old = restartSource_.get())
        old->RestartEvent.Remove(this, &CloudsParticles::OnRestart);
    game->RestartEvent.Add(this, &CloudsParticles::OnRestart);
    restartSource_ = game;
}

void CloudsParticles::AdjustForTransition() {
    if (engine::ParticleSystem* system = ps.get())
        system->lifetimeMultiplier = kTransitionLifetime;
}

void CloudsParticles::StartParticles() {
    // The clouds of the very first start, behind which the first level loads, gather silently.
    const SaveManager* progress = SaveManager::Instance.get();
    // Without a save manager the clouds are silent too.
    if (progress && !progress->FirstStart())
        if (SoundManager* sound = SoundManager::Instance.get())
            sound->PlaySound(AudioClipEnum::CloudsIn);
    // The overload leaves lifetimes alone, so a value left by the dialog has to be replaced here.
    AdjustForTransition();
    StartParticles(1.0f);
}

void CloudsParticles::StartParticles(float emissionRate) {
    engine::ParticleSystem* system = ps.get();
    if (!system)
        return;
    system->emissionEnabled = true;
    system->rateMultiplier = stockEmissionRate * emissionRate;
    system->Play();
}

void CloudsParticles::StopParticles() {
    if (engine::ParticleSystem* system = ps.get()) {
        system->emissionEnabled = false;
        system->Stop();
    }
    // A wait left from an earlier send-away is dropped, so two quick calls do not announce the
    // clear sky twice.
    StopTask(waitForClearSky);
    waitForClearSky.Reset();
    // On an inactive object no wait starts, and this send-away announces nothing.
    if (gameObject().activeInHierarchy())
        waitForClearSky = StartTask(WaitForClearSky());
}

// A player who taps (or presses a key that plays) while the clouds thin out wants to play: the
// clouds go at once and the sky clears in that frame, with the same events in the same order. The
// tap itself came before the sky cleared and turned nothing; the next one counts.
engine::Task CloudsParticles::WaitForClearSky() {
    while (ps && ps->particleCount() > kClearSkyParticles) {
        if (PlayerAsksToPlay()) {
            ps->Clear();
            break;
        }
        co_await engine::NextFrame{};
    }
    if (SkyBecomeClear.HasSubscribers())
        SkyBecomeClear.Invoke();
}

// Not behind a fade, which takes every touch, nor while a restart's clouds have yet to be sent
// away (a clear sky then would be followed by a second one).
bool CloudsParticles::PlayerAsksToPlay() const {
    const SceneController* controller = SceneController::Instance.get();
    if ((controller && controller->isFading) || restartTask_.Running())
        return false;
    const engine::Input& input = engine::World::Current().input();
    for (const engine::Touch& touch : input.touches())
        if (touch.phase == engine::TouchPhase::Ended && !touch.canceled)
            return true;
    for (engine::Key key : {engine::Key::Space, engine::Key::Enter, engine::Key::Left,
                            engine::Key::Right, engine::Key::Up, engine::Key::Down})
        if (input.GetKeyUp(key))
            return true;
    return false;
}

engine::Task CloudsParticles::StartParticlesForDialog(float delay) {
    co_await engine::WaitSeconds{delay};
    if (engine::ParticleSystem* system = ps.get())
        system->lifetimeMultiplier = kDialogLifetime;
    // The overload with a rate plays no sound and keeps the dialog lifetime just set; the one
    // without would overwrite it.
    StartParticles(kDialogRate);
}

void CloudsParticles::SkyIsClear() {
    SkyBecomeClear.Invoke();
}

void CloudsParticles::OnRestart() {
    // Otherwise the earlier task's StopParticles would cut the new gathering short.
    StopTask(restartTask_);
    restartTask_ = StartTask(RestartClouds());
}

engine::Task CloudsParticles::RestartClouds() {
    AdjustForTransition();
    StartParticles();
    co_await engine::WaitSeconds{1.0f};
    StopParticles();
}

}  // namespace aqueduct
