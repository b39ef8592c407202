// Preferences: small player settings.

#include "engine/prefs/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/app/AsideFile.h"
#include "engine/app/AtomicFile.h"
#include "engine/app/FolderLock.h"
#include "engine/app/RegularFile.h"
#include "engine/app/WriteHealth.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/ShallowJson.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// An empty result marks the first key, so no comma precedes it: keys a and b give "a", "b".
std::string Quoted(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "\"" : ", \"") + key + "\"";
    return text;
}

}  // namespace

// Sorts a read into three outcomes: values (perhaps with bad keys beside them), damage, or
// neither. In the last case the caller falls back without calling the file damaged.
Preferences::Stored Preferences::ReadFile() const {
    Stored stored;
    RegularFile::Failure failure = RegularFile::Failure::None;
    const auto text = RegularFile::Read(file_, kMaxBytes, stored.why, &failure);
    if (!text) {
        stored.cannotOpen = failure == RegularFile::Failure::CannotOpen;
        if (failure == RegularFile::Failure::Unreadable)
            stored.damage = stored.why;
        return stored;
    }
    bool tooDeep = false;
    const auto json = ShallowJson::Parse(*text, tooDeep);
    if (json.is_discarded() || !json.is_object()) {
        stored.damage = "not a JSON object";
        return stored;
    }
    // Engaged before the loop so that an empty object counts as a good file with no keys, not as a
    // failed read.
    stored.values.emplace();
    for (const auto& [key, value] : json.items()) {
        // With {"a": 1, "b": "x"}, a is stored as 1 and b is only listed as bad.
        if (const auto number = JsonInteger::Int32(value))
            (*stored.values)[key] = *number;
        else
            stored.bad.push_back(key);
    }
    return stored;
}

// Changes still unwritten for an earlier folder are dropped here. ReportTo has to come first if
// the health's known problem is to silence the cannot-read message below.
void Preferences::Open(const std::filesystem::path& folder) {
    values_.clear();
    unsaved_.clear();
    unsavedClear_ = false;
    file_ = folder / kFileName;
    const Stored stored = ReadFile();
    if (stored.values)
        values_ = *stored.values;
    if (!stored.damage.empty() || !stored.bad.empty()) {
        KeepDamaged(stored);
        return;
    }
    // A folder that cannot be used is told once, plainly, by the folder's check; nothing is
    // wrong with the preferences themselves.
    if (stored.cannotOpen && (!health_ || health_->problem().empty()))
        Log::Error("Preferences cannot be read from " + file_.string() + " (" + stored.why +
                   "); the defaults are used");
}

// The file is set aside before anything replaces it; what could be read of it (every value but
// the bad ones) is written back at once, so the next start finds it whole.
void Preferences::KeepDamaged(const Stored& stored) {
    // The rename must precede Save, which reads the file again: with the old file gone it finds no
    // values and writes the good ones Open put in values_.
    std::string error;
    const auto aside = AsideFile::Rename(file_, "bad", error);
    const std::string kept =
        aside ? "it is kept as " + aside->filename().string() : "it cannot be kept aside: " + error;
    if (stored.values) {
        Log::Error("Preferences file " + file_.string() +
                   " holds values that are not 32-bit integers (" + Quoted(stored.bad) +
                   "); only they are dropped, the others kept, and " + kept);
        // Without a copy set aside, writing now would replace the only one.
        if (aside)
            Save();
        return;
    }
    Log::Error("Preferences file " + file_.string() + " is damaged (" + stored.damage + "); " +
               kept + " and the defaults are used");
}

void Preferences::Reload() {
    if (file_.empty())
        return;
    const Stored stored = ReadFile();
    // A failed read leaves the values in memory as they were.
    if (!stored.values)
        return;
    values_ = *stored.values;
    LayChangesOver(values_);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value)
        return;
    values_[std::string(key)] = value;
    // Save starts from what the file holds, so a change missing from unsaved_ would be overwritten
    // by the file's old value.
    unsaved_[std::string(key)] = value;
    Save();
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    // The empty entry stands for the deletion; without it the merge in Save would bring the key
    // back from the file.
    unsaved_[std::string(key)] = std::nullopt;
    Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    // Earlier pending changes are void once everything is deleted; keys set later collect here
    // again and survive the clear.
    unsaved_.clear();
    unsavedClear_ = true;
    Save();
}

// The clear comes first, then the single keys. Over a file with a=1 and b=2, pending a=5 and a
// deleted b leave just a=5.
void Preferences::LayChangesOver(Values& values) const {
    if (unsavedClear_)
        values.clear();
    for (const auto& [key, value] : unsaved_) {
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    }
}

// Under the folder's lock, what the file holds now (another copy may have written it since this
// one read it) with this copy's changes laid over it.
void Preferences::Save() {
    if (file_.empty())
        return;
    const std::filesystem::path folder = file_.parent_path();
    std::error_code missing;
    std::filesystem::create_directories(folder, missing);  // a folder removed meanwhile comes back
    // Held until the function returns, so reading, merging and writing form one step between
    // copies that take the lock.
    const FolderLock lock(folder);
    Values merged = values_;
    // A file with bad keys is no base for the merge; this copy's values are written instead.
    if (const Stored stored = ReadFile(); stored.values && stored.bad.empty()) {
        merged = *stored.values;
        LayChangesOver(merged);
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : merged)
        json[key] = value;
    std::string error;
    int errorNumber = 0;
    // Taken over before the write, so memory has the merged values even if writing fails.
    values_ = std::move(merged);
    if (!AtomicFile::Write(file_, json.dump(2) + "\n", error, &errorNumber)) {
        const std::string detail =
            "preferences could not be written to " + file_.string() + ": " + error;
        if (health_)
            health_->Failed(file_, errorNumber, detail);
        else
            Log::Error(detail);
        return;
    }
    // Reached after a successful write; on failure the changes stay pending and the next Save lays
    // them over the file again.
    unsaved_.clear();
    unsavedClear_ = false;
    if (health_)
        health_->Succeeded(file_);
}

}  // namespace engine
