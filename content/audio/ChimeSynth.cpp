// ChimeSynth: Bell-like chimes for the stars of the game-over dialog.

#include "content/audio/ChimeSynth.h"

#include <algorithm>
#include <cmath>

#include "content/audio/DecayingVoice.h"
#include "content/audio/SampleRate.h"

namespace content {

namespace {

// Renders the star chimes and the jingle as mono float buffers. Each sound makes a one-shot track,
// builds its timbres as DecayingVoice partial tables, and lets them add notes at sample offsets.
// Every note is given just the time left in the track, so its falling edge ends with the buffer
// instead of being cut off.
constexpr double kStarSeconds = 1.0;
constexpr double kJingleSeconds = 2.0;

double MidiHz(int midi) {
    // MIDI note 69 is the A at 440 Hz and twelve steps double the frequency, so 84 gives 440 *
    // 2^(15/12), about 1046.5 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::int64_t At(double seconds) {
    return static_cast<std::int64_t>(seconds * kSampleRate);
}

// The ratios 2.76 and 4.07 are not whole multiples, which gives the metallic colour, whereas Pluck
// keeps to whole harmonics. decayScale stretches all decays alike, so the balance between partials
// at the strike stays the same.
DecayingVoice Bell(double decayScale) {
    return DecayingVoice({{1.0, 1.0, 0.50 * decayScale},
                          {2.0, 0.30, 0.30 * decayScale},
                          {2.76, 0.15, 0.18 * decayScale},
                          {4.07, 0.07, 0.11 * decayScale}},
                         0.002, 0.08);
}

DecayingVoice Pluck() {
    return DecayingVoice({{1.0, 1.0, 0.45},
                          {2.0, 0.45, 0.25},
                          {3.0, 0.25, 0.15},
                          {4.0, 0.12, 0.10},
                          {5.0, 0.06, 0.07}},
                         0.003, 0.05);
}

struct JingleNote {
    double at;
    int midi;
    float gain;
    bool bell;
};

// C major pentatonic: a quick run up to the high C, a chord under it, then a sparkle.
constexpr JingleNote kJingle[] = {
    {0.00, 72, 0.7f, false}, {0.10, 76, 0.7f, false}, {0.20, 79, 0.7f, false},
    {0.30, 81, 0.7f, false}, {0.42, 84, 1.0f, true},  {0.42, 76, 0.5f, false},
    {0.42, 79, 0.5f, false}, {0.42, 60, 0.6f, false}, {0.66, 88, 0.35f, true},
    {0.78, 91, 0.3f, true},  {0.90, 96, 0.25f, true},
};

}  // namespace

double ChimeSynth::StarHz(int index) {
    static const int kStarMidi[kStars] = {84, 88, 91};  // C6, E6, G6
    // An index outside the table takes the nearest star: 5 sounds like 2, and -1 like 0.
    return MidiHz(kStarMidi[std::clamp(index, 0, kStars - 1)]);
}

std::vector<float> ChimeSynth::Star(int index) {
    MonoTrack track(static_cast<std::size_t>(kStarSeconds * kSampleRate), false);
    Bell(1.0).Play(track, 0, StarHz(index), 1.0f, kStarSeconds);
    // A faint second strike an octave up gives the chime its shimmer.
    Bell(0.5).Play(track, At(0.03), StarHz(index) * 2.0, 0.12f, kStarSeconds - 0.03);
    // Samples() returns a reference, so without the move the whole buffer would be copied.
    return std::move(track.Samples());
}

std::vector<float> ChimeSynth::WinJingle() {
    MonoTrack track(static_cast<std::size_t>(kJingleSeconds * kSampleRate), false);
    const DecayingVoice bell = Bell(2.0);
    const DecayingVoice pluck = Pluck();
    for (const JingleNote& note : kJingle) {
        const DecayingVoice& voice = note.bell ? bell : pluck;
        // The note at 0.42 s gets 1.58 s, ending with the two-second track.
        voice.Play(track, At(note.at), MidiHz(note.midi), note.gain, kJingleSeconds - note.at);
    }
    return std::move(track.Samples());
}

}  // namespace content
