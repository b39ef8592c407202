// ScreenRect: placement of a screen-layer element.

#include "engine/ui/ScreenRect.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

float ScreenRect::Scale() {
    const Application& app = World::Current().app();
    return ScaleFor(app.screenWidth, app.screenHeight);
}

// The shorter side decides: 1920 x 1080 and 1080 x 2400 both give 1.5.
float ScreenRect::ScaleFor(int screenWidth, int screenHeight) {
    return static_cast<float>(std::min(screenWidth, screenHeight)) / kReferenceHeight;
}

// For example, with both anchors and the pivot at 0.5, offset (0, 100), size 200 x 100 and scale
// 1.5 in a 1920 x 1080 parent, the result runs from (810, 615) to (1110, 765).
ScreenRect::Rect ScreenRect::Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offset,
                                   glm::vec2 size, glm::vec2 pivot, const Rect& parent,
                                   float scale) {
    const glm::vec2 extent = parent.max - parent.min;
    const glm::vec2 lo = parent.min + extent * anchorMin, hi = parent.min + extent * anchorMax;
    Rect r;
    if (anchorMin == anchorMax) {
        const glm::vec2 s = size * scale;
        r.min = lo + offset * scale - s * pivot;
        r.max = r.min + s;
    } else {
        // A stretched element is shifted whole by the offset; size and pivot play no part.
        r.min = lo + offset * scale;
        r.max = hi + offset * scale;
    }
    return r;
}

// Recurses up the parents on every call, keeping no result. A parent without a ScreenRect ends the
// climb, and the element is then placed against the whole screen.
ScreenRect::Placement ScreenRect::Placed() const {
    Placement parent;
    const Transform* p = transform().parent();
    const ScreenRect* parentRect = p ? p->gameObject().GetComponent<ScreenRect>() : nullptr;
    if (parentRect) {
        parent = parentRect->Placed();
    } else {
        const Application& app = World::Current().app();
        parent.rect.max = {static_cast<float>(app.screenWidth),
                           static_cast<float>(app.screenHeight)};
        parent.scale = Scale();
    }
    Placement placed{Place(anchorMin, anchorMax, offset, size, pivot, parent.rect, parent.scale),
                     parent.scale};
    if (keepInside && anchorMin == anchorMax)
        placed = KeptInside(placed, parent);
    return placed;
}

ScreenRect::Placement ScreenRect::KeptInside(Placement placed, const Placement& parent) const {
    const Rect room{parent.rect.min + glm::vec2(insets.x, insets.y) * parent.scale,
                    parent.rect.max - glm::vec2(insets.z, insets.w) * parent.scale};
    // At least one pixel of room keeps the shrink factor above zero when the insets use up the
    // parent.
    const glm::vec2 roomSize = glm::max(room.max - room.min, glm::vec2(1.0f));
    const glm::vec2 extent = placed.rect.max - placed.rect.min;
    // One factor for both axes keeps the proportions: 1200 x 900 in a room of 1000 x 900 becomes
    // 1000 x 750.
    const float shrink = std::min(
        {1.0f, roomSize.x / std::max(extent.x, 1.0f), roomSize.y / std::max(extent.y, 1.0f)});
    const glm::vec2 half = 0.5f * extent * shrink;
    glm::vec2 centre = placed.rect.Center();
    centre = glm::clamp(centre, room.min + half, room.max - half);
    // The shrunk scale is passed on, so children placed through Placed shrink too.
    return {{centre - half, centre + half}, placed.scale * shrink};
}

}  // namespace engine
