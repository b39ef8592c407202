#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

namespace engine {

// A value made the first time it is read, once, also when several threads read it at the same
// time; or a value given at once. Assets shared by every world put off this way what the first
// frame does not need (a sound's samples, a picture's pixels). Writing replaces the value and
// whatever was still to be made; it is for building an asset, before it is shared.
template <class T>
class Lazy {
  public:
    Lazy() = default;
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;

    Lazy& operator=(T value) {
        std::call_once(once_, [] {});
        make_ = nullptr;
        value_ = std::move(value);
        ready_ = true;
        return *this;
    }

    // Puts off making the value to its first read; for a value not yet read or written.
    void Defer(std::function<T()> make) { make_ = std::move(make); }

    const T& get() const {
        std::call_once(once_, [this] {
            if (make_)
                value_ = make_();
            make_ = nullptr;
            ready_ = true;
        });
        return value_;
    }
    T& edit() {
        get();
        return value_;
    }
    // Whether the value has been made (or given).
    bool ready() const { return ready_; }

  private:
    mutable std::once_flag once_;
    mutable std::function<T()> make_;
    mutable T value_{};
    mutable std::atomic<bool> ready_{false};
};

}  // namespace engine
