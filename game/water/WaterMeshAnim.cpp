// WaterMeshAnim: the water surface of one piece.

#include "game/water/WaterMeshAnim.h"

#include <algorithm>
#include <string>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"
#include "game/water/ConnectionManager.h"
#include "game/water/WaterFillingAnimationsEventsHandler.h"

namespace aqueduct {

namespace {

// Animates water by moving vertex heights and alpha in a working copy of the mesh, which the tasks
// write back once a frame. StopOldAndStartTask replaces the running task, so one fill or drain
// owns the copy at a time. A fill starts its entry band at the level of the facing piece, raises
// further bands as earlier ones rise, and reports the connectors the water has reached. The levels
// kept per connector come from the first vertex listed for each slot.
constexpr float kNoNeighbour = -1.0f;

bool BandHolds(const std::vector<int>& band, int vertex) {
    return std::find(band.begin(), band.end(), vertex) != band.end();
}

}  // namespace

// Per-task bookkeeping of a fill.
struct WaterMeshAnim::FillState {
    VertexGroups table;
    std::size_t filled = 0;  // vertices at full height, as counted by the last step
    std::size_t active = 1;  // number of bands being raised
    // Indexed by vertex: the slot whose facing level an entry vertex follows, or -1 for a vertex
    // that rises by steps alone.
    std::vector<int> entrySlot;
    bool firstStep = true;
};

void WaterMeshAnim::OnFirstFrame() {
    TakeMesh();
    if (mesh)
        mesh->dynamic = true;
    waterLevelPerConnector = {};
    eventsHandler = GetComponent<WaterFillingAnimationsEventsHandler>();
    if (startFilled)
        SetFilled();
}

void WaterMeshAnim::DrainFromConnector(ModuleConnector* /*connector*/, bool /*slow*/) {}

void WaterMeshAnim::TakeMesh() {
    if (mesh)
        return;
    // OwnMesh runs before the reference is taken, so that mesh points at whatever the filter holds
    // afterwards.
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter && filter->mesh) {
        filter->OwnMesh();
        mesh = filter->mesh;
    }
}

WaterFillingAnimationsEventsHandler* WaterMeshAnim::Handler() {
    if (!eventsHandler)
        eventsHandler = GetComponent<WaterFillingAnimationsEventsHandler>();
    return eventsHandler.get();
}

void WaterMeshAnim::StopOldAndStartTask(engine::Task next) {
    if (taskEverStarted_) {
        if (debug)
            engine::Log::Info(gameObject().name + ": water animation replaced");
        // The old task is stopped before its leftovers are settled, and the interruption is
        // reported before the next task can call AnimStart. In the other order the handler would
        // see the new animation's name and miss the fill it still counts.
        StopTask(task);
        WaterFillingAnimationsEventsHandler* handler = Handler();
        if (handler && handler->lastAnim == "WaterOut")
            ApplyDrainFinal();
        if (handler)
            handler->Interruption();
    }
    taskEverStarted_ = true;
    task = StartTask(std::move(next));
}

engine::Task WaterMeshAnim::Fill(VertexGroups table, bool slow) {
    if (auto* handler = Handler())
        handler->AnimStart("WaterIn");
    if (debug)
        engine::Log::Info(gameObject().name + ": fill starts");
    // The table is copied here because the parameter is moved into the state below, while
    // ApplyDrainFinal reads the member.
    vertexGroups_ = table;
    LoadWorkingCopy();
    FillState state;
    state.table = std::move(table);
    // Sized from the working copy, so this has to follow LoadWorkingCopy.
    state.entrySlot.assign(vertices.size(), -1);
    PlaceEntryBand(state);
    for (bool first = true;; first = false) {
        if (!first) {
            // Levels are recorded first because the event passes them on to its listeners.
            RecordLevels();
            ReportVisibleConnectors(state.table.empty() ? std::vector<int>{} : state.table[0]);
        }
        // The fill ends when the count of full vertices reaches the mesh size, which relies on the
        // table listing each vertex exactly once: a left-out vertex would keep the task running
        // forever, and a repeated one could end it early. Without a mesh, 0 >= 0 ends it on the
        // first pass.
        if (state.filled >= vertices.size()) {
            if (auto* handler = Handler())
                handler->AnimEnd("WaterIn");
            co_return;
        }
        RaiseBands(state, slow);
        WriteWorkingCopy();
        co_await engine::NextFrame{};
    }
}

