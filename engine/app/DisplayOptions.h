#pragma once

namespace engine {

// How the player asked to see the game (the settings, or the system's wish where the player
// chose nothing): the front ends draw by it and the game moves by it.
struct DisplayOptions {
    // Darker walls on the board against its tops, stronger ripples, solid panels and dark ink.
    bool highContrast = false;
    // The camera cuts instead of flying, the clouds fade in place, the water's ripples stand
    // still and confetti and dust are calmer.
    bool reducedMotion = false;
    // The screen texts' size against the authored one: 1, 1.25 or 1.5.
    float textScale = 1.0f;
};

}  // namespace engine
