#pragma once

#include <functional>
#include <optional>
#include <string>

namespace aqueduct {

// The platform's game service as the cloud save needs it: the local player's sign-in and the
// player's saved games, each a named text. Answers come through call-backs, which a service may
// call at once or later on the main thread.
class GameService {
  public:
    using SignedIn = std::function<void(bool success)>;
    // The saved game's text (empty for one never written), or none when it could not be read.
    using Opened = std::function<void(const std::optional<std::string>& text)>;

    virtual ~GameService() = default;

    virtual void Authenticate(SignedIn done) = 0;
    // Whether signing in can succeed here at all (a phone's service can; the desktop's only
    // with a cloud folder).
    virtual bool CanSignIn() const { return true; }
    virtual bool IsAuthenticated() const = 0;
    // Both do nothing unless the player is signed in.
    virtual void ReadSavedGame(const std::string& name, Opened done) = 0;
    virtual void WriteSavedGame(const std::string& name, const std::string& text) = 0;
};

}  // namespace aqueduct
