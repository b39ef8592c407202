// WaterFillingAnimationsEventsHandler: sits beside a piece's water surface.

#include "game/water/WaterFillingAnimationsEventsHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {

// Reacts to the names of water animations as they begin, end or are cut short, by changing
// renderer visibility and a counter shared through the ConnectionManager instance. The animating
// flag pairs an increment with its decrement. A running fill has to be ended or interrupted before
// the next AnimStart, because that call overwrites lastAnim and counts without checking the flag.
void WaterFillingAnimationsEventsHandler::OnFirstFrame() {
    TakeRenderers();
}

void WaterFillingAnimationsEventsHandler::AnimStart(std::string_view name) {
    lastAnim = std::string(name);
    // A drain stays visible while it sinks, so its start only records the name; hiding waits for
    // AnimEnd.
    if (IsOut(name) || !IsIn(name))
        return;
    animating = true;
    if (ConnectionManager* manager = ConnectionManager::Instance.get())
        ++manager->waterAnimsCounter;
    ShowSurface(true);
}

void WaterFillingAnimationsEventsHandler::AnimEnd(std::string_view name) {
    if (IsOut(name)) {
        ShowSurface(false);
        return;
    }
    if (IsIn(name) && animating)
        Uncount();
}

void WaterFillingAnimationsEventsHandler::Interruption() {
    if (IsIn(lastAnim) && animating)
        Uncount();
}

void WaterFillingAnimationsEventsHandler::Uncount() {
    // Once the flag is down, a late AnimEnd or Interruption for the same fill takes nothing more
    // off the count.
    animating = false;
    if (ConnectionManager* manager = ConnectionManager::Instance.get())
        --manager->waterAnimsCounter;
}

bool WaterFillingAnimationsEventsHandler::IsIn(std::string_view name) const {
    return std::find(inAnimations.begin(), inAnimations.end(), name) != inAnimations.end();
}

bool WaterFillingAnimationsEventsHandler::IsOut(std::string_view name) const {
    return std::find(outAnimations.begin(), outAnimations.end(), name) != outAnimations.end();
}

void WaterFillingAnimationsEventsHandler::TakeRenderers() {
    if (!skinnedMeshRenderer)
        skinnedMeshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!meshRenderer)
        meshRenderer = GetComponent<engine::MeshRenderer>();
}

void WaterFillingAnimationsEventsHandler::ShowSurface(bool visible) {
    // A fill may begin before this component's first frame; take the renderers then.
    TakeRenderers();
    if (auto* renderer = meshRenderer.get())
        renderer->SetEnabled(visible);
    if (auto* renderer = skinnedMeshRenderer.get())
        renderer->SetEnabled(visible);
}

}  // namespace aqueduct
