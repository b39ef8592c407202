// GameOverDialog: the screen panel shown when a level ends.

#include "game/rules/GameOverDialog.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"
#include "game/board/Tags.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/localization/LanguageManager.h"
#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/QuickPlay.h"
#include "game/rules/CommercialBreak.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/Romanizer.h"
#include "game/rules/Star.h"
#include "game/services/AdManager.h"

namespace aqueduct {

// Runs the panel at a level's end, from an optional advert through a delayed entrance to the
// buttons that lead away. ShowAdThenDialog calls the given dialog at once or keeps it until the
// advert closes. The win and loss variants fill in the texts and start tasks that trigger the
// animator and, for a win, show the stars one by one. The end of the entrance animation makes the
// buttons take presses, and the click handlers finish in LeavePanel, which stops the tasks and
// hides the stars and the panel.
void GameOverDialog::OnFirstFrame() {
    if (!animator)
        animator = GetComponent<engine::Animator>();
    if (!rectTransform)
        rectTransform = GetComponent<engine::ScreenRect>();
    // The resting place is kept because a loss shows the panel kLooseRaise away from it and a win
    // puts it back. Adding to the current offset instead would move the panel further with each
    // loss.
    if (engine::ScreenRect* rect = rectTransform.get())
        originalPosition = rect->offset;
    buttons.clear();
    for (engine::ScreenButton* button :
         gameObject().GetComponentsInChildren<engine::ScreenButton>())
        buttons.emplace_back(button);
}

void GameOverDialog::OnDisable() {
    StopListeningForAd();
}

// ---- Opening ----------------------------------------------------------------------------------

void GameOverDialog::ShowAdThenDialog(Dialog dialog) {
    AdManager* ads = AdManager::Instance.get();
    if (!ads || !ads->willShowAd()) {
        targetDialog = std::move(dialog);
        if (targetDialog)
            targetDialog();
        return;
    }
    if (CommercialBreak* notice = commercialBreak.get())
        notice->Show();
    // The flag keeps the subscription single when another dialog is asked for before the advert
    // closes; the later dialog then replaces the earlier one in targetDialog.
    if (!listeningForAd_) {
        ads->AdClosedEvent.Add(this, &GameOverDialog::OnAdClosed);
        listeningForAd_ = true;
    }
    ads->ShowInterstitialWithDelay(adsDelay);
    targetDialog = std::move(dialog);
}

// A dialog whose advert closes after the level runs again (a restart) is dropped.
void GameOverDialog::OnAdClosed() {
    if (CommercialBreak* notice = commercialBreak.get())
        notice->Hide();
    const GameManager* game = gameManager.get();
    // A missing game manager counts as a level that is not running, so the dialog still appears.
    if (!game || !game->gameRunning) {
        // Called through a copy, so the dialog can set targetDialog anew without destroying the
        // function that is running.
        if (Dialog dialog = targetDialog)
            dialog();
    }
    StopListeningForAd();
}

void GameOverDialog::StopListeningForAd() {
    if (!listeningForAd_)
        return;
    if (AdManager* ads = AdManager::Instance.get())
        ads->AdClosedEvent.Remove(this, &GameOverDialog::OnAdClosed);
    listeningForAd_ = false;
}

engine::Task GameOverDialog::WaitAndShowDialog(Dialog dialog) {
    co_await engine::WaitSeconds{kWaitBeforeDialog};
    if (dialog)
        dialog();
}

// ---- The two variants -------------------------------------------------------------------------

std::string GameOverDialog::ChapterAndLevelText(std::int32_t chapter, std::int32_t level) {
    // Levels are numbered from 0 in the code and from 1 on the screen, so level 4 reads as 5; the
    // chapter is passed on unchanged.
    return Romanizer::Romanize(chapter) + " - " +
           LanguageManager::Instance().GetTextValue("Level") + " " + std::to_string(level + 1);
}

std::string GameOverDialog::LevelLineText(std::int32_t chapter, std::int32_t level) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    // Without a loader the kind falls back to Chapter, which is why the branches below can use the
    // loader without testing it.
    const auto kind = loader ? loader->playKind() : LevelLoader::PlayKind::Chapter;
    const LanguageManager& texts = LanguageManager::Instance();
    if (kind == LevelLoader::PlayKind::Daily)
        return texts.GetTextValue("Daily puzzle") + " " + CalendarDays::Text(loader->dailyDate());
    if (kind == LevelLoader::PlayKind::Quick)
        return texts.GetTextValue("Quick play") + " - " +
               texts.GetTextValue(QuickPlay::SizeKey(loader->quickChoice().size));
    if (kind == LevelLoader::PlayKind::Code || kind == LevelLoader::PlayKind::Test)
        return texts.GetTextValue(kind == LevelLoader::PlayKind::Code ? "Puzzle code"
                                                                      : "Your puzzle");
    return ChapterAndLevelText(chapter, level);
}

void GameOverDialog::ShowNewPuzzleButton(bool shown) {
    if (engine::GameObject* button = newPuzzleButton.get())
        button->SetActive(shown);
}

