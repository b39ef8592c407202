#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/app/DisplayOptions.h"

#include "frontends/gl/QuadBatch.h"
#include "frontends/gl/SpriteTextureCache.h"
#include "frontends/gl/TextCache.h"

namespace engine {
class GameObject;
}

namespace desktop {

// Draws the screen layer over the world: each canvas root in sorting order, its elements
// depth first (children over parents), images as coloured or sprite rectangles with rounded
// corners and texts in their rectangles, each multiplied by every canvas group alpha above it.
// High contrast makes panels solid, darkens mid-toned buttons under their white captions and
// the dark ink of texts, and frames every rounded panel and button with a dark edge.
class ScreenLayerRenderer {
  public:
    ScreenLayerRenderer(QuadBatch& batch, SpriteTextureCache& sprites, TextCache& texts,
                        const engine::DisplayOptions& display)
        : batch_(batch), sprites_(sprites), texts_(texts), display_(display) {}

    // An image's colour as high contrast shows it.
    static glm::vec4 HighContrastFill(glm::vec4 color);
    // A text's colour as high contrast shows it.
    static glm::vec4 HighContrastInk(glm::vec4 color);

    void Draw(const std::vector<engine::GameObject*>& canvases);

  private:
    void DrawElement(engine::GameObject& element, float alpha);
    void DrawImage(engine::GameObject& element, float alpha);
    void DrawText(engine::GameObject& element, float alpha);

    QuadBatch& batch_;
    SpriteTextureCache& sprites_;
    TextCache& texts_;
    const engine::DisplayOptions& display_;
};

}  // namespace desktop
