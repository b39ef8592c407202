#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace aqueduct {

// A pad of keys on the screen layer for typing where there is no keyboard (a phone): the digits
// and the letters in four rows, a space, a key that takes the last character back and one that
// confirms. Each key is a button named "Key_<character>" ("Key_Space", "Key_Erase",
// "Key_OK").
class KeyPadBuilder {
  public:
    struct Actions {
        std::function<void(const std::string&)> type;
        std::function<void()> erase;
        std::function<void()> confirm;
    };

    // The pad as a child of `parent`, centred at `offset`; its keys act on `owner`'s behalf.
    static engine::GameObject& Build(engine::GameObject& parent, glm::vec2 offset,
                                     const void* owner, const Actions& actions);
};

}  // namespace aqueduct
