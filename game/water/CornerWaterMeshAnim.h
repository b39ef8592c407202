#pragma once

#include "game/water/WaterMeshAnim.h"

namespace aqueduct {

// Water surface of a corner piece: ten vertices in five pairs around the bend, from the R180
// end (0 1) to the R90 end (8 9).
class CornerWaterMeshAnim : public WaterMeshAnim {
  public:
    const std::array<SlotVertices, kSlotCount> vertexPerConnectorCorner{
        SlotVertices{-1}, SlotVertices{8, 9}, SlotVertices{0, 1}, SlotVertices{-1}};
    const VertexGroups vertexGroupsFrom90{{9, 8}, {7, 6}, {5, 4}, {3, 2}, {1, 0}};
    const VertexGroups vertexGroupsFrom180{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}};
    const VertexGroups vertexGroupsFrom90and180{{0, 1, 8, 9}, {2, 3, 6, 7}, {4, 5}};
    const VertexGroups vertexGroupsFlat{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};

    CornerWaterMeshAnim();

    void OnFirstFrame() override;
    void FillFromConnector(ModuleConnector* connector, bool slow) override;
    void FillFromConnectors(const std::vector<ModuleConnector*>& connectors, bool slow) override;
    void DrainFromConnector(ModuleConnector* connector, bool slow) override;
};

}  // namespace aqueduct
