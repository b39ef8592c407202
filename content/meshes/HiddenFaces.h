#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace content::meshes {

// A face of a closed block: four corners in order around it, the way it faces, and which
// block it closes.
struct BlockFace {
    std::array<glm::vec3, 4> corners;
    glm::vec3 normal;
    int block = 0;
};

// Finds the faces that the blocks of a mesh hide from every view: a face lying on another
// block's face, facing into that block, and no larger than it. Where two blocks meet, both
// such faces go; where a cap sits on a wall, the wall's top goes.
class HiddenFaces {
  public:
    // `covers` are faces of the same blocks that are not drawn (a bottom left out) but still
    // close them. For each of `faces`, whether a face of another block covers it.
    static std::vector<bool> Find(const std::vector<BlockFace>& faces,
                                  const std::vector<BlockFace>& covers);

  private:
    static bool Covers(const BlockFace& cover, const BlockFace& face);
    static bool SameCorners(const BlockFace& a, const BlockFace& b);
};

}  // namespace content::meshes
