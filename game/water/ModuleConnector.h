#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventArg.h"

namespace aqueduct {

class WaterMeshAnim;
class WaterFilling;
class Waterfall;

// A connector's direction slot on its piece, in quarter turns clockwise from the piece's +z axis.
// The slot indexes the per-connector tables and levels of the piece's water surface.
enum class ModuleConnectorType : std::int32_t { R0 = 0, R90 = 1, R180 = 2, R270 = 3 };

// What the water does at one open end.
enum class WaterStateEnum : std::int32_t {
    WaterTurnOff = 0,  // no water here
    WaterTurnOn = 1,   // water stands here
    WaterFall = 2,     // water pours over the rim; a waterfall is attached
};

// Kept in the data model; nothing reads them.
enum class ConnectorStateEnum : std::int32_t { Initial = 0, Visited = 1 };
enum class PathStateEnum : std::int32_t { FillSluvets = 0, CleanDisconnectedSluvets = 1 };

class ModuleConnector;

// Kept in the data model; nothing reads it.
struct RotationAndScale {
    std::int32_t number = 0;
    engine::Ref<ModuleConnector> connector;
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f, 1.0f, 1.0f};
};

// One open end of a channel piece: the shared record of the water at that end, read and written
// by the connection manager, the piece's water surface, its filling controller and waterfalls.
class ModuleConnector : public engine::Component {
  public:
    bool IsValve = false;
    WaterStateEnum WaterState = WaterStateEnum::WaterTurnOff;
    bool IsStarter = false;
    bool IsFinal = false;
    bool InRotating = false;
    ModuleConnectorType type = ModuleConnectorType::R0;
    engine::Ref<Waterfall> waterfall;
    engine::Ref<WaterMeshAnim> waterMeshAnim;
    engine::Ref<WaterFilling> waterFilling;
    bool debug = false;

    // The water level at this end as a fraction of a full piece; 0 before the piece's surface
    // has been loaded by its first fill, drain or SetFilled, and 0 without a surface.
    float GetWaterLevel() const;

    // Links the piece's water surface and filling controller, searched from the parent object
    // down (depth first, the parent first).
    void OnCreate() override;
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct

namespace engine {
template <>
struct EnumNames<aqueduct::ModuleConnectorType> {
    static const char* Name(aqueduct::ModuleConnectorType v);
};
template <>
struct EnumNames<aqueduct::WaterStateEnum> {
    static const char* Name(aqueduct::WaterStateEnum v);
};
}  // namespace engine
