// DesktopGameService: the game service on the desktop.

#include "game/progress/cloud/DesktopGameService.h"

#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/AtomicFile.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "game/progress/save/SaveFile.h"

namespace aqueduct {

// Tests only that a folder is configured and does not touch the disk, so Authenticate can still
// fail after this returns true.
bool DesktopGameService::CanSignIn() const {
    return !engine::World::Current().app().cloudFolder.empty();
}

void DesktopGameService::Authenticate(SignedIn done) {
    // Signed-in state is just a non-empty folder_, so clearing it first means a failed repeat
    // sign-in leaves the player signed out.
    folder_.clear();
    const std::filesystem::path folder = engine::World::Current().app().cloudFolder;
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (!error && std::filesystem::is_directory(folder, error)) {
            folder_ = folder;
            engine::AtomicFile::RemoveLeftovers(folder_, {PlayGamesScript::SAVE_NAME});
        } else
            engine::Log::Error("cloud folder " + folder.string() +
                               " cannot be used: " + (error ? error.message() : "not a directory"));
    }
    // Runs last because the call-back may read at once, as PlayGamesScript does, and needs folder_
    // already set.
    if (done)
        done(IsAuthenticated());
}

std::filesystem::path DesktopGameService::FileOf(const std::string& name) const {
    const std::filesystem::path file(name);
    // Keeps saved games directly inside the folder: "GPGS" passes, while "a/GPGS" has a parent
    // path and gives an empty result.
    if (name.empty() || file.has_parent_path() || file.is_absolute() || name == "." || name == "..")
        return {};
    return folder_ / file;
}

void DesktopGameService::ReadSavedGame(const std::string& name, Opened done) {
    const std::filesystem::path file = FileOf(name);
    // Here `done` is never called, so a caller must not wait for it.
    if (!IsAuthenticated() || file.empty() || !done)
        return;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        // Empty text means nothing saved yet, which lets PlayGamesScript upload local progress.
        done(std::string());
        return;
    }
    std::string error;
    auto bytes = SaveFile::ReadAt(file, error);
    if (!bytes) {
        engine::Log::Error(error);
        // Unlike empty text, no value makes PlayGamesScript leave both sides alone.
        done(std::nullopt);
        return;
    }
    done(std::string(bytes->begin(), bytes->end()));
}

void DesktopGameService::WriteSavedGame(const std::string& name, const std::string& text) {
    const std::filesystem::path file = FileOf(name);
    if (!IsAuthenticated() || file.empty())
        return;
    std::string error;
    // A failed write is only logged; the caller gets no result.
    if (!engine::AtomicFile::Write(file, text, error))
        engine::Log::Error(error);
}

}  // namespace aqueduct
