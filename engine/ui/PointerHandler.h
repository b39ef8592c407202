#pragma once

namespace engine {

// Screen-layer pointer events, for components that take them (mixed into a Component).
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

}  // namespace engine
