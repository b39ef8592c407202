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

// Each level scene brings its own game manager; the handler goes to the one now playing.
void ConfettiController::WatchWins(bool watch) {
    if (watchingWins_ == watch)
        return;
    GameManager* game = GameManager::Instance.get();
    if (watch && !game)
        return;
    watchingWins_ = watch;
    if (!game)
        return;
    if (watch)
        game->GameWinEvent.Add(this, &ConfettiController::OnGameWin);
    else
        game->GameWinEvent.Remove(this, &ConfettiController::OnGameWin);
}

void ConfettiController::OnLevelLoaded() {
    // A handler left on a game manager of an earlier level goes with that manager.
    watchingWins_ = false;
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
