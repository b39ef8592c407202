// ChannelBuilder: lays the stone body of a channel into a MeshBuilder.

#include "content/meshes/ChannelBuilder.h"

#include <algorithm>

#include "content/meshes/PieceDimensions.h"

namespace content::meshes {

namespace {

// Builds a channel's stonework from boxes and arc blocks added to the caller's MeshBuilder.
// AddJunction goes round the four slots and gives each an arm or a closing wall, plus a corner
// pillar; AddCorner lays a quarter bend instead. The straight parts go through SlotBox, which lets
// one set of numbers serve all four directions. The stone blocks, apart from the junction's centre
// floor, take their tone from the running blockCount_, so adding or reordering blocks changes the
// tones of those after them. Iron parts leave the count alone.
constexpr float kInner = kChannelHalfWidth;
constexpr float kOuter = kOuterHalfWidth;
constexpr float kCapHeight = 0.03f;
constexpr float kCapLip = 0.01f;  // coping overhangs the outer face of a wall
constexpr float kBandAt = 0.40f;  // iron band position along an arm
constexpr float kBandHalf = 0.015f;
// As deep as kCapLip, so a strap on a wall's outer face ends flush with the coping above it, and
// only the bolts stand out further.
constexpr float kBandDepth = 0.01f;
constexpr float kPi = 3.14159265359f;

}  // namespace

ChannelBuilder::ChannelBuilder(MeshBuilder& builder, const ChannelPalette& palette)
    : builder_(builder), palette_(palette) {}

void ChannelBuilder::SlotBox(int slot, float a0, float a1, float b0, float b1, float y0, float y1,
                             const engine::Color& color) {
    // Slot 3 takes its across direction from slot 4, which SlotDirection wraps round to slot 0.
    const glm::vec3 along = SlotDirection(slot), across = SlotDirection(slot + 1);
    const glm::vec3 p = along * a0 + across * b0, q = along * a1 + across * b1;
    // Slots 2 and 3 point along negative axes, and callers pass b0 above b1 for the wall on the
    // negative side, so the corners are sorted per axis here. In slot 2, an a of 0.2 to 0.5
    // becomes z from -0.5 to -0.2.
    builder_.AddBox(glm::vec3(std::min(p.x, q.x), y0, std::min(p.z, q.z)),
                    glm::vec3(std::max(p.x, q.x), y1, std::max(p.z, q.z)), color);
}

void ChannelBuilder::AddJunction(const OpenSlots& open) {
    // Centre floor under the junction.
    SlotBox(0, -kInner, kInner, -kInner, kInner, 0.0f, kFloorY, palette_.floor);
    for (int slot = 0; slot < 4; ++slot) {
        if (open[slot]) {
            AddArm(slot);
        } else {
            AddClosedSide(slot);
        }
        // Pillar k fills the corner between slots k and k + 1, so four calls close all four
        // corners whether the sides are open or not.
        AddPillar(slot);
    }
}

// Lays the channel from the junction out to the cell edge at 0.5. The cut lies halfway between
// kInner and that edge, so both flagstones are equally long. An arm uses ten block numbers: for
// each of its two parts, one floor slab and a body and coping for each wall.
void ChannelBuilder::AddArm(int slot) {
    const float cut = 0.5f * (kInner + 0.5f);
    // Two flagstones of floor and two stone blocks per wall, each with its own tone.
    const float starts[2] = {kInner, cut};
    const float ends[2] = {cut, 0.5f};
    for (int part = 0; part < 2; ++part) {
        const float a0 = starts[part], a1 = ends[part];
        SlotBox(slot, a0, a1, -kInner, kInner, 0.0f, kFloorY,
                Shade(palette_.floor, StoneTone(++blockCount_)));
        for (const float side : {1.0f, -1.0f}) {
            const float b0 = side * kInner, b1 = side * kOuter, bl = side * (kOuter + kCapLip);
            // The first wall block starts at kOuter because the pillar already fills kInner to
            // kOuter there; the floor has no pillar in its way and starts at kInner.
            const float bodyA0 = part == 0 ? kOuter : a0;
            SlotBox(slot, bodyA0, a1, b0, b1, 0.0f, kRimY - kCapHeight,
                    Shade(palette_.wall, StoneTone(++blockCount_)));
            SlotBox(slot, bodyA0, a1, b0, bl, kRimY - kCapHeight, kRimY,
                    Shade(palette_.cap, StoneTone(++blockCount_)));
        }
    }
    if (palette_.ironBands)
        AddArmBands(slot);
}

// Walls off the junction between the two neighbouring pillars. Only the coping's outer edge gets
// the lip, so the inner face stays flush with the channel.
void ChannelBuilder::AddClosedSide(int slot) {
    SlotBox(slot, kInner, kOuter, -kInner, kInner, 0.0f, kRimY - kCapHeight,
            Shade(palette_.wall, StoneTone(++blockCount_)));
    SlotBox(slot, kInner, kOuter + kCapLip, -kInner, kInner, kRimY - kCapHeight, kRimY,
            Shade(palette_.cap, StoneTone(++blockCount_)));
    if (!palette_.ironBands)
        return;
    SlotBox(slot, kOuter, kOuter + kBandDepth, -kBandHalf, kBandHalf, 0.015f, kRimY - kCapHeight,
            palette_.iron);
    // The strap on top reaches past the lip by kBandDepth, which brings it level with the outer
    // end of the bolt below.
    SlotBox(slot, kInner, kOuter + kCapLip + kBandDepth, -kBandHalf, kBandHalf, kRimY,
            kRimY + 0.008f, palette_.iron);
    SlotBox(slot, kOuter + kBandDepth, kOuter + 2.0f * kBandDepth, -0.01f, 0.01f, 0.07f, 0.09f,
            palette_.bolt);
}

void ChannelBuilder::AddPillar(int slot) {
    // The corner post between this slot and the next, a little taller than the walls.
    const float top = kRimY + 0.02f;
    // The body stops at kRimY - 0.01 and the cap ends at kRimY + 0.02, so the post stands 0.02
    // above the coping beside it.
    SlotBox(slot, kInner, kOuter, kInner, kOuter, 0.0f, top - kCapHeight,
            Shade(palette_.wall, StoneTone(++blockCount_) * 0.95f));
    SlotBox(slot, kInner, kOuter + kCapLip, kInner, kOuter + kCapLip, top - kCapHeight, top,
            Shade(palette_.cap, StoneTone(++blockCount_)));
    if (palette_.ironBands) {
        SlotBox(slot, kInner + 0.02f, kOuter - 0.01f, kInner + 0.02f, kOuter - 0.01f, top,
                top + 0.012f, palette_.iron);
    }
}

// Bands both walls of an arm. Multiplying the offsets by side mirrors them, so that depth always
// grows away from the channel.
void ChannelBuilder::AddArmBands(int slot) {
    for (const float side : {1.0f, -1.0f}) {
        const float outer = side * kOuter;
        // A strap down the outer face and over the coping, with two bolts.
        SlotBox(slot, kBandAt - kBandHalf, kBandAt + kBandHalf, outer, outer + side * kBandDepth,
                0.015f, kRimY - kCapHeight, palette_.iron);
        SlotBox(slot, kBandAt - kBandHalf, kBandAt + kBandHalf, side * kInner,
                side * (kOuter + kCapLip + kBandDepth), kRimY, kRimY + 0.008f, palette_.iron);
        for (const float y : {0.05f, 0.13f}) {
            SlotBox(slot, kBandAt - 0.01f, kBandAt + 0.01f, outer + side * kBandDepth,
                    outer + side * 2.0f * kBandDepth, y, y + 0.02f, palette_.bolt);
        }
        // This bolt starts at the strap's upper face, 0.008 above the rim, and stands another
        // 0.008 high.
        SlotBox(slot, kBandAt - 0.009f, kBandAt + 0.009f, side * (kInner + 0.03f),
                side * (kInner + 0.048f), kRimY + 0.008f, kRimY + 0.016f, palette_.bolt);
    }
}

// Sweeps the floor through a quarter turn about kCornerPivot in eight steps of 11.25 degrees, then
// adds a wall along each edge. No pillars or arms are used here.
void ChannelBuilder::AddCorner() {
    constexpr int kSegments = 8;
    const float step = 0.5f * kPi / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = step * i, a1 = step * (i + 1);
        builder_.AddArcBlock(kCornerPivot, kCornerRadius - kInner, kCornerRadius + kInner, a0, a1,
                             0.0f, kFloorY, Shade(palette_.floor, StoneTone(++blockCount_)));
    }
    AddCornerWall(kCornerRadius - kOuter, kCornerRadius - kInner, false);
    AddCornerWall(kCornerRadius + kInner, kCornerRadius + kOuter, true);
}

