#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "game/board/LevelAsset.h"

namespace aqueduct {
class BoardManager;
}

namespace aqueduct::levels {

// A board manager outside play, as the level designer's editor has it: a world with the real
// cell and piece templates, the board built from a level and the authoring operations run on it.
class AuthoringBoard {
  public:
    explicit AuthoringBoard(const std::optional<std::filesystem::path>& contentDir = std::nullopt);
    ~AuthoringBoard();

    void Load(std::shared_ptr<const LevelAsset> level);
    BoardManager& board() { return *board_; }
    // SaveToLevelAsset, with the level's mode and limits carried over.
    std::shared_ptr<LevelAsset> Save();

  private:
    std::unique_ptr<engine::World> world_;
    BoardManager* board_ = nullptr;
};

}  // namespace aqueduct::levels