float GameOverDialog::DelayBeforeShowing() {
    const float delay = Style::Asset().dialogDelay;
    // The last level of a chapter holds the panel back three times as long: a delay of 1 second
    // becomes 3. ShowDialogTask and ShowStars both wait for this value, so the stars stay in step
    // with the panel.
    const LevelLoader* loader = LevelLoader::Instance.get();
    return loader && loader->IsLastLevelAtChapter() ? 3.0f * delay : delay;
}

std::string GameOverDialog::Title(bool won) {
    return LanguageManager::Instance().GetTextValue(won ? kWinTitleKey : kLooseTitleKey);
}

std::string GameOverDialog::LossReason(GameModesEnum mode) {
    const LanguageManager& texts = LanguageManager::Instance();
    if (mode == GameModesEnum::LimitedSteps)
        return texts.GetTextValue(kOutOfTurnsKey);
    if (mode == GameModesEnum::LimitedWater)
        return texts.GetTextValue(kWaterRanOutKey);
    return {};
}

// The level's mode says what ran out: only the limited modes can be lost.
void GameOverDialog::ShowLossLines(bool lost) {
    const GameManager* game = gameManager.get();
    const GameModeManager* rules = game ? game->gameModeManager.get() : nullptr;
    // Without rules to ask, the mode counts as Simple, and a loss then shows an empty reason line.
    const GameModesEnum mode = rules ? rules->GameMode : GameModesEnum::Simple;
    if (engine::ScreenText* line = reason.get()) {
        line->text = lost ? LossReason(mode) : std::string();
        line->gameObject().SetActive(lost);
    }
    if (engine::ScreenText* line = advice.get()) {
        line->text = lost ? LanguageManager::Instance().GetTextValue(kTryAgainKey) : std::string();
        line->gameObject().SetActive(lost);
    }
}

// After the last level of the last chapter there is no next level to go to.
void GameOverDialog::ShowNextButton(bool won) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (engine::GameObject* next = nextButton.get())
        next->SetActive(won && loader && loader->NextLevel());
}

void GameOverDialog::ShowWinDialog(std::int32_t chapter, std::int32_t level, std::int32_t pStars) {
    // Returns before anything is changed, so a win in this scene leaves the texts, stars and tasks
    // as they were.
    const engine::Scene* active = engine::World::Current().scenes().GetActiveScene();
    if (active && active->name() == Tags::SCENE_GENERATION_ROOM)
        return;
    // Kept in a member because ShowStars reads it after its delay and HideStars needs it to know
    // how many stars to hide.
    starsCount = pStars;
    won_ = true;
    ShowNextButton(true);
    ShowLossLines(false);
    if (engine::GameObject* stars = starsBg.get())
        stars->SetActive(true);
    if (engine::ScreenRect* rect = rectTransform.get())
        rect->offset = originalPosition;
    if (engine::ScreenText* line = title.get())
        line->text = Title(true);
    if (engine::ScreenText* line = chapterAndLevel.get())
        line->text = LevelLineText(chapter, level);
    const LevelLoader* loader = LevelLoader::Instance.get();
    ShowNewPuzzleButton(loader && loader->playKind() == LevelLoader::PlayKind::Quick);
    StartShowing(true);
}

void GameOverDialog::ShowLooseDialog(std::int32_t chapter, std::int32_t level) {
    // Also switches off the N and Enter keys in OnFrame, so they cannot lead on from a lost level.
    won_ = false;
    ShowNextButton(false);
    ShowLossLines(true);
    if (engine::GameObject* stars = starsBg.get())
        stars->SetActive(false);
    if (engine::ScreenRect* rect = rectTransform.get())
        rect->offset = originalPosition + glm::vec2(0.0f, kLooseRaise);
    if (engine::ScreenText* line = title.get())
        line->text = Title(false);
    if (engine::ScreenText* line = chapterAndLevel.get())
        line->text = LevelLineText(chapter, level);
    ShowNewPuzzleButton(false);
    StartShowing(false);
}

void GameOverDialog::StartShowing(bool withStars) {
    // A panel opened again while its delay still runs starts the delay anew, instead of being
    // triggered by both tasks.
    StopTask(showTask_);
    showTask_ = StartTask(ShowDialogTask());
    if (!withStars)
        return;
    StopTask(starsTask_);
    starsTask_ = StartTask(ShowStars());
}

engine::Task GameOverDialog::ShowDialogTask() {
    co_await engine::WaitSeconds{DelayBeforeShowing()};
    if (engine::Animator* panel = animator.get()) {
        // ShowAnimEnd leaves the animator off, so it has to be enabled before the trigger can
        // play. A hide trigger left over from earlier is cleared, since it could send the panel
        // away again and keep its buttons off.
        panel->SetEnabled(true);
        panel->ResetTrigger(hide);
        panel->SetTrigger(show);
    }
}

