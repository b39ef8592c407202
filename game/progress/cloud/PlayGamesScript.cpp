// PlayGamesScript: keeps the progress in step with the cloud saved game "GPGS".

#include "game/progress/cloud/PlayGamesScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/board/Tags.h"
#include "game/progress/ProgressMerge.h"
#include "game/progress/SaveGameSystem.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/DesktopGameService.h"
#include "game/progress/cloud/JsonHelper.h"
#include "game/progress/save/SaveLimits.h"
#include "game/progress/save/Saves.h"

namespace aqueduct {
namespace {

engine::Preferences& Prefs() {
    return engine::World::Current().prefs();
}

// "cloud saved game GPGS" and what follows, built by appending: g++ 12 at -O2 warns falsely
// (-Warray-bounds) inside the standard library when a literal is added to a temporary string.
std::string CloudGameLine(std::string_view what, const std::string& detail) {
    std::string line = "cloud saved game ";
    line += PlayGamesScript::SAVE_NAME;
    line += what;
    line += detail;
    return line;
}

}  // namespace

void PlayGamesScript::OnCreate() {
    if (!ClaimSharedInstance(/*surviveLoads=*/true))
        return;
    if (!gameService)
        gameService = std::make_shared<DesktopGameService>();
}

// The first launch creates the flag as 1; once cloud progress has been received (the flag is
// 0), every launch signs in by itself.
void PlayGamesScript::OnFirstFrame() {
    if (!Prefs().HasKey(IsFirstTimeGPGS))
        Prefs().SetInt(IsFirstTimeGPGS, 1);
    if (Prefs().GetInt(IsFirstTimeGPGS) == 0)
        GPGSInit();
}

bool PlayGamesScript::SignedIn() const {
    return gameService && gameService->IsAuthenticated();
}

void PlayGamesScript::GPGSInit() {
    if (!gameService)
        return;
    engine::Ref<PlayGamesScript> self(this);
    gameService->Authenticate([self](bool) {
        if (PlayGamesScript* script = self.get())
            script->LoadData();
    });
}

void PlayGamesScript::LoadData() {
    if (!SignedIn())
        return;
    isSaving = false;
    engine::Ref<PlayGamesScript> self(this);
    gameService->ReadSavedGame(SAVE_NAME, [self](const std::optional<std::string>& text) {
        PlayGamesScript* script = self.get();
        if (script && text)
            script->StringToGameData(*text);
    });
}

void PlayGamesScript::SaveDataToCloud() {
    if (!SignedIn())
        return;
    Debug("user auth for save");
    isSaving = true;
    const SaveManager* store = SaveManager::Instance.get();
    if (store && store->ChaptersData)
        gameService->WriteSavedGame(SAVE_NAME, GameDataToString());
}

std::string PlayGamesScript::GameDataToString() const {
    const SaveManager* store = SaveManager::Instance.get();
    if (!store || !store->ChaptersData)
        return JsonHelper::ToJson({}, false);
    return JsonHelper::ToJson(*store->ChaptersData, false);
}

void PlayGamesScript::StringToGameData(const std::string& cloudData) {
    Debug("string to game data");
    const SaveManager* store = SaveManager::Instance.get();
    if (cloudData.empty()) {
        NoCloudProgress(store);
        return;
    }
    std::string error;
    const std::optional<std::vector<LevelsData>> cloud = JsonHelper::FromJson(cloudData, error);
    if (!cloud) {
        // Local progress and the cloud text both stay as they are.
        engine::Log::Error(CloudGameLine(": ", error));
        Debug("cloud data cannot be read: " + error);
        return;
    }
    if (auto exceeded = SaveLimits::Check(*cloud)) {
        // Taken as local progress, it would make a save file the reader refuses at the next
        // start; the local progress stays as it is.
        engine::Log::Error(CloudGameLine(" is refused: ", *exceeded));
        Debug("cloud data refused: " + *exceeded);
        return;
    }
    Debug("cloudList.Count:" + std::to_string(cloud->size()));
    if (cloud->empty()) {
        // A list without chapters holds no progress; taken as the local one, it would leave
        // not even the first level open.
        NoCloudProgress(store);
        return;
    }
    if (Prefs().GetInt(IsFirstTimeGPGS, 1) == 1)
        Prefs().SetInt(IsFirstTimeGPGS, 0);
    MergeReceived(*cloud);
    isCloudDataLoaded = true;
}

PlayGamesScript::MergeResult PlayGamesScript::MergeReceived(
    const std::vector<LevelsData>& received) {
    const SaveManager* store = SaveManager::Instance.get();
    if (store && store->ChaptersData && !store->ChaptersData->empty())
        return MergeWithLocal(received, *store->ChaptersData);
    SaveLocal(received);
    return {true, false};
}

void PlayGamesScript::NoCloudProgress(const SaveManager* store) {
    isCloudDataLoaded = true;
    Debug("cloudData is empty and progress is null");
    if (store && store->ChaptersData)
        SaveDataToCloud();
}

// Level by level, the best of both. The lines of the diagnostic panel say which side has
// reached further, as they always have; what is written follows the merge: the local side when
// the cloud held more, the cloud when the local side did (both when each held something the
// other lacked); the local side first, so that what the cloud is sent is the best of both.
// `local` is read before anything replaces it.
PlayGamesScript::MergeResult PlayGamesScript::MergeWithLocal(const std::vector<LevelsData>& cloud,
                                                             const std::vector<LevelsData>& local) {
    const std::vector<LevelsData> best = ProgressMerge::Best(local, cloud);
    const MergeResult result{best != local, best != cloud};
    const auto takeBest = [&] {
        if (result.localGained)
            SaveLocal(best);
    };
    const auto saveToCloud = [&] {
        if (result.receivedLacked)
            SaveDataToCloud();
    };
    const std::size_t cloudLevels = cloud.back().LevelsState.size();
    const std::size_t localLevels = local.back().LevelsState.size();
    if (cloud.size() > local.size()) {
        takeBest();
        Debug("cloud data > chapters data");
        saveToCloud();
    } else if (cloud.size() < local.size()) {
        Debug("ChaptersData.Count > cloudList.Count");
        takeBest();
        saveToCloud();
    } else if (cloudLevels > localLevels) {
        takeBest();
        Debug("cloud levels > local levels");
        saveToCloud();
    } else if (cloudLevels < localLevels) {
        takeBest();
        saveToCloud();
        Debug("local levels > cloud levels");
    } else {
        takeBest();
        saveToCloud();
    }
    return result;
}

// Written through the store, whose write merges with the file as every write of progress does.
void PlayGamesScript::SaveLocal(const std::vector<LevelsData>& cloudList) {
    if (SaveManager* store = SaveManager::Instance.get()) {
        store->ChaptersData = cloudList;
        store->SaveGame();
    } else {
        SaveGameSystem::SaveGame(Saves(cloudList), Tags::SAVE_NAME);
    }
    DataSavedLocalEvent.Invoke();
}

}  // namespace aqueduct
