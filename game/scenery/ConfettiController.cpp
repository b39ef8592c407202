// ConfettiController: confetti over the board when the last level of a chapter is won.

#include "game/scenery/ConfettiController.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"

namespace aqueduct {

void ConfettiController::OnFirstFrame() {
    LevelLoader* loader = LevelLoader::Instance.get();
    if (!loader || watchingLoads_)
        return;
    watchingLoads_ = true;
    loader->LevelSceneLoadedEvent.Add(this, &ConfettiController::OnLevelLoaded);
    loader->MenuLoadedEvent.Add(this, &ConfettiController::OnMenuLoaded);
}

void ConfettiController::OnDisable() {
    WatchWins(false);
    if (!watchingLoads_)
        return;
    watchingLoads_ = false;
    if (LevelLoader* loader = LevelLoader::Instance.get()) {
        loader->LevelSceneLoadedEvent.Remove(this, &ConfettiController::OnLevelLoaded);
        loader->MenuLoadedEvent.Remove(this, &ConfettiController::OnMenuLoaded);
    }
}

// A comparison of two references a frame: the level scene brings its game manager before its
// first frames, so the wins of a level opened at launch are heard from its first frame on.
void ConfettiController::OnFrame() {
    GameManager* game = GameManager::Instance.get();
    if (game && game != watched_.get())
        WatchWins(true);
}

// Each level scene brings its own game manager; the handler goes to the one now playing, and a
// handler left on the manager of an earlier level goes with that manager.
void ConfettiController::WatchWins(bool watch) {
    GameManager* game = watch ? GameManager::Instance.get() : nullptr;
    if (game == watched_.get())
        return;
    if (GameManager* old = watched_.get())
        old->GameWinEvent.Remove(this, &ConfettiController::OnGameWin);
    watched_ = game;
    if (game)
        game->GameWinEvent.Add(this, &ConfettiController::OnGameWin);
}

void ConfettiController::OnLevelLoaded() {
    WatchWins(true);
}

void ConfettiController::OnMenuLoaded() {
    if (engine::ParticleSystem* confetti = particleSystem.get())
        confetti->Stop(true, true);
    WatchWins(false);
}

void ConfettiController::OnGameWin() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (!loader || !loader->IsLastLevelAtChapter())
        return;
    if (engine::ParticleSystem* confetti = particleSystem.get())
        confetti->Play(true);
}

}  // namespace aqueduct
