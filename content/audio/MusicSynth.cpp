#include "content/audio/MusicSynth.h"

#include <cmath>

#include "content/audio/DecayingVoice.h"
#include "content/audio/MelodyWriter.h"
#include "content/audio/OnePoleFilter.h"
#include "content/audio/SampleRate.h"
#include "content/audio/SynthRandom.h"

namespace content {

namespace {

constexpr double kPadDetune = 0.0012;
constexpr int kPluckPartials = 6;

double MidiHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

DecayingVoice PluckVoice(double brightness, double decayScale) {
    std::vector<Partial> partials;
    for (int n = 1; n <= kPluckPartials; ++n) {
        partials.push_back({static_cast<double>(n), std::pow(brightness, n - 1) / n,
                            decayScale * 1.1 / std::pow(n, 0.7)});
    }
    return DecayingVoice(std::move(partials), 0.004, 0.08);
}

}  // namespace

// The melody stays apart until the mix because its echoes are made from it; everything else
// goes straight into the left and right channels.
struct MusicSynth::Layers {
    explicit Layers(std::size_t frames)
        : melody(frames, true), left(frames, true), right(frames, true) {}

    void AddCentred(const MonoTrack& track, float leftGain, float rightGain) {
        left.AddTrack(track, leftGain);
        right.AddTrack(track, rightGain);
    }

