// GameModeSigns: places the sign of the level's mode in the level scene.

#include "game/hud/GameModeSigns.h"

#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/flow/GameManager.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

// Either sign stands as the steps sign is turned, at this object's place, as its child.
void GameModeSigns::OnFirstFrame() {
    const GameManager* game = GameManager::Instance.get();
    if (!game || !BoardManager::Instance)
        return;
    const GameModeManager* referee = game->gameModeManager.get();
    if (!referee || !stepsSign)
        return;
    std::shared_ptr<engine::Template> sign;
    if (referee->GameMode == GameModesEnum::LimitedWater)
        sign = waterSign;
    else if (referee->GameMode == GameModesEnum::LimitedSteps)
        sign = stepsSign;
    if (!sign)
        return;
    const glm::quat rotation = stepsSign->Prototype().transform().rotation();
    sign->Instantiate(transform().position(), rotation, &transform());
}

}  // namespace aqueduct
