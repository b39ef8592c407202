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
    // The largest board the tool makes and solves; the game itself plays up to
    // LevelAsset::kMaxSide, and a level check holds shipped levels to that.
    static constexpr std::int32_t kLargestSide = 128;

    static std::shared_ptr<LevelAsset> Read(const std::filesystem::path& path, std::string& error,
                                            std::int32_t maxSide = LevelAsset::kMaxSide);
    static bool Write(const std::filesystem::path& path, const LevelAsset& level,
                      std::string& error);
};

}  // namespace aqueduct::levels
