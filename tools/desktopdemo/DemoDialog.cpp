// DemoDialog: fades the demo's level-end dialog in after a delay, through its canvas group.

#include "DemoDialog.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace demo {

void DemoDialog::OnFrame() {
    elapsed_ += engine::Time::deltaTime();
    if (auto* group = GetComponent<engine::CanvasGroup>())
        group->alpha = std::clamp((elapsed_ - delay) / fadeSeconds, 0.0f, 1.0f);
}

}  // namespace demo
