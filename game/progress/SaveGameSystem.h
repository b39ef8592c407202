#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/progress/save/SaveGame.h"

namespace aqueduct {

// Keeps a SaveGame in "<name>.sav" in the application's persistent data directory, one whole
// object graph per file. Writes are atomic: a write that fails part-way leaves the previous
// file as it was. Without a data directory nothing is read or written.
class SaveGameSystem {
  public:
    // True when the object was encoded and the file replaced; a list beyond what a save file
    // may hold (SaveLimits) is not written. Every successful write is
    // reported as a "SaveWritten" event line with the chapter list as cloud text; a failed one
    // goes to the application's WriteHealth, which tells the player.
    static bool SaveGame(const ::SaveGame& saveGame, const std::string& name);
    // The stored object, or none when there is no file or it cannot be read. A file that cannot
    // be read is renamed aside ("<name>.sav.bad-<date>-<time>") and an error line names the
    // reason and where it went, so nothing the player earned is overwritten by the next win.
    static std::unique_ptr<::SaveGame> LoadGame(const std::string& name);
    // True unless deleting an existing file failed.
    static bool DeleteSaveGame(const std::string& name);
    static bool DoesSaveGameExist(const std::string& name);
    static std::string GetSavePath(const std::string& name);
    // The file's own name, "<name>.sav".
    static std::string FileName(const std::string& name);

  private:
    static std::filesystem::path DataDirectory();
    static void KeepDamaged(const std::string& name, const std::string& reason);
};

}  // namespace aqueduct
