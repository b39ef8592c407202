#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Placement of a screen-layer element, in reference pixels of a 1280 x 720 screen scaled to
// the real screen's shorter side (its height on a landscape screen, its width on a portrait
// one, so that a tall phone screen does not blow the controls up past its width). The anchors are
// fractions of the parent's rectangle (the screen for a canvas); with both anchors equal the
// element has a fixed size around the anchor point, otherwise it stretches between them.
class ScreenRect final : public Component {
  public:
    static constexpr float kReferenceHeight = 720.0f;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 offset{0.0f};  // from the anchor point, reference pixels
    glm::vec2 size{100.0f};  // reference pixels, for a fixed-size element
    glm::vec2 pivot{0.5f};
    // A fixed-size element (a panel's card) that keeps inside its parent less these insets
    // (reference pixels: left, bottom, right, top): shrunk, with everything on it, where it is
    // larger than that room, and moved in where it would stand out.
    bool keepInside = false;
    glm::vec4 insets{0.0f};

    struct Rect {
        glm::vec2 min{0.0f}, max{0.0f};
        bool Contains(const glm::vec2& p) const {
            return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
        }
        glm::vec2 Center() const { return (min + max) * 0.5f; }
    };
    struct Placement {
        Rect rect;
        float scale = 1.0f;  // screen pixels per reference pixel for the element and its children
    };
    // The rectangle on the real screen, in pixels with the origin at the bottom left.
    Rect ScreenRectangle() const { return Placed().rect; }
    // Screen pixels per reference pixel here: the screen's scale, less where a card keeping
    // inside its parent was shrunk (its texts and corners shrink with it).
    float PlacedScale() const { return Placed().scale; }
    Placement Placed() const;
    static float Scale();
    static float ScaleFor(int screenWidth, int screenHeight);
    // Where an element placed this way lands inside `parent` at that scale.
    static Rect Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offset, glm::vec2 size,
                      glm::vec2 pivot, const Rect& parent, float scale);

    bool WantsFrames() const override { return false; }

  private:
    Placement KeptInside(Placement placed, const Placement& parent) const;
};

}  // namespace engine
