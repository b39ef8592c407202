// TeeWaterMeshAnim: water surface of a tee piece.

#include "game/water/TeeWaterMeshAnim.h"

#include <string>

#include "engine/log/Log.h"
#include "game/water/SlotMask.h"

namespace aqueduct {

namespace {
// Equals 1 | 2 | 4 = 7. It serves both as the full set of sources and as the filter that removes
// R270.
constexpr unsigned kTeeSlots = SlotMask::kR0 | SlotMask::kR90 | SlotMask::kR180;
}

TeeWaterMeshAnim::TeeWaterMeshAnim() {
    vertexPerConnector = vertexPerConnectorTee;
}

void TeeWaterMeshAnim::OnFirstFrame() {
    WaterMeshAnim::OnFirstFrame();
    vertexPerConnector = vertexPerConnectorTee;
}

void TeeWaterMeshAnim::FillFromConnector(ModuleConnector* connector, bool slow) {
    fillFromCon = connector;
    // The temporary list is gone after this statement, but the table returned is a member of this
    // object and does not depend on it.
    StopOldAndStartTask(Fill(GetAnimVertexArray({connector}), slow));
}

void TeeWaterMeshAnim::FillFromConnectors(const std::vector<ModuleConnector*>& connectors,
                                          bool slow) {
    StopOldAndStartTask(Fill(GetAnimVertexArray(connectors), slow));
}

void TeeWaterMeshAnim::DrainFromConnector(ModuleConnector* /*connector*/, bool slow) {
    StopOldAndStartTask(Drain(vertexGroupsFlat, slow));
}

// Looks at the number of slots as well as the mask, so repeats are noticed: R0, R90, R90 has three
// entries but only mask 3, and gives null.
const VertexGroups* TeeWaterMeshAnim::MatchRow(
    const std::vector<ModuleConnectorType>& slots) const {
    const unsigned mask = SlotMask::Of(slots);
    if (slots.size() == 3)
        return SlotMask::Matches(mask, kTeeSlots) ? &vertexGroupsFrom0and90and180 : nullptr;
    if (slots.size() == 2) {
        // Two slots set at most two bits, so containing both required bits means being exactly
        // that pair. R0 with R270 is mask 9 and matches none of the three rows.
        if (SlotMask::Matches(mask, SlotMask::kR0 | SlotMask::kR90))
            return &vertexGroupsFrom0and90;
        if (SlotMask::Matches(mask, SlotMask::kR0 | SlotMask::kR180))
            return &vertexGroupsFrom0and180;
        if (SlotMask::Matches(mask, SlotMask::kR90 | SlotMask::kR180))
            return &vertexGroupsFrom90and180;
        return nullptr;
    }
    if (slots.empty())
        return nullptr;
    // A lone R270 is mask 8, for which ForSlots has no case, so the result is null.
    return ForSlots(SlotMask::Of(slots[0]));
}

// Has a case for each mask from 1 to 7, which GetAnimVertexArray relies on when it dereferences
// the result unchecked. A slot added to kTeeSlots needs its new combinations here as well.
const VertexGroups* TeeWaterMeshAnim::ForSlots(unsigned mask) const {
    switch (mask) {
        case SlotMask::kR0:
            return &vertexGroupsFrom0;
        case SlotMask::kR90:
            return &vertexGroupsFrom90;
        case SlotMask::kR180:
            return &vertexGroupsFrom180;
        case SlotMask::kR0 | SlotMask::kR90:
            return &vertexGroupsFrom0and90;
        case SlotMask::kR0 | SlotMask::kR180:
            return &vertexGroupsFrom0and180;
        case SlotMask::kR90 | SlotMask::kR180:
            return &vertexGroupsFrom90and180;
        case kTeeSlots:
            return &vertexGroupsFrom0and90and180;
        default:
            return nullptr;
    }
}

const VertexGroups& TeeWaterMeshAnim::GetAnimVertexArray(
    const std::vector<ModuleConnector*>& connectors) const {
    if (debug)
        engine::Log::Info("GetAnimVertexArray = " + std::to_string(connectors.size()));
    const std::vector<ModuleConnectorType> slots = GetConnectorsTypes(connectors);
    if (const VertexGroups* row = MatchRow(slots))
        return *row;
    // A set outside the tee's slots (a repeated slot, or R270): fill from the distinct tee slots
    // among them, or from all three ends when there are none, so that the fill always covers
    // every vertex and ends.
    const unsigned valid = SlotMask::Of(slots) & kTeeSlots;
    engine::Log::Error("TeeWaterMeshAnim: no fill table for connector slots " +
                       SlotMask::Describe(slots));
    // Replacing 0 by kTeeSlots keeps the mask between 1 and 7, so the pointer is never null.
    return *ForSlots(valid != 0 ? valid : kTeeSlots);
}

}  // namespace aqueduct
