// AbstractCell: one square of the board: the piece it holds and its role in the water network.

#include "game/board/AbstractCell.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/board/AbstractShape.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct {

// Finds and handles a cell's piece through its child objects, with no pointer of its own to keep
// in step. MarkOuterConnector flags where water enters or leaves the network, and RemovePieces
// empties the cell. SetType in this form stores both values but also logs an error.
void AbstractCell::SetType(ShapeTypeEnum shape, LinkTypeEnum link) {
    ShapeType = shape;
    LinkType = link;
    engine::Log::Error("SetType is not available on a cell of this kind");
}

AbstractShape* AbstractCell::Piece() const {
    if (transform().childCount() == 0)
        return nullptr;
    return transform().GetChild(0)->gameObject().GetComponentInChildren<AbstractShape>();
}

bool AbstractCell::MarkOuterConnector(AbstractShape* piece, LinkTypeEnum link,
                                      const glm::vec3& centre) {
    if (!piece || link == LinkTypeEnum::Regular)
        return false;
    const std::vector<ModuleConnector*> exits = piece->GetExits();
    if (exits.size() < 2)
        return false;
    const float d0 = glm::distance(exits[0]->transform().position(), centre);
    const float d1 = glm::distance(exits[1]->transform().position(), centre);
    // The exit farther from the centre is the outer one: distances 0.7 and 0.3 pick the first, and
    // a tie picks the second. Both flags are written, which clears an earlier choice.
    const bool firstIsOuter = d0 > d1;
    if (link == LinkTypeEnum::In) {
        exits[0]->IsStarter = firstIsOuter;
        exits[1]->IsStarter = !firstIsOuter;
    } else {
        exits[0]->IsFinal = firstIsOuter;
        exits[1]->IsFinal = !firstIsOuter;
    }
    return true;
}

void AbstractCell::RemovePieces() {
    // The list is copied first, so destroying children cannot disturb the walk over it.
    const std::vector<engine::Transform*> children = transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::World::Current().DestroyImmediate(&(*it)->gameObject());
}

}  // namespace aqueduct
