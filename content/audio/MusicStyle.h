#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/audio/SampleRate.h"

namespace content {

// A chord of the accompaniment: the pitch class of its bass note and the MIDI notes of the pad.
struct MusicChord {
    int rootPitchClass;
    std::vector<int> padNotes;
};

// How one piece of looping music is put together. Positions are counted in eighth notes.
struct MusicStyle {
    std::string name;
    int sampleRate = kSampleRate;
    int beatFrames = 29400;  // one quarter note, in samples (must be even)
    int beatsPerBar = 4;
    int bars = 16;  // a whole number of four-bar phrases
    int keyMidi = 60;
    std::vector<MusicChord> chords;  // one per bar, repeated
    int melodyLow = 64;
    int melodyHigh = 84;
    std::uint64_t seed = 1;
    double brightness = 0.5;      // how much of the upper partials the plucked melody keeps
    bool eighthArpeggio = false;  // arpeggio in eighths instead of quarters
    bool shaker = false;          // a soft shaker on the off-beats
};

// One note of the melody.
struct MusicNote {
    int startEighth;
    int lengthEighths;
    int midi;
    float velocity;
};

}  // namespace content