engine::Task WaterMeshAnim::Drain(VertexGroups table, bool /*slow*/) {
    if (auto* handler = Handler())
        handler->AnimStart("WaterOut");
    vertexGroups_ = std::move(table);
    LoadWorkingCopy();
    const float rate = Style::Asset().speedIn * -0.1f;
    // The starting 1 only lets the first pass through; after that the value is the number of
    // vertices still above zero.
    for (std::size_t remaining = 1;;) {
        if (remaining == 0) {
            ApplyDrainFinal();
            if (auto* handler = Handler())
                handler->AnimEnd("WaterOut");
            co_return;
        }
        const float step = rate * engine::Time::smoothDeltaTime();
        remaining = 0;
        if (!vertexGroups_.empty()) {
            for (int v : vertexGroups_[0]) {
                if (!HasVertex(v))
                    continue;
                float& height = vertices[v].y;
                if (height > 0.0f) {
                    height += step;
                    vertexColors[v].a = CalcWaterAlpha(height);
                    // A vertex counts even in the frame that takes it below zero, so another frame
                    // follows in which it is set to exactly 0 and written to the mesh.
                    ++remaining;
                } else {
                    height = 0.0f;
                }
            }
        }
        RecordLevels();
        WriteWorkingCopy();
        co_await engine::NextFrame{};
    }
}

// Sets the entry vertices to the facing level, for example 0.5 of a full height of 2 gives 1.
// Without a facing level they start at 0 and lose their slot, so RaiseBands lifts them by steps.
void WaterMeshAnim::PlaceEntryBand(FillState& state) {
    if (state.table.empty())
        return;
    const float full = Style::Asset().yAtFullFilled;
    for (int v : state.table[0]) {
        if (!HasVertex(v))
            continue;
        float start = 0.0f;
        if (const int slot = SlotOf(v); slot >= 0) {
            state.entrySlot[v] = slot;
            const float level = NeighbourLevel(slot);
            if (level != kNoNeighbour)
                start = level;
            else
                state.entrySlot[v] = -1;
        }
        vertices[v].y = start * full;
        vertexColors[v].a = CalcWaterAlpha(vertices[v].y);
    }
}

void WaterMeshAnim::RaiseBands(FillState& state, bool slow) {
    const StyleAsset& style = Style::Asset();
    const float full = style.yAtFullFilled;
    state.filled = 0;
    const float step = style.speedIn * 0.1f * engine::Time::smoothDeltaTime();
    if (state.firstStep && !slow) {
        // A fast fill shows its entry first and starts rising one frame later.
        state.firstStep = false;
        return;
    }
    for (std::size_t l = 0; l < state.active && l < state.table.size(); ++l) {
        const std::vector<int>& band = state.table[l];
        float sum = 0.0f;
        for (std::size_t m = 0; m < band.size(); ++m) {
            const int v = band[m];
            if (!HasVertex(v))
                continue;
            float& height = vertices[v].y;
            if (height < full) {
                // In a fast fill the first two bands rise one and a half times as fast as the
                // later ones; in a slow fill all rise alike.
                height += (l >= 2 || slow) ? step : step * 1.5f;
                // A fast entry follows the facing end's level exactly.
                if (l == 0 && state.entrySlot[v] != -1 && !slow)
                    height = NeighbourLevel(state.entrySlot[v]) * full;
                vertexColors[v].a = CalcWaterAlpha(height);
            }
            sum += height;
            // At the band's last vertex the mean height decides whether the next band joins:
            // heights 0.2 and 0.4 average 0.3, which passes a threshold of 0.25. Band 0 then sets
            // active to 2 and band 1, once past the threshold too, to 3, so the ascending order
            // restores the count each frame. A newly opened band already rises in this same frame.
            if (m + 1 == band.size() && sum / static_cast<float>(band.size()) > style.yAt25pFill)
                state.active = std::min(l + 2, state.table.size());
            if (height >= full) {
                height = full;
                vertexColors[v].a = CalcWaterAlpha(full);
                ++state.filled;
            }
        }
    }
}

void WaterMeshAnim::RecordLevels() {
    const float full = Style::Asset().yAtFullFilled;
    for (int k = 0; k < kSlotCount; ++k) {
        const int v = FirstVertexOf(k);
        if (v >= 0 && HasVertex(v))
            waterLevelPerConnector[k] = full > 0.0f ? vertices[v].y / full : 0.0f;
    }
}

void WaterMeshAnim::ReportVisibleConnectors(const std::vector<int>& entryBand) {
    const float visible = Style::Asset().yBecomeVisible;
    for (int k = 0; k < kSlotCount; ++k) {
        const int v = FirstVertexOf(k);
        // The entry side is left out because the water came from there. Other connectors are
        // reported again on each later pass while above the visible height, so listeners get
        // repeated calls.
        if (v < 0 || !HasVertex(v) || BandHolds(entryBand, v) || vertices[v].y <= visible)
            continue;
        if (ModuleConnector* connector = moduleConnectors[k].get())
            ConnectorFilledEvent.Invoke(connector, waterLevelPerConnector[k]);
    }
}

