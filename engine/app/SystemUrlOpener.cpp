// SystemUrlOpener: opens web links with the desktop's opener (xdg-open).

#include "engine/app/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

// A call checks the link, claims the single opener slot, starts the program and leaves a detached
// thread to wait for its exit and free the slot. The slot and the last start time sit in the
// shared state under its mutex. Each successful claim needs one release, or later links stay
// refused.
extern char** environ;

namespace engine {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// Collects the child when it exits and frees the opener slot.
template <class Done>
void ReapInBackground(pid_t child, Done done) {
    std::thread([child, done] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        done();
    }).detach();
}

}  // namespace

bool SystemUrlOpener::IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/')
        return false;
    for (char c : rest)
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ')
            return false;
    return true;
}

pid_t SystemUrlOpener::Spawn(const std::string& url) const {
    // The argument array needs writable char pointers, so these copies must live until the spawn
    // call returns.
    std::string program = program_;
    std::string link = url;
    std::vector<char*> argv{program.data(), link.data(), nullptr};
    pid_t child = -1;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error("Could not start " + program_ + ": " + std::strerror(error));
        return -1;
    }
    return child;
}

bool SystemUrlOpener::operator()(const std::string& url) const {
    if (!IsWebLink(url)) {
        Log::Error("Refused to open \"" + url + "\": only http and https links are opened");
        return false;
    }
    if (!Claim())
        return false;
    const pid_t child = Spawn(url);
    // The release holds the state itself, so the background thread can still free the slot after
    // this opener is gone.
    std::shared_ptr<State> state = state_;
    const auto release = [state] {
        std::lock_guard lock(state->mutex);
        state->running = false;
    };
    if (child < 0) {
        release();
        return false;
    }
    ReapInBackground(child, release);
    return true;
}

bool SystemUrlOpener::Claim() const {
    std::lock_guard lock(state_->mutex);
    const auto now = clock_();
    // A default time point means no claim yet. With 2000 ms, a claim 1999 ms after the last is
    // refused; at 2000 ms it passes if the opener has exited.
    const bool cooling = state_->lastStart != std::chrono::steady_clock::time_point{} &&
                         now - state_->lastStart < coolDown_;
    if (state_->running) {
        Log::Info("A link is already being opened; the tap is ignored");
        return false;
    }
    if (cooling) {
        Log::Info("A link was opened a moment ago; the tap is ignored");
        return false;
    }
    state_->running = true;
    // Set before the spawn, so a start that fails also begins the cool-down.
    state_->lastStart = now;
    return true;
}

}  // namespace engine
