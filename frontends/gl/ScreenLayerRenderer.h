#pragma once

#include <glm/glm.hpp>
#include <vector>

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
class ScreenLayerRenderer {
  public:
    ScreenLayerRenderer(QuadBatch& batch, SpriteTextureCache& sprites, TextCache& texts)
        : batch_(batch), sprites_(sprites), texts_(texts) {}

    void Draw(const std::vector<engine::GameObject*>& canvases);

  private:
    void DrawElement(engine::GameObject& element, float alpha);
    void DrawImage(engine::GameObject& element, float alpha);
    void DrawText(engine::GameObject& element, float alpha);

    QuadBatch& batch_;
    SpriteTextureCache& sprites_;
    TextCache& texts_;
};

}  // namespace desktop
