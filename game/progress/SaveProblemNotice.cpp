// SaveProblemNotice: the line that tells the player when progress cannot be saved.

#include "game/progress/SaveProblemNotice.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/ScreenRect.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/TextRoom.h"

namespace aqueduct {
namespace {

// Falls back to the key itself when there is no language manager or it lacks the key, so the
// player still gets a readable line.
std::string Text(const std::string& key) {
    if (!LanguageManager::HasInstance() || !LanguageManager::Instance().HasKey(key))
        return key;
    return LanguageManager::Instance().GetTextValue(key);
}

}  // namespace

// Only the first {reason} is filled in, with the reason itself looked up as a key; a translated
// line without the mark is returned as it stands.
std::string SaveProblemNotice::TextOf(const std::string& reason) {
    std::string text = Text(kLineKey);
    const std::string mark = "{reason}";
    if (const auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), Text(reason));
    return text;
}

void SaveProblemNotice::OnFirstFrame() {
    engine::WriteHealth& writes = engine::World::Current().app().writes;
    // Subscribing comes first, then the problem already standing is shown, since the event alone
    // would not repeat a failure from before this frame.
    writes.ProblemEvent.Add(this, &SaveProblemNotice::Show);
    subscribed_ = true;
    if (const std::string problem = writes.problem(); !problem.empty())
        Show(problem);
}

void SaveProblemNotice::OnDestroy() {
    // The flag covers destruction before the first frame; the world check covers teardown, when
    // there is no application left to unsubscribe from.
    if (subscribed_ && engine::World::HasCurrent())
        engine::World::Current().app().writes.ProblemEvent.Remove(this, &SaveProblemNotice::Show);
}

void SaveProblemNotice::Show(const std::string& reason) {
    const std::string text = TextOf(reason);
    if (engine::ScreenText* shown = line.get())
        shown->text = text;
    if (engine::GameObject* object = card.get()) {
        // As tall as the line needs at the text size of now, which may have changed since the
        // card was built.
        auto* rect = object->GetComponent<engine::ScreenRect>();
        if (const engine::ScreenText* shown = line.get(); rect && shown)
            rect->size.y = TextRoom::HeightOf(text, shown->fontSize, shown->bold,
                                              rect->size.x - kSidePadding) +
                           kSidePadding * 0.5f;
        object->SetActive(true);
    }
    // Raised even when the card or line is gone.
    ShownEvent.Invoke(text);
    // Without this, the countdown of an earlier message would hide the newer one too soon.
    StopTask(hideTask_);
    hideTask_ = StartTask(HideLater());
}

engine::Task SaveProblemNotice::HideLater() {
    co_await engine::WaitSeconds{kShowSeconds};
    // Looked up again because the card may have been destroyed during the wait.
    if (engine::GameObject* object = card.get())
        object->SetActive(false);
}

}  // namespace aqueduct
