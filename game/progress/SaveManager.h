#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/events/Event.h"
#include "game/board/SharedEnums.h"
#include "game/progress/save/LevelsData.h"

namespace aqueduct {

// The player's progress store. It lives in the main scene for the whole run (one shared
// instance). The chapter list is loaded from the save file when the store is created and
// written back after every win. A level keeps its best result: a replay won with fewer stars
// does not lower it. Every write merges with what the file holds (ProgressMerge, under the data
// folder's lock), so a second copy of the game on the same folder, or another tab of the page,
// keeps every win of its own and the list here gains theirs. The small settings below live in
// the preferences store and are read and written there at every access, never cached.
class SaveManager : public engine::Component, public engine::SharedInstance<SaveManager> {
  public:
    // The preference key of the current chapter (it has no named constant in Tags).
    static constexpr const char* CHAPTER_KEY = "chapter";
    // The preference key of the extra-steps offers declined in the current level (no constant
    // in Tags either).
    static constexpr const char* NO_NUM_KEY = "NoNum";

    // One entry per chapter reached, in chapter order; absent until progress has been loaded,
    // merged from the cloud or first saved. Absent reads as only the very first level open.
    std::optional<std::vector<::LevelsData>> ChaptersData;

    // Raised when the list gained progress from elsewhere (what another copy of the game wrote,
    // a file imported) or was replaced, so that what shows it is refreshed.
    engine::Event<> ProgressChangedEvent{"ProgressChangedEvent"};

    // The entry of the current chapter; none when the list is absent or does not reach it.
    const ::LevelsData* LevelsData() const;
    const ::LevelsData* GetLevelDataByChapter(std::int32_t chapterNumber) const;

    // Records a won level of the current chapter (the level loader's level) with its rating
    // unless it holds a better one already, opens the next level or the next chapter when the
    // newest one was won, and writes the save file.
    void SaveCurrentLevel(LevelStateEnum state);
    // Writes the chapter list to the save file, merged with what the file holds now.
    void SaveGame();
    // Takes in what the save file holds after something else changed it (another tab of the
    // page): the best of both becomes the list here, and the file gets it too when the list
    // here held more.
    void TakeStoredProgress();
    // Makes `chapters` the progress, whatever it holds (the player asked for it): the progress
    // there was is first set aside as "sluvet_save.sav.replaced-YYYYMMDD-HHMMSS" (`kept`; none
    // when there was no progress), so it can be put back. False, with nothing replaced and the
    // reason in `error`, when it could not be set aside or the new progress not written.
    bool ReplaceProgress(const std::vector<::LevelsData>& chapters,
                         std::optional<std::filesystem::path>& kept, std::string& error);
    // Puts back a save file that ReplaceProgress set aside, setting aside the progress it
    // replaces in turn (`keptNow`); false with the reason in `error`.
    bool RestoreReplaced(const std::filesystem::path& kept,
                         std::optional<std::filesystem::path>& keptNow, std::string& error);
    // The word of the names ReplaceProgress sets files aside under.
    static constexpr const char* kReplaced = "replaced";
    // Deletes the save file and then every preference; the result is that of the deletion.
    bool DeleteAllSaves();

    // The current chapter, kept within the chapters the level loader knows (0 when it knows
    // none), on reading and on writing.
    std::int32_t CurrentChapterNum() const;
    void SetCurrentChapterNum(std::int32_t chapter);

    // True until the very first start has finished loading.
    bool FirstStart() const;
    void SetFirstStart(bool firstStart);

    // The number of launches.
    std::int32_t SessionsCount() const;
    void SetSessionsCount(std::int32_t count);

    // The measured graphics quality: -1 not yet measured, 0 low, 1 good.
    std::int32_t qualityLevel() const;
    void SetQualityLevel(std::int32_t level);

    // Makes the last level reached playable (a list read from a save file gets this).
    static void Repair(std::vector<::LevelsData>& chapters);

    void OnCreate() override;
    bool WantsFrames() const override { return false; }

  private:
    static std::int32_t ClampChapter(std::int32_t chapter);
    static std::filesystem::path DataFolder();
    void Load();
    // The save file's progress taken into the list (the best of both); whether it held
    // anything the list did not.
    bool TakeFromFile(const std::optional<std::vector<::LevelsData>>& stored);
    static std::optional<std::vector<::LevelsData>> StoredChapters();
    // Entry `level` of chapter `chapter`, growing the lists when they do not reach it.
    std::int32_t& Entry(std::size_t chapter, std::size_t level);
};

}  // namespace aqueduct
