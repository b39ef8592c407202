// GameUI: the level screen's own controls.

#include "game/hud/GameUI.h"

#include "game/flow/LevelLoader.h"

namespace aqueduct {

void GameUI::OnClickBackToMesh() {
    if (LevelLoader* loader = LevelLoader::Instance.get())
        loader->BackToMenu();
}

}  // namespace aqueduct
