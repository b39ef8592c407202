#pragma once

#include "content/meshes/ChannelPalette.h"
#include "content/meshes/ConnectorSlots.h"
#include "content/meshes/MeshBuilder.h"

namespace content::meshes {

// Lays the stone body of a channel into a MeshBuilder: floor slabs, walls of stone blocks with
// coping, and, for the fixed look, iron bands and bolts. Straight, tee and four-way channels are
// one square junction with an arm towards every open slot and a wall across every closed one;
// the corner bends about the cell corner between R90 and R180.
class ChannelBuilder {
  public:
    ChannelBuilder(MeshBuilder& builder, const ChannelPalette& palette);

    void AddJunction(const OpenSlots& open);
    void AddCorner();

  private:
    // An axis-aligned box given in the frame of slot k: `a` along the slot's direction,
    // `b` along the next slot's direction.
    void SlotBox(int slot, float a0, float a1, float b0, float b1, float y0, float y1,
                 const engine::Color& color);
    void AddArm(int slot);
    void AddClosedSide(int slot);
    void AddPillar(int slot);
    void AddArmBands(int slot);
    void AddCornerWall(float r0, float r1, bool outerFacesOut);

    MeshBuilder& builder_;
    ChannelPalette palette_;
    int blockCount_ = 0;
};

}  // namespace content::meshes
