#pragma once

#include "game/water/WaterMeshAnim.h"

namespace aqueduct {

// Water surface of a straight piece: ten vertices in five pairs along the channel, R0 at one end
// and R180 at the other.
class StraightWaterMeshAnim : public WaterMeshAnim {
  public:
    const std::array<SlotVertices, kSlotCount> vertexPerConnectorStraight{
        SlotVertices{0, 1}, SlotVertices{-1}, SlotVertices{9, 8}, SlotVertices{-1}};
    const VertexGroups vertexGroupsFrom0{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}};
    const VertexGroups vertexGroupsFrom180{{9, 8}, {7, 6}, {5, 4}, {3, 2}, {1, 0}};
    const VertexGroups vertexGroupsFrom0and180{{0, 1, 8, 9}, {2, 3, 6, 7}, {4, 5}};
    const VertexGroups vertexGroupsFlat{{0, 1, 8, 9, 2, 3, 6, 7, 4, 5}};

    StraightWaterMeshAnim();

    void OnFirstFrame() override;
    void FillFromConnector(ModuleConnector* connector, bool slow) override;
    void FillFromConnectors(const std::vector<ModuleConnector*>& connectors, bool slow) override;
    void DrainFromConnector(ModuleConnector* connector, bool slow) override;
};

}  // namespace aqueduct
