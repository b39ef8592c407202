// SaveGameSystem: keeps a SaveGame in "<name>.sav" in the application's persistent data directory.

#include "game/progress/SaveGameSystem.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/log/Log.h"
#include "game/progress/cloud/JsonHelper.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/SaveLimits.h"
#include "game/progress/save/Saves.h"

namespace aqueduct {
namespace {

// Turns a Saves object into bytes in a named file and back, keeping no state between calls.
// SaveGame checks the type, encodes, checks the limits and only then writes, and a failing step
// ends it with false. LoadGame returns null both for no file and for an unreadable one, but the
// unreadable one first goes through KeepDamaged, so that the next save does not replace it.
std::string CloudText(const Saves& saves) {
    return saves.ChaptersData ? JsonHelper::ToJson(*saves.ChaptersData) : "null";
}

}  // namespace

std::filesystem::path SaveGameSystem::DataDirectory() {
    return engine::World::Current().app().persistentDataPath;
}

std::string SaveGameSystem::FileName(const std::string& name) {
    return SaveFile::Path({}, name).filename().string();
}

std::string SaveGameSystem::GetSavePath(const std::string& name) {
    return SaveFile::Path(DataDirectory(), name).string();
}

bool SaveGameSystem::SaveGame(const ::SaveGame& saveGame, const std::string& name) {
    const auto* saves = dynamic_cast<const Saves*>(&saveGame);
    if (!saves || DataDirectory().empty())
        return false;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = NrbfWriter().Write(*saves);
    } catch (const std::length_error&) {
        return false;
    }
    // A file the reader would refuse must never replace one it reads.
    if (saves->ChaptersData) {
        if (auto exceeded = SaveLimits::Check(*saves->ChaptersData, bytes.size())) {
            engine::Log::Error(GetSavePath(name) + " is not written: " + *exceeded);
            return false;
        }
    }
    engine::WriteHealth& health = engine::World::Current().app().writes;
    int errorNumber = 0;
    if (auto failure = SaveFile::Write(DataDirectory(), name, bytes, &errorNumber)) {
        health.Failed(GetSavePath(name), errorNumber, *failure);
        return false;
    }
    health.Succeeded(GetSavePath(name));
    engine::EventLog::Emit("SaveWritten", {{"chapters", CloudText(*saves)}});
    // There is progress to keep now; a platform that may clear data is asked to keep it.
    engine::World::Current().app().KeepData();
    return true;
}

std::unique_ptr<::SaveGame> SaveGameSystem::LoadGame(const std::string& name) {
    if (!DoesSaveGameExist(name))
        return nullptr;
    std::string error;
    auto bytes = SaveFile::Read(DataDirectory(), name, error);
    std::optional<Saves> saves;
    if (bytes)
        saves = NrbfReader::Read(*bytes, error);
    if (!saves) {
        KeepDamaged(name, error);
        return nullptr;
    }
    engine::World::Current().app().KeepData();
    return std::make_unique<Saves>(std::move(*saves));
}

// The next win would replace a file that cannot be read, and whatever progress it still holds
// with it; it is renamed out of the way instead, and the log says where it went.
void SaveGameSystem::KeepDamaged(const std::string& name, const std::string& reason) {
    const std::filesystem::path file = GetSavePath(name);
    std::string error;
    const auto kept = SaveFile::KeepAside(file, error);
    // If the rename fails, the file stays where it was and the log gets both reasons, the
    // unreadable content and the failed rename. LoadGame returns null either way.
    if (!kept) {
        engine::Log::Error(file.string() + ": " + reason + "; " + error);
        return;
    }
    engine::Log::Error(file.string() + ": " + reason + "; it is kept as " + kept->string() +
                       " (aqueduct-save restore puts it back) and the game starts without it");
}

bool SaveGameSystem::DeleteSaveGame(const std::string& name) {
    // Without a data directory there is nothing to delete, which counts as success.
    if (DataDirectory().empty())
        return true;
    std::string error;
    if (!SaveFile::Delete(DataDirectory(), name, error)) {
        engine::Log::Error(error);
        return false;
    }
    return true;
}

bool SaveGameSystem::DoesSaveGameExist(const std::string& name) {
    // Without a data directory no save counts as existing, so LoadGame returns null before it
    // reads anything.
    return !DataDirectory().empty() && SaveFile::Exists(DataDirectory(), name);
}

}  // namespace aqueduct
