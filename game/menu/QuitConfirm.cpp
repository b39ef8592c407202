// QuitConfirm: the menu's back key, which asks before the game quits.

#include "game/menu/QuitConfirm.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "game/flow/LevelLoader.h"

namespace aqueduct {

// Takes the back key through three steps: close an open panel from closeFirst, else take back the
// open question, else ask, if the application can quit. The question is hidden on the first frame,
// and its active flag alone records whether it is being asked.
void QuitConfirm::OnCreate() {
    ClaimSharedInstance();
}

void QuitConfirm::OnFirstFrame() {
    if (engine::GameObject* question = panel.get())
        question->SetActive(false);
}

bool QuitConfirm::asking() const {
    const engine::GameObject* question = panel.get();
    return question && question->activeSelf();
}

void QuitConfirm::OnBackKey() {
    for (const auto& ref : closeFirst)
        if (engine::GameObject* other = ref.get(); other && other->activeSelf()) {
            // One press closes one panel at most; with two open, the earlier in the list goes
            // first.
            other->SetActive(false);
            return;
        }
    if (asking())
        OnClickNo();
    else if (engine::World::Current().app().canQuit)
        Ask();
}

void QuitConfirm::Ask() {
    if (engine::GameObject* question = panel.get()) {
        question->SetActive(true);
        engine::EventLog::Emit("QuitAsked");
    }
}

void QuitConfirm::OnClickYes() {
    LevelLoader::QuitGame();
}

void QuitConfirm::OnClickNo() {
    if (engine::GameObject* question = panel.get())
        question->SetActive(false);
}

}  // namespace aqueduct
