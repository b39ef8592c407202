#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// Opens web links with the desktop's opener (xdg-open). The opener is started directly, never
// through a shell, with the link as its single argument; the game does not wait for it, and a
// background reaper collects it when it exits. Anything but an http or https link is refused,
// so a link can never become an option or a local file for the opener. One opener runs at a
// time, and a new one starts only a cool-down after the last one did: a player tapping the rate
// button two hundred times opens the store page once. Copies share that state.
class SystemUrlOpener {
  public:
    static constexpr std::chrono::milliseconds kCoolDown{2000};
    // What the cool-down is measured by: the steady clock, unless a test brings its own.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit SystemUrlOpener(std::string program = "xdg-open",
                             std::chrono::milliseconds coolDown = kCoolDown,
                             Clock clock = std::chrono::steady_clock::now)
        : program_(std::move(program)),
          coolDown_(coolDown),
          clock_(std::move(clock)),
          state_(std::make_shared<State>()) {}

    // Application::openUrl: true when the opener was started; false for a refused link, an
    // opener that could not start, or one still running or within the cool-down.
    bool operator()(const std::string& url) const;

    // Starts the opener with the link and answers its process id (-1 when it could not be
    // started). The caller reaps it.
    pid_t Spawn(const std::string& url) const;

    static bool IsWebLink(std::string_view url);

  private:
    struct State {
        std::mutex mutex;
        bool running = false;
        std::chrono::steady_clock::time_point lastStart{};
    };
    // Claims the one opener slot, or says why not.
    bool Claim() const;

    std::string program_;
    std::chrono::milliseconds coolDown_;
    Clock clock_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
