// LevelFraming: fits an orthographic view around boxes, clear of reserved screen rectangles.

#include "game/flow/LevelFraming.h"

#include <algorithm>
#include <limits>

namespace aqueduct {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();

// The extent of the boxes across the view (x: screen right, y: screen up), in world units from
// the middle of the screen; it always holds the middle, so each side lies at or beyond it.
struct Extent {
    glm::vec2 lo{0.0f};
    glm::vec2 hi{0.0f};
};

Extent Project(const LevelFraming::View& view, const std::vector<BoardBounds::Box>& boxes) {
    const glm::vec3 right = view.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = view.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    Extent extent;
    for (const BoardBounds::Box& box : boxes)
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 d = box.Corner(i) - view.eye;
            const glm::vec2 p{glm::dot(d, right), glm::dot(d, up)};
            extent.lo = glm::min(extent.lo, p);
            extent.hi = glm::max(extent.hi, p);
        }
    return extent;
}

// The largest scale (pixels per world unit) at which [lo, hi] stays within [-room, room].
float ScaleWithin(float lo, float hi, float room) {
    const float reach = std::max(-lo, hi);
    return reach > 0.0f ? room / reach : kUnbounded;
}

// The largest scale at which the extent stays clear of a rectangle, given in pixels from the
// middle of the screen: it suffices to keep to one side of it. A rectangle over the middle of
// the screen leaves no room at all.
float ScaleClearOf(const Extent& e, const engine::ScreenRect::Rect& r) {
    float best = 0.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (r.min[axis] > 0.0f)
            best = std::max(best, e.hi[axis] > 0.0f ? r.min[axis] / e.hi[axis] : kUnbounded);
        if (r.max[axis] < 0.0f)
            best = std::max(best, e.lo[axis] < 0.0f ? r.max[axis] / e.lo[axis] : kUnbounded);
    }
    return best;
}

}  // namespace

float LevelFraming::FitSize(const View& view, const std::vector<BoardBounds::Box>& boxes,
                            const std::vector<engine::ScreenRect::Rect>& reserved, float margin,
                            float minSize) {
    const Extent extent = Project(view, boxes);
    const glm::vec2 half{0.5f * static_cast<float>(view.screenWidth),
                         0.5f * static_cast<float>(view.screenHeight)};
    float scale = std::min(ScaleWithin(extent.lo.x, extent.hi.x, half.x - margin),
                           ScaleWithin(extent.lo.y, extent.hi.y, half.y - margin));
    for (const engine::ScreenRect::Rect& rect : reserved) {
        const engine::ScreenRect::Rect around{rect.min - half - glm::vec2(margin),
                                              rect.max - half + glm::vec2(margin)};
        scale = std::min(scale, ScaleClearOf(extent, around));
    }
    if (scale <= 0.0f || scale == kUnbounded)
        return minSize;
    // The orthographic size is half the view's height in world units.
    return std::max(minSize, half.y / scale);
}

}  // namespace aqueduct
