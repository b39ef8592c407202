// RateButton: opens the page where the player rates the game.

#include "game/menu/RateButton.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "game/device/ReleaseManager.h"

namespace aqueduct {

void RateButton::Tap() {
    engine::Application& app = engine::World::Current().app();
    if (ReleaseManager* release = ReleaseManager::instance.get())
        app.OpenURL(release->RatingLink(app.platform));
}

}  // namespace aqueduct
