#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/menu/GradientPalette.h"

namespace aqueduct {

class ChapterSelector;

// The menu's backdrop: a three-colour vertical gradient that blends, in one second, to the
// palette of every chapter selected, together with the fog colour of the islands' top material.
// When the menu starts it also has the banner hidden.
class BackgroundGradient : public engine::Component {
  public:
    static constexpr const char* kColorTop = "_ColorTop";
    static constexpr const char* kColorMid = "_ColorMid";
    static constexpr const char* kColorBot = "_ColorBot";
    static constexpr const char* kFogColorTop = "_FogColorTop";

    bool animate = true;
    engine::Ref<ChapterSelector> chapterSelector;
    std::vector<GradientPalette> colors;
    engine::Material* material = nullptr;  // the renderer's own copy, owned by the renderer
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::TaskHandle animation;
    engine::Curve curve;

    void OnChapterSelected(std::int32_t chapterIndex);

    void OnFirstFrame() override;
    void OnDisable() override;
    bool WantsFrames() const override { return true; }

  private:
    engine::Task AnimateBackground(GradientPalette target);
    void Apply(const GradientPalette& palette);
    static void SetIslandFog(const glm::vec4& colour);
    static engine::Curve SmoothStep();

    bool subscribed_ = false;
};

}  // namespace aqueduct
