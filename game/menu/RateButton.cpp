// RateButton: opens this game's page in the store the build is for.

#include "game/menu/RateButton.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "game/device/ReleaseManager.h"

namespace aqueduct {

void RateButton::Tap() {
    if (ReleaseManager* release = ReleaseManager::instance.get())
        engine::World::Current().app().OpenURL(release->GetAppLink());
}

}  // namespace aqueduct
