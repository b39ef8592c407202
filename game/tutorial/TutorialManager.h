#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "engine/ui/ScreenRect.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class CloudsParticles;
class ConnectionManager;
class GameManager;
class Shape;

// The first lesson, on the first level of the first chapter: once the sky has cleared, a hint
// effect plays every 4 seconds on the first listed cell whose piece has not been turned yet,
// then on the next; that piece glows, and the lesson's two lines stand beside it. The first turn
// that lets water into a piece, or the level's win, marks the lesson done for good (preference
// "tutorial" = 0) and takes the lines and the glow away.
class TutorialManager : public engine::Component {
  public:
    // Cells of the board manager's boardCellList to point at, in the order of the lesson.
    std::vector<std::int32_t> sluvetIndex;
    // True while that cell's piece has not been turned.
    std::map<std::int32_t, bool> tutorialSegments;
    engine::Ref<engine::ParticleSystem> tutorialPs;
    // The lesson's lines on the screen layer, placed by the glowing piece.
    engine::Ref<engine::ScreenRect> lessonLines;

    static constexpr const char* kTapLineKey = "Tap a piece to turn it";
    static constexpr const char* kWaterLineKey = "Lead the water to the exit";
    // How far under the glowing piece's place on the screen the lines begin, in reference
    // pixels.
    static constexpr float kLinesBelow = 60.0f;

    static constexpr float kHintInterval = 4.0f;

    // The preference "tutorial": pending (1, the default) or done (0).
    static bool Tutorial();
    static void SetTutorial(bool pending);
    // Level 0 of chapter 0 with the lesson still pending.
    static bool IsTutorialLevel();

    void OnSkyBecomeClear();
    void OnFinishRotateEvent(Shape* shape, RotationType rotationType);
    void OnWaterConnected();
    // A turn made ahead of the water never lets water into a turned piece; the win of the
    // lesson's level completes the lesson all the same.
    void OnLessonLevelWon();

    // The cell whose piece glows for the lesson, or -1.
    int glowingCell() const { return glowingCell_; }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

  private:
    // The lines and the glow on the first lesson cell not yet turned, or away when none is left.
    void PointAtFirstUntouched();
    void EndLesson();
    void CompleteLesson();
    void PlaceLines();
    engine::Task ShowHints();
    void PlayHintAt(std::int32_t cell);
    void Subscribe(bool subscribe);
    static CloudsParticles* Clouds();

    engine::Ref<CloudsParticles> clouds_;
    engine::Ref<ConnectionManager> connections_;
    engine::Ref<GameManager> game_;
    int glowingCell_ = -1;
};

}  // namespace aqueduct
