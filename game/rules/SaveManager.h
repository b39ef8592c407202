#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace aqueduct {

// The player's progress store. It lives in the main scene for the whole run (one shared
// instance). The small settings below live in the preferences store and are read and written
// there at every access, never cached.
class SaveManager : public engine::Component {
  public:
    static engine::Ref<SaveManager> Instance;

    // The preference key of the current chapter (it has no named constant in Tags).
    static constexpr const char* CHAPTER_KEY = "chapter";

    // The current chapter, kept within the chapters the level loader knows (0 when it knows
    // none), on reading and on writing.
    std::int32_t CurrentChapterNum() const;
    void SetCurrentChapterNum(std::int32_t chapter);

    // True until the very first start has finished loading.
    bool FirstStart() const;
    void SetFirstStart(bool firstStart);

    // The number of launches.
    std::int32_t SessionsCount() const;
    void SetSessionsCount(std::int32_t count);

    // The measured graphics quality: -1 not yet measured, 0 low, 1 good.
    std::int32_t qualityLevel() const;
    void SetQualityLevel(std::int32_t level);

    void OnCreate() override;
    bool WantsFrames() const override { return false; }

  private:
    static std::int32_t ClampChapter(std::int32_t chapter);
};

}  // namespace aqueduct
