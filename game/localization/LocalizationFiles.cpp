// LocalizationFiles: reads the language list and the key-to-text tables.

#include "game/localization/LocalizationFiles.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/ShallowJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace aqueduct {
namespace {

using Json = nlohmann::json;

// Reads JSON files from the localisation folder into a language list or a key-to-text table.
// ReadLanguages and ReadTable both go through ReadJson, which logs and returns nullopt when a file
// is missing or is not a JSON object. Single bad entries are logged and left out while the rest is
// kept. Nothing is cached, so each call reads its file again.
std::optional<Json> ReadJson(const engine::Resources& resources, std::string_view name) {
    const std::filesystem::path relative =
        std::filesystem::path(LocalizationFiles::kFolder) / (std::string(name) + ".json");
    auto file = resources.FindFile(relative);
    if (!file) {
        engine::Log::Error("Localisation file " + relative.string() + " is missing");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    bool tooDeep = false;
    Json json = engine::ShallowJson::Parse(in, tooDeep);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("Localisation file " + file->string() + " is " +
                           (tooDeep ? engine::ShallowJson::TooDeep() : "not a JSON object"));
        return std::nullopt;
    }
    return json;
}

// An empty result drops this one entry, not the list; where only begins the log messages.
std::optional<Language> ReadLanguage(const Json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("code") || !entry["code"].is_string()) {
        engine::Log::Error(where + ": a language needs a \"code\" text");
        return std::nullopt;
    }
    Language language{entry["code"].get<std::string>(), {}};
    if (!LocalizationFiles::IsValidCode(language.code)) {
        engine::Log::Error(where + ": \"" + language.code + "\" is not a language tag");
        return std::nullopt;
    }
    const auto name = entry.find("name");
    // The name is optional: an entry with just the code "fr" is also named "fr".
    language.name =
        name != entry.end() && name->is_string() ? name->get<std::string>() : language.code;
    return language;
}

}  // namespace

// The code becomes a file name, so only letters, digits and hyphens pass; without dots and slashes
// it cannot lead out of the folder. "zh-Hans" passes, "zh_CN" fails on its underscore.
bool LocalizationFiles::IsValidCode(std::string_view code) {
    if (code.empty() || code.size() > 35 || code.front() == '-')
        return false;
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            return false;
    return true;
}

std::optional<LocalizationFiles::LanguageList> LocalizationFiles::ReadLanguages(
    const engine::Resources& resources) {
    auto json = ReadJson(resources, kLanguageList);
    if (!json)
        return std::nullopt;
    const std::string where = std::string(kFolder) + "/" + kLanguageList + ".json";
    const auto entries = json->find("languages");
    if (entries == json->end() || !entries->is_array()) {
        engine::Log::Error(where + ": \"languages\" must be a list");
        return std::nullopt;
    }
    LanguageList list;
    for (std::size_t i = 0; i < entries->size(); ++i)
        if (auto language =
                ReadLanguage((*entries)[i], where + ": languages[" + std::to_string(i) + "]"))
            list.languages.push_back(std::move(*language));
    // The default is not checked against the list here; LanguageManager::LoadLanguages falls back
    // to the first language if it cannot be used. With no default and no languages the code stays
    // empty.
    const auto fallback = json->find("default");
    if (fallback != json->end() && fallback->is_string())
        list.defaultCode = fallback->get<std::string>();
    else if (!list.languages.empty())
        list.defaultCode = list.languages.front().code;
    return list;
}

std::optional<LocalizationFiles::Table> LocalizationFiles::ReadTable(
    const engine::Resources& resources, std::string_view code) {
    // Checked here because ReadJson builds a path from whatever name it gets, and the code may
    // come from a caller rather than from the list.
    if (!IsValidCode(code)) {
        engine::Log::Error("\"" + std::string(code) + "\" is not a language tag");
        return std::nullopt;
    }
    auto json = ReadJson(resources, code);
    if (!json)
        return std::nullopt;
    Table table;
    // A file with "a" as a text and "b" as a number gives a table with "a" alone, so a lookup of
    // "b" finds no entry.
    for (const auto& [key, text] : json->items()) {
        if (!text.is_string()) {
            engine::Log::Error(std::string(kFolder) + "/" + std::string(code) + ".json: \"" + key +
                               "\" must be a text");
            continue;
        }
        table.emplace(key, text.get<std::string>());
    }
    return table;
}

}  // namespace aqueduct
