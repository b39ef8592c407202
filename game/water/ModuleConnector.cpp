// ModuleConnector: one open end of a channel piece.

#include "game/water/ModuleConnector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/water/WaterFilling.h"
#include "game/water/WaterMeshAnim.h"

namespace aqueduct {

// The slot value itself is the index passed on, so R90 asks for level 1.
float ModuleConnector::GetWaterLevel() const {
    WaterMeshAnim* surface = waterMeshAnim.get();
    return surface ? surface->GetWaterLevelForConnector(static_cast<int>(type)) : 0.0f;
}

// Without a parent both links stay unset here, and GetWaterLevel then answers 0 as long as nobody
// else sets the surface.
void ModuleConnector::OnCreate() {
    engine::Transform* parent = transform().parent();
    if (!parent)
        return;
    engine::GameObject& piece = parent->gameObject();
    waterMeshAnim = piece.GetComponentInChildren<WaterMeshAnim>();
    waterFilling = piece.GetComponentInChildren<WaterFilling>();
}

}  // namespace aqueduct

namespace engine {

// The names stand in the order of the enum values, so R180, value 2, reads the third. The range
// check keeps a value outside the enum from indexing past the array.
const char* EnumNames<aqueduct::ModuleConnectorType>::Name(aqueduct::ModuleConnectorType v) {
    static const char* names[] = {"R0", "R90", "R180", "R270"};
    const auto i = static_cast<int>(v);
    return i >= 0 && i < 4 ? names[i] : "Unknown";
}

// Follows the same rule: a new state needs its name at the matching position and a higher bound.
const char* EnumNames<aqueduct::WaterStateEnum>::Name(aqueduct::WaterStateEnum v) {
    static const char* names[] = {"WaterTurnOff", "WaterTurnOn", "WaterFall"};
    const auto i = static_cast<int>(v);
    return i >= 0 && i < 3 ? names[i] : "Unknown";
}

}  // namespace engine
