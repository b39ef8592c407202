// WatermillWheel: the watermill's wheel.

#include "content/meshes/WatermillWheel.h"

#include <array>
#include <cmath>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/PieceDimensions.h"

namespace content::meshes {

namespace {

// Models the wheel around the x axis from blocks described in polar form, so each part is given by
// radii and angles and only becomes y and z coordinates at the last step. Two matching rims with
// spokes are laid down first, then paddles spanning both, then the hub and axle along the centre.
// Sizes derive from the shared piece dimensions, which keeps the wheel clear of the channel it
// stands in.
constexpr engine::Color kTimber{0.56f, 0.37f, 0.20f, 1.0f};
constexpr engine::Color kPaddle{0.64f, 0.45f, 0.26f, 1.0f};
constexpr engine::Color kIron{0.18f, 0.18f, 0.20f, 1.0f};
constexpr float kPi = 3.14159265359f;

// A point at radius r and angle `angle` about the x axis, at across-position x.
glm::vec3 Radial(float x, float r, float angle) {
    // Angle 0 points straight up and a quarter turn points to +z.
    return {x, r * std::cos(angle), r * std::sin(angle)};
}

// A block spanning x0..x1 whose cross-section is the four (radius, angle) corners given.
void AddWheelBlock(MeshBuilder& builder, float x0, float x1,
                   const std::array<glm::vec2, 4>& section, const engine::Color& color) {
    std::array<glm::vec3, 4> near{}, far{};
    for (int i = 0; i < 4; ++i) {
        near[i] = Radial(x0, section[i].x, section[i].y);
        far[i] = Radial(x1, section[i].x, section[i].y);
    }
    builder.AddBlock(near, far, color, true);
}

}  // namespace

std::shared_ptr<engine::Mesh> WatermillWheel::Build() {
    MeshBuilder builder("WatermillWheel");
    constexpr int kRimSegments = 16, kSpokes = 8, kPaddles = 12;
    const float rimInner = kWheelRadius - 0.05f, rimOuter = kWheelRadius - 0.02f;
    const float rimHalf = 0.012f, rimX = 0.12f;
    for (const float side : {1.0f, -1.0f}) {
        // The rims cover 0.108 to 0.132 on either side, inside the channel's half width of 0.17.
        // Adding rimHalf last keeps x0 below x1 for both sides.
        const float x0 = side * rimX - rimHalf, x1 = side * rimX + rimHalf;
        for (int i = 0; i < kRimSegments; ++i) {
            const float a0 = 2.0f * kPi * i / kRimSegments,
                        a1 = 2.0f * kPi * (i + 1) / kRimSegments;
            AddWheelBlock(builder, x0, x1,
                          {glm::vec2(rimInner, a0), glm::vec2(rimOuter, a0),
                           glm::vec2(rimOuter, a1), glm::vec2(rimInner, a1)},
                          Shade(kTimber, StoneTone(i)));
        }
        for (int i = 0; i < kSpokes; ++i) {
            // The half step puts spokes at 22.5, 67.5 degrees and so on, so none lines up with a
            // paddle, which sit at multiples of 30. Dividing 0.012 by the radius turns a half
            // width into an angle, here 0.05 at the rim and 0.24 at the hub, keeping the spoke
            // about equally wide along its length.
            const float angle = 2.0f * kPi * (i + 0.5f) / kSpokes, half = 0.012f / rimInner;
            const float hubHalf = 0.012f / 0.05f;
            AddWheelBlock(builder, x0, x1,
                          {glm::vec2(0.05f, angle - hubHalf), glm::vec2(rimInner, angle - half),
                           glm::vec2(rimInner, angle + half), glm::vec2(0.05f, angle + hubHalf)},
                          Shade(kTimber, 0.9f));
        }
    }
    for (int i = 0; i < kPaddles; ++i) {
        // Paddles reach from radius 0.20 to 0.29. With the axle at height 0.40 the lowest tip is
        // at 0.11, below full water at 0.205 but above the floor at 0.07.
        const float angle = 2.0f * kPi * i / kPaddles, half = 0.008f / kWheelRadius;
        AddWheelBlock(
            builder, -rimX - rimHalf, rimX + rimHalf,
            {glm::vec2(rimInner - 0.04f, angle - half), glm::vec2(kWheelRadius, angle - half),
             glm::vec2(kWheelRadius, angle + half), glm::vec2(rimInner - 0.04f, angle + half)},
            Shade(kPaddle, StoneTone(40 + i)));
    }
    // The hub's radius of 0.05 matches the spokes' inner ends, so they meet it.
    builder.AddCylinder(glm::vec3(-rimX - 0.02f, 0.0f, 0.0f),
                        glm::vec3(2.0f * (rimX + 0.02f), 0.0f, 0.0f), 0.05f, 12, kTimber);
    // This gives 0.33, so the axle passes 0.08 beyond the outer wall faces.
    const float axleHalf = kOuterHalfWidth + 0.08f;
    builder.AddCylinder(glm::vec3(-axleHalf, 0.0f, 0.0f), glm::vec3(2.0f * axleHalf, 0.0f, 0.0f),
                        0.016f, 8, kIron);
    return builder.Finish();
}

}  // namespace content::meshes
