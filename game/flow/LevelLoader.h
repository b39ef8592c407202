#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/board/LevelAsset.h"
#include "game/puzzles/QuickPlay.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace aqueduct {

class CameraMan;
struct ChapterStruct;
struct ChaptersAsset;

// Knows which level is to be played and moves the player between the menu and the level scene.
// One shared instance lives for the whole run and survives every scene switch. The current
// chapter is the progress store's; the level number within it is kept here. Beside the chapters'
// levels it plays levels made in the game: the daily puzzle of the device's date, quick play's
// puzzles, boards opened from a puzzle code and boards of the editor under test, held here while
// they are played and never counted as chapter progress. A board under test goes back to the
// editor where the others go back to the menu.
class LevelLoader : public engine::Component, public engine::SharedInstance<LevelLoader> {
  public:
    enum class PlayKind { Chapter, Daily, Quick, Code, Test };

    engine::Event<> MenuLoadedEvent{"MenuLoadedEvent"};
    engine::Event<> LevelSceneLoadedEvent{"LevelSceneLoadedEvent"};

    std::shared_ptr<ChaptersAsset> chaptersAsset;
    float delayBeforeLoad = 0.5f;

    const engine::Ref<CameraMan>& cameraMan() const { return cameraMan_; }
    // The scenery template of the level about to be played, or none.
    const std::shared_ptr<engine::Template>& environment() const { return environment_; }
    std::int32_t LevelNumber() const { return levelNumber_; }

    void StartLevel(engine::Transform* levelButton, std::int32_t chapter, std::int32_t level);
    // Today's daily puzzle, then the switch as for a chapter's level; false (and nothing
    // started) when no puzzle could be made.
    bool StartDaily(engine::Transform* button);
    // Makes today's daily puzzle the level to play, without switching scenes (the start-up
    // opens it directly).
    bool PrepareDaily();
    // A new quick play puzzle of that choice (remembered for next time), then the switch.
    bool StartQuickPlay(engine::Transform* button, const QuickPlay::Choice& choice);
    // A board from a puzzle code (Code) or the editor's board under test (Test), then the
    // switch; `code` is the code it was opened by, as the dialog shows it.
    void StartMadePuzzle(std::shared_ptr<LevelAsset> level, PlayKind kind, const std::string& code);
    // Makes the board of a puzzle code the level to play without switching scenes (the
    // start-up opens it directly); false, and the reason logged, when the code cannot be opened.
    bool PrepareCode(const std::string& code);
    // Switches to a scene that plays no level (the menu, the puzzle editor), as leaving a level
    // does: the clouds gather and the scene switches after the delay.
    void OpenScene(const std::string& sceneName);
    // Another quick play puzzle of the same choice, from the win dialog.
    bool NextQuickPuzzle() { return StartQuickPlay(nullptr, quickChoice_); }

    PlayKind playKind() const { return playKind_; }
    bool PlayingChapterLevel() const { return playKind_ == PlayKind::Chapter; }
    const engine::CalendarDate& dailyDate() const { return dailyDate_; }
    const QuickPlay::Choice& quickChoice() const { return quickChoice_; }
    std::uint64_t quickSeed() const { return quickSeed_; }
    // The code the board being played was opened by (Code, Test); empty otherwise.
    const std::string& openedCode() const { return openedCode_; }
    // The editor's board while it is tested, and its place among the player's puzzles (-1 for
    // one not yet kept), so that the editor finds them again when the test ends.
    std::shared_ptr<LevelAsset> editorBoard;
    int editorSlot = -1;
    void BackToMenu();
    // The level after the current chapter level: the next of its chapter, or the first of the next
    // chapter after a chapter's last; none after the last level of the last chapter.
    std::optional<LevelAndChapterNum> NextLevel() const;
    // Starts the next level from the level scene, through the ordinary switch.
    void StartNextLevel();
    // Makes that chapter level the current one (for a start straight into it).
    void ChooseLevel(std::int32_t chapter, std::int32_t level);
    // Whether Chapters.json holds that level.
    bool HasLevel(std::int32_t chapter, std::int32_t level) const;
    // True from a request to switch scenes until the scene controller's switch has ended; a
    // request the controller dropped (it came during a fade) is no longer under way.
    bool SwitchUnderWay() const;
    void FirstStartScene();
    // Quits the application (the menu's back key, once confirmed).
    static void QuitGame();
    void LoadEnvironment();

    // The chapter structure, from the chapters asset and the current chapter.
    std::int32_t TotalChaptersCount() const;
    std::int32_t ChaptersCount() const { return TotalChaptersCount(); }
    std::int32_t CurrentLevelsCount() const;
    bool IsLastLevelAtChapter() const;
    bool IsTheFinalOfAChapter() const { return IsLastLevelAtChapter(); }
    glm::vec3 FinalLevelCameraMoveTo() const;
    // The current level's data, looked up anew on every call; none when it is missing.
    std::shared_ptr<LevelAsset> Level() const;
    std::string LevelName() const;
    std::string EnvironmentName() const;

    // The scene to load in place of this one: the level scene needs the current level's data,
    // and without it the menu is loaded instead (the error is logged).
    std::string PlayableScene(const std::string& sceneName) const;

    // Handlers on the scene controller.
    void AfterSceneLoad(const std::string& sceneName);
    engine::Task OnSceneLoadingInProgress(std::string sceneName);
    engine::Task LoadEnvironmentFromTemplate();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    // Every frame the loader tells the application whether the back key is the game's now
    // (in the level scene) and answers the key when it was released.
    void OnFrame() override;

  private:
    static bool InLevelScene();
    void StartPuzzle(engine::Transform* button);
    engine::Task SwitchAfterDelay(std::string sceneName);
    void StartSwitch(const std::string& sceneName);
    void OnBackKey();
    const ChapterStruct* CurrentChapter() const;

    engine::Ref<CameraMan> cameraMan_;
    std::shared_ptr<engine::Template> environment_;
    std::int32_t levelNumber_ = 0;
    PlayKind playKind_ = PlayKind::Chapter;
    std::shared_ptr<LevelAsset> puzzle_;
    engine::CalendarDate dailyDate_;
    QuickPlay::Choice quickChoice_;
    std::uint64_t quickSeed_ = 0;
    std::string openedCode_;
    engine::TaskHandle switchTask_;
    engine::TaskHandle environmentTask_;
    bool registered_ = false;
};

}  // namespace aqueduct
