#pragma once

// The shared instance of a component class: the first live one wins.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// A component class with one live instance derives from SharedInstance<itself> and keeps that
// instance in T::Instance. The first component created while no live instance exists becomes the
// instance (a destroyed one counts as none); a later one destroys its own scene object.
template <class T>
class SharedInstance {
  public:
    static inline Ref<T> Instance;

  protected:
    // Called from OnCreate. Returns whether this component holds the slot; `surviveLoads` marks
    // the winner's object to live on through scene loads.
    bool ClaimSharedInstance(bool surviveLoads = false) {
        T& self = static_cast<T&>(*this);
        if (Instance && Instance.get() != &self) {
            World::Current().Destroy(&self.gameObject());
            return false;
        }
        Instance = &self;
        if (surviveLoads)
            World::Current().DontDestroyOnLoad(self.gameObject());
        return true;
    }

    bool IsSharedInstance() const { return Instance.get() == static_cast<const T*>(this); }

    // Called from OnDestroy, so that a later component can take the slot at once.
    void ReleaseSharedInstance() {
        if (IsSharedInstance())
            Instance.reset();
    }
};

}  // namespace engine
