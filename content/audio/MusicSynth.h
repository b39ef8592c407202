#pragma once

#include <cstdint>
#include <vector>

#include "content/audio/MonoTrack.h"
#include "content/audio/MusicStyle.h"
#include "content/audio/StereoTrack.h"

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
    static void AddAccompaniment(const MusicStyle& style, std::size_t barFrames, StereoTrack& mix);
    static void AddMelody(const MusicStyle& style, StereoTrack& mix);
    static void AddPad(const MusicStyle& style, StereoTrack& mix);
    static void AddBass(const MusicStyle& style, StereoTrack& mix);
    static void AddArpeggio(const MusicStyle& style, StereoTrack& mix);
    static void AddShaker(const MusicStyle& style, StereoTrack& mix);
};

}  // namespace content
