/*
 * Pairs a plain pointer with the object's shared life flag and checks the flag at each access, so
 * the pointer is never handed out after the object's destructor has run. An object merely waiting
 * for destruction still reads as present.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to an engine object: reads as none once the object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->Life() : nullptr) {}
    // Goes through get(), so a reference to a dead object converts to an empty one.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    // Test the reference first: on an empty or dead one this dereferences null.
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }

    // Compares what get() returns, so two references to different dead objects are equal, and both
    // equal nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    T* object_ = nullptr;
    std::shared_ptr<LifeBlock> life_;
};

}  // namespace engine
