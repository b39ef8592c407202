#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class CloudsParticles;
class ConnectionManager;
class Shape;

// The first lesson, on the first level of the first chapter: once the sky has cleared, a hint
// effect plays every 4 seconds on the first listed cell whose piece has not been turned yet,
// then on the next. The first turn that lets water into a piece marks the lesson done for good
// (preference "tutorial" = 0).
class TutorialManager : public engine::Component {
  public:
    // Cells of the board manager's boardCellList to point at, in the order of the lesson.
    std::vector<std::int32_t> sluvetIndex;
    // True while that cell's piece has not been turned.
    std::map<std::int32_t, bool> tutorialSegments;
    engine::Ref<engine::ParticleSystem> tutorialPs;

    static constexpr float kHintInterval = 4.0f;

    // The preference "tutorial": pending (1, the default) or done (0).
    static bool Tutorial();
    static void SetTutorial(bool pending);
    // Level 0 of chapter 0 with the lesson still pending.
    static bool IsTutorialLevel();

    void OnSkyBecomeClear();
    void OnFinishRotateEvent(Shape* shape, RotationType rotationType);
    void OnWaterConnected();

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    engine::Task ShowHints();
    void PlayHintAt(std::int32_t cell);
    void Subscribe(bool subscribe);
    static CloudsParticles* Clouds();

    engine::Ref<CloudsParticles> clouds_;
    engine::Ref<ConnectionManager> connections_;
};

}  // namespace aqueduct
