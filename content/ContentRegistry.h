#pragma once

#include <filesystem>
#include <optional>

namespace engine {
class World;
}

namespace aqueduct {

// Hands the world the game's authored content: the folders data assets are read from (a
// designer's --content folder first, then the built-in content), the readers of the data
// assets, and the scene builders.
class ContentRegistry {
  public:
    static std::filesystem::path BuiltInFolder();
    static void Register(engine::World& world,
                         const std::optional<std::filesystem::path>& extraFolder);
};

}  // namespace aqueduct