    MonoTrack melody, left, right;
};

MusicStyle MusicSynth::MenuStyle() {
    MusicStyle style;
    style.name = "menu";
    style.beatFrames = 29400;  // 90 beats a minute
    style.keyMidi = 60;        // C major pentatonic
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

std::vector<float> MusicSynth::Render(const MusicStyle& style) {
    const std::size_t barFrames =
        static_cast<std::size_t>(style.beatsPerBar) * static_cast<std::size_t>(style.beatFrames);
    Layers layers(static_cast<std::size_t>(style.bars) * barFrames);
    AddMelody(style, layers);
    // The accompaniment repeats with the chords: render one round of them as a loop of its
    // own and lay it down as often as it fits.
    MusicStyle round = style;
    if (!style.chords.empty() && style.bars % static_cast<int>(style.chords.size()) == 0) {
        round.bars = static_cast<int>(style.chords.size());
    }
    Layers accompaniment(static_cast<std::size_t>(round.bars) * barFrames);
    AddPad(round, accompaniment);
    AddBass(round, accompaniment);
    AddArpeggio(round, accompaniment);
    if (style.shaker) {
        AddShaker(round, accompaniment);
    }
    for (std::size_t offset = 0; offset < layers.melody.Length();
         offset += accompaniment.left.Length()) {
        const auto at = static_cast<std::int64_t>(offset);
        layers.left.AddTrack(accompaniment.left, 1.0f, at);
        layers.right.AddTrack(accompaniment.right, 1.0f, at);
    }
    return Mix(layers, style.beatFrames / 2);
}

void MusicSynth::AddMelody(const MusicStyle& style, Layers& layers) {
    const int eighthFrames = style.beatFrames / 2;
    const DecayingVoice pluck = PluckVoice(style.brightness, 1.0);
    MelodyWriter writer(style);
    for (const MusicNote& note : writer.Compose()) {
        const double seconds =
            static_cast<double>(note.lengthEighths * eighthFrames) / kSampleRate + 0.6;
        pluck.Play(layers.melody, static_cast<std::int64_t>(note.startEighth) * eighthFrames,
                   MidiHz(note.midi), 0.5f * note.velocity, seconds);
    }
}

void MusicSynth::AddPad(const MusicStyle& style, Layers& layers) {
    const DecayingVoice pad({{1.0, 1.0, 6.0}, {2.0, 0.25, 3.0}, {3.0, 0.06, 2.0}}, 0.5, 0.5);
    const std::int64_t barFrames = static_cast<std::int64_t>(style.beatsPerBar) * style.beatFrames;
    const double seconds = static_cast<double>(barFrames) / kSampleRate + 0.5;
    const auto early = static_cast<std::int64_t>(0.1 * kSampleRate);
    for (int bar = 0; bar < style.bars; ++bar) {
        const MusicChord& chord = style.chords[static_cast<std::size_t>(bar) % style.chords.size()];
        for (int note : chord.padNotes) {
            const double hz = MidiHz(note);
            const std::int64_t start = bar * barFrames - early;
            pad.Play(layers.left, start, hz * (1.0 - kPadDetune), 0.13f, seconds);
            pad.Play(layers.right, start, hz * (1.0 + kPadDetune), 0.13f, seconds);
        }
    }
}

void MusicSynth::AddBass(const MusicStyle& style, Layers& layers) {
    const DecayingVoice bass({{1.0, 1.0, 0.8}, {2.0, 0.3, 0.4}}, 0.01, 0.1);
    const double seconds = 1.8 * style.beatFrames / kSampleRate;
    const int strikesPerBar = style.eighthArpeggio ? 2 : 1;
    const int beatsApart = style.beatsPerBar / strikesPerBar;
    MonoTrack low(layers.left.Length(), true);
    for (int bar = 0; bar < style.bars; ++bar) {
        const MusicChord& chord = style.chords[static_cast<std::size_t>(bar) % style.chords.size()];
        const double hz = MidiHz(36 + chord.rootPitchClass);
        for (int strike = 0; strike < strikesPerBar; ++strike) {
            const std::int64_t beat = bar * style.beatsPerBar + strike * beatsApart;
            bass.Play(low, beat * style.beatFrames, hz, strike == 0 ? 0.4f : 0.3f, seconds);
        }
    }
}

void MusicSynth::AddArpeggio(const MusicStyle& style, Layers& layers) {
    static const int kOrder[] = {0, 1, 2, 1};
    const DecayingVoice pluck = PluckVoice(style.brightness * 0.7, 0.5);
    const int stepFrames = style.eighthArpeggio ? style.beatFrames / 2 : style.beatFrames;
    const int stepsPerBar = style.beatsPerBar * style.beatFrames / stepFrames;
    const double seconds = 2.0 * stepFrames / kSampleRate + 0.3;
    MonoTrack arpeggio(layers.left.Length(), true);
    for (int bar = 0; bar < style.bars; ++bar) {
        const MusicChord& chord = style.chords[static_cast<std::size_t>(bar) % style.chords.size()];
        for (int step = 0; step < stepsPerBar; ++step) {
            const std::size_t tone =
                static_cast<std::size_t>(kOrder[step % 4]) % chord.padNotes.size();
            const std::int64_t start =
                (static_cast<std::int64_t>(bar) * stepsPerBar + step) * stepFrames;
            pluck.Play(arpeggio, start, MidiHz(chord.padNotes[tone] + 12),
                       step == 0 ? 0.16f : 0.12f, seconds);
        }
    }
    layers.AddCentred(arpeggio, 0.7f, 0.9f);
}

void MusicSynth::AddShaker(const MusicStyle& style, Layers& layers) {
    SynthRandom random(style.seed ^ 0x5A4E);
    OnePoleFilter hiss(4000.0, kSampleRate);
    const int eighthFrames = style.beatFrames / 2;
    const int eighths = style.bars * style.beatsPerBar * 2;
    const auto frames = static_cast<std::int64_t>(0.05 * kSampleRate);
    const double decayFrames = 0.012 * kSampleRate;
    const double attackFrames = 0.002 * kSampleRate;
    MonoTrack shaker(layers.left.Length(), true);
    for (int eighth = 1; eighth < eighths; eighth += 2) {
        const float gain = eighth % 4 == 3 ? 0.09f : 0.06f;
        const std::int64_t start = static_cast<std::int64_t>(eighth) * eighthFrames;
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            const double envelope = std::exp(-frame / decayFrames) *
                                    std::min(1.0, static_cast<double>(frame) / attackFrames);
            shaker.Add(start + frame,
                       hiss.HighPass(random.Bipolar()) * static_cast<float>(envelope) * gain);
        }
    }
    layers.AddCentred(shaker, 0.7f, 1.0f);
}

std::vector<float> MusicSynth::Mix(Layers& layers, int eighthFrames) {
    layers.left.AddTrack(layers.melody, 0.3f, 3 * eighthFrames);
    layers.right.AddTrack(layers.melody, 0.22f, 6 * eighthFrames);
    layers.left.AddTrack(layers.melody, 0.1f, 9 * eighthFrames);
    const std::size_t frames = layers.melody.Length();
    std::vector<float> stereo(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float melody = layers.melody.Samples()[i];
        stereo[2 * i] = layers.left.Samples()[i] + 0.85f * melody;
        stereo[2 * i + 1] = layers.right.Samples()[i] + 0.75f * melody;
    }
    return stereo;
}

}  // namespace content
