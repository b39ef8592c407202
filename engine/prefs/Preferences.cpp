// Preferences: small player settings.

#include "engine/prefs/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/app/AtomicFile.h"
#include "engine/app/RegularFile.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/ShallowJson.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

bool ParseInto(const std::string& text, std::map<std::string, std::int32_t, std::less<>>& out,
               std::string& why) {
    bool tooDeep = false;
    auto json = ShallowJson::Parse(text, tooDeep);
    if (json.is_discarded() || !json.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (auto& [key, value] : json.items()) {
        const auto number = JsonInteger::Int32(value);
        if (!number) {
            why = "the value of \"" + key + "\" is not a 32-bit integer";
            return false;
        }
        out[key] = *number;
    }
    return true;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
    values_.clear();
    file_ = folder / kFileName;
    std::string why;
    bool missing = false;
    const auto text = RegularFile::Read(file_, kMaxBytes, why, &missing);
    if (missing)
        return;
    std::map<std::string, std::int32_t, std::less<>> loaded;
    if (text && ParseInto(*text, loaded, why)) {
        values_ = std::move(loaded);
        return;
    }
    Log::Error("Preferences file " + file_.string() + " is damaged (" + why +
               "); it is kept as prefs.json.bad and the defaults are used");
    std::error_code ec;
    std::filesystem::rename(file_, folder / "prefs.json.bad", ec);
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
    Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

void Preferences::Save() const {
    if (file_.empty())
        return;
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : values_)
        json[key] = value;
    std::string error;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (!AtomicFile::Write(file_, json.dump(2) + "\n", error))
        Log::Error("Preferences could not be written to " + file_.string() + ": " + error);
}

}  // namespace engine
