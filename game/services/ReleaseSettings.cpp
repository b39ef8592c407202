// ReleaseSettings: reads the publisher's settings of a release ("GAME_ID", "PLAT_ID".

#include "game/services/ReleaseSettings.h"

#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/core/ShallowJson.h"
#include "engine/resources/Resources.h"
#include "game/services/Const.h"

namespace aqueduct {
namespace {

bool ReadInt(const nlohmann::json& settings, const char* field, int& out, std::string& error) {
    auto it = settings.find(field);
    // A missing field and one of the wrong type get the same message. A number written as 5.0 is a
    // floating-point value in JSON and is refused too.
    if (it == settings.end() || !it->is_number_integer()) {
        error = std::string("\"") + field + "\" must be an integer";
        return false;
    }
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        error = std::string("\"") + field + "\" is out of the 32-bit range";
        return false;
    }
    // The output is written only on success; on each failure path it keeps its value and error
    // names the field.
    out = static_cast<int>(value);
    return true;
}

bool ReadUrl(const nlohmann::json& settings, std::string& out, std::string& error) {
    auto it = settings.find("SERVER_URL");
    if (it == settings.end() || !it->is_string()) {
        error = "\"SERVER_URL\" must be a string";
        return false;
    }
    const auto url = it->get<std::string>();
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        error = "\"SERVER_URL\" must be an http or https address";
        return false;
    }
    out = url;
    return true;
}

}  // namespace

bool ReleaseSettings::Load(const engine::Resources& resources, std::string& error) {
    auto file = resources.FindFile(kFile);
    if (!file) {
        error = std::string(kFile) + ": not found";
        return false;
    }
    return LoadFile(*file, error);
}

bool ReleaseSettings::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    bool tooDeep = false;
    auto settings = engine::ShallowJson::Parse(in, tooDeep);
    // Text that does not parse comes back as a discarded value, and valid JSON such as [1, 2] is
    // no object; both stop here, before any field is looked up. tooDeep only selects the message.
    if (settings.is_discarded() || !settings.is_object()) {
        error = file.string() + (tooDeep ? ": " + engine::ShallowJson::TooDeep()
                                         : std::string(": not a JSON object"));
        return false;
    }
    // Apply knows only the field, so the file's name is put in front here, giving for example:
    // Release.json: "PLAT_ID" must be an integer.
    if (!Apply(settings, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool ReleaseSettings::Apply(const nlohmann::json& settings, std::string& error) {
    int gameId = 0, platId = 0, versionCode = 0;
    std::string url;
    // The checks stop at the first bad field, so error describes that one alone. Fields with other
    // names are ignored.
    if (!ReadInt(settings, "GAME_ID", gameId, error) ||
        !ReadInt(settings, "PLAT_ID", platId, error) ||
        !ReadInt(settings, "VERSION_CODE", versionCode, error) || !ReadUrl(settings, url, error))
        return false;
    // Const is touched only after all four values have passed, so a bad SERVER_URL cannot leave
    // new ids beside the old address. Keep new fields to the same pattern: read into a local
    // first, assign here.
    Const::GAME_ID = gameId;
    Const::PLAT_ID = platId;
    Const::VERSION_CODE = versionCode;
    Const::SERVER_URL = url;
    return true;
}

}  // namespace aqueduct
