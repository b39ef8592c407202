#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct {

class WaterMeshAnim;

// The filling controller of one piece: turns the connection manager's fill, drain and waterfall
// requests into animations of the piece's water surface and of pooled waterfalls at its ends.
class WaterFilling : public engine::Component {
  public:
    // The template whose root carries a Waterfall; its pool serves every open end.
    std::shared_ptr<engine::Template> waterfallTemplate;
    // A piece with an animator takes no fill or drain requests.
    engine::Ref<engine::Animator> animator;
    // The water surface's connectors, by slot; taken on the first frame.
    std::array<engine::Ref<ModuleConnector>, 4> connectors;
    const std::int32_t animSpeedHash = engine::Animator::StringToHash("AnimSpeed");
    engine::Ref<engine::Animator> waterfallAnimator;

    void OnFirstFrame() override;

    void FillFromConnector(ModuleConnector* connector, bool slow = true);
    void Fill();
    void DrainFromConnector(ModuleConnector* connector, bool slow = true);
    void Drain();
    void StartWaterFall(ModuleConnector* connector);
    void StopWaterFall(ModuleConnector* connector);
    void StopWaterFallInstantly(ModuleConnector* connector);
    std::int32_t GetFilledConnectorsCount() const;
    void WaterOutAnimSpeed(float speed);

  private:
    void TakeConnectors();
    void AnimateFromConnector(bool fill, ModuleConnector* connector, bool slow);
    std::vector<ModuleConnector*> GetFilledConnectors() const;
};

}  // namespace aqueduct
