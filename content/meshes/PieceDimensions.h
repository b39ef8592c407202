#pragma once

#include <glm/glm.hpp>

// The measurements every piece mesh shares, in the piece's local frame: the cell is 1 x 1
// centred on the origin, y up, the ground at y = 0. A connector in slot k lies half a unit
// from the centre in the direction k quarter turns clockwise (seen from above) from +z.
// The channel surfaces, the water surfaces and the waterfall sheets all sit at these numbers,
// so the board templates must place their objects with them too.
namespace content::meshes {

// Channel body.
inline constexpr float kFloorY = 0.07f;            // top of the channel floor
inline constexpr float kRimY = 0.22f;              // top of the channel walls
inline constexpr float kChannelHalfWidth = 0.17f;  // inner face of the walls
inline constexpr float kWallThickness = 0.08f;     // so the outer face is at 0.25
inline constexpr float kOuterHalfWidth = kChannelHalfWidth + kWallThickness;
// A corner channel bends about the cell corner (+x, -z) with its centre line on this radius.
inline constexpr float kCornerRadius = 0.5f;
inline constexpr glm::vec3 kCornerPivot{0.5f, 0.0f, -0.5f};

// Water surface. Its mesh lies flat at y = 0 and its vertices are raised from 0 up to
// kWaterFullHeight (the style asset's yAtFullFilled) in mesh units; the water object is placed
// at kWaterLocalPosition with kWaterLocalScale so a full surface stands just below the rim.
inline constexpr float kWaterHalfWidth = 0.16f;  // just inside the walls
inline constexpr float kWaterFullHeight = 0.05f;
inline constexpr float kWaterBaseY = kFloorY + 0.005f;
inline constexpr float kWaterScaleY = 2.6f;  // full water at y = 0.205, rim at 0.22
inline constexpr glm::vec3 kWaterLocalPosition{0.0f, kWaterBaseY, 0.0f};
inline constexpr glm::vec3 kWaterLocalScale{1.0f, kWaterScaleY, 1.0f};
inline constexpr float kWaterTopY = kWaterBaseY + kWaterFullHeight * kWaterScaleY;

// Connectors sit on the cell edge at the water's base plane, turned so that their local +z
// points out of the piece: slot k at (0.5 * direction k) with y angle 90 * k degrees.
inline constexpr float kConnectorY = kWaterBaseY;

// Waterfall. The waterfall object is a child of its connector at the connector's origin with
// kWaterfallRootScale, so its sheet moves in the same height units as the water surface: the
// sheet's top edge lies at kWaterfallSheetTopY (the style's yBecomeVisible) in mesh units, which
// puts it level with the water when the sheet object stands at yAtFullFilled - yBecomeVisible.
inline constexpr glm::vec3 kWaterfallRootScale{1.0f, kWaterScaleY, 1.0f};
inline constexpr float kWaterfallSheetTopY = 0.016f;

// Watermill: the wheel mesh turns about its own x axis; its object sits at this point.
inline constexpr glm::vec3 kWheelAxlePosition{0.0f, 0.40f, 0.0f};
inline constexpr float kWheelRadius = 0.29f;

}  // namespace content::meshes
