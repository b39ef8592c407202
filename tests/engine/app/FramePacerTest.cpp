// Tests of FramePacer: frames at a target rate on a display's beat, whatever the beat.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/FramePacer.h"

namespace {

// The beats of a display at `hertz` over `seconds`, each up to 0.4 ms off its time (the same
// jitter on every run).
std::vector<double> Beats(double hertz, double seconds, double startMs = 1000.0) {
    std::vector<double> beats;
    const auto count = static_cast<int>(std::lround(hertz * seconds));
    for (int i = 0; i < count; ++i)
        beats.push_back(startMs + i * 1000.0 / hertz + 0.4 * std::sin(i * 1.7));
    return beats;
}

// The times of the beats that ran a frame.
std::vector<double> Frames(engine::FramePacer& pacer, const std::vector<double>& beats,
                           int target) {
    std::vector<double> frames;
    for (const double beat : beats)
        if (pacer.Due(beat, target))
            frames.push_back(beat);
    return frames;
}

// Every beat rate runs the target rate (or the beat's, when that is slower), and consecutive
// frames lie whole beats apart, never more than one beat beyond the frame period.
TEST(FramePacer, RunsTheTargetRateOnAnyBeat) {
    struct Row {
        double hertz;
        int target;
        double framesPerSecond;
    };
    for (const Row row : {Row{60, 60, 60}, Row{75, 60, 60}, Row{90, 60, 60}, Row{120, 60, 60},
                          Row{144, 60, 60}, Row{165, 60, 60}, Row{240, 60, 60}, Row{50, 60, 50},
                          Row{60, 30, 30}, Row{90, 30, 30}, Row{144, 30, 30}}) {
        SCOPED_TRACE(std::to_string(row.hertz) + " Hz, target " + std::to_string(row.target));
        engine::FramePacer pacer;
        const double seconds = 10.0;
        const std::vector<double> frames = Frames(pacer, Beats(row.hertz, seconds), row.target);
        EXPECT_NEAR(static_cast<double>(frames.size()) / seconds, row.framesPerSecond, 0.2);
        const double beatMs = 1000.0 / row.hertz, periodMs = 1000.0 / row.target;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            const double gap = frames[i] - frames[i - 1];
            ASSERT_GE(gap, beatMs - 1.0) << "frame " << i;
            ASSERT_LE(gap, std::max(periodMs, beatMs) + beatMs + 1.0) << "frame " << i;
        }
    }
}

// After a stall (a beat half a second late) the pacer goes on at the target rate instead of
// running a frame on every beat until it has caught up; no target runs every beat.
TEST(FramePacer, AStallIsNotMadeUpAndNoTargetRunsEveryBeat) {
    engine::FramePacer pacer;
    Frames(pacer, Beats(144, 2.0), 60);
    const std::vector<double> after = Frames(pacer, Beats(144, 1.0, 3500.0), 60);
    EXPECT_NEAR(static_cast<double>(after.size()), 60.0, 1.0);

    const std::vector<double> beats = Beats(144, 1.0);
    EXPECT_EQ(Frames(pacer, beats, 0).size(), beats.size());
}

}  // namespace
