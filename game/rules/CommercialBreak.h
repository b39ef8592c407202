#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {

// The notice the game-over dialog shows while a full-screen advertisement is on its way.
class CommercialBreak : public engine::Component {
  public:
    engine::Ref<engine::ScreenText> text;
    std::vector<engine::Ref<engine::Image>> images;
    engine::Ref<engine::Animation> animation;

    void Show();
    void Hide();

    void OnFirstFrame() override;

  private:
    void ShowParts(bool visible);
    void RewindAnimation();
};

}  // namespace aqueduct
