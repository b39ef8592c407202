// AbstractShape: base of every piece: its kind, its turn events and its connectors.

#include "game/board/AbstractShape.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/board/AbstractCell.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct {

// The HasSubscribers test spares the Invoke call when nobody listens. The type passed in goes to
// the listeners unchanged, and nothing here turns the piece: the caller decides when a turn has
// finished.
void AbstractShape::FinishRotateEvent(Shape* shape, RotationType rotationType) {
    if (RotateFinishEvent.HasSubscribers())
        RotateFinishEvent.Invoke(shape, rotationType);
}

void AbstractShape::StartRotateEvent(Shape* shape) {
    if (RotateStartEvent.HasSubscribers())
        RotateStartEvent.Invoke(shape);
}

// Builds a new vector on each call from the live hierarchy, so connectors added or removed later
// do not show in a result already taken.
std::vector<ModuleConnector*> AbstractShape::GetExits() const {
    return gameObject().GetComponentsInChildren<ModuleConnector>();
}

// Looked up afresh on each call through the parents, so the answer follows a piece that moves to
// another cell.
int AbstractShape::CellIndex() const {
    BoardManager* board = BoardManager::Instance.get();
    const AbstractCell* cell = GetComponentInParent<AbstractCell>();
    if (!board || !cell)
        return -1;
    return board->IndexOfCell(&cell->gameObject());
}

}  // namespace aqueduct

namespace engine {

// Hands over to the base-class version so both pointer types are written alike. The implicit
// conversion needs the full definition of Shape, not just its forward declaration.
void EventArg<aqueduct::Shape*>::Write(nlohmann::ordered_json& line, std::string_view key,
                                       aqueduct::Shape* shape) {
    EventArg<aqueduct::AbstractShape*>::Write(line, key, shape);
}

void EventArg<aqueduct::AbstractShape*>::Write(nlohmann::ordered_json& line, std::string_view key,
                                               aqueduct::AbstractShape* shape) {
    // A null piece and one off the board end up the same, as JSON null. Index 0 is a real cell,
    // hence the test for >= 0: a piece in cell 0 under the key "cell" gives "cell": 0.
    const int index = shape ? shape->CellIndex() : -1;
    if (index >= 0)
        line[std::string(key)] = index;
    else
        line[std::string(key)] = nullptr;
}

}  // namespace engine
