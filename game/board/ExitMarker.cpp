// ExitMarker: a flag by the exit's outer end, apart from the channel pieces.

#include "game/board/ExitMarker.h"

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/board/AbstractCell.h"
#include "game/board/AbstractShape.h"
#include "game/board/BoardManager.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct {
namespace {

struct ExitEnd {
    glm::vec3 end{0.0f};
    glm::vec3 cell{0.0f};
};

// Where the exit's final connector stands, the end the water leaves the board by, and the exit
// cell; none without an exit.
std::optional<ExitEnd> FindExitEnd(const BoardManager& board) {
    for (const auto& cellObject : board.boardCellList) {
        const engine::GameObject* cell = cellObject.get();
        const auto* role = cell ? cell->GetComponent<AbstractCell>() : nullptr;
        if (!role || role->LinkType != LinkTypeEnum::Out)
            continue;
        const auto* piece = cell->GetComponentInChildren<AbstractShape>();
        if (!piece)
            continue;
        for (const ModuleConnector* end : piece->GetExits())
            if (end && end->IsFinal)
                return ExitEnd{end->transform().position(), cell->transform().position()};
    }
    return std::nullopt;
}

}  // namespace

void ExitMarker::OnFirstFrame() {
    if (BoardManager* built = board.get()) {
        built->BoardLoadingFinishedEvent.Add(this, &ExitMarker::PlaceFlag);
        subscribed_ = built;
    }
    PlaceFlag();
}

void ExitMarker::OnDisable() {
    if (BoardManager* built = subscribed_.get())
        built->BoardLoadingFinishedEvent.Remove(this, &ExitMarker::PlaceFlag);
    subscribed_ = nullptr;
}

void ExitMarker::PlaceFlag() {
    const BoardManager* built = board.get();
    const std::optional<ExitEnd> exit = built ? FindExitEnd(*built) : std::nullopt;
    if (!exit || !flagTemplate) {
        if (engine::GameObject* old = flag_.get())
            old->SetActive(false);
        return;
    }
    if (!flag_)
        flag_ = &flagTemplate->Instantiate();
    const glm::vec3 at = exit->end;
    glm::vec3 outward(at.x - exit->cell.x, 0.0f, at.z - exit->cell.z);
    outward = glm::length(outward) > 1e-4f ? glm::normalize(outward) : glm::vec3(0.0f);
    // Beside the channel rather than in it, on the side away from the camera.
    const glm::vec3 aside(outward.z, 0.0f, -outward.x);
    const glm::vec3 side = aside.z < 0.0f ? -aside : aside;
    flag_->transform().SetPosition(glm::vec3(at.x, 0.0f, at.z) - outward * kInsideEnd +
                                   side * kBesideChannel);
    flag_->SetActive(true);
}

}  // namespace aqueduct
