// WaterFilling: the filling controller of one piece.

#include "game/water/WaterFilling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/water/WaterMeshAnim.h"
#include "game/water/Waterfall.h"

namespace aqueduct {

// Passes fill and drain requests down to the water surface found below this object, and starts or
// stops waterfalls at single connectors. The WaterState of the shared connectors decides how a
// fill runs: with fewer than two at WaterTurnOn the surface fills from the requested connector,
// otherwise from all of those together. Callers therefore set these states before asking for a
// fill, while a drain sets its connector's state itself.
void WaterFilling::OnFirstFrame() {
    animator = GetComponentInChildren<engine::Animator>();
    TakeConnectors();
}

void WaterFilling::TakeConnectors() {
    if (WaterMeshAnim* surface = GetComponentInChildren<WaterMeshAnim>())
        connectors = surface->moduleConnectors;
}

void WaterFilling::FillFromConnector(ModuleConnector* connector, bool slow) {
    AnimateFromConnector(true, connector, slow);
}

void WaterFilling::Fill() {
    FillFromConnector(connectors[0].get(), true);
}

void WaterFilling::DrainFromConnector(ModuleConnector* connector, bool slow) {
    // The state changes even when an animator or a missing surface stops the animation below, so a
    // later fill no longer counts this end as a source.
    if (connector)
        connector->WaterState = WaterStateEnum::WaterTurnOff;
    AnimateFromConnector(false, connector, slow);
}

void WaterFilling::Drain() {
    DrainFromConnector(connectors[0].get(), true);
}

void WaterFilling::AnimateFromConnector(bool fill, ModuleConnector* connector, bool slow) {
    if (animator)
        return;
    WaterMeshAnim* surface = GetComponentInChildren<WaterMeshAnim>();
    if (!surface)
        return;
    if (!fill) {
        surface->DrainFromConnector(connector, slow);
        return;
    }
    // A request may come before this component's first frame.
    if (!connectors[0] && !connectors[1] && !connectors[2] && !connectors[3])
        TakeConnectors();
    // With R0 and R180 both at WaterTurnOn the list has two entries and both ends feed the fill;
    // with one or none, the requested connector is used whatever its own state.
    const std::vector<ModuleConnector*> watered = GetFilledConnectors();
    if (watered.size() < 2)
        surface->FillFromConnector(connector, slow);
    else
        surface->FillFromConnectors(watered, slow);
}

std::vector<ModuleConnector*> WaterFilling::GetFilledConnectors() const {
    std::vector<ModuleConnector*> watered;
    for (const auto& ref : connectors)
        if (ModuleConnector* c = ref.get(); c && c->WaterState == WaterStateEnum::WaterTurnOn)
            watered.push_back(c);
    return watered;
}

std::int32_t WaterFilling::GetFilledConnectorsCount() const {
    return static_cast<std::int32_t>(GetFilledConnectors().size());
}

void WaterFilling::WaterOutAnimSpeed(float speed) {
    if (engine::Animator* a = animator.get())
        a->SetFloat(animSpeedHash, speed);
}

void WaterFilling::StartWaterFall(ModuleConnector* connector) {
    if (!connector)
        return;
    // A waterfall already attached is reused and only has its fill restarted.
    if (!connector->waterfall) {
        if (!waterfallTemplate)
            return;
        Waterfall* waterfall = Waterfall::GetPooledInstance(waterfallTemplate);
        if (!waterfall)
            return;
        connector->waterfall = waterfall;
        engine::Transform& placed = waterfall->transform();
        placed.SetParent(&connector->transform(), false);
        // Position and turn are set outright, so a pooled instance sits at the connector's origin
        // with the template's turn, wherever it was before.
        placed.localPosition = glm::vec3(0.0f);
        placed.SetLocalEulerAngles(waterfallTemplate->Prototype().transform().localEulerAngles());
    }
    Waterfall& waterfall = *connector->waterfall;
    waterfall.StopOldAndStartTask(waterfall.WaterfallFill());
}

void WaterFilling::StopWaterFall(ModuleConnector* connector) {
    if (Waterfall* waterfall = connector ? connector->waterfall.get() : nullptr)
        waterfall->StopOldAndStartTask(waterfall->WaterfallDrain());
}

void WaterFilling::StopWaterFallInstantly(ModuleConnector* connector) {
    if (Waterfall* waterfall = connector ? connector->waterfall.get() : nullptr)
        waterfall->StopWaterfallInstantly();
}

}  // namespace aqueduct
