#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class Shape;
class ModuleConnector;
class WaterMeshAnim;
class WaterFilling;

// Base of every piece: its kind, its turn events and its connectors.
class AbstractShape : public engine::Component {
  public:
    engine::Event<Shape*, RotationType> RotateFinishEvent{"RotateFinishEvent", {"cell", "type"}};
    engine::Event<Shape*> RotateStartEvent{"RotateStartEvent", {"cell"}};

    ShapeTypeEnum ShapeType = ShapeTypeEnum::Straight;
    engine::Ref<WaterMeshAnim> RefWaterAnim;  // the piece's water surface, may be absent
    engine::Ref<WaterFilling> waterFilling;   // the piece's filling controller, may be absent

    // Raise the turn events, only when someone listens.
    virtual void FinishRotateEvent(Shape* shape, RotationType rotationType);
    virtual void StartRotateEvent(Shape* shape);
    // Every connector on the piece and below it, depth first, parents before children. The source
    // and exit marking relies on this order (connectors 0 and 1).
    virtual std::vector<ModuleConnector*> GetExits() const;

    // The index of the board cell that holds this piece in the board manager's boardCellList,
    // or -1 when the piece is not on the board.
    int CellIndex() const;
};

}  // namespace aqueduct

namespace engine {
// A piece is written into event lines as the index of its board cell.
template <>
struct EventArg<aqueduct::Shape*> {
    static void Write(nlohmann::ordered_json& line, std::string_view key, aqueduct::Shape* shape);
};
template <>
struct EventArg<aqueduct::AbstractShape*> {
    static void Write(nlohmann::ordered_json& line, std::string_view key,
                      aqueduct::AbstractShape* shape);
};
}  // namespace engine
