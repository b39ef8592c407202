#pragma once

#include "game/water/WaterMeshAnim.h"

namespace aqueduct {

// Water surface of a tee piece: sixteen vertices, arms at R0, R90 (the stem) and R180 meeting in
// a junction square.
class TeeWaterMeshAnim : public WaterMeshAnim {
  public:
    const std::array<SlotVertices, kSlotCount> vertexPerConnectorTee{
        SlotVertices{0, 1}, SlotVertices{2, 5}, SlotVertices{8, 9}, SlotVertices{-1}};
    const VertexGroups vertexGroupsFrom0{
        {1, 0}, {4, 10, 3, 14}, {7, 15, 6, 11, 12, 13}, {2, 5, 8, 9}};
    const VertexGroups vertexGroupsFrom90{
        {2, 5}, {3, 14, 6, 11, 12, 13}, {4, 10, 7, 15}, {8, 9, 1, 0}};
    const VertexGroups vertexGroupsFrom180{
        {8, 9}, {7, 15, 6, 11, 12, 13}, {4, 10, 3, 14}, {0, 1, 2, 5}};
    const VertexGroups vertexGroupsFrom0and180{
        {1, 0, 9, 8}, {4, 10, 3, 14, 7, 15, 6, 11, 12, 13}, {5, 2}};
    const VertexGroups vertexGroupsFrom0and90{
        {1, 0, 2, 5}, {4, 10, 3, 14, 6, 11, 12, 13}, {7, 15}, {9, 8}};
    const VertexGroups vertexGroupsFrom90and180{
        {2, 5, 9, 8}, {7, 15, 6, 11, 12, 13, 3, 14}, {4, 10}, {1, 0}};
    const VertexGroups vertexGroupsFrom0and90and180{{1, 0, 2, 5, 8, 9},
                                                    {3, 14, 6, 11, 12, 13, 7, 15, 4, 10}};
    const VertexGroups vertexGroupsFlat{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};

    TeeWaterMeshAnim();

    void OnFirstFrame() override;
    void FillFromConnector(ModuleConnector* connector, bool slow) override;
    void FillFromConnectors(const std::vector<ModuleConnector*>& connectors, bool slow) override;
    void DrainFromConnector(ModuleConnector* connector, bool slow) override;

  private:
    // The table the choosing rule names for these slots, or none when no row matches.
    const VertexGroups* MatchRow(const std::vector<ModuleConnectorType>& slots) const;
    // The table filling from exactly this set of slots, or none.
    const VertexGroups* ForSlots(unsigned mask) const;
    const VertexGroups& GetAnimVertexArray(const std::vector<ModuleConnector*>& connectors) const;
};

}  // namespace aqueduct
