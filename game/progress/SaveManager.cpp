// SaveManager: the player's progress store.

#include "game/progress/SaveManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/AsideFile.h"
#include "engine/app/FolderLock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/board/Tags.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/ProgressMerge.h"
#include "game/progress/SaveGameSystem.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"

namespace aqueduct {
namespace {

// Loads the chapter list once at creation, answers lookups into it and records won levels. A win
// takes its level from the level loader and its chapter from the preferences; Entry yields the
// slot to write, SaveCurrentLevel extends the list if needed, and SaveGame writes it out.
// ChaptersData may be absent, and Entry relies on it being present. The settings bypass it and go
// straight to the preferences.
constexpr std::int32_t kOpen = static_cast<std::int32_t>(LevelStateEnum::Open);
constexpr std::int32_t kLocked = static_cast<std::int32_t>(LevelStateEnum::Locked);

engine::Preferences& Prefs() {
    return engine::World::Current().prefs();
}

::LevelsData FirstLevelOpen() {
    return ::LevelsData{{kOpen}, ""};
}

}  // namespace

void SaveManager::OnCreate() {
    if (!ClaimSharedInstance())
        return;
    Load();
}

void SaveManager::Load() {
    std::unique_ptr<::SaveGame> stored = SaveGameSystem::LoadGame(Tags::SAVE_NAME);
    // Casting null gives null, so a missing save and one of another type end alike: ChaptersData
    // stays as it was.
    const auto* saves = dynamic_cast<const Saves*>(stored.get());
    if (!saves || !saves->ChaptersData)
        return;
    ChaptersData = saves->ChaptersData;
    // Changes the list in memory only; the file follows at the next save.
    Repair(*ChaptersData);
}

// A store written with its last level locked or passed, or with nothing in its last chapter,
// would leave the player with no level to play: the last level reached is always open.
void SaveManager::Repair(std::vector<::LevelsData>& chapters) {
    if (chapters.empty()) {
        chapters.push_back(FirstLevelOpen());
        return;
    }
    std::vector<std::int32_t>& levels = chapters.back().LevelsState;
    if (levels.empty())
        levels.push_back(kOpen);
    else
        levels.back() = kOpen;
}

const ::LevelsData* SaveManager::LevelsData() const {
    return GetLevelDataByChapter(CurrentChapterNum());
}

const ::LevelsData* SaveManager::GetLevelDataByChapter(std::int32_t chapterNumber) const {
    if (!ChaptersData || chapterNumber < 0 ||
        static_cast<std::size_t>(chapterNumber) >= ChaptersData->size())
        return nullptr;
    // Points into the vector, so it must not be kept across a change of the chapter list.
    return &(*ChaptersData)[static_cast<std::size_t>(chapterNumber)];
}

// The rules expect the won level to lie within the progress; a list that does not reach it (a
// cloud list that is shorter, a level started past the frontier) is grown instead of written
// past its end: missing chapters with their first level open, missing levels locked.
std::int32_t& SaveManager::Entry(std::size_t chapter, std::size_t level) {
    std::vector<::LevelsData>& chapters = *ChaptersData;
    while (chapters.size() <= chapter)
        chapters.push_back(FirstLevelOpen());
    std::vector<std::int32_t>& levels = chapters[chapter].LevelsState;
    // With one entry and level 3, the list grows to four: the old entry and three locked ones.
    if (levels.size() <= level)
        levels.resize(level + 1, kLocked);
    return levels[level];
}

void SaveManager::SaveCurrentLevel(LevelStateEnum state) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (!loader)
        return;
    if (!ChaptersData)
        ChaptersData.emplace(1, FirstLevelOpen());
    const auto chapter = static_cast<std::size_t>(CurrentChapterNum());
    const std::int32_t levelNumber = loader->LevelNumber();
    const std::int32_t lastLevel = std::max(loader->CurrentLevelsCount() - 1, 0);
    std::int32_t& entry =
        Entry(chapter, static_cast<std::size_t>(std::clamp(levelNumber, 0, lastLevel)));
    entry = ProgressMerge::Better(entry, static_cast<std::int32_t>(state));

    std::vector<::LevelsData>& chapters = *ChaptersData;
    std::vector<std::int32_t>& levels = chapters[chapter].LevelsState;
    const bool wonTheNewest =
        static_cast<std::int64_t>(levels.size()) == std::int64_t{levelNumber} + 1;
    if (loader->IsLastLevelAtChapter()) {
        if (chapter + 1 == chapters.size())
            chapters.push_back(FirstLevelOpen());
    } else if (wonTheNewest) {
        levels.push_back(kOpen);
    }
    SaveGame();
}

std::filesystem::path SaveManager::DataFolder() {
    return engine::World::Current().app().persistentDataPath;
}

// What the file holds now; a file that cannot be read is set aside by the read, as at start.
std::optional<std::vector<::LevelsData>> SaveManager::StoredChapters() {
    std::unique_ptr<::SaveGame> stored = SaveGameSystem::LoadGame(Tags::SAVE_NAME);
    const auto* saves = dynamic_cast<const Saves*>(stored.get());
    if (!saves)
        return std::nullopt;
    return saves->ChaptersData;
}

