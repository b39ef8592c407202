// MusicSynth: renders a piece of music as a seamless stereo loop.

#include "content/audio/MusicSynth.h"

#include <cmath>

#include "content/audio/DecayingVoice.h"
#include "content/audio/MelodyWriter.h"
#include "content/audio/OnePoleFilter.h"
#include "content/audio/SampleRate.h"
#include "content/audio/StereoTrack.h"
#include "content/audio/SynthRandom.h"

namespace content {

namespace {

// At middle C, about 261.6 Hz, this shifts each channel by 0.31 Hz, so left and right drift
// through one full beat in roughly 1.6 seconds.
constexpr double kPadDetune = 0.0012;
constexpr int kPluckPartials = 6;

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 57 gives 220
// Hz and 60 about 261.6 Hz.
double MidiHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Partial n gets the level brightness^(n-1)/n and a decay value that shrinks with n, so the upper
// partials fade first and the tone mellows as it rings. With brightness 0.45 the second partial
// starts at 0.225 and the third at about 0.07.
DecayingVoice PluckVoice(double brightness, double decayScale, int sampleRate) {
    std::vector<Partial> partials;
    for (int n = 1; n <= kPluckPartials; ++n) {
        partials.push_back({static_cast<double>(n), std::pow(brightness, n - 1) / n,
                            decayScale * 1.1 / std::pow(n, 0.7)});
    }
    return DecayingVoice(std::move(partials), 0.004, 0.08, sampleRate);
}

// The melody's dry note and its echoes: a little left of centre, then left after three
// eighths, right after six and left again after nine.
struct MelodyTap {
    int channel;
    int eighthsLater;
    float gain;
};
// The delays count eighths, so the echoes follow the tempo: an eighth of the menu music lasts a
// third of a second, which puts them one, two and three seconds after the note.
constexpr MelodyTap kMelodyTaps[] = {{StereoTrack::kLeft, 0, 0.85f},
                                     {StereoTrack::kRight, 0, 0.75f},
                                     {StereoTrack::kLeft, 3, 0.3f},
                                     {StereoTrack::kRight, 6, 0.22f},
                                     {StereoTrack::kLeft, 9, 0.1f}};

}  // namespace

MusicStyle MusicSynth::MenuStyle() {
    MusicStyle style;
    style.name = "menu";
    // Nothing in the menu's soft plucks and pads reaches 7 kHz, so half the usual rate loses
    // nothing and halves what the loop holds in memory while it plays.
    style.sampleRate = kSampleRate / 2;
    // Counted at this style's own halved rate: 60 * 22050 / 14700 = 90. Change the sample rate and
    // this must change with it, or the tempo shifts.
    style.beatFrames = 14700;  // 90 beats a minute
    style.keyMidi = 60;        // C major pentatonic
    // The chords are voiced so that each pad voice moves three semitones at most from one bar to
    // the next, also from the last chord back to the first.
    style.chords = {{0, {48, 52, 55}}, {9, {48, 52, 57}}, {5, {48, 53, 57}}, {7, {47, 50, 55}}};
    style.melodyLow = 64;
    style.melodyHigh = 84;
    style.seed = 0x3E21;
    style.brightness = 0.45;
    return style;
}

MusicStyle MusicSynth::GameStyle() {
    MusicStyle style;
    style.name = "game";
    style.beatFrames = 27000;  // 98 beats a minute
    style.keyMidi = 67;        // G major pentatonic
    style.chords = {{7, {50, 55, 59}}, {4, {52, 55, 59}}, {0, {52, 55, 60}}, {2, {50, 54, 57}}};
    style.melodyLow = 67;
    style.melodyHigh = 86;
    style.seed = 0x6A3E;
    style.brightness = 0.6;
    style.eighthArpeggio = true;
    style.shaker = true;
    return style;
}

// The loop is exactly bars * beatsPerBar * beatFrames frames long: the menu style gives 16 * 4 *
// 14700 = 940800, about 42.7 seconds. Ringing tails do not lengthen it, because the track wraps
// them to its start.
std::vector<float> MusicSynth::Render(const MusicStyle& style) {
    const std::size_t barFrames =
        static_cast<std::size_t>(style.beatsPerBar) * static_cast<std::size_t>(style.beatFrames);
    StereoTrack mix(static_cast<std::size_t>(style.bars) * barFrames);
    AddAccompaniment(style, barFrames, mix);
    AddMelody(style, mix);
    return std::move(mix.Samples());
}

// The accompaniment repeats with the chords: render one round of them as a loop of its own
// and lay it down as often as it fits.
void MusicSynth::AddAccompaniment(const MusicStyle& style, std::size_t barFrames,
                                  StereoTrack& mix) {
    // Only the bar count differs in this copy. Four chords in 16 bars make a round of 4 bars laid
    // down four times; three chords do not divide 16, so the round keeps all 16 bars and is laid
    // down once.
    MusicStyle round = style;
    if (!style.chords.empty() && style.bars % static_cast<int>(style.chords.size()) == 0) {
        round.bars = static_cast<int>(style.chords.size());
    }
    // The round wraps on its own length, so the tail of its last bar already sounds in its first
    // and the copies join without a gap.
    StereoTrack accompaniment(static_cast<std::size_t>(round.bars) * barFrames);
    AddPad(round, accompaniment);
    AddBass(round, accompaniment);
    AddArpeggio(round, accompaniment);
    if (style.shaker) {
        AddShaker(round, accompaniment);
    }
    // The round's bars divide the piece's bars, so the last copy ends exactly at the end of the
    // mix and none wraps onto the first.
    for (std::size_t offset = 0; offset < mix.Frames(); offset += accompaniment.Frames()) {
        mix.AddTrack(accompaniment, static_cast<std::int64_t>(offset));
    }
}

void MusicSynth::AddMelody(const MusicStyle& style, StereoTrack& mix) {
    // An odd beatFrames would lose half a sample per eighth here, and the melody would drift from
    // the bass, which is placed in whole beats.
    const int eighthFrames = style.beatFrames / 2;
    const DecayingVoice pluck = PluckVoice(style.brightness, 1.0, style.sampleRate);
    MelodyWriter writer(style);
    for (const MusicNote& note : writer.Compose()) {
        // The extra 0.6 seconds let the note ring past its written length; a quarter note in the
        // menu gets 0.67 + 0.6 seconds.
        const double seconds =
            static_cast<double>(note.lengthEighths * eighthFrames) / style.sampleRate + 0.6;
        const std::vector<float>& sound = pluck.Render(MidiHz(note.midi), seconds);
        const std::int64_t start = static_cast<std::int64_t>(note.startEighth) * eighthFrames;
        const float gain = 0.5f * note.velocity;
        // One rendering serves the dry note and its echoes. An echo past the end wraps: in a loop
        // of 128 eighths, a note at 127 has its first echo at 2.
        for (const MelodyTap& tap : kMelodyTaps) {
            mix.AddSpan(tap.channel,
                        start + static_cast<std::int64_t>(tap.eighthsLater) * eighthFrames,
                        sound.data(), sound.size(), gain * tap.gain);
        }
    }
}

void MusicSynth::AddPad(const MusicStyle& style, StereoTrack& mix) {
    const DecayingVoice pad({{1.0, 1.0, 6.0}, {2.0, 0.25, 3.0}, {3.0, 0.06, 2.0}}, 0.5, 0.5,
                            style.sampleRate);
    const std::int64_t barFrames = static_cast<std::int64_t>(style.beatsPerBar) * style.beatFrames;
    // Each chord starts 0.1 seconds before its bar and is asked to last half a second longer than
    // the bar, so neighbouring chords cross over for half a second instead of leaving a dip.
    const double seconds = static_cast<double>(barFrames) / style.sampleRate + 0.5;
    const auto early = static_cast<std::int64_t>(0.1 * style.sampleRate);
    for (int bar = 0; bar < style.bars; ++bar) {
        const MusicChord& chord = style.chords[static_cast<std::size_t>(bar) % style.chords.size()];
        for (int note : chord.padNotes) {
            const double hz = MidiHz(note);
            // Negative for the first bar, which relies on the track wrapping: that chord's onset
            // lands at the end of the loop, over the tail of the last chord.
            const std::int64_t start = bar * barFrames - early;
            // Detuned apart, the two channels beat slowly against each other.
            const std::vector<float>& low = pad.Render(hz * (1.0 - kPadDetune), seconds);
            mix.AddSpan(StereoTrack::kLeft, start, low.data(), low.size(), 0.13f);
            const std::vector<float>& high = pad.Render(hz * (1.0 + kPadDetune), seconds);
            mix.AddSpan(StereoTrack::kRight, start, high.data(), high.size(), 0.13f);
        }
    }
}

void MusicSynth::AddBass(const MusicStyle& style, StereoTrack& mix) {
    const DecayingVoice bass({{1.0, 1.0, 0.8}, {2.0, 0.3, 0.4}}, 0.01, 0.1, style.sampleRate);
    // At 1.8 beats a note is over before a second strike two beats later, so the low notes do not
    // pile up.
    const double seconds = 1.8 * style.beatFrames / style.sampleRate;
    const int strikesPerBar = style.eighthArpeggio ? 2 : 1;
    // With four beats and two strikes the bass falls on beats 0 and 2 of the bar.
    const int beatsApart = style.beatsPerBar / strikesPerBar;
    for (int bar = 0; bar < style.bars; ++bar) {
        const MusicChord& chord = style.chords[static_cast<std::size_t>(bar) % style.chords.size()];
        // Root pitch classes 0 to 11 map to notes 36 to 47, below the pads; class 9 becomes note
        // 45, which is 110 Hz.
        const double hz = MidiHz(36 + chord.rootPitchClass);
        for (int strike = 0; strike < strikesPerBar; ++strike) {
            const std::int64_t beat = bar * style.beatsPerBar + strike * beatsApart;
            const std::vector<float>& note = bass.Render(hz, seconds);
            const float gain = strike == 0 ? 0.4f : 0.3f;
            mix.AddSpan(StereoTrack::kLeft, beat * style.beatFrames, note.data(), note.size(),
                        gain);
            mix.AddSpan(StereoTrack::kRight, beat * style.beatFrames, note.data(), note.size(),
                        gain);
        }
    }
}

void MusicSynth::AddArpeggio(const MusicStyle& style, StereoTrack& mix) {
    static const int kOrder[] = {0, 1, 2, 1};
    // Less brightness and half the decay keep the arpeggio duller and shorter than the melody,
    // which uses the same pluck.
    const DecayingVoice pluck = PluckVoice(style.brightness * 0.7, 0.5, style.sampleRate);
    const int stepFrames = style.eighthArpeggio ? style.beatFrames / 2 : style.beatFrames;
    // Four quarter steps or eight eighth steps in a bar of four beats, so the four-step pattern
    // runs once or twice per bar.
    const int stepsPerBar = style.beatsPerBar * style.beatFrames / stepFrames;
    const double seconds = 2.0 * stepFrames / style.sampleRate + 0.3;
    MonoTrack arpeggio(mix.Frames(), true);
    for (int bar = 0; bar < style.bars; ++bar) {
        const MusicChord& chord = style.chords[static_cast<std::size_t>(bar) % style.chords.size()];
        for (int step = 0; step < stepsPerBar; ++step) {
            // The remainder keeps the pattern inside smaller chords: two notes give 0, 1, 0, 1. A
            // chord needs at least one pad note.
            const std::size_t tone =
                static_cast<std::size_t>(kOrder[step % 4]) % chord.padNotes.size();
            const std::int64_t start =
                (static_cast<std::int64_t>(bar) * stepsPerBar + step) * stepFrames;
            // Played an octave above the pad, with the first step of each bar slightly louder to
            // mark the downbeat.
            pluck.Play(arpeggio, start, MidiHz(chord.padNotes[tone] + 12),
                       step == 0 ? 0.16f : 0.12f, seconds);
        }
    }
    mix.AddMono(arpeggio, 0.7f, 0.9f);
}

void MusicSynth::AddShaker(const MusicStyle& style, StereoTrack& mix) {
    // Seeded from the style but not with the same seed, so the hiss has a sequence of its own and
    // still comes out the same on every render.
    SynthRandom random(style.seed ^ 0x5A4E);
    OnePoleFilter hiss(4000.0, style.sampleRate);
    const int eighthFrames = style.beatFrames / 2;
    const int eighths = style.bars * style.beatsPerBar * 2;
    const auto frames = static_cast<std::int64_t>(0.05 * style.sampleRate);
    const double decayFrames = 0.012 * style.sampleRate;
    const double attackFrames = 0.002 * style.sampleRate;
    MonoTrack shaker(mix.Frames(), true);
    // Odd eighths are the off-beats. Those with remainder 3, after the second and fourth beats of
    // a four-beat bar, get the stronger gain.
    for (int eighth = 1; eighth < eighths; eighth += 2) {
        const float gain = eighth % 4 == 3 ? 0.09f : 0.06f;
        const std::int64_t start = static_cast<std::int64_t>(eighth) * eighthFrames;
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            // The level starts at zero and climbs for 2 ms, which avoids a click; by the cut at 50
            // ms the decay has brought it below 2 percent.
            const double envelope = std::exp(-frame / decayFrames) *
                                    std::min(1.0, static_cast<double>(frame) / attackFrames);
            shaker.Add(start + frame,
                       hiss.HighPass(random.Bipolar()) * static_cast<float>(envelope) * gain);
        }
    }
    mix.AddMono(shaker, 0.7f, 1.0f);
}

}  // namespace content
