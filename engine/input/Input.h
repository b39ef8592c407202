#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class World;
class Collider;
class GameObject;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // An ended touch the platform took away (a system gesture, the page hidden): no tap.
    bool canceled = false;
};

// The keys the game answers to. Escape is also the phone's back key; Page Up and Page Down are
// also the bracket keys "[" and "]".
enum class Key {
    Escape,
    U,
    Z,
    R,
    H,
    N,
    Space,
    Enter,
    Left,
    Right,
    Up,
    Down,
    F11,
    PageUp,
    PageDown,
    Backspace
};

// Touches and keys. Front ends (and scripts) report raw pointer and key events; the input phase
// of the next frame turns them into this frame's touches and delivers the first touch as a
// finger would: to the screen layer's element under it, or else through the main camera's ray to
// the nearest collider (pressed, released, and released on the same collider).
class Input {
  public:
    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    // A key released; `control` when a Control key was held with it.
    void KeyUp(Key key, bool control = false);
    // Text the player typed (or pasted), in UTF-8; it reaches the game as this frame's text.
    void TypeText(const std::string& text);
    // The platform took the pointer away: it ends where it was, and what it pressed is
    // released without a tap.
    void PointerCancel(int id);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // Whether the key was released this frame (with or without Control).
    bool GetKeyUp(Key key) const;
    // What was typed this frame (empty when nothing was).
    const std::string& typedText() const { return typed_; }
    // Whether the key was released this frame with Control held.
    bool GetKeyUpWithControl(Key key) const;
    // The collider under a screen point, as a tap would find it (none if the screen layer
    // takes the point first).
    Collider* ColliderAt(World& world, glm::vec2 position) const;
    GameObject* ScreenElementAt(World& world, glm::vec2 position) const;
    // What a finger put down at a screen point would press: the screen control that takes it
    // or else the object of the collider under it; none where it meets nothing.
    GameObject* PressTargetAt(World& world, glm::vec2 position) const;
    // Where a screen button takes touches: its rectangle, widened about its centre to the
    // application's smallest touch target where it is drawn smaller.
    static ScreenRect::Rect TouchRectOf(const ScreenRect& rect);

    void BeginFrame(World& world);
    void EndFrame();

  private:
    struct RawEvent {
        enum class Kind { Down, Move, Up, Cancel, KeyUp } kind;
        int id = 0;
        glm::vec2 position{0.0f};
        Key key = Key::Escape;
        bool control = false;
    };
    struct KeyRelease {
        Key key = Key::Escape;
        bool control = false;
    };
    void ApplyRaw();
    void DeliverPrimary(World& world);
    void PressAt(World& world, const Touch& touch);
    void ReleaseAt(World& world, const Touch& touch);

    std::deque<RawEvent> raw_;
    std::vector<Touch> touches_;
    std::vector<KeyRelease> keysUp_;
    std::string rawTyped_;  // typed since the last input phase
    std::string typed_;
    std::optional<int> primary_;
    Ref<GameObject> pressedElement_;
    bool pressedElementInside_ = false;
    Ref<Collider> pressedCollider_;
};

}  // namespace engine
