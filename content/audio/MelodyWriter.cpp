// MelodyWriter: writes a pentatonic melody over the style's chords.

#include "content/audio/MelodyWriter.h"

#include <algorithm>
#include <cstdlib>

namespace content {

namespace {

// Composes a melody as a seeded random walk over the key's pentatonic notes. The constructor lists
// the playable notes in scale_ and starts in the middle; Compose then writes phrases, which write
// bars, which step current_ note by note and pull it to a chord tone or the key note at set
// places. current_ and random_ carry over from bar to bar, so notes must be written in order, and
// a second Compose continues the walk instead of repeating the tune.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

// Onsets within a bar, in eighths.
const std::vector<std::vector<int>> kRhythms = {
    {0, 2, 4, 6}, {0, 3, 4, 6}, {0, 2, 3, 4, 6}, {0, 4, 6}, {0, 2, 4}, {0, 1, 2, 4, 6},
};
// Two onsets leave a long final note: in a bar of four beats it lasts from eighth 2 to the end,
// six eighths.
const std::vector<int> kPhraseEnd = {0, 2};

// Listing the single steps twice makes them twice as likely as the double ones. There is no zero,
// so a step always asks for movement.
constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2};

int PitchClass(int midi) {
    // The remainder of a negative number is negative in C++, so 12 is added: three semitones below
    // the key, -3, becomes 9, a scale degree.
    return ((midi % 12) + 12) % 12;
}

}  // namespace

// The style is held by reference and must outlive the writer. Notes are gathered in rising order,
// so neighbouring indices in scale_ are neighbouring pitches, which the walk and the nearest-note
// searches rely on.
MelodyWriter::MelodyWriter(const MusicStyle& style) : style_(style), random_(style.seed) {
    for (int midi = style.melodyLow; midi <= style.melodyHigh; ++midi) {
        const int degree = PitchClass(midi - style.keyMidi);
        if (std::find(std::begin(kPentatonic), std::end(kPentatonic), degree) !=
            std::end(kPentatonic)) {
            scale_.push_back(midi);
        }
    }
    current_ = static_cast<int>(scale_.size()) / 2;
}

std::vector<MusicNote> MelodyWriter::Compose() {
    std::vector<MusicNote> notes;
    // Later code indexes scale_ and takes a remainder by the number of chords, so neither may be
    // empty.
    if (scale_.empty() || style_.chords.empty()) {
        return notes;
    }
    // Only whole phrases are written, and at least one: 10 bars give two phrases, while 3 bars
    // still give a full four-bar phrase.
    const int phrases = std::max(1, style_.bars / kPhraseBars);
    const int phraseEighths = kPhraseBars * BarEighths();
    std::vector<MusicNote> first;
    for (int phrase = 0; phrase < phrases; ++phrase) {
        // The third phrase repeats the first, shifted by two phrases (64 eighths with four beats
        // to a bar). Copying leaves current_ and random_ alone, so the phrase after it carries on
        // from the end of the second.
        if (phrase == 2) {
            for (MusicNote note : first) {
                note.startEighth += 2 * phraseEighths;
                notes.push_back(note);
            }
            continue;
        }
        const std::size_t before = notes.size();
        WritePhrase(phrase * kPhraseBars, phrase == phrases - 1, notes);
        if (phrase == 0) {
            first.assign(notes.begin() + static_cast<std::ptrdiff_t>(before), notes.end());
        }
    }
    return notes;
}

void MelodyWriter::WritePhrase(int firstBar, bool closing, std::vector<MusicNote>& notes) {
    for (int bar = firstBar; bar < firstBar + kPhraseBars; ++bar) {
        const bool lastBar = bar == firstBar + kPhraseBars - 1;
        if (!lastBar) {
            WriteBar(bar, PickRhythm(), Landing::Free, notes);
        } else {
            WriteBar(bar, kPhraseEnd, closing ? Landing::Home : Landing::ChordTone, notes);
        }
    }
}

void MelodyWriter::WriteBar(int bar, const std::vector<int>& onsets, Landing landing,
                            std::vector<MusicNote>& notes) {
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const int onset = onsets[i];
        const int next = i + 1 < onsets.size() ? onsets[i + 1] : BarEighths();
        // Kept from before the step, so that a phrase ending can avoid the note just played.
        const int previous = current_;
        current_ = WalkFrom(current_);
        const bool lastNote = i + 1 == onsets.size();
        if (lastNote && landing == Landing::ChordTone) {
            // Tested before the downbeat case, because only this call passes the note to avoid.
            current_ = NearestChordTone(current_, bar, previous);
        } else if (onset == 0) {
            current_ = NearestChordTone(current_, bar);
        }
        if (lastNote && landing == Landing::Home) {
            // Applied last, so the key note overrides any earlier choice.
            current_ = NearestPitchClass(current_, PitchClass(style_.keyMidi));
        }
        const float accent = onset == 0 ? 1.0f : (onset % 2 == 0 ? 0.85f : 0.7f);
        const auto velocity = accent * static_cast<float>(random_.Range(0.92, 1.0));
        // Each note lasts until the next onset: {0, 3, 4, 6} in an eight-eighth bar gives lengths
        // 3, 1, 2 and 2.
        notes.push_back({bar * BarEighths() + onset, next - onset, scale_[current_], velocity});
    }
}

const std::vector<int>& MelodyWriter::PickRhythm() {
    return kRhythms[static_cast<std::size_t>(random_.Below(static_cast<int>(kRhythms.size())))];
}

int MelodyWriter::WalkFrom(int index) {
    const int last = static_cast<int>(scale_.size()) - 1;
    int moved = index + kSteps[random_.Below(static_cast<int>(std::size(kSteps)))];
    if (moved < 0 || moved > last) {
        // The step is mirrored: from index 0, a step of -2 leads to 2. The clamp below catches
        // scales too short for that, such as a single note.
        moved = 2 * index - moved;  // bounce off the edge of the range
    }
    return std::clamp(moved, 0, last);
}

int MelodyWriter::NearestChordTone(int index, int bar, int avoid) const {
    // Chords change with each bar and start over when they run out: with four chords, bar 5 uses
    // chord 1.
    const MusicChord& chord = style_.chords[static_cast<std::size_t>(bar) % style_.chords.size()];
    int best = index;
    int bestDistance = 1 << 20;
    for (int candidate = 0; candidate < static_cast<int>(scale_.size()); ++candidate) {
        const bool inChord = std::any_of(
            chord.padNotes.begin(), chord.padNotes.end(),
            [&](int padNote) { return PitchClass(padNote) == PitchClass(scale_[candidate]); });
        // The penalty only makes the avoided note less attractive; it is still chosen when it is
        // the only chord tone in range.
        const int distance = std::abs(candidate - index) + (candidate == avoid ? 3 : 0);
        if (inChord && distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    // Without a chord tone in range this is still the index passed in.
    return best;
}

int MelodyWriter::NearestPitchClass(int index, int pitchClass) const {
    int best = index;
    int bestDistance = 1 << 20;
    for (int candidate = 0; candidate < static_cast<int>(scale_.size()); ++candidate) {
        const int distance = std::abs(candidate - index);
        // The strict comparison gives a tie to the lower note, as the search runs upwards.
        if (PitchClass(scale_[candidate]) == pitchClass && distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace content
