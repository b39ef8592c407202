#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/events/Event.h"
#include "game/board/SharedEnums.h"
#include "game/water/ConnectorIndex.h"

namespace aqueduct {

class AbstractShape;
class AfterRotateDust;
class BoardManager;
class ModuleConnector;
class Shape;
class WaterMeshAnim;

// The water network of one level. It knows which pieces are joined (two pieces meet where a
// connector of each stands at the same place on the floor plane), lets the water in at the
// source when the sky clears, carries it on as each piece's surface reaches its open ends,
// turns open ends into waterfalls, cuts and drains the water when a piece starts turning,
// lets water into the piece when the turn ends and reports the exit being reached or lost.
class ConnectionManager : public engine::Component,
                          public engine::SharedInstance<ConnectionManager> {
  public:
    using ConnectorList = std::vector<engine::Ref<ModuleConnector>>;

    engine::Event<Shape*, RotationType> FinishRotateEvent{"FinishRotateEvent", {"cell", "type"}};
    engine::Event<> WaterFallTurnedOnEvent{"WaterFallTurnedOnEvent"};
    engine::Event<> WaterFallTurnOffEvent{"WaterFallTurnOffEvent"};
    engine::Event<> ExitFoundEvent{"ExitFoundEvent"};
    engine::Event<> ExitLostEvent{"ExitLostEvent"};
    engine::Event<> WaterConnected{"WaterConnected"};

    // True once the collected pieces included a turnable tee; never set back.
    bool HasTeeSluvet() const { return hasTeeSluvet_; }

    engine::Ref<AfterRotateDust> dust;
    engine::Ref<BoardManager> boardManager;
    ConnectorList modules;
    std::vector<ConnectorList> groupsList;
    ConnectorList path;
    ConnectorList oldPath;
    float AfterWaterAnimDelay = 0.5f;
    float WaterOutAnimSpeed = 2.0f;
    std::vector<engine::Ref<AbstractShape>> shapeList;
    // Fill animations now running; kept by the pieces' animation counters.
    int waterAnimsCounter = 0;
    engine::Ref<ModuleConnector> zeroConnector;
    ConnectorList Diff;
    bool IsFinalModuleBeforeLoseFound = false;
    std::vector<engine::Ref<Shape>> rotatedShapes;

    ConnectionManager();

    // Life cycle.
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    // Graph.
    void Dispose();
    static bool CompareTwoConnectors(const ModuleConnector* connector1,
                                     const ModuleConnector* connector2);
    static ModuleConnector* FindTheSameConnector(const ModuleConnector* connector,
                                                 const ConnectorList& list);
    const ConnectorList* FindGroupWith(const ModuleConnector* connector) const;
    static bool FindSimilarConnector(const ModuleConnector* connector, const ConnectorList& list);
    void FindPathFrom(ModuleConnector* start);
    float GetYAtSameConnector(ModuleConnector* connector);
    bool FindFinalModule() const;
    void FindFinalModuleFrom(ModuleConnector* connector);
    bool CheckForWaterInConnectedSluvet(ModuleConnector* connector) const;

    // Water.
    void StartWater(Shape* shape);
    void DrainAllWater();
    void Undo();
    void StartWaterFallFromConnectors(Shape* shape);

    // The neighbour lookup of the path search: a grid on the floor plane (the default) or the
    // plain scan of `modules`. Both give the same result; the scan is kept as the reference.
    void UseSpatialIndex(bool enabled) { useSpatialIndex_ = enabled; }

  private:
    friend class ConnectionManagerProbe;

    void InitConnections();
    void GroupModules();
    static WaterMeshAnim* SurfaceOf(AbstractShape* piece);
    void SubscribeSky(bool subscribe);
    void FindPathByScan(ModuleConnector* start);
    void StartWaterFromZeroConnector();
    void BrakeChain();
    // A neighbour's level as its surface last recorded it at that end.
    static float RecordedLevel(const ModuleConnector* connector);
    void StartWaterFallAt(ModuleConnector* connector);
    // Turns every watered end on the path that faces the piece into a waterfall; returns how many.
    int PourAtEndsFacing(Shape* shape);
    void DrainIfValve(ModuleConnector* connector);
    void RaiseAbout(engine::Event<>& event, ModuleConnector* connector);

    void OnSkyBecomeClear();
    void OnRestart();
    void OnConnectorFilled(ModuleConnector* connector, float waterLevelOnConnector);
    void OnRotateStart(Shape* shape);
    void OnRotateFinish(Shape* shape, RotationType rotationType);

    bool hasTeeSluvet_ = false;
    bool useSpatialIndex_ = true;
    ConnectorIndex index_;
    // The connector the event being raised is about, for the "cell" of its event line.
    engine::Ref<ModuleConnector> loggedConnector_;
};

}  // namespace aqueduct
