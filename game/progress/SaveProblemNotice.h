#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {

// A line over every scene that tells the player when progress cannot be saved ("Progress cannot
// be saved: the folder is read-only"). It shows for a while when a problem begins (the
// application's WriteHealth), including one found before the game's first frame (a data folder
// that cannot be used), and again only when a new problem begins: the game keeps trying at
// every change, quietly.
class SaveProblemNotice : public engine::Component {
  public:
    static constexpr float kShowSeconds = 6.0f;
    static constexpr const char* kLineKey = "Progress cannot be saved: {reason}";

    // The card that is shown and hidden, and the line on it.
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::ScreenText> line;
    // The room the line keeps from the card's sides, in reference pixels.
    static constexpr float kSidePadding = 40.0f;

    // Raised with the line's text when it is shown.
    engine::Event<const std::string&> ShownEvent{"SaveProblemShown", {"text"}};

    // The line for a plain reason, in the current language.
    static std::string TextOf(const std::string& reason);

    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    void Show(const std::string& reason);
    engine::Task HideLater();

    engine::TaskHandle hideTask_;
    bool subscribed_ = false;
};

}  // namespace aqueduct
