#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"

namespace aqueduct::menu {

// Paints smooth shapes into an RGBA picture: each shape is a test "is this point inside", taken
// at 4 x 4 points per pixel for soft edges, and blended over what is there. Coordinates are in
// pixels with (0, 0) at the lower left corner.
class SpritePainter {
  public:
    using Inside = std::function<bool(glm::vec2)>;

    SpritePainter(int width, int height);

    void Fill(const glm::vec2& boundsMin, const glm::vec2& boundsMax, const Inside& inside,
              const glm::vec4& colour);
    void Circle(const glm::vec2& centre, float radius, const glm::vec4& colour);
    void Ring(const glm::vec2& centre, float inner, float outer, const glm::vec4& colour);
    // A piece of ring from `fromDegrees` to `toDegrees`, counter-clockwise from +x.
    void Arc(const glm::vec2& centre, float inner, float outer, float fromDegrees, float toDegrees,
             const glm::vec4& colour);
    // A polygon given by its corners in order (either winding).
    void Polygon(const std::vector<glm::vec2>& corners, const glm::vec4& colour);
    // A bar of the given thickness between two points, with round ends.
    void Stroke(const glm::vec2& a, const glm::vec2& b, float thickness, const glm::vec4& colour);

    using Painting = std::function<void(SpritePainter&)>;

    // The painted picture as RGBA bytes, row 0 at the bottom.
    std::vector<std::uint8_t> Pixels() const;
    // A picture of `width` x `height` pixels, `worldWidth` units wide, painted by `paint` the
    // first time its pixels are read.
    static std::shared_ptr<engine::Sprite> Later(std::string name, int width, int height,
                                                 float worldWidth, Painting paint);

    // The corners of a five-pointed star, point up.
    static std::vector<glm::vec2> StarCorners(const glm::vec2& centre, float outer, float inner);

  private:
    void Blend(int x, int y, const glm::vec4& colour, float coverage);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace aqueduct::menu
