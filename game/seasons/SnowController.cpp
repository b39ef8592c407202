// SnowController: lets the snow fall in the cold seasons.

#include "game/seasons/SnowController.h"

#include "game/seasons/SeasonsManager.h"

namespace aqueduct {

void SnowController::OnFirstFrame() {
    if (!IsWintry(SeasonsManager::Current()))
        return;
    if (engine::ParticleSystem* flakes = snow.get())
        flakes->Play();
}

}  // namespace aqueduct
