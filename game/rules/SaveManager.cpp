/*
 * Keeps the player's small settings by passing each read and write straight to the preferences
 * store of the current world, so a current world is needed for every access. Chapter numbers also
 * go through a clamp that asks the level loader for its chapter count. The first instance created
 * becomes the shared one, and a later one destroys its own game object.
 */
#include "game/rules/SaveManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/board/Tags.h"
#include "game/flow/LevelLoader.h"

namespace aqueduct {
namespace {
engine::Preferences& Prefs() {
    return engine::World::Current().prefs();
}
}  // namespace

engine::Ref<SaveManager> SaveManager::Instance;

void SaveManager::OnCreate() {
    if (!Instance)
        Instance = this;
    else if (Instance.get() != this)
        engine::World::Current().Destroy(&gameObject());
}

// With five chapters, 7 becomes 4 and -2 becomes 0. The outer max also turns the upper bound of
// -1, from a loader with no chapters, into 0.
std::int32_t SaveManager::ClampChapter(std::int32_t chapter) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    const std::int32_t last = loader ? loader->TotalChaptersCount() - 1 : 0;
    return std::max(0, std::min(chapter, last));
}

std::int32_t SaveManager::CurrentChapterNum() const {
    return ClampChapter(Prefs().GetInt(CHAPTER_KEY, 0));
}

void SaveManager::SetCurrentChapterNum(std::int32_t chapter) {
    Prefs().SetInt(CHAPTER_KEY, ClampChapter(chapter));
}

// A key not yet stored reads as 1, so a fresh store counts as a first start.
bool SaveManager::FirstStart() const {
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
