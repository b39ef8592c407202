// SluvetEnvironment: a decorative channel of the scenery, outside the board.

#include "game/scenery/SluvetEnvironment.h"

#include "game/board/AbstractShape.h"
#include "game/flow/GameManager.h"
#include "game/rules/GameModeManager.h"
#include "game/water/WaterFilling.h"
#include "game/water/WaterMeshAnim.h"

namespace aqueduct {

// The surface's flag is written for both kinds of channel, so it follows isIn whatever it held
// before: true for the feeding one, false for the outflow.
void SluvetEnvironment::OnCreate() {
    shape = GetComponent<AbstractShape>();
    if (AbstractShape* piece = shape.get())
        if (WaterMeshAnim* surface = piece->RefWaterAnim.get())
            surface->startFilled = isIn;
}

void SluvetEnvironment::OnFirstFrame() {
    Subscribe(true);
}

void SluvetEnvironment::OnDisable() {
    Subscribe(false);
}

// Without a game manager this does nothing and leaves the flag alone, so the flag is true only
// while the three handlers are registered.
void SluvetEnvironment::Subscribe(bool subscribe) {
    GameManager* game = GameManager::Instance.get();
    if (!game || subscribe == subscribed_)
        return;
    subscribed_ = subscribe;
    if (subscribe) {
        game->GameWinEvent.Add(this, &SluvetEnvironment::OnLevelPassed);
        game->RestartEvent.Add(this, &SluvetEnvironment::OnLevelRestart);
        game->GameLooseEvent.Add(this, &SluvetEnvironment::OnLevelLoose);
    } else {
        game->GameWinEvent.Remove(this, &SluvetEnvironment::OnLevelPassed);
        game->RestartEvent.Remove(this, &SluvetEnvironment::OnLevelRestart);
        game->GameLooseEvent.Remove(this, &SluvetEnvironment::OnLevelLoose);
    }
}

// The fallback to Simple also covers a manager that has no game-mode manager, and a loss then
// drains nothing.
GameModesEnum SluvetEnvironment::CurrentGameMode() {
    if (const GameManager* game = GameManager::Instance.get())
        if (const GameModeManager* referee = game->gameModeManager.get())
            return referee->GameMode;
    return GameModesEnum::Simple;
}

void SluvetEnvironment::OnLevelPassed() {
    // The water won through the exit runs on into the outflow channel.
    if (!isIn)
        Fill();
}

// The feeding channel may have been drained by a loss, so its surface is set straight to full,
// without going through the filling controller. The outflow is drained whether or not the level
// had been won.
void SluvetEnvironment::OnLevelRestart() {
    if (isIn) {
        if (AbstractShape* piece = shape.get())
            if (WaterMeshAnim* surface = piece->RefWaterAnim.get())
                surface->SetFilled();
        return;
    }
    Drain();
}

// The mode is asked for at the moment of the loss, not remembered. A feeding channel emptied here
// stays empty until the restart handler fills it again.
void SluvetEnvironment::OnLevelLoose() {
    // Only running out of water empties the channels, the feeding one included.
    if (CurrentGameMode() == GameModesEnum::LimitedWater)
        Drain();
}

// Does nothing when the shape or its filling controller is absent, and Drain follows the same
// path.
void SluvetEnvironment::Fill() {
    if (AbstractShape* piece = shape.get())
        if (WaterFilling* filling = piece->waterFilling.get())
            filling->Fill();
}

void SluvetEnvironment::Drain() {
    if (AbstractShape* piece = shape.get())
        if (WaterFilling* filling = piece->waterFilling.get())
            filling->Drain();
}

}  // namespace aqueduct
