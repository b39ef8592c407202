// LevelFile: reading and writing level files for the tools.

#include "tools/levels/LevelFile.h"

#include <cmath>

#include "engine/app/AtomicFile.h"
#include "game/board/AssetReader.h"

namespace aqueduct::levels {
namespace {

// Whole numbers are written without a fraction (and without the sign of a negative zero).
nlohmann::ordered_json Tidy(const nlohmann::ordered_json& value) {
    if (value.is_number_float()) {
        const double v = value.get<double>();
        if (std::isfinite(v) && std::round(v) == v && std::abs(v) < 1e9)
            return static_cast<long long>(v);
        return value;
    }
    if (value.is_array() || value.is_object()) {
        nlohmann::ordered_json tidy = value;
        for (auto& item : tidy)
            item = Tidy(item);
        return tidy;
    }
    return value;
}

}  // namespace

std::shared_ptr<LevelAsset> LevelFile::Read(const std::filesystem::path& path, std::string& error,
                                            std::int32_t maxSide) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path.string() + ": no such level file";
        return nullptr;
    }
    const auto json = AssetReader::ParseFile(path.string(), error);
    if (!json)
        return nullptr;
    return LevelAsset::FromJson(*json, path.filename().string(), error, maxSide);
}

// One grid entry per line, as the shipped levels are written, so that a change reads well in a
// diff.
bool LevelFile::Write(const std::filesystem::path& path, const LevelAsset& level,
                      std::string& error) {
    const nlohmann::ordered_json json = Tidy(level.ToJson());
    std::string text = "{\n";
    for (auto it = json.begin(); it != json.end(); ++it) {
        text += "  \"" + it.key() + "\": ";
        if (it.key() == "LevelGrid") {
            text += "[\n";
            for (std::size_t i = 0; i < it->size(); ++i)
                text += "    " + (*it)[i].dump() + (i + 1 < it->size() ? ",\n" : "\n");
            text += "  ]";
        } else {
            text += it->dump();
        }
        text += std::next(it) == json.end() ? "\n" : ",\n";
    }
    text += "}\n";
    return engine::AtomicFile::Write(path, text, error);
}

}  // namespace aqueduct::levels
