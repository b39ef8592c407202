#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace aqueduct {

class Chapter;
class ChapterSelector;

// Every chapter island of the menu, in chapter order. Refreshes them all when the cloud save has
// replaced the local progress, or the progress store has taken in progress from elsewhere (an
// import, another copy's or tab's wins).
class Chapters : public engine::Component {
  public:
    engine::Ref<ChapterSelector> chapterSelector;

    const std::vector<engine::Ref<Chapter>>& chapters() const { return chapters_; }
    void UpdateChapters();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrames() const override { return false; }

  private:
    std::vector<engine::Ref<Chapter>> chapters_;
    bool subscribed_ = false;
    bool subscribedToStore_ = false;
};

}  // namespace aqueduct
