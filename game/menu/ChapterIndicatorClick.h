#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace aqueduct {

class ChapterSelector;

// A tappable chapter indicator: a tap selects its chapter, animated.
class ChapterIndicatorClick : public engine::Component {
  public:
    engine::Ref<ChapterSelector> chapterSelector;
    std::int32_t chapterNumber = 0;

    void OnTap() override;
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
