#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "game/audio/AudioClipEnum.h"

namespace aqueduct {

// One star of the win dialog: pops in with its sound and fades out again.
class Star : public engine::Component {
  public:
    engine::Ref<engine::ScreenRect> rectTransform;
    engine::Ref<engine::Image> image;
    AudioClipEnum StarNumber = AudioClipEnum::FirstStar;

    void Show();
    // Fades the star out; an inactive star is left as it is.
    void Hide();
    bool animating() const { return animation_.Running(); }

    void OnFirstFrame() override;

  private:
    void TakeParts();
    engine::Task ShowTask();
    engine::Task HideTask();

    engine::TaskHandle animation_;
};

}  // namespace aqueduct
