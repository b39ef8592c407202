#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class GameModeManager;

// The stars on a counter: two marks on its gauge where the third and the second star are lost
// (the counts the referee's rating gives for this level), and a row of three small stars that
// shows how many a win would earn now, the caps of extra turns and of a hint included. On the turn
// counter it also keeps the gauge's length at the turns left (the water gauge keeps its own). It
// shows for its counter's mode only.
class StarMarks : public engine::Component {
  public:
    GameModesEnum mode = GameModesEnum::LimitedSteps;
    engine::Ref<GameModeManager> referee;
    // The gauge's bar, which runs along its own z from 0 to 1 (the turn counter's; none for the
    // water gauge).
    engine::Ref<engine::Transform> gauge;
    // Where the gauge starts and how long it is, in the counter's own x.
    float gaugeStart = 0.0f;
    float gaugeLength = 1.0f;
    // The mark of the third star, then of the second.
    std::array<engine::Ref<engine::Transform>, 2> marks;
    std::array<engine::Ref<engine::SpriteRenderer>, 3> stars;

    static constexpr glm::vec4 kStarInReach{1.0f, 0.85f, 0.3f, 1.0f};
    static constexpr glm::vec4 kStarLost{0.62f, 0.62f, 0.68f, 0.6f};

    // Where the mark of that many stars (3 or 2) stands along the gauge, from 0 to 1; above 1
    // when no count earns them.
    float MarkFraction(int starCount) const;
    // The stars a win would earn now.
    int StarsInReach() const;

    void OnFirstFrame() override;
    // The caps change without a tick (a hint, the extra turns): the row is kept up every frame,
    // and at once on every tick, so that it never lags the gauge.
    void OnFrame() override;
    void OnDisable() override;

  private:
    void PlaceMarks();
    bool Shows() const;
    void OnTick(std::int32_t max, std::int32_t count);

    engine::Ref<GameModeManager> subscribed_;
};

}  // namespace aqueduct
