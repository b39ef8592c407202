// ScreenRect: placement of a screen-layer element.

#include "engine/ui/ScreenRect.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Works out an element's pixel rectangle from the outside in: ScreenRectangle first gets its
// parent's rectangle, or the whole screen, and Place fits the element inside it. Nothing is
// stored, so each call follows the current screen size and anchors.
float ScreenRect::Scale() {
    const Application& app = World::Current().app();
    return ScaleFor(app.screenWidth, app.screenHeight);
}

float ScreenRect::ScaleFor(int screenWidth, int screenHeight) {
    // 1280 x 720 gives 1; 1080 x 2400 gives 1080 / 720 = 1.5.
    return static_cast<float>(std::min(screenWidth, screenHeight)) / kReferenceHeight;
}

ScreenRect::Rect ScreenRect::Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offset,
                                   glm::vec2 size, glm::vec2 pivot, const Rect& parent,
                                   float scale) {
    const glm::vec2 extent = parent.max - parent.min;
    const glm::vec2 lo = parent.min + extent * anchorMin, hi = parent.min + extent * anchorMax;
    Rect r;
    if (anchorMin == anchorMax) {
        const glm::vec2 s = size * scale;
        // On x, with a parent from 0 to 1280, anchor and pivot 0.5, size 100, no offset and scale
        // 1: 640 - 50 = 590, up to 690.
        r.min = lo + offset * scale - s * pivot;
        r.max = r.min + s;
    } else {
        r.min = lo + offset * scale;
        r.max = hi + offset * scale;
    }
    return r;
}

ScreenRect::Rect ScreenRect::ScreenRectangle() const {
    Rect parent;
    const Transform* p = transform().parent();
    // Only the direct parent counts: if it has no ScreenRect, the screen stands in, whatever lies
    // further up.
    const ScreenRect* parentRect = p ? p->gameObject().GetComponent<ScreenRect>() : nullptr;
    if (parentRect) {
        parent = parentRect->ScreenRectangle();
    } else {
        const Application& app = World::Current().app();
        parent.max = {static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
    }
    return Place(anchorMin, anchorMax, offset, size, pivot, parent, Scale());
}

}  // namespace engine
