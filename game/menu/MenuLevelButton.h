#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/board/SharedEnums.h"
#include "game/menu/Button3D.h"

namespace aqueduct {

// One level of a chapter island: its number picture in the locked, open or passed look, the
// stars earned and, while it is the level to play next, a slow pulse. A tap on an open or passed
// level starts it through the level loader, once; a tap on a locked level shakes it, with a soft
// knock, and starts nothing.
class MenuLevelButton : public Button3D {
  public:
    static constexpr float kPulseRestSeconds = 2.0f;
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeWidth = 0.12f;  // sideways, in the button's own units
    static constexpr float kShakesPerSecond = 9.0f;

    bool debug = false;
    std::int32_t debugCounter = 0;
    std::int32_t chapterNumber = 0;
    std::int32_t levelNumber = 0;
    LevelStateEnum buttonState = LevelStateEnum::Locked;
    engine::Ref<engine::SpriteRenderer> starsRenderer;
    glm::vec3 originalScale{1.0f};
    engine::TaskHandle pulse;
    engine::TaskHandle shake;

    // A state from the saved progress; values outside LevelStateEnum change nothing.
    void SetSavedState(LevelStateEnum state);
    void SetState(LevelStateEnum state);
    void SetStars(int count);
    std::shared_ptr<engine::Sprite> GetSprite(LevelStateEnum state) const;

    void Setup() override;
    // The open level pulses whenever it is shown: a chapter scrolled out of view switches its
    // buttons off, which ends the pulse, and back on.
    void OnEnable() override;
    void Tap() override;
    void OnTap() override;
    // The locked level's answer to a tap.
    void Shake();

  private:
    void UpdateState();
    void StopPulse();
    engine::Task PulseAnim();
    engine::Task ShakeAnim();
};

}  // namespace aqueduct
