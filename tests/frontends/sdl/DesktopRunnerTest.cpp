// Tests of DesktopRunner: the desktop loop.

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "frontends/gl/TestScene.h"
#include "frontends/sdl/DesktopRunner.h"
#include "frontends/sdl/SdlWindow.h"
#include "support/TempFolder.h"

#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace desktop::testing {
namespace {

// Runs the real desktop loop on a hidden window and checks what ends it: a written screenshot, the
// game quitting or a time limit. SetUp picks drivers that work without a display or sound card,
// probes for OpenGL and fills in the shared options. Each test then adjusts those options, and a
// hook called before each frame counts the frames.
class DesktopRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // Without a display SDL draws offscreen. A driver set by the caller stays, because setenv
        // is told not to overwrite.
        if (!display || !*display)
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        // A small probe window tells a machine without OpenGL, where the tests are skipped, from a
        // failure of the loop itself.
        if (!SdlWindow::Open({"probe", 64, 64, true}, error))
            GTEST_SKIP() << "no OpenGL window can be opened here: " << error;
        options.width = 320;
        options.height = 180;
        options.hidden = true;
        options.beforeFrame = [this](engine::World&) { ++frames; };
    }
    DesktopOptions options;
    int frames = 0;
};

TEST_F(DesktopRunnerTest, WritesTheScreenshotAtItsTimeAndEnds) {
    TestScene scene;
    const auto path = testing_support::TempFolder("runner") / "screenshot.png";
    options.screenshotPath = path.string();
    options.screenshotAt = 0.05;
    ASSERT_EQ(RunDesktop(scene.world, options), 0);
    EXPECT_GE(scene.world.clock().time, 0.05);
    EXPECT_GE(frames, 1);
    EXPECT_EQ(scene.world.app().screenWidth, 320);
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the layout at four bytes a pixel, whatever the file holds; the
    // loop below relies on that stride.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    bool varied = false;
    // Compares red, green and blue of each later pixel with the first one and stops at the first
    // difference. Alpha is left out.
    for (int i = 4; i < w * h * 4 && !varied; i += 4)
        varied = std::memcmp(pixels, pixels + i, 3) != 0;
    EXPECT_TRUE(varied) << "the frame is not one flat colour";
    stbi_image_free(pixels);
}

TEST_F(DesktopRunnerTest, StopsWhenTheGameQuits) {
    TestScene scene;
    // This replaces the counting hook, so it counts for itself. Exactly 3 means that no frame
    // begins after the one that quits.
    options.beforeFrame = [this](engine::World& world) {
        if (++frames == 3)
            world.app().Quit();
    };
    EXPECT_EQ(RunDesktop(scene.world, options), 0);
    EXPECT_EQ(frames, 3);
}

TEST_F(DesktopRunnerTest, StopsAfterItsSecondsAndHonoursTheFrameRate) {
    TestScene scene;
    scene.world.app().targetFrameRate = 15;
    options.seconds = 0.5;
    EXPECT_EQ(RunDesktop(scene.world, options), 0);
    EXPECT_GE(frames, 1);
    // 15 frames per second for 0.5 seconds is 7.5, so 10 leaves some room, while an unlimited loop
    // at 60 would reach 30.
    EXPECT_LE(frames, 10) << "at most 15 frames per second for half a second";
}

TEST_F(DesktopRunnerTest, AScreenshotTimeNeverReachedIsAFailure) {
    TestScene scene;
    options.screenshotPath = (testing_support::TempFolder("runner") / "never.png").string();
    options.screenshotAt = 60.0;
    // The run ends long before the 60 seconds at which the picture is due, so the status must be
    // 1.
    options.seconds = 0.1;
    EXPECT_EQ(RunDesktop(scene.world, options), 1);
}

}  // namespace
}  // namespace desktop::testing
