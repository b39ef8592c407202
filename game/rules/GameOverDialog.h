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

namespace aqueduct {

class CommercialBreak;
class GameManager;

// The screen panel shown when a level ends: a title, the chapter and level (or the daily puzzle's
// date, or quick play's size), up to three stars popping in one after another after a win, and
// the restart and continue buttons; after a quick play win a new puzzle button between them.
class GameOverDialog : public engine::Component {
  public:
    using Dialog = std::function<void()>;

    static constexpr const char* kWinTitle = "恭喜过关";
    static constexpr const char* kLooseTitle = "游戏失败";
    static constexpr const char* kBackMainLine = "BackMain==================";
    // A lost level's panel stands this much higher than a won one's.
    static constexpr float kLooseRaise = 100.0f;
    static constexpr float kWaitBeforeDialog = 7.0f;

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::GameObject> starsBg;
    std::int32_t starsCount = 0;
    engine::Ref<engine::ScreenText> title;
    engine::Ref<engine::ScreenText> chapterAndLevel;
    engine::Ref<CommercialBreak> commercialBreak;
    float adsDelay = 3.0f;
    engine::Ref<engine::Animator> animator;
    int show = engine::Animator::StringToHash("show");
    int hide = engine::Animator::StringToHash("hide");
    engine::Ref<engine::ScreenRect> rectTransform;
    glm::vec2 originalPosition{0.0f};
    std::vector<engine::Ref<engine::ScreenButton>> buttons;
    Dialog targetDialog;
    // The three buttons' places, with and without the new puzzle button between the others.
    engine::Ref<engine::ScreenRect> restartButton;
    engine::Ref<engine::ScreenRect> continueButton;
    engine::Ref<engine::ScreenRect> newPuzzleButton;
    static constexpr float kTwoButtonsX = 140.0f;
    static constexpr float kThreeButtonsX = 200.0f;

    void ShowAdThenDialog(Dialog dialog);
    void ShowWinDialog(std::int32_t chapter, std::int32_t level, std::int32_t pStars);
    void ShowLooseDialog(std::int32_t chapter, std::int32_t level);
    void OnClickRestart();
    void OnClickContinue();
    void OnClickNewPuzzle();
    void HideDialog();
    void HideStars();
    void ShowAnimEnd();
    engine::Task WaitAndShowDialog(Dialog dialog);

    // The chapter-and-level line: "II - Level 5" for chapter index 1 and level index 4.
    static std::string ChapterAndLevelText(std::int32_t chapter, std::int32_t level);
    // That line for the level being played: a chapter's, or "Daily puzzle 2027-01-01", or
    // "Quick play - Medium".
    static std::string LevelLineText(std::int32_t chapter, std::int32_t level);
    // Seconds before the panel shows: three times the style's delay after a chapter's last level.
    static float DelayBeforeShowing();

    bool showing() const { return showTask_.Running(); }
    bool starsShowing() const { return starsTask_.Running(); }

    void OnFirstFrame() override;
    void OnDisable() override;
    void OnAnimationEvent(std::string_view name) override;

  private:
    void StartShowing(bool withStars);
    void ArrangeButtons(bool newPuzzle);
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
};

}  // namespace aqueduct
