#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/Waits.h"
#include "game/board/AbstractShape.h"

namespace aqueduct {

class AbstractCell;
class BoardBatching;

// A piece the player can turn. A tap turns it a quarter turn clockwise (seen from above) while
// it lifts a little and its ground shadow fades; undo turns it back the other way. A tap that
// comes while the piece still turns is kept and carried out when the turn ends, so quick taps
// are never lost.
class Shape : public AbstractShape {
  public:
    Shape();

    engine::Ref<engine::MeshFilter> meshFilter;  // the piece's visible mesh object
    bool rotating = false;
    bool performingUndo = false;
    engine::Ref<AbstractCell> cell;
    engine::WaitSeconds delay;  // the wait before a turned piece counts as settled
    engine::TaskHandle setStaticTask;
    engine::Ref<engine::SpriteRenderer> spriteAO;

    void OnCreate() override;
    void OnFirstFrame() override;

    // The player tapped the piece: it turns now, or once the turn under way (and the taps kept
    // before this one) have ended.
    void OnClick();
    // Starts a player's turn unless the piece is fixed, sits in a source or exit cell, the game
    // is not running or a turn is under way.
    void StartRotating();
    // Turns the piece back a quarter turn; false (and nothing changes) while a turn is running.
    bool Undo();

    // Taps kept for after the running turn.
    int queuedTaps() const { return queuedTaps_; }
    // The quarter turns (0 .. 3) the piece stands at from its cell's orientation once its
    // running turn and its kept taps are done.
    int SettledQuarterTurns() const;

    // A turn driven from outside the frame task.
    void StartRotate() { rotating = true; }
    void ApplyRotation() { rotating = false; }
    void FinishRotate();
    void FireRotateFinishEvent();

    // The mirror image of a StraightFixed piece is drawn from this generator; tests and
    // recordings seed it to make boards repeatable.
    static void SeedMirrorRandom(std::uint32_t seed);

  private:
    engine::Task Rotation();
    engine::Task SetStatic(bool enable, bool clockwise);
    void StartSetStaticTask(bool enable, bool clockwise);
    void BeginTurn(bool undo);
    void ApplyRandomMirror();
    AbstractCell* Cell();
    static BoardBatching* Batching();

    void TakeQueuedTap();

    engine::TaskHandle rotationTask_;
    int queuedTaps_ = 0;
    // The y angle the running turn ends at.
    float turnEndAngle_ = 0.0f;
};

}  // namespace aqueduct
