// PuzzleCodeStrip: the code of the puzzle being played under the game-over dialog, to copy, and
// the result to share.

#include "game/editor/PuzzleCodeStrip.h"

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScreenRect.h"
#include "game/editor/PuzzleSharing.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/localization/LanguageManager.h"
#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/DailyRecord.h"
#include "game/puzzles/QuickPlay.h"
#include "game/rules/GameModeManager.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {

// Gets the code of the current play from LevelLoader and shows it, then follows the game's events
// to count turns and to reveal the share button. Subscribing happens only when there is a code, so
// without one the count stays at 0 and the button stays hidden. A finished turn changes the count,
// a restart clears it and a win shows the button if the play is daily or quick. OnShare then
// builds the result text from the loader, the game mode manager and that count.
void PuzzleCodeStrip::OnFirstFrame() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    code_ = loader ? PuzzleSharing::CodeOfPlay(*loader) : "";
    if (engine::GameObject* shown = strip.get())
        shown->SetActive(!code_.empty());
    // The dialog keeps clear of the screen's bottom by the strip's room, so that the strip
    // stands under it and never over its buttons.
    if (auto* dialog = GetComponent<engine::ScreenRect>(); dialog && !code_.empty())
        dialog->insets.y += room;
    if (engine::ScreenText* line = codeLine.get())
        line->text = code_;
    if (engine::GameObject* share = shareButton.get())
        share->SetActive(false);
    const auto kind = loader ? loader->playKind() : LevelLoader::PlayKind::Chapter;
    shareable_ = kind == LevelLoader::PlayKind::Daily || kind == LevelLoader::PlayKind::Quick;
    if (!code_.empty())
        Subscribe(true);
}

void PuzzleCodeStrip::OnDestroy() {
    // Needed so that no event calls a destroyed strip. If nothing was subscribed, both refs are
    // empty and this does nothing.
    Subscribe(false);
}

void PuzzleCodeStrip::Subscribe(bool subscribe) {
    if (subscribe) {
        // The two objects are remembered so that removal later reaches the same ones the handlers
        // were added to, whatever Instance holds by then.
        game_ = GameManager::Instance.get();
        network_ = ConnectionManager::Instance.get();
    }
    if (GameManager* game = game_.get()) {
        if (subscribe) {
            game->RestartEvent.Add(this, &PuzzleCodeStrip::OnRestart);
            game->GameWinEvent.Add(this, &PuzzleCodeStrip::OnWin);
        } else {
            game->RestartEvent.Remove(this, &PuzzleCodeStrip::OnRestart);
            game->GameWinEvent.Remove(this, &PuzzleCodeStrip::OnWin);
        }
    }
    if (ConnectionManager* network = network_.get()) {
        if (subscribe)
            network->FinishRotateEvent.Add(this, &PuzzleCodeStrip::OnTurn);
        else
            network->FinishRotateEvent.Remove(this, &PuzzleCodeStrip::OnTurn);
    }
    if (!subscribe) {
        game_.reset();
        network_.reset();
    }
}

void PuzzleCodeStrip::OnTurn(Shape* /*piece*/, RotationType type) {
    // An undo arrives as a finished turn too, so it takes one off: three turns and one undo leave
    // 3 - 1 = 2.
    turns_ += type == RotationType::Undo ? -1 : 1;
}

void PuzzleCodeStrip::OnRestart() {
    turns_ = 0;
    // The button belongs to a win, so a new attempt hides it until the next one.
    if (engine::GameObject* share = shareButton.get())
        share->SetActive(false);
}

void PuzzleCodeStrip::OnWin() {
    if (engine::GameObject* share = shareButton.get())
        share->SetActive(shareable_);
}

std::string PuzzleCodeStrip::ResultText() const {
    const LevelLoader* loader = LevelLoader::Instance.get();
    // game_ is set by Subscribe, so a play without a code has no game here and gives an empty
    // text.
    const GameManager* game = game_.get();
    const GameModeManager* referee = game ? game->gameModeManager.get() : nullptr;
    if (!loader || !referee)
        return {};
    const LevelStateEnum stars = referee->GetLevelState();
    const LanguageManager& texts = LanguageManager::Instance();
    if (loader->playKind() == LevelLoader::PlayKind::Daily) {
        const engine::CalendarDate date = loader->dailyDate();
        // The streak is taken for the puzzle's own date as the loader gives it, not for the
        // current day.
        const int streak = DailyRecord(engine::World::Current().prefs()).Streak(date);
        return PuzzleSharing::ResultText(
            texts.GetTextValue("Daily puzzle") + " " + CalendarDays::Text(date), stars,
            referee->GameMode, turns_, streak, PuzzleSharing::DailyLink(date));
    }
    // Quick play has no streak, so 0 is passed, and the link carries the code itself where the
    // daily one carries the date.
    return PuzzleSharing::ResultText(
        texts.GetTextValue("Quick play") + " - " +
            texts.GetTextValue(QuickPlay::SizeKey(loader->quickChoice().size)),
        stars, referee->GameMode, turns_, 0, PuzzleSharing::PuzzleLink(code_));
}

void PuzzleCodeStrip::OnCopy() {
    if (!code_.empty())
        PuzzleSharing::Copy(code_);
}

void PuzzleCodeStrip::OnShare() {
    if (shareable_)
        PuzzleSharing::Share(ResultText());
}

}  // namespace aqueduct
