// LevelSceneBuilder: "LevelScene", the one scene that plays every level.

#include "content/scenes/LevelSceneBuilder.h"

#include "content/scenes/ExtraStepsPanelBuilder.h"
#include "content/scenes/GameOverPanelBuilder.h"
#include "content/scenes/LevelControlsBuilder.h"
#include "content/scenes/LevelCountersBuilder.h"
#include "content/scenes/ModeCardBuilder.h"
#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/SeasonalSceneParts.h"
#include "content/templates/BoardTemplate.h"
#include "content/templates/ExitFlagTemplate.h"
#include "content/templates/TemplateLibrary.h"
#include "content/templates/menu/MenuSprites.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "game/board/BoardBatching.h"
#include "game/board/BoardManager.h"
#include "game/board/ExitMarker.h"
#include "game/flow/GameManager.h"
#include "game/hud/BackButton.h"
#include "game/hud/GameUI.h"
#include "game/hud/LevelScreenLayout.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/GameOverDialog.h"
#include "game/tutorial/TutorialManager.h"
#include "game/water/AfterRotateDust.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {
namespace {

engine::GameObject& AddLevelScreen(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& screen = world.CreateObjectIn("LevelUI", scene);
    screen.AddComponent<engine::Canvas>().sortingOrder = 10;
    auto& screenRect = screen.AddComponent<engine::ScreenRect>();
    screenRect.anchorMin = {0.0f, 0.0f};
    screenRect.anchorMax = {1.0f, 1.0f};
    auto& ui = screen.AddComponent<GameUI>();

    engine::GameObject& back = world.CreateObject("BackToMenuButton", &screen.transform());
    auto& rect = back.AddComponent<engine::ScreenRect>();
    const engine::Application& app = world.app();
    const LevelScreenLayout::Placement place = LevelScreenLayout::PlacementOf(
        LevelScreenLayout::Area::Back, app.screenWidth, app.screenHeight);
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.offset = place.offset;
    rect.size = place.size;
    auto& image = back.AddComponent<engine::Image>();
    image.sprite = menu::MenuSprites::IconPicture(menu::MenuSprites::Icon::Prev, false);
    image.color = {1.0f, 1.0f, 1.0f, 0.95f};
    back.AddComponent<engine::ScreenButton>().onClick.Add(&ui, &GameUI::OnClickBackToMesh);
    ScreenButtonPress::Add(back, glm::vec4(1.0f), 0.0f,
                           menu::MenuSprites::IconPicture(menu::MenuSprites::Icon::Prev, true));
    // Faded in once the camera has arrived, out at the end of the level.
    back.AddComponent<engine::CanvasGroup>();
    back.AddComponent<BackButton>();
    return screen;
}

BoardManager& AddBoard(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateObjectIn("BoardManager", scene);
    auto& board = object.AddComponent<BoardManager>();
    board.cellTemplate = world.resources().Load<engine::Template>(TemplateLibrary::kCellName);
    board.borderCellTemplate =
        world.resources().Load<engine::Template>(TemplateLibrary::kBorderCellName);
    auto& batching = object.AddComponent<BoardBatching>();
    batching.boardManager = &board;
    batching.groundTiles = BoardTemplate::GroundTiles();
    auto& exit = object.AddComponent<ExitMarker>();
    exit.board = &board;
    exit.flagTemplate = ExitFlagTemplate::Make();
    return board;
}

// A low puff of dust that the connection manager moves under each piece as its turn ends.
AfterRotateDust& AddDust(engine::Scene& scene) {
    engine::GameObject& object = engine::World::Current().CreateObjectIn("AfterRotateDust", scene);
    object.transform().localPosition = {0.0f, 0.05f, 0.0f};
    auto& puff = object.AddComponent<engine::ParticleSystem>();
    puff.rateOverTime = 0.0f;
    puff.burst = 16;
    puff.startLifetime = 0.6f;
    puff.startSpeed = 0.7f;
    puff.startSize = 0.16f;
    puff.endSizeFactor = 2.0f;
    puff.emitBox = {0.8f, 0.05f, 0.8f};
    puff.direction = {0.0f, 0.4f, 0.0f};
    puff.spread = 0.6f;
    puff.gravity = {0.0f, -0.6f, 0.0f};
    puff.startColor = {0.9f, 0.85f, 0.74f, 0.85f};
    puff.seed = 61;
    return object.AddComponent<AfterRotateDust>();
}

}  // namespace

// The objects are created in the order their first frames must run:
// - "GameManager" (the game manager, then the game-mode manager on the same object) first: it
//   places the scenery and has the board built on its first frame, before anything that reads
//   the board;
// - "BoardManager" (with its mesh batcher) and "ConnectionManager" after it: the connection
//   manager collects the pieces the board manager has built, so its first frame must come after
//   the game manager's;
// - the game-over dialog, the counters and the mode sign after the game-mode manager, whose
//   first frame sets the maxima the counters show;
// - the snow and the tutorial (with its hint effect): the tutorial reads the board's cells and
//   subscribes to the connection manager on its first frame;
// - the level screen's controls after them: the hint, like the tutorial, subscribes to the
//   connection manager, and the controls place the tutorial's lines; the mode card after them,
//   after the game-mode manager, whose mode and allowance it shows; the offer of extra turns
//   is the screen's last child, so that it covers every other control.
void LevelSceneBuilder::Build(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& managers = world.CreateObjectIn("GameManager", scene);
    auto& game = managers.AddComponent<GameManager>();
    auto& referee = managers.AddComponent<GameModeManager>();
    game.gameModeManager = &referee;
    game.BoardScript = &AddBoard(scene);
    auto& network =
        world.CreateObjectIn("ConnectionManager", scene).AddComponent<ConnectionManager>();
    network.dust = &AddDust(scene);
    GameOverDialog& dialog = GameOverPanelBuilder::Build(scene);
    dialog.gameManager = &game;
    game.gameOverDialog = &dialog;
    LevelCountersBuilder::Build(scene, referee);
    engine::GameObject& screen = AddLevelScreen(scene);
    TutorialManager& tutorial = SeasonalSceneParts::AddToLevelScene(scene);
    LevelControlsBuilder::Build(scene, screen, game, referee, tutorial);
    ModeCardBuilder::Build(screen, game, referee);
    referee.videoPanel = &ExtraStepsPanelBuilder::Build(screen, referee);
}

}  // namespace aqueduct
