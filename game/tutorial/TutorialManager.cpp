// TutorialManager: the first lesson, on the first level of the first chapter.

#include "game/tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/board/Tags.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/progress/SaveManager.h"
#include "game/tutorial/PieceGlow.h"
#include "game/tutorial/ShapeTutorialAnimator.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {

// Leads the player through the listed cells by reacting to board events. The flags in
// tutorialSegments are the shared state: a finished turn clears one, the glow and the lines then
// move to the first cell still set, and the hint task reads the same flags after each wait.
// OnFirstFrame sets the flags before it subscribes, so that handlers find them ready. Completion
// stores the preference, and as the handlers ask IsTutorialLevel first, later events do not bring
// the glow back.
bool TutorialManager::Tutorial() {
    return engine::World::Current().prefs().GetInt(Tags::TUTORIAL, 1) == 1;
}

void TutorialManager::SetTutorial(bool pending) {
    engine::World::Current().prefs().SetInt(Tags::TUTORIAL, pending ? 1 : 0);
}

// Asked afresh at each event, so the answer turns false as soon as CompleteLesson has stored the
// preference. A missing loader or save manager also gives false.
bool TutorialManager::IsTutorialLevel() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    const SaveManager* progress = SaveManager::Instance.get();
    return loader && progress && loader->PlayingChapterLevel() && loader->LevelNumber() == 0 &&
           progress->CurrentChapterNum() == 0 && Tutorial();
}

CloudsParticles* TutorialManager::Clouds() {
    const SceneController* controller = SceneController::Instance.get();
    const CameraMan* director = controller ? controller->cameraMan.get() : nullptr;
    return director ? director->clouds.get() : nullptr;
}

void TutorialManager::OnFirstFrame() {
    for (std::int32_t cell : sluvetIndex)
        tutorialSegments[cell] = true;
    if (engine::ScreenRect* lines = lessonLines.get())
        lines->gameObject().SetActive(false);
    if (IsTutorialLevel())
        Subscribe(true);
}

void TutorialManager::OnDisable() {
    Subscribe(false);
    StopAllTasks();
}

void TutorialManager::OnFrame() {
    PlaceLines();
}

// The senders are looked up when subscribing and kept, so that unsubscribing reaches the same
// objects even if the shared instances have changed since. A null sender is skipped either way.
void TutorialManager::Subscribe(bool subscribe) {
    if (subscribe) {
        clouds_ = Clouds();
        connections_ = ConnectionManager::Instance;
        game_ = GameManager::Instance;
    }
    if (GameManager* game = game_.get()) {
        if (subscribe)
            game->GameWinEvent.Add(this, &TutorialManager::OnLessonLevelWon);
        else
            game->GameWinEvent.Remove(this, &TutorialManager::OnLessonLevelWon);
    }
    if (CloudsParticles* clouds = clouds_.get()) {
        if (subscribe)
            clouds->SkyBecomeClear.Add(this, &TutorialManager::OnSkyBecomeClear);
        else
            clouds->SkyBecomeClear.Remove(this, &TutorialManager::OnSkyBecomeClear);
    }
    if (ConnectionManager* connections = connections_.get()) {
        if (subscribe) {
            connections->FinishRotateEvent.Add(this, &TutorialManager::OnFinishRotateEvent);
            connections->WaterConnected.Add(this, &TutorialManager::OnWaterConnected);
        } else {
            connections->FinishRotateEvent.Remove(this, &TutorialManager::OnFinishRotateEvent);
            connections->WaterConnected.Remove(this, &TutorialManager::OnWaterConnected);
        }
    }
    // Once these are cleared, a further unsubscribe finds no sender and does nothing.
    if (!subscribe) {
        clouds_ = nullptr;
        connections_ = nullptr;
        game_ = nullptr;
    }
}

// Normal turns and undo turns count alike.
void TutorialManager::OnFinishRotateEvent(Shape* shape, RotationType /*rotationType*/) {
    if (!shape)
        return;
    const std::int32_t key = shape->CellIndex();
    // Only listed cells are written, since indexing the map with another cell would add an entry.
    // The flag is cleared even after the lesson is done, which lets hints still running come to
    // their end.
    if (std::find(sluvetIndex.begin(), sluvetIndex.end(), key) != sluvetIndex.end())
        tutorialSegments[key] = false;
    if (IsTutorialLevel())
        PointAtFirstUntouched();
}

// Takes the earliest listed cell still unturned, whatever order the player works in. With cells 3
// and 5 listed and 3 glowing, turning 5 changes nothing; turning 3 after that leaves none, so the
// glow and the lines go away.
void TutorialManager::PointAtFirstUntouched() {
    int first = -1;
    for (std::int32_t cell : sluvetIndex)
        if (first < 0 && tutorialSegments[cell])
            first = cell;
    if (first == glowingCell_)
        return;
    if (glowingCell_ >= 0)
        PieceGlow::Stop(glowingCell_);
    // A glow that did not start is recorded as -1, so the next call does not take the cell for
    // already handled and tries again.
    glowingCell_ = first >= 0 && PieceGlow::Start(first) ? first : -1;
    if (engine::ScreenRect* lines = lessonLines.get())
        lines->gameObject().SetActive(first >= 0);
    PlaceLines();
}

