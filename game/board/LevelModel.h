#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/board/LevelAsset.h"
#include "game/board/PieceFrame.h"

namespace aqueduct {

// A level's pieces as a static water network, for the level tools: where each piece stands,
// which ends it opens at a given number of the player's quarter turns, and where the water goes.
// Two ends meet when they face each other across a cell edge, as coinciding connectors do in the
// game; water runs from the source's outer end through every piece it can reach and pours out of
// every watered end that meets nothing (the exit's outer end reaches the exit instead).
class LevelModel {
  public:
    struct Piece {
        int cell = -1;  // index of its entry in LevelGrid, so of its cell in boardCellList
        glm::ivec2 at{0};
        ShapeTypeEnum type = ShapeTypeEnum::Empty;
        LinkTypeEnum link = LinkTypeEnum::Regular;
        bool border = false;
        PieceFrame::Ends slots = 0;  // open slots in the piece frame
        int cellQuarters = 0;        // the entry's own y angle in quarter turns
        bool turnable = false;

        PieceFrame::Ends EndsAfter(int turns) const {
            return PieceFrame::Turned(slots, cellQuarters + turns);
        }
    };

    struct Flow {
        bool exitReached = false;
        int spillingEnds = 0;
        std::vector<bool> watered;  // by piece
    };

    // Reads the pieces of a level; what keeps it from being played or modelled is listed in
    // problems() (the model is then unusable).
    static LevelModel Build(const LevelAsset& level);

    bool ok() const { return problems_.empty(); }
    const std::vector<std::string>& problems() const { return problems_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    int source() const { return source_; }
    int exit() const { return exit_; }
    // Board directions of the source's marked (outer) end and the exit's.
    int starterDirection() const { return starterDirection_; }
    int finalDirection() const { return finalDirection_; }
    // The piece standing at a grid position, or -1.
    int PieceAt(glm::ivec2 at) const;
    // The piece whose end in `direction` faces piece p, or -1 (the outer ends face nothing).
    int Facing(int p, int direction) const;
    // Where the water goes with every piece turned the given number of quarter turns (by piece).
    Flow Run(const std::vector<int>& turns) const;

  private:
    void Read(const LevelAsset& level);
    void FindRoles(const LevelAsset& level);
    int MarkedDirection(const Piece& piece, const LevelAsset& level) const;
    void CheckOuterEnd(int piece, int direction, const char* role, const LevelAsset& level);

    std::vector<Piece> pieces_;
    std::vector<int> grid_;  // piece index by cell of the ring-inclusive rectangle, or -1
    glm::ivec2 origin_{-1, -1};
    glm::ivec2 size_{0};
    int source_ = -1;
    int exit_ = -1;
    int starterDirection_ = -1;
    int finalDirection_ = -1;
    std::vector<std::string> problems_;
};

}  // namespace aqueduct
