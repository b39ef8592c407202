// StraightWaterMeshAnim: water surface of a straight piece.

#include "game/water/StraightWaterMeshAnim.h"

namespace aqueduct {

StraightWaterMeshAnim::StraightWaterMeshAnim() {
    vertexPerConnector = vertexPerConnectorStraight;
}

// The slot table is assigned again after the base step, so the straight piece's own pairs are in
// place whatever that step left.
void StraightWaterMeshAnim::OnFirstFrame() {
    WaterMeshAnim::OnFirstFrame();
    vertexPerConnector = vertexPerConnectorStraight;
}

void StraightWaterMeshAnim::FillFromConnector(ModuleConnector* connector, bool slow) {
    fillFromCon = connector;
    // A null connector counts as not R0 and so uses the table that starts at vertices 9 and 8.
    const bool fromFirst = connector && connector->type == ModuleConnectorType::R0;
    StopOldAndStartTask(Fill(fromFirst ? vertexGroupsFrom0 : vertexGroupsFrom180, slow));
}

// The list is not looked at: the table starts at both ends and finishes with the middle pair, 4
// and 5.
void StraightWaterMeshAnim::FillFromConnectors(const std::vector<ModuleConnector*>& /*connectors*/,
                                               bool slow) {
    StopOldAndStartTask(Fill(vertexGroupsFrom0and180, slow));
}

// The flat table is a single group of all ten vertices, so it favours no end and the connector is
// not needed.
void StraightWaterMeshAnim::DrainFromConnector(ModuleConnector* /*connector*/, bool slow) {
    StopOldAndStartTask(Drain(vertexGroupsFlat, slow));
}

}  // namespace aqueduct
