#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScreenRect.h"

namespace aqueduct {

// The press feel of a screen button: a press cross-fades to the pressed image (its first child)
// and shrinks the button, the release reverses it. Only the first of pointer-up and pointer-exit
// after a press releases it. Its action is the screen button's click, wired in the scene.
class ButtonUI : public engine::Component, public engine::PointerHandler {
  public:
    engine::Ref<engine::ScreenRect> rectTransform;
    engine::TaskHandle animation;
    bool hold = false;
    glm::vec3 stockSize{1.0f};
    engine::Ref<engine::Image> normal;
    engine::Ref<engine::Image> pressed;
    glm::vec4 normalStockColor{1.0f};

    void StartOutAnimation();

    void OnPointerDown() override;
    void OnPointerUp() override { LetGo(); }
    void OnPointerEnter() override {}
    void OnPointerExit() override { LetGo(); }

    void OnFirstFrame() override;

  private:
    void LetGo();
    engine::Task Animate(bool press);
};

}  // namespace aqueduct
