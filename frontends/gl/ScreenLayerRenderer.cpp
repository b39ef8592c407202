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

void AddRect(QuadBatch& batch, GLuint texture, glm::vec2 lo, glm::vec2 hi, glm::vec4 color,
             float radius) {
    const glm::vec2 half = (hi - lo) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const auto kind = radius > 0.0f ? QuadShape::RoundedRect : QuadShape::Textured;
    const glm::vec4 shape(half, radius, static_cast<float>(kind));
    QuadVertex quad[4] = {{{lo.x, lo.y, 0}, {0, 0}, {-half.x, -half.y}, color, shape},
                          {{hi.x, lo.y, 0}, {1, 0}, {half.x, -half.y}, color, shape},
                          {{hi.x, hi.y, 0}, {1, 1}, {half.x, half.y}, color, shape},
                          {{lo.x, hi.y, 0}, {0, 1}, {-half.x, half.y}, color, shape}};
    batch.Add(texture, quad);
}

// The edge high contrast frames panels and buttons with, in reference pixels, and its colour.
constexpr float kEdgeWidth = 3.0f;
const glm::vec4 kEdge{0.04f, 0.05f, 0.08f, 1.0f};

float Luminance(const glm::vec4& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace

// Panels and buttons go solid (a dimming cover stays see-through, only darker); a mid-toned
// fill, which white captions stand on, darkens so that they read at more than 4.5 : 1.
glm::vec4 ScreenLayerRenderer::HighContrastFill(glm::vec4 color) {
    color.a = color.a >= 0.6f ? 1.0f : std::min(0.8f, color.a * 1.7f);
    const float lightness = Luminance(color);
    if (lightness > 0.12f && lightness < 0.7f)
        color = glm::vec4(glm::vec3(color) * 0.5f, color.a);
    return color;
}

// Dark ink goes nearly black; light texts stay as they are.
glm::vec4 ScreenLayerRenderer::HighContrastInk(glm::vec4 color) {
    if (Luminance(color) < 0.5f)
        color = glm::vec4(glm::vec3(color) * 0.3f, color.a);
    return color;
}

void ScreenLayerRenderer::Draw(const std::vector<engine::GameObject*>& canvases) {
    for (engine::GameObject* canvas : canvases)
        DrawElement(*canvas, 1.0f);
    batch_.Flush();
}

void ScreenLayerRenderer::DrawElement(engine::GameObject& element, float alpha) {
    if (!element.activeSelf())
        return;
    if (auto* group = element.GetComponent<engine::CanvasGroup>())
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f)
        return;  // nothing below an invisible group shows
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
    const bool plain = !image->sprite;
    glm::vec4 color =
        display_.highContrast && plain ? HighContrastFill(image->color) : image->color;
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    const auto placed = element.GetComponent<engine::ScreenRect>()->Placed();
    const auto& rect = placed.rect;
    const float radius = image->cornerRadius * placed.scale;
    if (display_.highContrast && plain && radius > 0.0f && color.a >= 0.99f) {
        const float edge = kEdgeWidth * placed.scale;
        AddRect(batch_, sprites_.White().id(), rect.min - edge, rect.max + edge,
                kEdge * glm::vec4(1.0f, 1.0f, 1.0f, alpha), radius + edge);
    }
    AddRect(batch_, sprites_.Get(image->sprite).id(), rect.min, rect.max, color, radius);
}

void ScreenLayerRenderer::DrawText(engine::GameObject& element, float alpha) {
    auto* text = element.GetComponent<engine::ScreenText>();
    if (!text || !text->enabled() || text->text.empty())
        return;
    glm::vec4 color = display_.highContrast ? HighContrastInk(text->color) : text->color;
    color.a *= alpha;
    const auto rect = element.GetComponent<engine::ScreenRect>()->ScreenRectangle();
    const GlTexture* texture = texts_.GetFitted(text->text, text->PixelSize(), text->bold,
                                                static_cast<int>(rect.max.x - rect.min.x));
    if (!texture || color.a <= 0.0f)
        return;
    const glm::vec2 size(texture->size());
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
