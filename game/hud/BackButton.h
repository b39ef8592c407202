#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/CanvasGroup.h"

namespace aqueduct {

class GameManager;

// The level screen's back button: it fades in once the camera has arrived at the board, fades
// out when the level is won or lost, and fades in again on a restart.
class BackButton : public engine::Component {
  public:
    engine::TaskHandle animation;
    engine::Ref<engine::CanvasGroup> canvasRenderer;

    void Show();
    void Hide();

    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    engine::Task Fade(bool show);
    engine::Task ShowLater(float seconds);

    engine::Ref<GameManager> subscribedTo_;
    engine::TaskHandle delayedShow_;
};

}  // namespace aqueduct
