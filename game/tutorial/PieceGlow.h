#pragma once

namespace aqueduct {

class ShapeTutorialAnimator;

// The glow of the piece in a board cell (the piece's ShapeTutorialAnimator), for the lesson and
// the hint.
class PieceGlow {
  public:
    // The glow of the turnable piece in boardCellList[cell], or none.
    static ShapeTutorialAnimator* Of(int cell);
    // Starts the piece glowing (switching its animator on); false when it has no glow.
    static bool Start(int cell);
    // Stops it at once.
    static void Stop(int cell);
};

}  // namespace aqueduct
