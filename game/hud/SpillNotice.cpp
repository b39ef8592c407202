// SpillNotice: the line that says why a full exit is not yet a win.

#include "game/hud/SpillNotice.h"

#include "engine/events/EventLog.h"
#include "engine/tasks/Waits.h"
#include "game/flow/GameManager.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

// Hides the line, then starts the Watch task, which shows it while a spill holds the win back and
// hides it afterwards. SpillKeepsWinBack is asked anew on each pass, and a missing game or referee
// counts as no spill.
void SpillNotice::OnFirstFrame() {
    Show(false);
    StartTask(Watch());
}

bool SpillNotice::shown() const {
    const engine::GameObject* object = line.get();
    return object && object->activeSelf();
}

bool SpillNotice::SpillKeepsWinBack() const {
    const GameManager* game = gameManager.get();
    const GameModeManager* rules = referee.get();
    return game && game->gameRunning && rules && rules->SpillKeepsWinBack();
}

void SpillNotice::Show(bool show) {
    engine::GameObject* object = line.get();
    // Returning on an unchanged state keeps the event to real changes from hidden to shown.
    if (!object || object->activeSelf() == show)
        return;
    object->SetActive(show);
    if (show)
        engine::EventLog::Emit("SpillNotice");
}

engine::Task SpillNotice::Watch() {
    while (true) {
        while (!SpillKeepsWinBack())
            co_await engine::NextFrame{};
        co_await engine::WaitSeconds{kPatience};
        // The wait itself is not watched: a spill gone after 0.6 seconds sends the loop back to
        // the start without a notice.
        if (!SpillKeepsWinBack())
            continue;
        Show(true);
        while (SpillKeepsWinBack())
            co_await engine::NextFrame{};
        Show(false);
    }
}

}  // namespace aqueduct
