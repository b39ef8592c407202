#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/board/LevelAsset.h"
#include "game/puzzles/PuzzleRandom.h"

namespace aqueduct {

struct LayoutRequest {
    int cols = 3;
    int rows = 1;
    GameModesEnum mode = GameModesEnum::Simple;
    int difficulty = 0;
};

// Lays out a solved level: a source on one side of the ring, an exit on another, a winding way
// of pieces between them in their solved orientation (found by a random walk with backtracking in
// version 1, walked towards the exit and lengthened by detours in the later ones), extra
// links that turn pieces of the way into tees (loops that close on the way, or in a level without
// limits branches that spill), and decoy pieces in every other cell. The difficulty brings in, one
// after the other: corners (1), tees (2), fixed pieces (3), the watermill and the screw (4), the
// geyser and exits on any side (5), and longer ways and more loops above that. The later versions
// also keep tees rare among the decoys of a limited level of difficulty 2 (see FewTeesDecoy). A
// version's draws never change, so a seed makes the same level in every release.
class LevelLayout {
  public:
    static std::shared_ptr<LevelAsset> Make(const LayoutRequest& request, PuzzleRandom& random,
                                            int version = 1);

  private:
    struct Side {
        glm::ivec2 border;  // the source's or exit's cell on the ring
        int inward = 0;     // direction from it into the board
    };

    LevelLayout(const LayoutRequest& request, PuzzleRandom& random, int version);
    Side PickSide(int side, int avoid);
    bool FindWay(glm::ivec2 from, glm::ivec2 to, int minLength);
    void SteerWay(glm::ivec2 from, glm::ivec2 to, int length);
    bool Walk(glm::ivec2 at, glm::ivec2 to, int minLength, int& budget);
    void Link(glm::ivec2 a, int direction);
    void AddLoops(int count);
    void AddBranches(int count);
    std::shared_ptr<LevelAsset> Build(const Side& source, const Side& exit);
    LevelGridEntry PieceFor(glm::ivec2 at, std::uint8_t ends);
    LevelGridEntry Decoy(glm::ivec2 at);
    LevelGridEntry FewTeesDecoy(glm::ivec2 at);
    bool Inside(glm::ivec2 at) const;
    std::size_t Index(glm::ivec2 at) const;
    int Random(int min, int max);
    bool Chance(int percent);

    LayoutRequest request_;
    PuzzleRandom& random_;
    int version_;
    std::vector<glm::ivec2> way_;
    std::vector<std::uint8_t> onWay_;  // bytes, not bits: the walk reads them millions of times
    std::vector<std::uint8_t> links_;  // open directions by interior cell
};

}  // namespace aqueduct