engine::Task GameOverDialog::ShowStars() {
    const float starDuration = Style::Asset().singleStarAnimDuration;
    co_await engine::WaitSeconds{DelayBeforeShowing()};
    // One star's length passes between the panel's trigger and the first star. With a delay of 1
    // second and stars of 0.5, they come at 1.5, 2 and 2.5 seconds.
    co_await engine::WaitSeconds{starDuration};
    engine::GameObject* stars = starsBg.get();
    for (std::int32_t i = 0; stars && i < starsCount; ++i) {
        // More stars earned than children to show them ends the loop early, before GetChild gets
        // an index out of range.
        if (i >= static_cast<std::int32_t>(stars->transform().childCount()))
            break;
        engine::Transform* child = stars->transform().GetChild(static_cast<std::size_t>(i));
        if (Star* star = child->gameObject().GetComponent<Star>())
            star->Show();
        co_await engine::WaitSeconds{starDuration};
        // Fetched again after each wait, because the object may have gone while the task slept; a
        // null then ends the loop.
        stars = starsBg.get();
    }
}

// ---- Shown and hidden -------------------------------------------------------------------------

void GameOverDialog::OnAnimationEvent(std::string_view name) {
    if (name == "ShowAnimEnd")
        ShowAnimEnd();
}

void GameOverDialog::ShowAnimEnd() {
    engine::Animator* panel = animator.get();
    // A hide trigger still pending means the panel was told to leave while it was coming in. The
    // animator must then stay on to play the exit, and the buttons stay off. Otherwise the
    // entrance is over, the animator is switched off and the buttons open.
    const bool hideSet = panel && panel->GetTrigger("hide");
    engine::Log::Info(hideSet ? "True" : "False");
    if (hideSet)
        return;
    if (panel)
        panel->SetEnabled(false);
    SetButtonsInteractable(true);
}

void GameOverDialog::SetButtonsInteractable(bool interactable) {
    for (const auto& ref : buttons)
        if (engine::ScreenButton* button = ref.get())
            button->interactable = interactable;
}

void GameOverDialog::OnClickRestart() {
    GameManager* game = gameManager.get();
    // When the level is already running again, a press does not restart it a second time, but the
    // panel still leaves.
    if (game && !game->gameRunning)
        game->Restart();
    LeavePanel();
}

void GameOverDialog::OnClickNext() {
    if (GameManager* game = gameManager.get())
        game->OnClickNextLevel();
    LeavePanel();
}

// The first button stands for the whole list, since SetButtonsInteractable sets them together. An
// empty list or a first button that has gone counts as taking no presses.
bool GameOverDialog::buttonsTakePresses() const {
    return !buttons.empty() && buttons.front() && buttons.front()->interactable;
}

// The keyboard's next level: N or Enter, once the win panel takes presses.
void GameOverDialog::OnFrame() {
    const engine::Input& input = engine::World::Current().input();
    // The button's own visibility is tested too, so the keys do nothing where ShowNextButton has
    // hidden it for want of a next level. After a press, LeavePanel turns the buttons off, which
    // keeps a second key from going on twice.
    if (!won_ || !buttonsTakePresses() || !nextButton || !nextButton->activeInHierarchy())
        return;
    if (input.GetKeyUp(engine::Key::N) || input.GetKeyUp(engine::Key::Enter))
        OnClickNext();
}

void GameOverDialog::OnClickContinue() {
    engine::Log::Info(kBackMainLine);
    if (GameManager* game = gameManager.get())
        game->OnClickContinue();
    LeavePanel();
}

void GameOverDialog::OnClickNewPuzzle() {
    if (GameManager* game = gameManager.get())
        game->OnClickNewPuzzle();
    LeavePanel();
}

// Buttons off, the show and stars tasks stopped, the shown stars hidden, the panel hidden.
void GameOverDialog::LeavePanel() {
    SetButtonsInteractable(false);
    // Both tasks must stop before anything is hidden. A ShowDialogTask still waiting would later
    // clear the hide trigger and bring the panel back, and ShowStars would go on showing stars
    // after HideStars had run.
    StopTask(showTask_);
    StopTask(starsTask_);
    HideStars();
    Hide();
}

void GameOverDialog::HideStars() {
    engine::GameObject* stars = starsBg.get();
    if (!stars)
        return;
    const auto children = static_cast<std::int32_t>(stars->transform().childCount());
    // The same two bounds as in ShowStars, so this reaches the children that it can have shown and
    // no index beyond the last child.
    for (std::int32_t i = 0; i < starsCount && i < children; ++i) {
        engine::Transform* child = stars->transform().GetChild(static_cast<std::size_t>(i));
        if (Star* star = child->gameObject().GetComponent<Star>())
            star->Hide();
    }
}

void GameOverDialog::HideDialog() {
    Hide();
}

void GameOverDialog::Hide() {
    // The animator is enabled first, as it is off once the entrance has ended and the exit could
    // not play. Clearing a show trigger still pending keeps the entrance from playing after the
    // exit.
    if (engine::Animator* panel = animator.get()) {
        panel->SetEnabled(true);
        panel->ResetTrigger(show);
        panel->SetTrigger(hide);
    }
}

}  // namespace aqueduct
