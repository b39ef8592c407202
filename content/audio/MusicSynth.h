#pragma once

#include <cstdint>
#include <vector>

#include "content/audio/MonoTrack.h"
#include "content/audio/MusicStyle.h"

namespace content {

// Renders a piece of music as a seamless stereo loop: a plucked pentatonic melody with a
// soft echo, a slow pad, a bass note per bar, an arpeggio and, if the style asks, a light
// shaker. Every layer is written into looping tracks, so notes that ring past the end of the
// loop carry on at its start and the loop has no seam.
class MusicSynth {
  public:
    static constexpr float kPeak = 0.5f;

    static MusicStyle MenuStyle();
    static MusicStyle GameStyle();

    // Interleaved stereo samples, not yet levelled.
    static std::vector<float> Render(const MusicStyle& style);

  private:
    struct Layers;

    static void AddMelody(const MusicStyle& style, Layers& layers);
    static void AddPad(const MusicStyle& style, Layers& layers);
    static void AddBass(const MusicStyle& style, Layers& layers);
    static void AddArpeggio(const MusicStyle& style, Layers& layers);
    static void AddShaker(const MusicStyle& style, Layers& layers);
    static std::vector<float> Mix(Layers& layers, int eighthFrames);
};

}  // namespace content
