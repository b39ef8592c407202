#include "tools/levels/LevelFile.h"

#include "engine/app/AtomicFile.h"
#include "game/board/AssetReader.h"

namespace aqueduct::levels {

std::shared_ptr<LevelAsset> LevelFile::Read(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path.string() + ": no such level file";
        return nullptr;
    }
    const auto json = AssetReader::ParseFile(path.string(), error);
    if (!json)
        return nullptr;
    return LevelAsset::FromJson(*json, path.filename().string(), error);
}

bool LevelFile::Write(const std::filesystem::path& path, const LevelAsset& level,
                      std::string& error) {
    return engine::AtomicFile::Write(path, level.ToJson().dump(2) + "\n", error);
}

}  // namespace aqueduct::levels