// Builds one curved wall between radii r0 and r1. The flag tells which face is the outside of the
// channel: r1 for the wall far from the pivot, r0 for the near one. Lip, straps and bolts all go
// on that side.
void ChannelBuilder::AddCornerWall(float r0, float r1, bool outerFacesOut) {
    // The outer wall is long, so it gets more blocks than the inner one.
    const int segments = outerFacesOut ? 8 : 4;
    const float step = 0.5f * kPi / segments;
    const float capR0 = outerFacesOut ? r0 : r0 - kCapLip;
    const float capR1 = outerFacesOut ? r1 + kCapLip : r1;
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * i, a1 = step * (i + 1);
        builder_.AddArcBlock(kCornerPivot, r0, r1, a0, a1, 0.0f, kRimY - kCapHeight,
                             Shade(palette_.wall, StoneTone(++blockCount_)));
        builder_.AddArcBlock(kCornerPivot, capR0, capR1, a0, a1, kRimY - kCapHeight, kRimY,
                             Shade(palette_.cap, StoneTone(++blockCount_)));
    }
    if (!palette_.ironBands)
        return;
    const float bandR0 = outerFacesOut ? r1 : r0 - kBandDepth;
    const float bandR1 = outerFacesOut ? r1 + kBandDepth : r0;
    for (const float angle : {0.3f, 0.5f * kPi - 0.3f}) {
        // Turns the strap's half width into an angle: at r1 = 0.3 it is 0.015 / 0.3 = 0.05
        // radians. The sides are radial, so the strap narrows towards the pivot.
        const float half = kBandHalf / r1;
        builder_.AddArcBlock(kCornerPivot, bandR0, bandR1, angle - half, angle + half, 0.015f,
                             kRimY - kCapHeight, palette_.iron);
        builder_.AddArcBlock(kCornerPivot, capR0 - (outerFacesOut ? 0.0f : kBandDepth),
                             capR1 + (outerFacesOut ? kBandDepth : 0.0f), angle - half,
                             angle + half, kRimY, kRimY + 0.008f, palette_.iron);
        // The bolts begin where the strap ends and go on away from the wall, which for the near
        // wall means towards the pivot. The smaller radius stays first in both cases.
        const float boltR0 = outerFacesOut ? bandR1 : bandR0 - kBandDepth;
        const float boltR1 = outerFacesOut ? bandR1 + kBandDepth : bandR0;
        for (const float y : {0.05f, 0.13f}) {
            builder_.AddArcBlock(kCornerPivot, boltR0, boltR1, angle - 0.6f * half,
                                 angle + 0.6f * half, y, y + 0.02f, palette_.bolt);
        }
    }
}

}  // namespace content::meshes
