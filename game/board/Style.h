#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "game/board/StyleAsset.h"

namespace aqueduct {

// Gives every part of the game the style asset, and applies the saved quality level.
class Style : public engine::Component, public engine::SharedInstance<Style> {
  public:
    glm::vec4 transparent{1.0f, 1.0f, 1.0f, 0.0f};
    std::shared_ptr<StyleAsset> style;

    // The style asset of the shared instance, or defaults when there is none.
    static const StyleAsset& Asset();

    void UpdateQualitySettings();
    // Applies one quality level: 1 or more all shadows and bright pieces, 0 no shadows and the
    // low setting, below 0 (never measured) leaves everything as it is.
    void ApplyQuality(int qualityLevel);

    void OnCreate() override;
    void OnFirstFrame() override;
    bool WantsFrames() const override { return true; }
};

}  // namespace aqueduct
