// ToolIcons: the level screen's tool icons and the counters' signs, painted.

#include "content/templates/menu/ToolIcons.h"

#include <cmath>

#include "content/templates/menu/SpritePainter.h"

namespace aqueduct::menu {
namespace {

// Builds the icons from the painter's basic shapes, as offsets in pixels from a centre the caller
// gives, with y pointing up. The three curved arrows share ArcArrow, which takes its direction
// from the order of its two angles; OnCircle supplies points at a given angle for the arrow heads
// and the gear teeth. Later shapes cover earlier ones, so highlights come last.
glm::vec2 OnCircle(glm::vec2 c, float radius, float degrees) {
    const float a = glm::radians(degrees);
    return c + radius * glm::vec2(std::cos(a), std::sin(a));
}

// An arc of arrow from one angle to another, with its head at the end it runs to.
void ArcArrow(SpritePainter& p, glm::vec2 c, float radius, float from, float to,
              const glm::vec4& ink) {
    constexpr float kThickness = 8.0f;
    const bool clockwise = to < from;
    // Arc needs its angles in rising order, so a clockwise arrow swaps them; Restart's 110 to -200
    // is painted as -200 to 110, a span of 310 degrees.
    p.Arc(c, radius - kThickness * 0.5f, radius + kThickness * 0.5f, clockwise ? to : from,
          clockwise ? from : to, ink);
    const glm::vec2 tip = OnCircle(c, radius, to);
    const glm::vec2 outward = glm::normalize(tip - c);
    // The outward direction turned a quarter counter-clockwise is the direction of travel along
    // the circle; a clockwise arrow needs its opposite.
    const glm::vec2 along = glm::vec2(-outward.y, outward.x) * (clockwise ? -1.0f : 1.0f);
    p.Polygon({tip + outward * 11.0f, tip - outward * 11.0f, tip + along * 13.0f}, ink);
}

}  // namespace

void ToolIcons::Undo(SpritePainter& p, glm::vec2 c, const glm::vec4& ink) {
    ArcArrow(p, c + glm::vec2(2.0f, -2.0f), 18.0f, -60.0f, 160.0f, ink);
}

void ToolIcons::Restart(SpritePainter& p, glm::vec2 c, const glm::vec4& ink) {
    ArcArrow(p, c, 19.0f, 110.0f, -200.0f, ink);
}

void ToolIcons::Turn(SpritePainter& p, glm::vec2 c, const glm::vec4& ink) {
    ArcArrow(p, c, 20.0f, 200.0f, -60.0f, ink);
}

void ToolIcons::Hint(SpritePainter& p, glm::vec2 c, const glm::vec4& ink) {
    p.Circle(c + glm::vec2(0.0f, 7.0f), 16.0f, {1.0f, 0.8f, 0.2f, 1.0f});
    p.Polygon({c + glm::vec2(-8.0f, -6.0f), c + glm::vec2(8.0f, -6.0f), c + glm::vec2(7.0f, -14.0f),
               c + glm::vec2(-7.0f, -14.0f)},
              {1.0f, 0.8f, 0.2f, 1.0f});
    p.Stroke(c + glm::vec2(-7.0f, -18.0f), c + glm::vec2(7.0f, -18.0f), 5.0f, ink);
    p.Stroke(c + glm::vec2(-5.0f, -24.0f), c + glm::vec2(5.0f, -24.0f), 5.0f, ink);
    p.Circle(c + glm::vec2(-5.0f, 12.0f), 4.0f, {1.0f, 0.95f, 0.75f, 1.0f});
}

void ToolIcons::Settings(SpritePainter& p, glm::vec2 c, const glm::vec4& ink) {
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float a = 45.0f * static_cast<float>(tooth);
        p.Stroke(OnCircle(c, 12.0f, a), OnCircle(c, 24.0f, a), 9.0f, ink);
    }
    // Covers the inner parts of the eight teeth and joins them into one wheel with an open middle.
    p.Ring(c, 8.0f, 19.0f, ink);
}

void ToolIcons::Drop(SpritePainter& p, glm::vec2 c, const glm::vec4& ink) {
    const glm::vec2 bulb = c + glm::vec2(0.0f, -8.0f);
    p.Circle(bulb, 20.0f, ink);
    // The base corners lie almost on the bulb's circle, since the root of 17.5² + 9.5² is about
    // 19.9 against a radius of 20, and the sides leave it nearly as tangents, so the outline runs
    // smoothly up to the point.
    p.Polygon({bulb + glm::vec2(-17.5f, 9.5f), bulb + glm::vec2(0.0f, 40.0f),
               bulb + glm::vec2(17.5f, 9.5f)},
              ink);
    p.Circle(bulb + glm::vec2(-7.0f, -4.0f), 5.0f, {1.0f, 1.0f, 1.0f, 0.7f});
}

}  // namespace aqueduct::menu
