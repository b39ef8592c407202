// GameUI: the level screen's own controls.

#include "game/hud/GameUI.h"

#include "game/flow/LevelLoader.h"

namespace aqueduct {

// Pressed again while the switch to the menu is under way, it changes nothing.
void GameUI::OnClickBackToMesh() {
    if (LevelLoader* loader = LevelLoader::Instance.get(); loader && !loader->SwitchUnderWay())
        loader->BackToMenu();
}

}  // namespace aqueduct
