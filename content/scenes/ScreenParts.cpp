// ScreenParts: the small steps every screen panel's builder takes.

#include "content/scenes/ScreenParts.h"

#include "engine/core/World.h"
#include "engine/ui/ScreenRect.h"

namespace aqueduct {

// Creates named objects in the current world and gives them a ScreenRect, either of fixed size or
// filling the parent.
engine::GameObject& ScreenParts::Child(const std::string& name, engine::GameObject& parent) {
    return engine::World::Current().CreateObject(name, &parent.transform());
}

// The anchors keep their defaults; the returned rect lets a caller move them. Use either Place or
// Stretch on an object, since each adds a ScreenRect.
engine::ScreenRect& ScreenParts::Place(engine::GameObject& object, glm::vec2 offset,
                                       glm::vec2 size) {
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.offset = offset;
    rect.size = size;
    return rect;
}

void ScreenParts::Stretch(engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
}

}  // namespace aqueduct
