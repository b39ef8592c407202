// CountersStand: keeps the level's counters in their area of the level screen.

#include "game/hud/CountersStand.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/flow/GameManager.h"
#include "game/hud/LevelScreenLayout.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

// Pins the object to the counters' screen area as the main camera sees it, working out position,
// rotation and scale anew every frame so that it follows camera moves and screen size changes. In
// the simple game mode the object is switched off on its first frame instead.
void CountersStand::OnFirstFrame() {
    const GameManager* game = GameManager::Instance.get();
    const GameModeManager* referee = game ? game->gameModeManager.get() : nullptr;
    if (referee && referee->GameMode == GameModesEnum::Simple) {
        gameObject().SetActive(false);
        return;
    }
    Place();
}

void CountersStand::OnFrame() {
    Place();
}

void CountersStand::Place() {
    if (!camera_)
        camera_ = engine::Camera::main();
    const engine::Camera* camera = camera_.get();
    const engine::Application& app = engine::World::Current().app();
    if (!camera || app.screenHeight <= 0)
        return;
    const engine::ScreenRect::Rect area = LevelScreenLayout::RectOf(
        LevelScreenLayout::Area::Counters, app.screenWidth, app.screenHeight);
    const engine::Ray sight = camera->ScreenPointToRay(area.Center());
    // Distance along the ray to height 0: from height 10 with a downward slope of -0.8 it is 12.5.
    // A ray that doesn't point down never gets there, and the fallback puts the stand at the ray's
    // origin.
    const float toGround =
        sight.direction.y < 0.0f ? -sight.origin.y / sight.direction.y : distanceFromGround;
    engine::Transform& stand = transform();
    stand.SetPosition(sight.origin + sight.direction * (toGround - distanceFromGround));
    stand.SetRotation(camera->transform().rotation());
    // An orthographic view shows 2 * size world units over the screen's height.
    const float unitsPerPixel =
        2.0f * camera->orthographicSize / static_cast<float>(app.screenHeight);
    // With size 5 and a height of 1000 pixels, one pixel is 0.01 units, so an area 150 pixels high
    // gives a scale of 1.5.
    stand.localScale = glm::vec3((area.max.y - area.min.y) * unitsPerPixel);
}

}  // namespace aqueduct
