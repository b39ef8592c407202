// CloudSavesButton: signs the player in to the game service, which then brings the cloud progress.

#include "game/menu/CloudSavesButton.h"

#include "game/progress/cloud/PlayGamesScript.h"

namespace aqueduct {

void CloudSavesButton::Tap() {
    if (PlayGamesScript* cloud = PlayGamesScript::Instance.get())
        cloud->GPGSInit();
}

}  // namespace aqueduct
