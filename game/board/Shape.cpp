// Shape: a piece the player can turn.

#include "game/board/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "game/board/AbstractCell.h"
#include "game/board/BoardBatching.h"
#include "game/board/BoardManager.h"
#include "game/board/Style.h"
#include "game/device/PowerManager.h"
#include "game/flow/GameManager.h"

namespace aqueduct {
namespace {

// Carries a piece through a turn. OnClick and Undo lead to BeginTurn, which notes the end angle,
// raises the start event and starts the Rotation task; that task animates angle, height and shadow
// frame by frame and then raises the finish event. The rotating flag ties these together: while it
// is set, taps are only counted and Undo refuses, and the end of Rotation takes the next kept tap.
// A separate task tells the board batching about the mesh.
std::mt19937& MirrorRandom() {
    static std::mt19937 random(20240611u);
    return random;
}

}  // namespace

void Shape::SeedMirrorRandom(std::uint32_t seed) {
    MirrorRandom().seed(seed);
}

Shape::Shape() {
    // The start line says whether the turn is the player's or an undo.
    RotateStartEvent.SetLogExtra([this](nlohmann::ordered_json& line) {
        line["type"] = performingUndo ? "Undo" : "Normal";
    });
}

void Shape::OnCreate() {
    delay = engine::WaitSeconds{0.2f};
    if (ShapeType == ShapeTypeEnum::StraightFixed)
        ApplyRandomMirror();
}

void Shape::ApplyRandomMirror() {
    // The sign changes on x and z only, so a mirrored piece never stands upside down.
    static const std::array<glm::vec3, 4> scales{glm::vec3(1, 1, 1), glm::vec3(1, 1, -1),
                                                 glm::vec3(-1, 1, 1), glm::vec3(-1, 1, -1)};
    std::uniform_int_distribution<int> pick(0, 3);
    // Drawn before the mesh check, so a piece without a mesh still advances the generator and a
    // seeded sequence does not depend on it.
    const int r = pick(MirrorRandom());
    if (engine::MeshFilter* mesh = meshFilter.get())
        mesh->transform().localScale = scales[static_cast<std::size_t>(r)];
}

void Shape::OnFirstFrame() {
    cell = Cell();
    spriteAO = GetComponentInChildren<engine::SpriteRenderer>();
}

AbstractCell* Shape::Cell() {
    if (!cell)
        cell = GetComponentInParent<AbstractCell>();
    return cell.get();
}

void Shape::OnClick() {
    // Any tap counts as the player being busy, even one the checks below then refuse.
    if (PowerManager* governor = PowerManager::Instance.get())
        governor->Action();
    if (rotating) {
        ++queuedTaps_;
        return;
    }
    StartRotating();
}

// A kept tap is checked like a fresh one when its turn comes: once the level has stopped
// running, it and the taps after it are dropped.
void Shape::TakeQueuedTap() {
    if (queuedTaps_ == 0)
        return;
    --queuedTaps_;
    StartRotating();
    // The start was refused. Only the end of a turn calls this function, so taps left in the count
    // would otherwise wait and run after some later turn.
    if (!rotating)
        queuedTaps_ = 0;
}

int Shape::SettledQuarterTurns() const {
    // During a turn the transform stands partway, so the planned end angle is used instead. With
    // an end angle of 270 and two kept taps, 3 + 2 = 5 wraps to 1; an undo from 0 ends at -90,
    // which wraps to 3.
    const float angle = rotating ? turnEndAngle_ : transform().localEulerAngles().y;
    const int quarters = static_cast<int>(std::lround(angle / 90.0f)) + queuedTaps_;
    return ((quarters % 4) + 4) % 4;
}

void Shape::StartRotating() {
    const AbstractCell* holder = Cell();
    const GameManager* game = GameManager::Instance.get();
    if (!holder || holder->LinkType != LinkTypeEnum::Regular)
        return;
    if (!game || !game->gameRunning)
        return;
    if (IsFixedShape(ShapeType) || rotating)
        return;
    BeginTurn(false);
}

bool Shape::Undo() {
    if (rotating)
        return false;
    BeginTurn(true);
    return true;
}

void Shape::BeginTurn(bool undo) {
    // Set before the start event, whose log line reads it, and before Rotation, which takes its
    // direction from it. The end angle below must likewise be taken before the animation moves the
    // transform.
    performingUndo = undo;
    turnEndAngle_ = transform().localEulerAngles().y + (undo ? -90.0f : 90.0f);
    StartSetStaticTask(false, !undo);
    StartRotateEvent(this);
    rotationTask_ = StartTask(Rotation());
    rotating = true;
}

void Shape::FinishRotate() {
    rotating = false;
    FireRotateFinishEvent();
    StartSetStaticTask(true, true);
}

void Shape::FireRotateFinishEvent() {
    FinishRotateEvent(this, performingUndo ? RotationType::Undo : RotationType::Normal);
}

engine::Task Shape::Rotation() {
    // Copies, so a style change during the turn cannot pull the curves away under it.
    const StyleAsset& style = Style::Asset();
    const float duration = style.rotationDuration;
    const engine::Curve rotationCurve = style.rotationCurve;
    const engine::Curve liftCurve = style.liftCurve;
    const engine::Curve shadowAlphaCurve = style.AOAlphaCurve;
    const float liftHeight = style.liftHeight;
    const float direction = performingUndo ? -1.0f : 1.0f;
    float elapsed = 0.0f;
    glm::vec3 angles = transform().localEulerAngles();
    float previousAngle = 0.0f;
    float previousLift = 0.0f;
    while (elapsed < duration) {
        // Capping at the duration gives the loop a last pass at exactly t = 1, so the piece lands
        // on the curve's end value however long the frame was.
        elapsed = std::min(elapsed + engine::Time::deltaTime(), duration);
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float angle = rotationCurve.Evaluate(t) * 90.0f * direction;
        // Adds only the change since the last frame, so the turn builds on the angle the piece
        // started from. Curve values 0.25 and then 0.5 mean 22.5 and 45 degrees, and each step
        // adds 22.5.
        angles.y += angle - previousAngle;
        transform().SetLocalEulerAngles(angles);
        const float lift = liftCurve.Evaluate(t) * liftHeight;
        const float liftStep = lift - previousLift;
        transform().localPosition.y += liftStep;
        if (engine::SpriteRenderer* shadow = spriteAO.get()) {
            // The shadow is moved down by as much as the piece rose, so it stays on the ground
            // instead of lifting along.
            shadow->transform().Translate({0.0f, -liftStep, 0.0f});
            shadow->color.a = shadowAlphaCurve.Evaluate(t);
        }
        previousAngle = angle;
        previousLift = lift;
        co_await engine::NextFrame{};
    }
    // Cleared before the event, so listeners find the piece no longer turning. The undo flag must
    // outlast the event, which reads it, and a kept tap comes last because BeginTurn sets both
    // flags anew.
    rotating = false;
    FireRotateFinishEvent();
    performingUndo = false;
    TakeQueuedTap();
}

void Shape::StartSetStaticTask(bool enable, bool clockwise) {
    // An earlier task may still be waiting out its delay; stopping it keeps a piece that turns
    // again from being added to the batch in the middle of that turn.
    StopTask(setStaticTask);
    setStaticTask = StartTask(SetStatic(enable, clockwise));
}

engine::Task Shape::SetStatic(bool enable, bool clockwise) {
    if (!enable) {
        if (BoardBatching* batching = Batching(); batching && meshFilter)
            batching->RotateShapeMesh(&meshFilter->gameObject(), clockwise);
        co_await engine::NextFrame{};
        co_return;
    }
    co_await delay;
    if (BoardBatching* batching = Batching(); batching && meshFilter)
        batching->AddToBatch(&meshFilter->gameObject());
    co_await engine::NextFrame{};
}

BoardBatching* Shape::Batching() {
    BoardManager* board = BoardManager::Instance.get();
    return board ? board->boardBatching.get() : nullptr;
}

}  // namespace aqueduct
