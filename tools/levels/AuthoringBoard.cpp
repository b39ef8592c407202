// AuthoringBoard: a board manager outside play, as the level designer's editor has it.

#include "tools/levels/AuthoringBoard.h"

#include "content/ContentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardManager.h"
#include "game/board/Style.h"

namespace aqueduct::levels {

// Sets up a private world with the registered content and a scene holding a style object and a
// board manager in authoring mode. Load and Save pass their work to that manager. The scene
// callback sets board_, so the scene is loaded immediately: the other methods use the pointer
// without checking it.
AuthoringBoard::AuthoringBoard(const std::optional<std::filesystem::path>& contentDir)
    : world_(std::make_unique<engine::World>()) {
    ContentRegistry::Register(*world_, contentDir);
    world_->scenes().Register("demoscene", [this](engine::Scene&) {
        engine::World& world = *world_;
        world.CreateObject("Style").AddComponent<Style>().style =
            world.resources().Load<StyleAsset>("Style");
        board_ = &world.CreateObject("BoardManager").AddComponent<BoardManager>();
        board_->authoring = true;
        board_->cellTemplate = world.resources().Load<engine::Template>("Cells/Cell");
        board_->borderCellTemplate = world.resources().Load<engine::Template>("Cells/BorderCell");
    });
    world_->scenes().LoadSceneNow("demoscene");
}

// board_ is a plain pointer to a component in world_, so it needs no release of its own.
AuthoringBoard::~AuthoringBoard() = default;

void AuthoringBoard::Load(std::shared_ptr<const LevelAsset> level) {
    // The id is read before `level` is moved away, since the pointer is empty afterwards. `level`
    // must not be null.
    board_->levelId = level->id;
    board_->LoadFromLevelAsset(std::move(level));
}

std::shared_ptr<LevelAsset> AuthoringBoard::Save() {
    return board_->SaveToLevelAsset();
}

}  // namespace aqueduct::levels
