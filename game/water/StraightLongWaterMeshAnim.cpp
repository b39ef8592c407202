// StraightLongWaterMeshAnim: water surface of the long straight channel (the screw piece).

#include "game/water/StraightLongWaterMeshAnim.h"

#include <algorithm>
#include <numeric>

namespace aqueduct {

// The base member is set in the body because the table is a member of this class and is
// initialised only after the base constructor has finished.
StraightLongWaterMeshAnim::StraightLongWaterMeshAnim() {
    vertexPerConnector = vertexPerConnectorStraight;
}

void StraightLongWaterMeshAnim::OnFirstFrame() {
    WaterMeshAnim::OnFirstFrame();
    // Assigned again after the base step, so this class's table is the one in place from here on.
    vertexPerConnector = vertexPerConnectorStraight;
}

void StraightLongWaterMeshAnim::FillFromConnector(ModuleConnector* connector, bool slow) {
    fillFromCon = connector;
    // Any slot other than R0, and a null connector too, fills from the R180 end.
    const bool fromFirst = connector && connector->type == ModuleConnectorType::R0;
    StopOldAndStartTask(Fill(fromFirst ? vertexGroupsFrom0 : vertexGroupsFrom180, slow));
}

void StraightLongWaterMeshAnim::FillFromConnectors(
    const std::vector<ModuleConnector*>& /*connectors*/, bool slow) {
    StopOldAndStartTask(Fill(vertexGroupsFrom0and180, slow));
}

void StraightLongWaterMeshAnim::DrainFromConnector(ModuleConnector* /*connector*/, bool slow) {
    StopOldAndStartTask(Drain(vertexGroupsFlat, slow));
}

// Row i holds vertices 2i and 2i + 1, so the last row is 48 and 49, the R180 pair. Being static,
// it can be called by the member initialisers while the object is still being built.
VertexGroups StraightLongWaterMeshAnim::BandsFrom0() {
    VertexGroups bands;
    for (int i = 0; i < 25; ++i)
        bands.push_back({2 * i, 2 * i + 1});
    // Five rows carry two more vertices across the channel.
    bands[4].insert(bands[4].end(), {50, 51});
    bands[8].insert(bands[8].end(), {53, 52});
    bands[12].insert(bands[12].end(), {54, 55});
    bands[16].insert(bands[16].end(), {56, 57});
    bands[20].insert(bands[20].end(), {58, 59});
    return bands;
}

// Only the order of the rows is reversed; within a row the vertices keep their order.
VertexGroups StraightLongWaterMeshAnim::BandsFrom180() {
    VertexGroups bands = BandsFrom0();
    std::reverse(bands.begin(), bands.end());
    return bands;
}

VertexGroups StraightLongWaterMeshAnim::AllInOrder() {
    std::vector<int> all(60);
    std::iota(all.begin(), all.end(), 0);
    return {all};
}

}  // namespace aqueduct
