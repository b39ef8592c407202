// Waterfall: water pouring over the rim of an open end.

#include "game/water/Waterfall.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"
#include "game/water/ModuleConnector.h"
#include "game/water/WaterfallsPool.h"

namespace aqueduct {

// Moves and scales one waterfall's sheet, runs its spray and hands the object back for reuse.
// Starting and stopping both replace the one running task, and the fill and the drain take the
// water level from the connector on the parent and write their progress into the sheet's alpha. A
// finished drain and an instant stop meet in OnStopWaterfallEnd, which unhooks the connector and
// returns the object. The position and scale read at creation are restored on the way to the pool.
void Waterfall::OnCreate() {
    TakeMesh();
    if (engine::MeshFilter* sheet = meshFilter.get()) {
        initialPos = sheet->transform().localPosition;
        initialScale = sheet->transform().localScale;
    }
}

// Does nothing once mesh is set, so LoadColors can call it again to catch a sheet that had no mesh
// at creation.
void Waterfall::TakeMesh() {
    engine::MeshFilter* sheet = meshFilter.get();
    if (mesh || !sheet || !sheet->mesh)
        return;
    sheet->OwnMesh();
    mesh = sheet->mesh;
}

void Waterfall::StopOldAndStartTask(engine::Task next) {
    // Stopped first, or a fill and a drain would both move the same sheet.
    StopTask(task);
    task = StartTask(std::move(next));
}

void Waterfall::StartWaterfall() {
    StopOldAndStartTask(WaterfallFill());
}

void Waterfall::StopWaterfall() {
    StopOldAndStartTask(WaterfallDrain());
}

engine::Task Waterfall::WaterfallFill() {
    engine::MeshFilter* sheet = meshFilter.get();
    if (!sheet)
        co_return;
    const StyleAsset& style = Style::Asset();
    const float full = style.yAtFullFilled;
    const float top = full - style.yBecomeVisible;
    if (engine::ParticleSystem* spray = particleSystem.get())
        spray->Play();
    const float level = ConnectorLevel();
    engine::Transform& placed = sheet->transform();
    // With full 1, yBecomeVisible 0.2 and level 0.5, the rise starts from 0.5 * 1 - 0.2 = 0.3 and
    // heads for top = 0.8.
    glm::vec3 target(placed.localPosition.x, level * full - style.yBecomeVisible,
                     placed.localPosition.z);
    const glm::vec3 scaleFrom(level * full, 1.0f, level * full);
    const glm::vec3 scaleTo(1.015f, 1.0f, 1.0f);
    placed.localScale = scaleFrom;
    SetSheetVisible(true);
    LoadColors();
    // Grows to full size and then holds it until replaced or stopped.
    while (placed.localPosition.y <= top) {
        const float rise = Style::Asset().speedIn * 0.1f * engine::Time::smoothDeltaTime();
        // Held at a top of 0 or more, the height still passes the loop's <= test, so the task runs
        // on until stopped. The max keeps the clamp's bounds in order when top is negative.
        target.y = std::clamp(target.y + rise, 0.0f, std::max(top, 0.0f));
        placed.localPosition = target;
        const float t = top > 0.0f ? placed.localPosition.y / top : 1.0f;
        placed.localScale = glm::mix(scaleFrom, scaleTo, t);
        SetSheetAlpha(t);
        co_await engine::NextFrame{};
    }
}

engine::Task Waterfall::WaterfallDrain() {
    engine::MeshFilter* sheet = meshFilter.get();
    if (!sheet)
        co_return;
    const StyleAsset& style = Style::Asset();
    const float full = style.yAtFullFilled;
    const float visible = style.yBecomeVisible;
    const float top = full - visible;
    if (engine::ParticleSystem* spray = particleSystem.get())
        spray->Stop();
    SetSheetVisible(true);
    const float level = ConnectorLevel();
    engine::Transform& placed = sheet->transform();
    // The descent starts from the connector's level, not from the sheet's present height.
    glm::vec3 target(placed.localPosition.x, level * full - visible, placed.localPosition.z);
    const glm::vec3 scaleFrom(level, 1.0f, level);
    LoadColors();
    // Tests the height set by the step before; a sheet already at or below yBecomeVisible goes
    // straight to the hand-back.
    while (placed.localPosition.y > visible) {
        const float fall = Style::Asset().speedIn * -0.1f * engine::Time::smoothDeltaTime();
        target.y += fall;
        placed.localPosition = target;
        const float t = top > 0.0f ? placed.localPosition.y / top : 0.0f;
        placed.localScale = glm::mix(initialScale, scaleFrom, t);
        SetSheetAlpha(t);
        co_await engine::NextFrame{};
    }
    SetSheetVisible(false);
    OnStopWaterfallEnd();
}

void Waterfall::StopWaterfallInstantly() {
    SetSheetVisible(false);
    if (engine::ParticleSystem* spray = particleSystem.get())
        spray->Stop();
    // Ends a running fill or drain before the hand-back, so it cannot move a sheet that has been
    // reset.
    StopTask(task);
    OnStopWaterfallEnd();
}

void Waterfall::OnStopWaterfallEnd() {
    // Must come before ReturnToPool, which detaches the object from the parent that leads to the
    // connector.
    if (engine::Transform* parent = transform().parent())
        if (auto* connector = parent->gameObject().GetComponent<ModuleConnector>())
            connector->waterfall = nullptr;
    ReturnToPool();
}

void Waterfall::ReturnToPool() {
    WaterfallsPool* home = pool.get();
    if (!home) {
        engine::World::Current().Destroy(&gameObject());
        return;
    }
    transform().SetParent(nullptr);
    if (engine::MeshFilter* sheet = meshFilter.get()) {
        sheet->transform().localPosition = initialPos;
        sheet->transform().localScale = initialScale;
    }
    SetSheetVisible(false);
    home->AddObject(*this);
}

// The pool is looked up once and then remembered on the template's own Waterfall. Returns null
// without a template or when the template holds no Waterfall.
Waterfall* Waterfall::GetPooledInstance(
    const std::shared_ptr<engine::Template>& waterfallTemplate) {
    if (!waterfallTemplate)
        return nullptr;
    Waterfall* prototype = waterfallTemplate->Get<Waterfall>();
    if (!prototype)
        return nullptr;
    if (!prototype->poolForTemplate)
        prototype->poolForTemplate = &WaterfallsPool::GetPool(waterfallTemplate);
    return prototype->poolForTemplate->GetObject();
}

// Gives 0 without a parent or connector; a fill then starts from the clamp's lower bound.
float Waterfall::ConnectorLevel() const {
    engine::Transform* parent = transform().parent();
    auto* connector = parent ? parent->gameObject().GetComponent<ModuleConnector>() : nullptr;
    return connector ? connector->GetWaterLevel() : 0.0f;
}

void Waterfall::SetSheetVisible(bool visible) {
    engine::MeshFilter* sheet = meshFilter.get();
    if (!sheet)
        return;
    if (auto* renderer = sheet->gameObject().GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(visible);
}

// Needed before SetSheetAlpha, which writes this whole list back to the mesh.
void Waterfall::LoadColors() {
    TakeMesh();
    vertexColors = mesh ? mesh->colors : std::vector<engine::Color>{};
}

void Waterfall::SetSheetAlpha(float alpha) {
    for (auto& color : vertexColors)
        color.a = alpha;
    if (mesh)
        mesh->SetColors(vertexColors);
}

}  // namespace aqueduct