// Returns a fraction of the full height, which callers multiply by yAtFullFilled, or kNoNeighbour
// without a connector or manager.
float WaterMeshAnim::NeighbourLevel(int slot) const {
    ModuleConnector* connector = moduleConnectors[slot].get();
    ConnectionManager* manager = ConnectionManager::Instance.get();
    if (!connector || !manager)
        return kNoNeighbour;
    return manager->GetYAtSameConnector(connector);
}

void WaterMeshAnim::SetFilled() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(true);
    LoadWorkingCopy();
    const float full = Style::Asset().yAtFullFilled;
    // Works on a freshly loaded copy, so it needs no earlier fill; GetWaterLevelForConnector then
    // gives 1 for slots that have a vertex.
    for (auto& v : vertices)
        v.y = full;
    for (auto& c : vertexColors)
        c.a = 1.0f;
    WriteWorkingCopy();
}

float WaterMeshAnim::GetWaterLevelForConnector(int slot) const {
    if (slot < 0 || slot >= kSlotCount)
        return 0.0f;
    const int v = FirstVertexOf(slot);
    const float full = Style::Asset().yAtFullFilled;
    if (v < 0 || !HasVertex(v) || full <= 0.0f)
        return 0.0f;
    return vertices[v].y / full;
}

std::vector<ModuleConnectorType> WaterMeshAnim::GetConnectorsTypes(
    const std::vector<ModuleConnector*>& connectors) {
    std::vector<ModuleConnectorType> types;
    types.reserve(connectors.size());
    // A null connector counts as R0, which keeps the result the same length and order as the
    // input.
    for (const ModuleConnector* c : connectors)
        types.push_back(c ? c->type : ModuleConnectorType::R0);
    return types;
}

float WaterMeshAnim::CalcWaterAlpha(float height) const {
    const StyleAsset& style = Style::Asset();
    const float span = style.yAtFullFilled - style.yBecomeVisible;
    // Linear and not clamped: with visible height 0.2 and full height 1, a height of 0.6 gives
    // 0.5, and a height of 0 gives -0.25.
    return span != 0.0f ? (height - style.yBecomeVisible) / span : 1.0f;
}

void WaterMeshAnim::ApplyDrainFinal() {
    for (int k = 0; k < kSlotCount; ++k)
        if (FirstVertexOf(k) >= 0)
            waterLevelPerConnector[k] = 0.0f;
    for (const auto& band : vertexGroups_)
        for (int v : band)
            if (HasVertex(v))
                vertices[v].y = 0.0f;
}

void WaterMeshAnim::LoadWorkingCopy() {
    TakeMesh();
    if (!mesh) {
        // Empty copies make HasVertex false for every index, which turns the per-vertex work into
        // no-ops.
        vertices.clear();
        vertexColors.clear();
        return;
    }
    vertices = mesh->vertices;
    vertexColors = mesh->colors;
    // Colours are indexed by vertex, so both arrays need equal length; missing entries become
    // white with zero alpha.
    vertexColors.resize(vertices.size(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

void WaterMeshAnim::WriteWorkingCopy() {
    if (!mesh)
        return;
    mesh->SetVertices(vertices);
    mesh->SetColors(vertexColors);
}

int WaterMeshAnim::FirstVertexOf(int slot) const {
    const SlotVertices& listed = vertexPerConnector[slot];
    return listed.empty() ? -1 : listed[0];
}

int WaterMeshAnim::SlotOf(int vertex) const {
    // The -1 marker of an unused slot can't match, since the caller passes only valid vertex
    // indices.
    for (int k = 0; k < kSlotCount; ++k)
        if (BandHolds(vertexPerConnector[k], vertex))
            return k;
    return -1;
}

bool WaterMeshAnim::HasVertex(int vertex) const {
    return vertex >= 0 && static_cast<std::size_t>(vertex) < vertices.size();
}

engine::Task WaterMeshAnim::FillInVerticeOrder() {
    LoadWorkingCopy();
    for (std::size_t i = 0; i < vertices.size();) {
        const StyleAsset& style = Style::Asset();
        const float step = style.speedOut * engine::Time::smoothDeltaTime();
        vertices[i].y += step;
        if (i + 1 < vertices.size())
            vertices[i + 1].y += step;
        // Vertices rise in pairs, and the first of each pair decides when to move on. Heights
        // aren't clamped, so that one stops at or slightly past full.
        if (vertices[i].y >= style.yAtFullFilled)
            i += 2;
        WriteWorkingCopy();
        co_await engine::NextFrame{};
    }
}

}  // namespace aqueduct
