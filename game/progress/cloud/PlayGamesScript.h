#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/events/Event.h"
#include "game/progress/save/LevelsData.h"

namespace aqueduct {

class GameService;
class SaveManager;

// Keeps the player's progress in step with the cloud saved game "GPGS" of the game service.
// The two are merged level by level, each level keeping the better of its two states
// (ProgressMerge), so richer progress on either side is never thrown away: the local progress
// takes whatever the cloud holds beyond it (and the menu is told), the cloud is saved to when
// the local side holds more. The diagnostic lines still say which side has reached further
// (more chapters, or as many and more levels in the last one). One shared instance lives in the
// main scene and survives every scene load.
class PlayGamesScript : public engine::Component, public engine::SharedInstance<PlayGamesScript> {
  public:
    // The cloud saved game's name.
    static constexpr const char* SAVE_NAME = "GPGS";
    // Preference key: 1 until cloud progress has been received once, then 0.
    static constexpr const char* IsFirstTimeGPGS = "IsFirstTimeGPGS";

    // The service to sign in with; the desktop one is used when none is set.
    std::shared_ptr<GameService> gameService;

    bool isSaving = false;           // a cloud save was asked for since the last load
    bool isCloudDataLoaded = false;  // a cloud text has been processed

    engine::Event<const std::string&> DebugMessageEvent{"DebugMessageEvent", {"message"}};
    // Local progress was replaced by the cloud's.
    engine::Event<> DataSavedLocalEvent{"DataSavedLocalEvent"};

    // Signs the player in; the cloud is loaded when the service answers, whatever it says.
    void GPGSInit();
    // Loads the cloud saved game (when signed in) and merges it with the local progress.
    void LoadData();
    // Writes the local progress to the cloud saved game (when signed in).
    void SaveDataToCloud();
    // The cloud text of the local progress.
    std::string GameDataToString() const;
    // Merges a received cloud text with the local progress.
    void StringToGameData(const std::string& cloudData);
    // Makes a chapter list the local progress: the save file, the store, and the menu told.
    void SaveLocal(const std::vector<LevelsData>& cloudList);

    // What a merge changed: the local progress (it gained from the received list) and whether
    // the received list lacked something the local one holds.
    struct MergeResult {
        bool localGained = false;
        bool receivedLacked = false;
    };
    // Merges the cloud's progress with the local progress, level by level. `received` holds
    // at least one chapter and stays within the save file's limits.
    MergeResult MergeReceived(const std::vector<LevelsData>& received);

    void OnCreate() override;
    void OnFirstFrame() override;

  private:
    void Debug(const std::string& message) { DebugMessageEvent.Invoke(message); }
    bool SignedIn() const;
    void NoCloudProgress(const SaveManager* store);
    MergeResult MergeWithLocal(const std::vector<LevelsData>& cloud,
                               const std::vector<LevelsData>& local);
};

}  // namespace aqueduct
