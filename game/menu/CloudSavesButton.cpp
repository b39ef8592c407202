// CloudSavesButton: signs the player in to the game service, which then brings the cloud progress.

#include "game/menu/CloudSavesButton.h"

#include "engine/core/GameObject.h"
#include "game/progress/cloud/GameService.h"
#include "game/progress/cloud/PlayGamesScript.h"

namespace aqueduct {

void CloudSavesButton::OnFirstFrame() {
    const PlayGamesScript* cloud = PlayGamesScript::Instance.get();
    if (!cloud || !cloud->gameService || !cloud->gameService->CanSignIn())
        gameObject().SetActive(false);
}

void CloudSavesButton::Tap() {
    if (PlayGamesScript* cloud = PlayGamesScript::Instance.get())
        cloud->GPGSInit();
}

}  // namespace aqueduct
