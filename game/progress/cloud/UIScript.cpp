// UIScript: a small debug panel: its status line shows the cloud save's latest diagnostic message.

#include "game/progress/cloud/UIScript.h"

#include "engine/ui/ScreenText.h"
#include "game/progress/cloud/PlayGamesScript.h"

namespace aqueduct {

engine::Ref<UIScript> UIScript::Instance;

void UIScript::OnCreate() {
    Instance = this;
    source_ = PlayGamesScript::Instance;
    if (PlayGamesScript* script = source_.get())
        script->DebugMessageEvent.Add(this, &UIScript::ShowMessage);
}

void UIScript::OnDestroy() {
    if (PlayGamesScript* script = source_.get())
        script->DebugMessageEvent.Remove(this, &UIScript::ShowMessage);
}

void UIScript::ShowMessage(const std::string& message) {
    if (engine::ScreenText* status = statusTxt.get())
        status->text = message;
}

}  // namespace aqueduct
