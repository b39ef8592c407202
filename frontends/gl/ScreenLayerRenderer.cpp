// ScreenLayerRenderer: draws the screen layer over the world.

#include "frontends/gl/ScreenLayerRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"

namespace desktop {
namespace {

// Turns trees of screen elements into textured quads in one shared batch. Draw walks each canvas
// root, and DrawElement passes the group alpha down by value, so siblings do not affect each
// other. DrawImage and DrawText work out a rectangle in pixels and hand it to AddRect, which
// writes the four corners. Nothing is depth sorted: what is added later is meant to lie on top, so
// the order of the walk is the order of the layers.
void AddRect(QuadBatch& batch, GLuint texture, glm::vec2 lo, glm::vec2 hi, glm::vec4 color,
             float radius) {
    const glm::vec2 half = (hi - lo) * 0.5f;
    // A radius can be at most half the shorter side: a 100 by 40 rectangle asked for 30 gets 20,
    // which makes its ends half circles. Zero selects the plain textured shape.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const auto kind = radius > 0.0f ? QuadShape::RoundedRect : QuadShape::Textured;
    const glm::vec4 shape(half, radius, static_cast<float>(kind));
    QuadVertex quad[4] = {{{lo.x, lo.y, 0}, {0, 0}, {-half.x, -half.y}, color, shape},
                          {{hi.x, lo.y, 0}, {1, 0}, {half.x, -half.y}, color, shape},
                          {{hi.x, hi.y, 0}, {1, 1}, {half.x, half.y}, color, shape},
                          {{lo.x, hi.y, 0}, {0, 1}, {-half.x, half.y}, color, shape}};
    batch.Add(texture, quad);
}

}  // namespace

void ScreenLayerRenderer::Draw(const std::vector<engine::GameObject*>& canvases) {
    for (engine::GameObject* canvas : canvases)
        DrawElement(*canvas, 1.0f);
    // The quads of all canvases are gathered first, so without this last flush the remaining ones
    // would not be drawn.
    batch_.Flush();
}

void ScreenLayerRenderer::DrawElement(engine::GameObject& element, float alpha) {
    if (!element.activeSelf())
        return;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. The clamp keeps a group from making its
    // children more opaque than they are.
    if (auto* group = element.GetComponent<engine::CanvasGroup>())
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f)
        return;  // nothing below an invisible group shows
    // DrawImage and DrawText use the ScreenRect without a null test, so this check must come
    // first. An element without one shows nothing itself, but its children are still visited.
    if (element.GetComponent<engine::ScreenRect>()) {
        DrawImage(element, alpha);
        DrawText(element, alpha);
    }
    for (engine::Transform* child : element.transform().children())
        DrawElement(child->gameObject(), alpha);
}

void ScreenLayerRenderer::DrawImage(engine::GameObject& element, float alpha) {
    auto* image = element.GetComponent<engine::Image>();
    if (!image || !image->enabled())
        return;
    glm::vec4 color = image->color;
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    const auto placed = element.GetComponent<engine::ScreenRect>()->Placed();
    // The corner radius is scaled like the rectangle, so corners keep their proportions at any
    // screen size.
    AddRect(batch_, sprites_.Get(image->sprite).id(), placed.rect.min, placed.rect.max, color,
            image->cornerRadius * placed.scale);
}

void ScreenLayerRenderer::DrawText(engine::GameObject& element, float alpha) {
    auto* text = element.GetComponent<engine::ScreenText>();
    if (!text || !text->enabled() || text->text.empty())
        return;
    glm::vec4 color = text->color;
    color.a *= alpha;
    const auto placed = element.GetComponent<engine::ScreenRect>()->Placed();
    // Glyphs are rasterised at their final size rather than stretched: font size 18 at scale 1.5
    // asks for 27 pixels.
    const int pixels = static_cast<int>(std::lround(text->fontSize * placed.scale));
    const GlTexture* texture = texts_.Get(text->text, pixels, text->bold);
    if (!texture || color.a <= 0.0f)
        return;
    const auto& rect = placed.rect;
    const glm::vec2 size(texture->size());
    // The quad takes the texture's own size, so a long text runs past its rectangle. Centred in x
    // from 100 to 300, a texture 51 wide starts at 174.5, which is rounded to 175 below.
    float left = rect.Center().x - size.x * 0.5f;
    if (text->align == engine::TextAlign::Left)
        left = rect.min.x;
    else if (text->align == engine::TextAlign::Right)
        left = rect.max.x - size.x;
    // Whole pixels keep the glyphs sharp.
    const glm::vec2 lo(std::round(left), std::round(rect.Center().y - size.y * 0.5f));
    AddRect(batch_, texture->id(), lo, lo + size, color, 0.0f);
}

}  // namespace desktop
