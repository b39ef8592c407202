#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Resources;
}

namespace aqueduct {

// Reads the publisher's settings of a release ("GAME_ID", "PLAT_ID", "VERSION_CODE" and
// "SERVER_URL") from the content's release file into Const. A missing or malformed file changes
// nothing and reports the file and the field.
class ReleaseSettings {
  public:
    static constexpr const char* kFile = "Resources/Release.json";

    static bool Load(const engine::Resources& resources, std::string& error);
    static bool LoadFile(const std::filesystem::path& file, std::string& error);
    static bool Apply(const nlohmann::json& settings, std::string& error);
};

}  // namespace aqueduct
