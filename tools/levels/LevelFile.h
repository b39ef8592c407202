#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/board/LevelAsset.h"

namespace aqueduct::levels {

// Reading and writing level files for the tools. A file that is missing, is not JSON or is not a
// level is refused with a message naming the file and the field; writes are atomic.
class LevelFile {
  public:
    static std::shared_ptr<LevelAsset> Read(const std::filesystem::path& path, std::string& error);
    static bool Write(const std::filesystem::path& path, const LevelAsset& level,
                      std::string& error);
};

}  // namespace aqueduct::levels
