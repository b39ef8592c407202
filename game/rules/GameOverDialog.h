#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class CommercialBreak;
class GameManager;

// The screen panel shown when a level ends: a title, the chapter and level (or the daily puzzle's
// date, or quick play's size), after a loss its reason and what to try, up to three stars popping
// in one after another after a win, and
// the restart and continue buttons; after a chapter level's win also the next-level button (and
// the N and Enter keys) while there is a next level, after a quick play win a new puzzle button.
class GameOverDialog : public engine::Component {
  public:
    using Dialog = std::function<void()>;

    // The titles' keys in the text tables ("恭喜过关" and "游戏失败" in Chinese).
    static constexpr const char* kWinTitleKey = "Well done!";
    static constexpr const char* kLooseTitleKey = "Level failed";
    static constexpr const char* kBackMainLine = "BackMain==================";
    // Why a level was lost, and what to try.
    static constexpr const char* kOutOfTurnsKey = "Out of turns";
    static constexpr const char* kWaterRanOutKey = "The water ran out";
    static constexpr const char* kTryAgainKey =
        "Restart to try again, or ask the light bulb for a hint";
    // A lost level's panel stands this much higher than a won one's.
    static constexpr float kLooseRaise = 100.0f;
    static constexpr float kWaitBeforeDialog = 7.0f;

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::GameObject> starsBg;
    std::int32_t starsCount = 0;
    engine::Ref<engine::ScreenText> title;
    engine::Ref<engine::ScreenText> chapterAndLevel;
    // Shown in the loss variant only: the reason and what to try.
    engine::Ref<engine::ScreenText> reason;
    engine::Ref<engine::ScreenText> advice;
    engine::Ref<CommercialBreak> commercialBreak;
    float adsDelay = 3.0f;
    engine::Ref<engine::Animator> animator;
    int show = engine::Animator::StringToHash("show");
    int hide = engine::Animator::StringToHash("hide");
    engine::Ref<engine::ScreenRect> rectTransform;
    glm::vec2 originalPosition{0.0f};
    std::vector<engine::Ref<engine::ScreenButton>> buttons;
    // Shown in the win variant only.
    engine::Ref<engine::GameObject> nextButton;
    Dialog targetDialog;
    // Shown after a quick play win only, where the next-level button stands otherwise.
    engine::Ref<engine::GameObject> newPuzzleButton;

    void ShowAdThenDialog(Dialog dialog);
    void ShowWinDialog(std::int32_t chapter, std::int32_t level, std::int32_t pStars);
    void ShowLooseDialog(std::int32_t chapter, std::int32_t level);
    void OnClickRestart();
    void OnClickContinue();
    void OnClickNewPuzzle();
    // The next-level button: straight on to the next level.
    void OnClickNext();
    void HideDialog();
    void HideStars();
    void ShowAnimEnd();
    engine::Task WaitAndShowDialog(Dialog dialog);

    // The chapter-and-level line: "II - Level 5" for chapter index 1 and level index 4.
    static std::string ChapterAndLevelText(std::int32_t chapter, std::int32_t level);
    // That line for the level being played: a chapter's, "Daily puzzle 2027-01-01",
    // "Quick play - Medium", "Puzzle code" (a board a code opened) or "Your puzzle" (the editor's).
    static std::string LevelLineText(std::int32_t chapter, std::int32_t level);
    // Seconds before the panel shows: three times the style's delay after a chapter's last level.
    static float DelayBeforeShowing();

    bool showing() const { return showTask_.Running(); }
    bool starsShowing() const { return starsTask_.Running(); }

    // The title of the variant in the current language.
    static std::string Title(bool won);
    // Why a level of that mode was lost, in the current language.
    static std::string LossReason(GameModesEnum mode);
    bool buttonsTakePresses() const;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnAnimationEvent(std::string_view name) override;

  private:
    void StartShowing(bool withStars);
    void ShowNewPuzzleButton(bool shown);
    void ShowNextButton(bool won);
    void ShowLossLines(bool lost);
    void SetButtonsInteractable(bool interactable);
    void LeavePanel();
    void Hide();
    void OnAdClosed();
    void StopListeningForAd();
    engine::Task ShowDialogTask();
    engine::Task ShowStars();

    engine::TaskHandle showTask_;
    engine::TaskHandle starsTask_;
    bool listeningForAd_ = false;
    bool won_ = false;
};

}  // namespace aqueduct
