#pragma once

#include <glm/glm.hpp>

namespace aqueduct::menu {

class SpritePainter;

// The ink of the level screen's tool icons and of the counters' signs, painted around a centre
// in a 96-pixel picture.
class ToolIcons {
  public:
    // An arrow turning back (counter-clockwise), for undo.
    static void Undo(SpritePainter& p, glm::vec2 c, const glm::vec4& ink);
    // A closed circle of arrow, for restart.
    static void Restart(SpritePainter& p, glm::vec2 c, const glm::vec4& ink);
    // A light bulb, for the hint.
    static void Hint(SpritePainter& p, glm::vec2 c, const glm::vec4& ink);
    // A cog, for the settings.
    static void Settings(SpritePainter& p, glm::vec2 c, const glm::vec4& ink);
    // A drop of water, for the water-limit sign.
    static void Drop(SpritePainter& p, glm::vec2 c, const glm::vec4& ink);
    // An arrow turning clockwise, for the turn-limit sign.
    static void Turn(SpritePainter& p, glm::vec2 c, const glm::vec4& ink);
};

}  // namespace aqueduct::menu
