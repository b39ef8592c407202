// ScreenRect: placement of a screen-layer element.

#include "engine/ui/ScreenRect.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

float ScreenRect::Scale() {
    return static_cast<float>(World::Current().app().screenHeight) / kReferenceHeight;
}

ScreenRect::Rect ScreenRect::ScreenRectangle() const {
    Rect parent;
    const Transform* p = transform().parent();
    const ScreenRect* parentRect = p ? p->gameObject().GetComponent<ScreenRect>() : nullptr;
    if (parentRect) {
        parent = parentRect->ScreenRectangle();
    } else {
        const Application& app = World::Current().app();
        parent.max = {static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
    }
    const float scale = Scale();
    const glm::vec2 extent = parent.max - parent.min;
    const glm::vec2 lo = parent.min + extent * anchorMin, hi = parent.min + extent * anchorMax;
    Rect r;
    if (anchorMin == anchorMax) {
        const glm::vec2 s = size * scale;
        const glm::vec2 at = lo + offset * scale;
        r.min = at - s * pivot;
        r.max = r.min + s;
    } else {
        r.min = lo + offset * scale;
        r.max = hi + offset * scale;
    }
    return r;
}

}  // namespace engine
