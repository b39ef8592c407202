#include "content/scenes/LevelSceneBuilder.h"

#include "content/scenes/SeasonalSceneParts.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "game/flow/GameUI.h"

namespace aqueduct {
namespace {

void AddBackToMenu(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& screen = world.CreateObjectIn("LevelUI", scene);
    screen.AddComponent<engine::Canvas>().sortingOrder = 10;
    auto& screenRect = screen.AddComponent<engine::ScreenRect>();
    screenRect.anchorMin = {0.0f, 0.0f};
    screenRect.anchorMax = {1.0f, 1.0f};
    auto& ui = screen.AddComponent<GameUI>();

    engine::GameObject& back = world.CreateObject("BackToMenuButton", &screen.transform());
    auto& rect = back.AddComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    rect.offset = {70.0f, -70.0f};
    rect.size = {96.0f, 96.0f};
    auto& image = back.AddComponent<engine::Image>();
    image.color = {1.0f, 1.0f, 1.0f, 0.85f};
    image.cornerRadius = 48.0f;
    back.AddComponent<engine::ScreenButton>().onClick.Add(&ui, &GameUI::OnClickBackToMesh);
}

}  // namespace

// The objects are created in the order their first frames must run:
// - "GameManager" (the game manager, then the game-mode manager on the same object) first: it
//   places the scenery and has the board built on its first frame, before anything that reads
//   the board;
// - "BoardManager" (with its mesh batcher) and "ConnectionManager" after it: the connection
//   manager collects the pieces the board manager has built, so its first frame must come after
//   the game manager's;
// - "GameOverDialog", the counters and the tutorial after the game-mode manager, whose first
//   frame sets the maxima the counters show.
// Their components belong to the board, water and rules of the game and are added with them.
void LevelSceneBuilder::Build(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    world.CreateObjectIn("GameManager", scene);
    world.CreateObjectIn("BoardManager", scene);
    world.CreateObjectIn("ConnectionManager", scene);
    world.CreateObjectIn("GameOverDialog", scene);
    AddBackToMenu(scene);
    SeasonalSceneParts::AddToLevelScene(scene);
}

}  // namespace aqueduct
