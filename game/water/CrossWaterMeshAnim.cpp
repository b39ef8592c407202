// CrossWaterMeshAnim: water surface of a four-way piece.

#include "game/water/CrossWaterMeshAnim.h"

#include <array>
#include <string>

#include "engine/log/Log.h"
#include "game/water/SlotMask.h"

namespace aqueduct {

namespace {
constexpr unsigned kAllSlots = SlotMask::kR0 | SlotMask::kR90 | SlotMask::kR180 | SlotMask::kR270;
// ForSlots uses these entries by index as case labels, so their order is tied to the tables
// returned there: entry 2 must stay R180, R270 and R0. They must also stay constexpr to serve as
// labels.
constexpr std::array<unsigned, 4> kTriples{
    SlotMask::kR0 | SlotMask::kR90 | SlotMask::kR180,
    SlotMask::kR90 | SlotMask::kR180 | SlotMask::kR270,
    SlotMask::kR180 | SlotMask::kR270 | SlotMask::kR0,
    SlotMask::kR270 | SlotMask::kR0 | SlotMask::kR90,
};
// The four pairs of adjacent ends come first, then the two pairs of opposite ends.
constexpr std::array<unsigned, 6> kPairs{
    SlotMask::kR0 | SlotMask::kR90,    SlotMask::kR90 | SlotMask::kR180,
    SlotMask::kR180 | SlotMask::kR270, SlotMask::kR270 | SlotMask::kR0,
    SlotMask::kR0 | SlotMask::kR180,   SlotMask::kR90 | SlotMask::kR270,
};
}  // namespace

CrossWaterMeshAnim::CrossWaterMeshAnim() {
    vertexPerConnector = vertexPerConnectorCross;
}

void CrossWaterMeshAnim::OnFirstFrame() {
    WaterMeshAnim::OnFirstFrame();
    vertexPerConnector = vertexPerConnectorCross;
}

// A single connector goes through the same table choice as a set, as a list of one. Only this form
// records fillFromCon; the form for several connectors leaves it as it was.
void CrossWaterMeshAnim::FillFromConnector(ModuleConnector* connector, bool slow) {
    fillFromCon = connector;
    StopOldAndStartTask(Fill(GetAnimVertexArray({connector}), slow));
}

void CrossWaterMeshAnim::FillFromConnectors(const std::vector<ModuleConnector*>& connectors,
                                            bool slow) {
    StopOldAndStartTask(Fill(GetAnimVertexArray(connectors), slow));
}

void CrossWaterMeshAnim::DrainFromConnector(ModuleConnector* /*connector*/, bool slow) {
    StopOldAndStartTask(Drain(vertexGroupsFlat, slow));
}

// The number of slots picks the branch, and the mask then picks the table, so the order of the
// connectors does not matter. Null means that no table fits, and the caller must handle it. The
// tables are members, so a returned pointer lasts as long as this object.
const VertexGroups* CrossWaterMeshAnim::MatchRow(
    const std::vector<ModuleConnectorType>& slots) const {
    const unsigned mask = SlotMask::Of(slots);
    // Four slots take the full table without a look at the mask, even if one slot is repeated.
    if (slots.size() == 4)
        return &vertexGroupsFillFromAll;
    if (slots.size() == 3) {
        for (unsigned triple : kTriples)
            if (SlotMask::Matches(mask, triple))
                return ForSlots(triple);
        // A repeated slot ends here: R0, R0 and R90 set only two different bits, which make no
        // triple.
        return nullptr;
    }
    if (slots.size() == 2) {
        for (unsigned pair : kPairs)
            if (SlotMask::Matches(mask, pair))
                return ForSlots(pair);
        return nullptr;
    }
    if (slots.empty())
        return nullptr;
    return ForSlots(SlotMask::Of(slots[0]));
}

// The cases cover four single slots, six pairs, four triples and the full set, which is each
// non-empty mix of the four bits. Null is left for an empty mask or one with other bits.
const VertexGroups* CrossWaterMeshAnim::ForSlots(unsigned mask) const {
    switch (mask) {
        case SlotMask::kR0:
            return &vertexGroupsFrom0;
        case SlotMask::kR90:
            return &vertexGroupsFrom90;
        case SlotMask::kR180:
            return &vertexGroupsFrom180;
        case SlotMask::kR270:
            return &vertexGroupsFrom270;
        case SlotMask::kR0 | SlotMask::kR90:
            return &vertexGroupsFrom0and90;
        case SlotMask::kR90 | SlotMask::kR180:
            return &vertexGroupsFrom90and180;
        case SlotMask::kR180 | SlotMask::kR270:
            return &vertexGroupsFrom180and270;
        case SlotMask::kR270 | SlotMask::kR0:
            return &vertexGroupsFrom270and0;
        case SlotMask::kR0 | SlotMask::kR180:
            return &vertexGroupsFrom0and180;
        case SlotMask::kR90 | SlotMask::kR270:
            return &vertexGroupsFrom90and270;
        case kTriples[0]:
            return &vertexGroupsFrom0and90and180;
        case kTriples[1]:
            return &vertexGroupsFrom90and180and270;
        case kTriples[2]:
            return &vertexGroupsFrom180and270and0;
        case kTriples[3]:
            return &vertexGroupsFrom270and0and90;
        case kAllSlots:
            return &vertexGroupsFillFromAll;
        default:
            return nullptr;
    }
}

const VertexGroups& CrossWaterMeshAnim::GetAnimVertexArray(
    const std::vector<ModuleConnector*>& connectors) const {
    if (debug)
        engine::Log::Info("GetAnimVertexArray = " + std::to_string(connectors.size()));
    // The result is a reference to one of this object's tables, chosen by slot types alone.
    const std::vector<ModuleConnectorType> slots = GetConnectorsTypes(connectors);
    if (const VertexGroups* row = MatchRow(slots))
        return *row;
    // A set with a repeated slot: fill from the distinct slots among them (all four ends when
    // none is valid), so that the fill always covers every vertex and ends.
    const unsigned valid = SlotMask::Of(slots) & kAllSlots;
    // The mismatch is logged, but the fill still runs. For R0, R0 and R90 the distinct slots are
    // R0 and R90, so the table for that pair is used.
    engine::Log::Error("CrossWaterMeshAnim: no fill table for connector slots " +
                       SlotMask::Describe(slots));
    // The pointer can be followed without a null test because valid was cut down to the four slot
    // bits and zero is replaced by kAllSlots. A slot bit added to kAllSlots needs its cases in
    // ForSlots too.
    return *ForSlots(valid != 0 ? valid : kAllSlots);
}

}  // namespace aqueduct
