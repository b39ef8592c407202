#pragma once

#include "game/water/WaterMeshAnim.h"

namespace aqueduct {

// Water surface of the long straight channel (the screw piece): 25 rows of two vertices along
// the channel, five of them with two more across; R0 at one end and R180 at the other.
class StraightLongWaterMeshAnim : public WaterMeshAnim {
  public:
    const std::array<SlotVertices, kSlotCount> vertexPerConnectorStraight{
        SlotVertices{0, 1}, SlotVertices{-1}, SlotVertices{48, 49}, SlotVertices{-1}};
    const VertexGroups vertexGroupsFrom0 = BandsFrom0();
    const VertexGroups vertexGroupsFrom180 = BandsFrom180();
    // A fill from both ends runs from the R0 end.
    const VertexGroups vertexGroupsFrom0and180 = BandsFrom0();
    const VertexGroups vertexGroupsFlat = AllInOrder();

    StraightLongWaterMeshAnim();

    void OnFirstFrame() override;
    void FillFromConnector(ModuleConnector* connector, bool slow) override;
    void FillFromConnectors(const std::vector<ModuleConnector*>& connectors, bool slow) override;
    void DrainFromConnector(ModuleConnector* connector, bool slow) override;

  private:
    static VertexGroups BandsFrom0();
    static VertexGroups BandsFrom180();
    static VertexGroups AllInOrder();
};

}  // namespace aqueduct
