// Tests of FrameStats: what --stats prints.

#include <chrono>

#include <gtest/gtest.h>

#include "frontends/sdl/FrameStats.h"
#include "frontends/sdl/FrameTimeHistogram.h"

namespace desktop::testing {
namespace {

using std::chrono::milliseconds;

TEST(FrameTimeHistogramTest, PercentilesAndMean) {
    FrameTimeHistogram histogram;
    EXPECT_EQ(histogram.PercentileSeconds(0.5), 0.0);
    for (int i = 0; i < 90; ++i)
        histogram.Add(0.010);
    for (int i = 0; i < 10; ++i)
        histogram.Add(0.030);
    EXPECT_EQ(histogram.count(), 100);
    EXPECT_NEAR(histogram.MeanSeconds(), 0.012, 1e-9);
    EXPECT_NEAR(histogram.PercentileSeconds(0.5), 0.010, 2e-4);
    EXPECT_NEAR(histogram.PercentileSeconds(0.9), 0.010, 2e-4);
    EXPECT_NEAR(histogram.PercentileSeconds(0.91), 0.030, 2e-4);
    histogram.Add(3.0);  // a long stall is placed within 1 % and counts in the mean
    EXPECT_NEAR(histogram.PercentileSeconds(1.0), 3.0, 0.03);
    EXPECT_NEAR(histogram.MeanSeconds(), (0.012 * 100 + 3.0) / 101, 1e-9);
}

// A machine too slow for the game: every frame takes longer than a quarter of a second. The
// typical rate and the busy percentile must still be those of the frames.
TEST(FrameStatsTest, SlowFramesGiveTheirOwnRateAndPercentile) {
    struct Case {
        int frameMs;
        double fps;
    };
    for (const Case c : {Case{300, 3.33}, Case{400, 2.5}, Case{1200, 0.833}, Case{7000, 0.143}}) {
        FrameStats stats;
        auto when = FrameStats::Clock::now();
        for (int i = 0; i < 20; ++i) {
            stats.FramePresentedAt(when, 30, c.frameMs / 1000.0);
            when += milliseconds(c.frameMs);
        }
        EXPECT_NEAR(stats.TypicalFramesPerSecond(), c.fps, c.fps * 0.01) << c.frameMs << " ms";
        EXPECT_NEAR(stats.busy().PercentileSeconds(0.95), c.frameMs / 1000.0, c.frameMs * 1e-5)
            << c.frameMs << " ms";
    }
}

// A loading stall drags the whole-run rate down, while the typical rate shows the loop's pace.
TEST(FrameStatsTest, WholeRunAndTypicalRatesAndBusyTime) {
    FrameStats stats;
    auto when = FrameStats::Clock::now();
    stats.FramePresentedAt(when, 5, 0.004);
    when += milliseconds(500);
    stats.FramePresentedAt(when, 5, 0.4);
    for (int i = 0; i < 60; ++i) {
        when += milliseconds(20);
        stats.FramePresentedAt(when, 3, 0.012);
    }
    EXPECT_EQ(stats.frames(), 62);
    EXPECT_NEAR(stats.FramesPerSecond(), 61.0 / 1.7, 0.01);
    EXPECT_NEAR(stats.TypicalFramesPerSecond(), 50.0, 0.5);
    EXPECT_NEAR(stats.busy().PercentileSeconds(0.95), 0.012, 2e-4);
    const std::string report = stats.Report();
    EXPECT_NE(report.find("frames 62"), std::string::npos) << report;
    EXPECT_NE(report.find("(typical 49.9)"), std::string::npos) << report;
    EXPECT_NE(report.find("draw calls per frame (last 3)"), std::string::npos) << report;
}

}  // namespace
}  // namespace desktop::testing
