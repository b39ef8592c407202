#include "game/water/ConnectionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace aqueduct {

engine::Ref<ConnectionManager> ConnectionManager::Instance;

void ConnectionManager::OnCreate() {
    if (!Instance)
        Instance = this;
    else if (Instance.get() != this)
        engine::World::Current().Destroy(&gameObject());
}

// The operations below are filled in as the pieces and water surfaces land; until then the
// manager holds its lists and answers every query with "nothing found".
void ConnectionManager::OnEnable() {}
void ConnectionManager::OnFirstFrame() {}
void ConnectionManager::OnDisable() {}
void ConnectionManager::Dispose() {}
bool ConnectionManager::CompareTwoConnectors(const ModuleConnector*, const ModuleConnector*) {
    return false;
}
ModuleConnector* ConnectionManager::FindTheSameConnector(const ModuleConnector*,
                                                         const ConnectorList&) {
    return nullptr;
}
const ConnectionManager::ConnectorList* ConnectionManager::FindGroupWith(
    const ModuleConnector*) const {
    return nullptr;
}
bool ConnectionManager::FindSimilarConnector(const ModuleConnector*, const ConnectorList&) {
    return false;
}
void ConnectionManager::FindPathFrom(ModuleConnector*) {}
float ConnectionManager::GetYAtSameConnector(ModuleConnector*) {
    return -1.0f;
}
bool ConnectionManager::FindFinalModule() const {
    return false;
}
void ConnectionManager::FindFinalModuleFrom(ModuleConnector*) {}
bool ConnectionManager::CheckForWaterInConnectedSluvet(ModuleConnector*) const {
    return false;
}
void ConnectionManager::StartWater(Shape*) {}
void ConnectionManager::DrainAllWater() {}
void ConnectionManager::Undo() {}
void ConnectionManager::StartWaterFallFromConnectors(Shape*) {}
void ConnectionManager::InitConnections() {}
void ConnectionManager::StartWaterFromZeroConnector() {}
void ConnectionManager::BrakeChain() {}
void ConnectionManager::OnSkyBecomeClear() {}
void ConnectionManager::OnRestart() {}
void ConnectionManager::OnConnectorFilled(ModuleConnector*, float) {}
void ConnectionManager::OnRotateStart(Shape*) {}
void ConnectionManager::OnRotateFinish(Shape*, RotationType) {}

}  // namespace aqueduct
