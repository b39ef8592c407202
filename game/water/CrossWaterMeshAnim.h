/*
 * Holds the vertex index tables that shape how water spreads over a piece with four open ends.
 * There is one table for each of the fifteen non-empty sets of slots a fill can come from, plus a
 * flat one. Each table starts with the vertices of its source slots and works through the junction
 * to the slots left over, and its groups together name every vertex from 0 to 17 exactly once. The
 * private lookups hand out pointers and references to these members, so a result is valid only as
 * long as this object lives.
 */
#pragma once

#include "game/water/WaterMeshAnim.h"

namespace aqueduct {

// Water surface of a four-way piece: eighteen vertices, an arm at every slot meeting in a
// junction square.
class CrossWaterMeshAnim : public WaterMeshAnim {
  public:
    // Indexed by the ModuleConnectorType value, so element 2, R180, is the vertex pair 10 and 11.
    const std::array<SlotVertices, kSlotCount> vertexPerConnectorCross{
        SlotVertices{0, 1}, SlotVertices{2, 6}, SlotVertices{10, 11}, SlotVertices{5, 9}};
    // The source pair comes first and the other three slots last: 2 + 4 + 6 + 6 = 18 vertices. An
    // edited table must keep that total without repeats.
    const VertexGroups vertexGroupsFrom0{
        {0, 1}, {4, 12, 3, 16}, {8, 17, 7, 13, 14, 15}, {2, 6, 10, 11, 9, 5}};
    const VertexGroups vertexGroupsFrom90{
        {2, 6}, {3, 16, 7, 13, 14, 15}, {4, 12, 8, 17}, {1, 0, 10, 11, 9, 5}};
    const VertexGroups vertexGroupsFrom180{
        {11, 10}, {8, 17, 7, 13, 14, 15}, {4, 12, 3, 16}, {0, 1, 2, 6, 5, 9}};
    const VertexGroups vertexGroupsFrom270{
        {9, 5}, {4, 12, 8, 17}, {3, 16, 7, 13, 14, 15}, {1, 0, 2, 6, 10, 11}};
    const VertexGroups vertexGroupsFrom0and90{
        {0, 1, 2, 6}, {4, 12, 3, 16, 7, 13, 14, 15}, {8, 17}, {5, 9, 10, 11}};
    const VertexGroups vertexGroupsFrom90and180{
        {2, 6, 10, 11}, {3, 16, 7, 13, 14, 15, 8, 17}, {4, 12}, {0, 1, 5, 9}};
    const VertexGroups vertexGroupsFrom180and270{
        {10, 11, 5, 9}, {7, 13, 14, 15, 8, 17, 4, 12}, {3, 16}, {1, 0, 2, 6}};
    const VertexGroups vertexGroupsFrom270and0{
        {1, 0, 5, 9}, {4, 12, 8, 17, 3, 16}, {7, 13, 14, 15}, {10, 11, 2, 6}};
    // Sources at opposite ends take the whole junction in one group, 4 + 10 + 4, where
    // neighbouring slots need two groups for it.
    const VertexGroups vertexGroupsFrom0and180{
        {1, 0, 10, 11}, {4, 12, 3, 16, 8, 17, 7, 13, 14, 15}, {2, 6, 5, 9}};
    const VertexGroups vertexGroupsFrom90and270{
        {2, 6, 5, 9}, {4, 12, 3, 16, 8, 17, 7, 13, 14, 15}, {1, 0, 10, 11}};
    const VertexGroups vertexGroupsFrom0and90and180{
        {0, 1, 2, 6, 11, 10}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}, {5, 9}};
    const VertexGroups vertexGroupsFrom90and180and270{
        {2, 6, 10, 11, 5, 9}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}, {0, 1}};
    const VertexGroups vertexGroupsFrom180and270and0{
        {10, 11, 5, 9, 1, 0}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}, {2, 6}};
    const VertexGroups vertexGroupsFrom270and0and90{
        {5, 9, 1, 0, 2, 6}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}, {10, 11}};
    // With every slot a source no end is left over, so the table stops after 8 + 10 vertices.
    const VertexGroups vertexGroupsFillFromAll{{0, 1, 2, 6, 10, 11, 5, 9},
                                               {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}};
    const VertexGroups vertexGroupsFlat{
        {1, 4, 16, 17, 10, 12, 8, 9, 2, 0, 5, 15, 3, 6, 11, 13, 7, 14}};

    CrossWaterMeshAnim();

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
