// CornerWaterMeshAnim: water surface of a corner piece.

#include "game/water/CornerWaterMeshAnim.h"

namespace aqueduct {

CornerWaterMeshAnim::CornerWaterMeshAnim() {
    vertexPerConnector = vertexPerConnectorCorner;
}

// The table is set again after the base step, so the corner's own slots stand whatever that step
// leaves there.
void CornerWaterMeshAnim::OnFirstFrame() {
    WaterMeshAnim::OnFirstFrame();
    vertexPerConnector = vertexPerConnectorCorner;
}

void CornerWaterMeshAnim::FillFromConnector(ModuleConnector* connector, bool slow) {
    fillFromCon = connector;
    // Any other type, and null, fills from the R180 end.
    const bool fromFirst = connector && connector->type == ModuleConnectorType::R90;
    StopOldAndStartTask(Fill(fromFirst ? vertexGroupsFrom90 : vertexGroupsFrom180, slow));
}

void CornerWaterMeshAnim::FillFromConnectors(const std::vector<ModuleConnector*>& /*connectors*/,
                                             bool slow) {
    // Both ends fill at once and meet at the middle pair 4 5, whichever connectors were passed.
    StopOldAndStartTask(Fill(vertexGroupsFrom90and180, slow));
}

void CornerWaterMeshAnim::DrainFromConnector(ModuleConnector* /*connector*/, bool slow) {
    // All ten vertices form one group, so the drain has no direction.
    StopOldAndStartTask(Drain(vertexGroupsFlat, slow));
}

}  // namespace aqueduct
