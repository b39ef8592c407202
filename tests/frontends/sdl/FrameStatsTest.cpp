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
    histogram.Add(3.0);  // a long stall lands in the last bin and still counts in the mean
    EXPECT_NEAR(histogram.PercentileSeconds(1.0), 0.25, 1e-4);
    EXPECT_NEAR(histogram.MeanSeconds(), (0.012 * 100 + 3.0) / 101, 1e-9);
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
