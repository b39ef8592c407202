#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace aqueduct {

// Sits beside a piece's water surface: shows and hides the surface and keeps the connection
// manager's count of running fills, which the win and loss decisions wait on. Each surface adds
// at most one to the count at a time and takes it back exactly once.
class WaterFillingAnimationsEventsHandler : public engine::Component {
  public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    const std::array<std::string, 4> inAnimations{"WaterIn", "WaterInSlow", "WaterInSingle",
                                                  "WaterInSingleSlow"};
    const std::array<std::string, 4> outAnimations{"WaterOut", "WaterOutSlow", "WaterOutSingle",
                                                   "WaterOutSingleSlow"};
    // A fill counted by this surface is running.
    bool animating = false;
    // The name of the last animation begun.
    std::string lastAnim;

    void OnFirstFrame() override;
    void AnimStart(std::string_view name);
    void AnimEnd(std::string_view name);
    void Interruption();

  private:
    bool IsIn(std::string_view name) const;
    bool IsOut(std::string_view name) const;
    void TakeRenderers();
    void ShowSurface(bool visible);
    void Uncount();
};

}  // namespace aqueduct
