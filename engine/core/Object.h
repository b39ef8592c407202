#pragma once

#include <memory>

namespace engine {

// Shared liveness flag of an engine object. A Ref keeps the block, not the object, so a
// reference to a destroyed object reads as none instead of dangling.
struct LifeBlock {
    bool alive = true;
};

// Base of every engine object (scene objects and components).
class Object {
  public:
    Object() : life_(std::make_shared<LifeBlock>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeBlock>& Life() const { return life_; }
    // True from Destroy until the end of the frame, when the object really goes.
    bool IsDestroyPending() const { return destroyPending_; }

  private:
    friend class World;
    std::shared_ptr<LifeBlock> life_;
    bool destroyPending_ = false;
};

}  // namespace engine
