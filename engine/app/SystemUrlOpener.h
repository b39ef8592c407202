#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// Opens web links with the desktop's opener (xdg-open). The opener is started directly, never
// through a shell, with the link as its single argument; the game does not wait for it, and a
// background reaper collects it when it exits. Anything but an http or https link is refused,
// so a link can never become an option or a local file for the opener.
class SystemUrlOpener {
  public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    // Application::openUrl: true when the opener was started.
    bool operator()(const std::string& url) const;

    // Starts the opener with the link and answers its process id (-1 when it could not be
    // started). The caller reaps it.
    pid_t Spawn(const std::string& url) const;

    static bool IsWebLink(std::string_view url);

  private:
    std::string program_;
};

}  // namespace engine
