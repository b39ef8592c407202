#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

class WaterfallsPool;

// Water pouring over the rim of an open end: a sheet mesh and a spray, attached to a connector.
// It grows from a thin sheet at the height of the water at the connector to its full size, and
// shrinks and fades when the water stops. Objects come from and go back to a WaterfallsPool.
class Waterfall : public engine::Component {
  public:
    // The pool this object came from; none on the template itself.
    engine::Ref<WaterfallsPool> pool;
    // The visible sheet (a child); its renderer, local position and local scale are animated.
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::ParticleSystem> particleSystem;
    // On the template only: the pool made for it.
    engine::Ref<WaterfallsPool> poolForTemplate;
    engine::Ref<engine::Animator> animator;
    std::vector<glm::vec3> vertices;
    // Working copy of the sheet's colours; alpha is animated.
    std::vector<engine::Color> vertexColors;
    // This object's own instance of the sheet mesh.
    std::shared_ptr<engine::Mesh> mesh;
    engine::TaskHandle task;
    glm::vec3 initialPos{0.0f};
    glm::vec3 initialScale{1.0f};

    void OnCreate() override;

    void StartWaterfall();
    void StopWaterfall();
    void StopWaterfallInstantly();
    void OnStopWaterfallEnd();
    void ReturnToPool();
    void StopOldAndStartTask(engine::Task next);
    // A ready copy of the given waterfall template, from the template's pool.
    static Waterfall* GetPooledInstance(const std::shared_ptr<engine::Template>& waterfallTemplate);

    engine::Task WaterfallFill();
    engine::Task WaterfallDrain();

    bool WantsFrames() const override { return false; }

  private:
    void TakeMesh();
    float ConnectorLevel() const;
    void SetSheetVisible(bool visible);
    void SetSheetAlpha(float alpha);
    void LoadColors();
};

}  // namespace aqueduct
