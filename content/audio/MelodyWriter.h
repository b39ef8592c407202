#pragma once

#include <vector>

#include "content/audio/MusicStyle.h"
#include "content/audio/SynthRandom.h"

namespace content {

// Writes a pentatonic melody over the style's chords, in four-bar phrases with the form
// A B A C: the repeated phrase gives the tune something to remember, and the last phrase
// comes home to the key note so that the loop closes where it began.
class MelodyWriter {
  public:
    explicit MelodyWriter(const MusicStyle& style);

    std::vector<MusicNote> Compose();

  private:
    static constexpr int kPhraseBars = 4;

    void WritePhrase(int firstBar, bool closing, std::vector<MusicNote>& notes);
    // How the last note of a bar is chosen: freely, on a tone of the bar's chord (the end of
    // a phrase), or on the key note (the end of the piece).
    enum class Landing { Free, ChordTone, Home };

    void WriteBar(int bar, const std::vector<int>& onsets, Landing landing,
                  std::vector<MusicNote>& notes);
    const std::vector<int>& PickRhythm();
    int WalkFrom(int index);
    // The chord tone nearest to index; `avoid` (an index, or -1) is passed over when another
    // chord tone lies within two steps, so that a phrase does not end on a repeated note.
    int NearestChordTone(int index, int bar, int avoid = -1) const;
    int NearestPitchClass(int index, int pitchClass) const;
    int BarEighths() const { return style_.beatsPerBar * 2; }

    const MusicStyle& style_;
    SynthRandom random_;
    std::vector<int> scale_;  // the pentatonic notes within the melody's range
    int current_ = 0;         // index into scale_
};

}  // namespace content
