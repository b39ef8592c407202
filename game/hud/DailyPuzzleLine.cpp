// DailyPuzzleLine: which daily puzzle is played, low on the level screen.

#include "game/hud/DailyPuzzleLine.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/hud/ModeCard.h"
#include "game/localization/LanguageManager.h"
#include "game/menu/DailyPuzzleInfo.h"

namespace aqueduct {

// Writes the card's two texts once, then decides every frame whether the card is up. The game
// manager's win, loss and restart events only flip over_, and OnFrame reads that flag together
// with daily_ and the mode card's state. Outside the daily puzzle nothing is subscribed, and the
// closing OnFrame call hides the card at once.
void DailyPuzzleLine::OnFirstFrame() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    daily_ = loader && loader->playKind() == LevelLoader::PlayKind::Daily;
    if (daily_) {
        const engine::CalendarDate& date = loader->dailyDate();
        const std::string title = LanguageManager::Instance().GetTextValue("Daily puzzle");
        if (engine::ScreenText* line = first.get())
            line->text = title + " " + DailyPuzzleInfo::DateAndMode(date);
        if (engine::ScreenText* line = second.get())
            line->text = DailyPuzzleInfo::DayAndRisingDifficulty(date);
        Subscribe(true);
    }
    OnFrame();
}

void DailyPuzzleLine::OnDestroy() {
    Subscribe(false);
}

// The manager is looked up only when subscribing and kept in game_, so the handlers are later
// removed from the manager that received them. With game_ empty, removal does nothing.
void DailyPuzzleLine::Subscribe(bool subscribe) {
    if (subscribe)
        game_ = GameManager::Instance.get();
    GameManager* game = game_.get();
    if (!game)
        return;
    if (subscribe) {
        game->GameWinEvent.Add(this, &DailyPuzzleLine::OnLevelOver);
        game->GameLooseEvent.Add(this, &DailyPuzzleLine::OnLevelOver);
        game->RestartEvent.Add(this, &DailyPuzzleLine::OnRestart);
    } else {
        game->GameWinEvent.Remove(this, &DailyPuzzleLine::OnLevelOver);
        game->GameLooseEvent.Remove(this, &DailyPuzzleLine::OnLevelOver);
        game->RestartEvent.Remove(this, &DailyPuzzleLine::OnRestart);
        game_.reset();
    }
}

void DailyPuzzleLine::OnFrame() {
    engine::GameObject* object = card.get();
    if (!object)
        return;
    const ModeCard* other = modeCard.get();
    // After a win over_ is true, so the card stays down even once the mode card has gone.
    const bool shown = daily_ && !over_ && !(other && other->shown());
    if (object->activeSelf() != shown)
        object->SetActive(shown);
}

}  // namespace aqueduct
