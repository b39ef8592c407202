// SpritePainter: paints smooth shapes into an RGBA picture.

#include "content/templates/menu/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace aqueduct::menu {
namespace {

// Rasterises shapes by sampling. Each shape method reduces its outline to a bounding box and an
// inside test and hands both to Fill, which counts the sample points that pass and lets Blend mix
// the colour into the float pixels by that share. Shapes therefore stack in call order, and Pixels
// converts the result to bytes at the end. Later wraps the whole sequence in a closure, so that no
// painter exists until the bytes are wanted.
constexpr int kSamples = 4;

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Clamping t to 0..1 measures to the nearer end point beyond the segment, which is what rounds
    // a stroke's ends. When a equals b, t stays 0 and the stroke becomes a dot, with no division
    // by zero.
    const float t =
        lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

SpritePainter::SpritePainter(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), glm::vec4(0.0f)) {}

// Puts the colour over the pixel with alpha kept separate from the colour. An opaque colour at
// coverage 0.5 on an empty pixel gives outA = 0.5 and rgb = colour * 0.5 / 0.5, the full colour,
// so soft edges do not darken. x and y are not checked here; Fill keeps them in range.
void SpritePainter::Blend(int x, int y, const glm::vec4& colour, float coverage) {
    glm::vec4& dst = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const float a = colour.a * coverage;
    const float outA = a + dst.a * (1.0f - a);
    // With nothing in the pixel and nothing added, the division below would be by zero.
    if (outA <= 0.0f)
        return;
    const glm::vec3 rgb = (glm::vec3(colour) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
    dst = glm::vec4(rgb, outA);
}

void SpritePainter::Fill(const glm::vec2& boundsMin, const glm::vec2& boundsMax,
                         const Inside& inside, const glm::vec4& colour) {
    // The box is clipped to the picture, so shapes may overhang it; one wholly outside gives an
    // empty loop.
    const int x0 = std::max(0, static_cast<int>(std::floor(boundsMin.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(boundsMin.y)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(boundsMax.x)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(boundsMax.y)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel in each direction. If 8 of
            // the 16 are inside, the coverage is 0.5.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits +=
                        inside({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples}) ? 1 : 0;
            if (hits > 0)
                Blend(x, y, colour, static_cast<float>(hits) / (kSamples * kSamples));
        }
}

void SpritePainter::Circle(const glm::vec2& centre, float radius, const glm::vec4& colour) {
    // A distance is never below the inner radius of -1, so the ring has no hole.
    Ring(centre, -1.0f, radius, colour);
}

void SpritePainter::Ring(const glm::vec2& centre, float inner, float outer,
                         const glm::vec4& colour) {
    Fill(
        centre - outer, centre + outer,
        [=](glm::vec2 p) {
            const float d = glm::length(p - centre);
            return d <= outer && d >= inner;
        },
        colour);
}

void SpritePainter::Arc(const glm::vec2& centre, float inner, float outer, float fromDegrees,
                        float toDegrees, const glm::vec4& colour) {
    const float from = glm::radians(fromDegrees);
    const float span = glm::radians(toDegrees - fromDegrees);
    Fill(
        centre - outer, centre + outer,
        [=](glm::vec2 p) {
            const glm::vec2 d = p - centre;
            const float r = glm::length(d);
            // The angle counter-clockwise from `from`, brought into 0 to one full turn; the added
            // two turns keep the value positive for fmod when `from` is at most 540 degrees. From
            // -60 to 160 the span is 220: a point at -50 has turned 10 and is inside, one at 170
            // has turned 230 and is outside. `toDegrees` must not be below `fromDegrees`, or the
            // span is negative and nothing is drawn.
            const float turned = std::fmod(std::atan2(d.y, d.x) - from + 4.0f * glm::pi<float>(),
                                           2.0f * glm::pi<float>());
            return r <= outer && r >= inner && turned <= span;
        },
        colour);
}

void SpritePainter::Polygon(const std::vector<glm::vec2>& corners, const glm::vec4& colour) {
    if (corners.size() < 3)
        return;
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    Fill(
        lo, hi,
        [&corners](glm::vec2 p) {
            bool in = false;  // even-odd crossing test
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const glm::vec2 a = corners[i], b = corners[j];
                // Only edges with ends on different sides of the point's height count, so a.y and
                // b.y differ and the division is defined; level edges are skipped.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    in = !in;
            }
            return in;
        },
        colour);
}

void SpritePainter::Stroke(const glm::vec2& a, const glm::vec2& b, float thickness,
                           const glm::vec4& colour) {
    const float half = thickness * 0.5f;
    Fill(
        glm::min(a, b) - half, glm::max(a, b) + half,
        [=](glm::vec2 p) { return DistanceToSegment(p, a, b) <= half; }, colour);
}

std::vector<glm::vec2> SpritePainter::StarCorners(const glm::vec2& centre, float outer,
                                                  float inner) {
    std::vector<glm::vec2> corners;
    for (int k = 0; k < 10; ++k) {
        // Starts straight up at 90 degrees and steps by 36, with even corners on the outer radius
        // and odd ones on the inner.
        const float angle = 1.5707963f + k * 3.14159265f / 5.0f;
        const float r = k % 2 == 0 ? outer : inner;
        corners.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return corners;
}

std::vector<std::uint8_t> SpritePainter::Pixels() const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels_.size() * 4);
    for (const glm::vec4& p : pixels_)
        for (int i = 0; i < 4; ++i)
            rgba.push_back(
                static_cast<std::uint8_t>(std::lround(std::clamp(p[i], 0.0f, 1.0f) * 255.0f)));
    return rgba;
}

std::shared_ptr<engine::Sprite> SpritePainter::Later(std::string name, int width, int height,
                                                     float worldWidth, Painting paint) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->pixelsPerUnit = static_cast<float>(width) / worldWidth;
    // The closure runs after this call has returned, so it owns its copy of `paint`, and whatever
    // `paint` captures must still be valid then.
    sprite->rgba.Defer([width, height, paint = std::move(paint)] {
        SpritePainter painter(width, height);
        paint(painter);
        return painter.Pixels();
    });
    return sprite;
}

}  // namespace aqueduct::menu
