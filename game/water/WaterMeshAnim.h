#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/Mesh.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/water/ModuleConnector.h"
#include "game/water/VertexGroups.h"

namespace aqueduct {

class WaterFillingAnimationsEventsHandler;

// The water surface of one piece: a small mesh inside the channel whose vertices are raised band
// by band from the connectors the water enters by, and lowered together when the piece drains.
// The surface fades in and out through the vertex colours' alpha and reports each further open
// end to the connection manager once the water there is visible. Subclasses hold the vertex
// tables of one mesh shape and choose among them.
class WaterMeshAnim : public engine::Component {
  public:
    static constexpr int kSlotCount = 4;

    WaterMeshAnim() { ConnectorFilledEvent.SetLogged(false); }

    // Raised on every fill step while the water stands visibly at a non-entry connector; too
    // frequent for the event log, which shows the connection manager's answers instead.
    engine::Event<ModuleConnector*, float> ConnectorFilledEvent{"ConnectorFilledEvent",
                                                                {"connector", "level"}};
    // Working copies of the mesh's positions and colours; empty until the first fill, drain or
    // SetFilled.
    std::vector<glm::vec3> vertices;
    std::vector<engine::Color> vertexColors;
    // This piece's own instance of the water mesh, taken on the first frame.
    std::shared_ptr<engine::Mesh> mesh;
    engine::TaskHandle task;
    // The vertices at each connector slot (R0 .. R270), or {-1} where the piece has none.
    std::array<SlotVertices, kSlotCount> vertexPerConnector{SlotVertices{-1}, SlotVertices{-1},
                                                            SlotVertices{-1}, SlotVertices{-1}};
    // The piece's connectors by slot; absent slots stay empty.
    std::array<engine::Ref<ModuleConnector>, kSlotCount> moduleConnectors;
    // The level at each slot's first vertex, as a fraction of a full piece, as last recorded by
    // an animation step.
    std::array<float, kSlotCount> waterLevelPerConnector{};
    engine::Ref<WaterFillingAnimationsEventsHandler> eventsHandler;
    bool debug = false;
    bool startFilled = false;

    void OnFirstFrame() override;

    virtual void FillFromConnector(ModuleConnector* connector, bool slow) = 0;
    virtual void FillFromConnectors(const std::vector<ModuleConnector*>& connectors, bool slow) = 0;
    virtual void DrainFromConnector(ModuleConnector* connector, bool slow);

    // The frame tasks; made, not started (see StopOldAndStartTask).
    engine::Task Fill(VertexGroups table, bool slow);
    engine::Task Drain(VertexGroups table, bool slow);
    // Stops the running animation (settling an interrupted drain and uncounting an interrupted
    // fill) and starts the given one; its first step runs inside this call.
    void StopOldAndStartTask(engine::Task next);
    // Shows the surface full at once.
    void SetFilled();
    // Height of the slot's first vertex over the full height; 0 before the working copy exists
    // and for a slot without a connector.
    float GetWaterLevelForConnector(int slot) const;
    static std::vector<ModuleConnectorType> GetConnectorsTypes(
        const std::vector<ModuleConnector*>& connectors);

    const VertexGroups& CurrentVertexGroups() const { return vertexGroups_; }

  protected:
    // The connector of the last single-entry fill; recorded, not read.
    engine::Ref<ModuleConnector> fillFromCon;

  private:
    struct FillState;
    float CalcWaterAlpha(float height) const;
    void ApplyDrainFinal();
    void LoadWorkingCopy();
    void WriteWorkingCopy();
    void RecordLevels();
    void ReportVisibleConnectors(const std::vector<int>& entryBand);
    void PlaceEntryBand(FillState& state);
    void RaiseBands(FillState& state, bool slow);
    float NeighbourLevel(int slot) const;
    void TakeMesh();
    WaterFillingAnimationsEventsHandler* Handler();
    int FirstVertexOf(int slot) const;
    int SlotOf(int vertex) const;
    bool HasVertex(int vertex) const;
    // Raises vertices pairwise in index order; kept, never started.
    engine::Task FillInVerticeOrder();

    VertexGroups vertexGroups_;
    bool taskEverStarted_ = false;
};

}  // namespace aqueduct
