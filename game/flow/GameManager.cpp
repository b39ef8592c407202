#include "game/flow/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace aqueduct {

engine::Ref<GameManager> GameManager::Instance;

void GameManager::OnCreate() {
    if (!Instance)
        Instance = this;
    else if (Instance.get() != this)
        engine::World::Current().Destroy(&gameObject());
}

}  // namespace aqueduct
