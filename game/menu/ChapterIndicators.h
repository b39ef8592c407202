#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/render/TextLabel.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

// The row of chapter indicators under the chapter strip. Each indicator has two labels: child 0
// its normal look, child 1 its selected look; one of them is faded out. A new selection slides
// the row so that the selected indicator comes to the row's home position, unless the row stands
// still (`slides` off: the menu lays every numeral out on the screen at once).
class ChapterIndicators : public engine::Component {
  public:
    engine::Curve easeCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float scrollSpeed = 1.0f;
    std::int32_t chapter = 0;
    engine::TaskHandle transition;
    glm::vec3 originalPos{0.0f};
    glm::vec4 colorNormal{1.0f};
    glm::vec4 colorSelected{1.0f};
    std::vector<engine::Ref<engine::Transform>> indicators;
    std::vector<engine::Ref<engine::TextLabel>> indicatorsNormalState;
    std::vector<engine::Ref<engine::TextLabel>> indicatorsSelectedState;
    glm::vec3 normalScale{0.58f};
    glm::vec3 selectedScale{1.0f};
    bool slides = true;

    static constexpr glm::vec4 kTransparent{1.0f, 1.0f, 1.0f, 0.0f};

    void SetChapter(std::int32_t chapterNumber, bool animated);

    void OnCreate() override;
    bool WantsFrames() const override { return false; }

  private:
    void FocusChapterIndicator();
    engine::Task TransitionToChapter();
    float SelectedX() const;
    bool IsIndicator(std::int32_t i) const;
    engine::TextLabel* Normal(std::size_t i) const;
    engine::TextLabel* Selected(std::size_t i) const;
};

}  // namespace aqueduct
