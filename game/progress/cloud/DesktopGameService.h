#pragma once

#include <filesystem>
#include <string>

#include "game/progress/cloud/GameService.h"

namespace aqueduct {

// The game service on the desktop: the player's cloud is a folder (the application's
// `cloudFolder`, set with --cloud-dir), and a saved game is the file of its name there. Signing
// in succeeds when a cloud folder is configured and usable; without one it fails, and nothing
// is read or written. Signing in removes the leftovers of the cloud saved game's writes cut
// short ("GPGS.tmp-XXXXXX"), and nothing else of the folder. Every answer comes at once.
class DesktopGameService : public GameService {
  public:
    void Authenticate(SignedIn done) override;
    bool IsAuthenticated() const override { return !folder_.empty(); }
    bool CanSignIn() const override;
    void ReadSavedGame(const std::string& name, Opened done) override;
    void WriteSavedGame(const std::string& name, const std::string& text) override;

  private:
    // The saved game's file, or an empty path for a name that is not a plain file name.
    std::filesystem::path FileOf(const std::string& name) const;

    std::filesystem::path folder_;
};

}  // namespace aqueduct
