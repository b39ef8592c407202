#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/ScreenRect.h"
#include "game/board/BoardBounds.h"

namespace aqueduct {

// Fits an orthographic view around boxes: the smallest orthographic size at which a camera
// standing at `eye`, turned by `rotation`, shows every box whole inside the screen, `margin`
// pixels in from its edges and from every reserved rectangle. The camera stays where it is;
// only the size changes, so the boxes shrink towards the middle of the screen as it grows.
class LevelFraming {
  public:
    struct View {
        glm::vec3 eye{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        int screenWidth = 1280;
        int screenHeight = 720;
    };

    static float FitSize(const View& view, const std::vector<BoardBounds::Box>& boxes,
                         const std::vector<engine::ScreenRect::Rect>& reserved, float margin,
                         float minSize);
};

}  // namespace aqueduct
