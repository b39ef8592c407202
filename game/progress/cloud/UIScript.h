#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
}

namespace aqueduct {

class PlayGamesScript;

// A small debug panel: its status line shows the cloud save's latest diagnostic message. It
// listens to the cloud save that is the shared instance when the panel is created, so it is
// created after it.
class UIScript : public engine::Component {
  public:
    static engine::Ref<UIScript> Instance;

    engine::Ref<engine::ScreenText> statusTxt;

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsFrames() const override { return false; }

  private:
    void ShowMessage(const std::string& message);

    engine::Ref<PlayGamesScript> source_;
};

}  // namespace aqueduct