void TutorialManager::EndLesson() {
    if (glowingCell_ >= 0)
        PieceGlow::Stop(glowingCell_);
    glowingCell_ = -1;
    if (engine::ScreenRect* lines = lessonLines.get())
        lines->gameObject().SetActive(false);
}

// Just under the piece on the screen, following the camera as it moves; on the first level's
// single row they cover no other piece there.
void TutorialManager::PlaceLines() {
    engine::ScreenRect* lines = lessonLines.get();
    const BoardManager* board = BoardManager::Instance.get();
    if (!lines || glowingCell_ < 0 || !board ||
        static_cast<std::size_t>(glowingCell_) >= board->boardCellList.size())
        return;
    // Only now: finding the main camera walks the whole scene.
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::GameObject* cell =
        board->boardCellList[static_cast<std::size_t>(glowingCell_)].get();
    if (!cell)
        return;
    const glm::vec3 at = camera->WorldToScreenPoint(cell->transform().position());
    // Both anchors share one point, so the offset alone decides the place. At a scale of 2, a
    // piece at (400, 600) on the screen gives (200, 300 - 60), that is (200, 240).
    lines->anchorMin = lines->anchorMax = {0.0f, 0.0f};
    lines->pivot = {0.5f, 1.0f};
    lines->offset =
        glm::vec2(at.x, at.y) / engine::ScreenRect::Scale() - glm::vec2(0.0f, kLinesBelow);
}

void TutorialManager::OnSkyBecomeClear() {
    // A restart clears the sky again; its hints run beside any earlier ones still going.
    if (IsTutorialLevel()) {
        StartTask(ShowHints());
        PointAtFirstUntouched();
    }
}

engine::Task TutorialManager::ShowHints() {
    // The task walks its own copy, so a change to the list during a wait cannot upset the loop.
    const std::vector<std::int32_t> cells = sluvetIndex;
    // A full wait comes before each cell's flag is first read. If the first of two cells is turned
    // at 6 seconds, its only hint plays at 4; the check at 8 finds the flag cleared, and the
    // second cell's first hint comes at 12.
    for (std::int32_t cell : cells) {
        co_await engine::WaitSeconds{kHintInterval};
        while (tutorialSegments[cell]) {
            PlayHintAt(cell);
            co_await engine::WaitSeconds{kHintInterval};
        }
    }
}

void TutorialManager::PlayHintAt(std::int32_t cell) {
    engine::ParticleSystem* hint = tutorialPs.get();
    const BoardManager* board = BoardManager::Instance.get();
    if (!hint || !board || cell < 0 ||
        cell >= static_cast<std::int32_t>(board->boardCellList.size()))
        return;
    const engine::GameObject* cellObject =
        board->boardCellList[static_cast<std::size_t>(cell)].get();
    if (!cellObject)
        return;
    engine::Transform& placed = hint->transform();
    // The position is set outright before the shift, so repeated hints on one cell do not creep
    // sideways.
    placed.SetPosition(cellObject->transform().position());
    placed.Translate(placed.right());
    // Each hint is a fresh puff: the effect is started anew, not left running.
    hint->Stop(true, false);
    hint->Play();
    engine::EventLog::Emit("TutorialHint", {{"cell", cell}});
}

void TutorialManager::OnWaterConnected() {
    if (IsTutorialLevel())
        CompleteLesson();
}

void TutorialManager::OnLessonLevelWon() {
    if (IsTutorialLevel())
        CompleteLesson();
}

// The first piece of the lesson stops glowing, if it glows at all; the lesson is done either way.
// The hints run on for the cells not yet turned.
void TutorialManager::CompleteLesson() {
    if (const BoardManager* board = BoardManager::Instance.get(); board && !sluvetIndex.empty()) {
        // A negative cell becomes a huge unsigned number here and fails the bounds check below.
        const auto first = static_cast<std::size_t>(sluvetIndex.front());
        const engine::GameObject* cell =
            first < board->boardCellList.size() ? board->boardCellList[first].get() : nullptr;
        Shape* piece = cell ? cell->GetComponentInChildren<Shape>() : nullptr;
        engine::MeshFilter* mesh = piece ? piece->meshFilter.get() : nullptr;
        if (auto* glow =
                mesh ? mesh->gameObject().GetComponent<ShapeTutorialAnimator>() : nullptr) {
            glow->StopImmediatelyPulseAnimation();
            glow->SetEnabled(false);
        }
    }
    // Still needed after the block above, because the glowing cell may be a later one than the
    // first.
    EndLesson();
    SetTutorial(false);
}

}  // namespace aqueduct
