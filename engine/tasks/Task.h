#pragma once

#include <memory>
#include <utility>

#include "engine/tasks/Coroutine.h"

namespace engine {

struct TaskRecord;

// A frame task: a C++20 coroutine that the scheduler steps once per frame. It is created
// suspended; starting it (Component::StartTask) runs its first step at once, up to its first
// wait. Awaiting a Task from inside another task runs it nested, as part of the awaiting task.
// A nested task that begins or ends hands control over through the scheduler (it suspends, and
// the scheduler resumes the next frame of the task in the same step) rather than resuming that
// frame itself: the stack stays as deep however long a chain of awaits runs in one step, without
// the tail calls that a direct hand-over needs (which some WebAssembly engines lack).
class [[nodiscard]] Task {
  public:
    struct promise_type {
        TaskRecord* record = nullptr;
        std::coroutine_handle<> continuation;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await task` inside a task: run it nested and continue when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
        ~NestedAwaiter() {
            if (child)
                child.destroy();
        }
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

  private:
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