bool SaveManager::TakeFromFile(const std::optional<std::vector<::LevelsData>>& stored) {
    if (!stored)
        return false;
    std::vector<::LevelsData> best =
        ChaptersData ? ProgressMerge::Best(*ChaptersData, *stored) : *stored;
    if (ChaptersData && best == *ChaptersData)
        return false;
    ChaptersData = std::move(best);
    ProgressChangedEvent.Invoke();
    return true;
}

// Another copy of the game may have written the file since this one read it: under the
// folder's lock, its progress is taken in before the file is replaced.
void SaveManager::SaveGame() {
    const engine::FolderLock lock(DataFolder());
    TakeFromFile(StoredChapters());
    SaveGameSystem::SaveGame(Saves(ChaptersData), Tags::SAVE_NAME);
}

void SaveManager::TakeStoredProgress() {
    const engine::FolderLock lock(DataFolder());
    const auto stored = StoredChapters();
    TakeFromFile(stored);
    if (ChaptersData && ChaptersData != stored)
        SaveGameSystem::SaveGame(Saves(ChaptersData), Tags::SAVE_NAME);
}

// The file is brought up to the list here first, so what is set aside is all the progress
// there was.
bool SaveManager::ReplaceProgress(const std::vector<::LevelsData>& chapters,
                                  std::optional<std::filesystem::path>& kept, std::string& error) {
    const engine::FolderLock lock(DataFolder());
    kept.reset();
    TakeFromFile(StoredChapters());
    if (ChaptersData) {
        if (!SaveGameSystem::SaveGame(Saves(ChaptersData), Tags::SAVE_NAME)) {
            error = "the progress here cannot be written to be kept";
            return false;
        }
        kept = engine::AsideFile::Rename(SaveGameSystem::GetSavePath(Tags::SAVE_NAME), kReplaced,
                                         error);
        if (!kept)
            return false;
    }
    ChaptersData = chapters;
    if (!SaveGameSystem::SaveGame(Saves(ChaptersData), Tags::SAVE_NAME))
        error = "the progress cannot be written";
    ProgressChangedEvent.Invoke();
    return error.empty();
}

bool SaveManager::RestoreReplaced(const std::filesystem::path& kept,
                                  std::optional<std::filesystem::path>& keptNow,
                                  std::string& error) {
    const engine::FolderLock lock(DataFolder());
    const auto bytes = SaveFile::ReadAt(kept, error);
    std::optional<Saves> saves;
    if (bytes)
        saves = NrbfReader::Read(*bytes, error);
    if (!saves || !saves->ChaptersData) {
        error = kept.string() +
                " cannot be put back: " + (error.empty() ? "it holds no progress" : error);
        return false;
    }
    if (!ReplaceProgress(*saves->ChaptersData, keptNow, error))
        return false;
    std::error_code ec;
    std::filesystem::remove(kept, ec);  // it is the progress now
    return true;
}

bool SaveManager::DeleteAllSaves() {
    const engine::FolderLock lock(DataFolder());
    const bool deleted = SaveGameSystem::DeleteSaveGame(Tags::SAVE_NAME);
    Prefs().DeleteAll();
    return deleted;
}

// With five chapters, 7 becomes 4 and -2 becomes 0. With none, last is -1, and the outer max still
// gives 0; std::clamp would not allow such bounds.
std::int32_t SaveManager::ClampChapter(std::int32_t chapter) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    const std::int32_t last = loader ? loader->TotalChaptersCount() - 1 : 0;
    return std::max(0, std::min(chapter, last));
}

std::int32_t SaveManager::CurrentChapterNum() const {
    return ClampChapter(Prefs().GetInt(CHAPTER_KEY, 0));
}

// Needs the level loader: without one, the chapter stored is 0.
void SaveManager::SetCurrentChapterNum(std::int32_t chapter) {
    Prefs().SetInt(CHAPTER_KEY, ClampChapter(chapter));
}

bool SaveManager::FirstStart() const {
    // A missing key reads as 1, so a fresh store counts as a first start.
    return Prefs().GetInt(Tags::FIRST_START, 1) == 1;
}

void SaveManager::SetFirstStart(bool firstStart) {
    Prefs().SetInt(Tags::FIRST_START, firstStart ? 1 : 0);
}

std::int32_t SaveManager::SessionsCount() const {
    return Prefs().GetInt(Tags::SESSIONS_COUNT, 0);
}

void SaveManager::SetSessionsCount(std::int32_t count) {
    Prefs().SetInt(Tags::SESSIONS_COUNT, count);
}

std::int32_t SaveManager::qualityLevel() const {
    return Prefs().GetInt(Tags::QUALITY_LEVEL, -1);
}

void SaveManager::SetQualityLevel(std::int32_t level) {
    Prefs().SetInt(Tags::QUALITY_LEVEL, level);
}

}  // namespace aqueduct
