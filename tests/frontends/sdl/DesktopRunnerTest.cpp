// Tests of DesktopRunner: the desktop loop.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScreenRect.h"
#include "frontends/gl/TestScene.h"
#include "frontends/sdl/DesktopRunner.h"
#include "frontends/sdl/SdlWindow.h"
#include "support/TempFolder.h"

#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace desktop::testing {
namespace {

class DesktopRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        if (!SdlWindow::Open({"probe", 64, 64, true}, error))
            GTEST_SKIP() << "no OpenGL window can be opened here: " << error;
        options.width = 320;
        options.height = 180;
        options.hidden = true;
        options.beforeFrame = [this](engine::World&) { ++frames; };
        // The loop's own clock, which only its waits move on: no test here reads the wall clock.
        options.clock = [this] { return seconds; };
        options.wait = [this](double wait) { seconds += wait; };
    }
    DesktopOptions options;
    int frames = 0;
    double seconds = 100.0;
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

// At 15 frames a second a frame is due every 1/15 s: frame k starts (k - 1) / 15 s in, and the
// ninth is the first to end at or after half a second. The world steps by the time measured.
TEST_F(DesktopRunnerTest, StopsAfterItsSecondsAndHonoursTheFrameRate) {
    TestScene scene;
    scene.world.app().targetFrameRate = 15;
    options.seconds = 0.5;
    const double before = scene.world.clock().time;
    EXPECT_EQ(RunDesktop(scene.world, options), 0);
    EXPECT_EQ(frames, 9);
    EXPECT_NEAR(scene.world.clock().time - before, 9.0 / 15.0, 1e-4);
}

// Work inside a frame: it moves the loop's clock on by what the frame costs.
class FrameCost : public engine::Component {
  public:
    std::function<void()> work;
    void OnFrame() override { work(); }
};

// A frame faster than its period waits for the rest of it; after a stall the frames keep one
// period apart again rather than rushing to make up the time lost, and the stall steps the world
// by a tenth of a second at most.
TEST_F(DesktopRunnerTest, FramesKeepTheirPeriodAndAStallIsNeitherMadeUpNorALeap) {
    TestScene scene;
    scene.world.app().targetFrameRate = 30;
    int costed = 0;
    scene.world.CreateObject("Work").AddComponent<FrameCost>().work = [&] {
        seconds += ++costed == 3 ? 0.5 : 0.01;
    };
    std::vector<double> steps;
    double last = scene.world.clock().time;
    options.beforeFrame = [&](engine::World& world) {
        steps.push_back(world.clock().time - last);
        last = world.clock().time;
        if (++frames == 6)
            world.app().Quit();
    };
    EXPECT_EQ(RunDesktop(scene.world, options), 0);
    const double period = 1.0 / 30.0;
    const std::vector<double> expected{0.0, period, period, period, 0.1, period};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 1e-4) << "the step of frame " << i;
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

// ---- The phases of one frame ----------------------------------------------------------------

// A phase noted in the log as it runs, with the frame it runs in.
void Note(const std::string& phase) {
    engine::Log::Info("phase " + std::to_string(engine::Time::frameCount()) + " " + phase);
}

class FirstFrameNote : public engine::Component {
  public:
    void OnFirstFrame() override { Note("first frames"); }
};

class DestroyNote : public engine::Component {
  public:
    void OnDestroy() override { Note("deferred destruction"); }
};

// Meets every phase in every frame: a finger goes down or up on it, it makes a component whose
// first frame comes in the next frame, runs every frame and a frame task, destroys an object and
// asks for a scene that loads at the end of the next frame.
class PhaseRecorder : public engine::Component, public engine::PointerHandler {
  public:
    void OnPointerDown() override { Note("input"); }
    void OnPointerUp() override { Note("input"); }
    void OnFirstFrame() override { StartTask(EveryFrame()); }
    void OnFrame() override {
        Note("every frame");
        engine::World& world = engine::World::Current();
        world.CreateObject("Newcomer").AddComponent<FirstFrameNote>();
        engine::GameObject& goner = world.CreateObject("Goner");
        goner.AddComponent<DestroyNote>();
        world.Destroy(&goner);
        world.scenes().LoadSceneAsync("Loaded");
    }

  private:
    engine::Task EveryFrame() {
        for (;;) {
            Note("frame tasks");
            co_await engine::NextFrame{};
        }
    }
};

// The phases of "One frame" in docs/ARCHITECTURE.md: its numbered list's bold names.
std::vector<std::string> DocumentedPhases() {
    std::ifstream in(std::string(AQ_SOURCE_DIR) + "/docs/ARCHITECTURE.md");
    std::vector<std::string> phases;
    bool inSection = false;
    const std::regex item(R"(^\d+\. \*\*([^*]+)\*\*)");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## One frame";
        std::smatch match;
        if (inSection && std::regex_search(line, match, item)) {
            std::string name = match[1];
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            phases.push_back(name);
        }
    }
    return phases;
}

// The game's loop: the window's screenshot is the frame it draws after the step; the phases
// noted in that frame, in their order, with the drawing last, are the order the architecture
// notes state.
TEST_F(DesktopRunnerTest, OneFrameRunsItsPhasesInTheOrderTheArchitectureNotesState) {
    const std::vector<std::string> documented = DocumentedPhases();
    ASSERT_FALSE(documented.empty()) << "docs/ARCHITECTURE.md lists no phases under One frame";
    TestScene scene;
    engine::World& world = scene.world;
    world.scenes().Register("Loaded", [](engine::Scene&) { Note("loads"); });
    engine::GameObject& target = world.CreateObject("Recorder", &world.Find("Canvas")->transform());
    target.AddComponent<engine::ScreenRect>().size = {100.0f, 100.0f};
    target.AddComponent<PhaseRecorder>();
    options.screenshotPath = (testing_support::TempFolder("runner") / "phases.png").string();
    options.screenshotAt = 0.2;
    options.beforeFrame = [&](engine::World& w) {
        const glm::vec2 centre{w.app().screenWidth / 2.0f, w.app().screenHeight / 2.0f};
        if (++frames % 2)
            w.input().PointerDown(0, centre);
        else
            w.input().PointerUp(0, centre);
    };
    engine::LogCapture log;
    ASSERT_EQ(RunDesktop(world, options), 0);

    const auto& lines = log.Lines();
    const auto drawn = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.text.rfind("screenshot written to", 0) == 0;
    });
    ASSERT_NE(drawn, lines.end());
    const auto lastNote =
        std::find_if(std::make_reverse_iterator(drawn), lines.rend(),
                     [](const auto& line) { return line.text.rfind("phase ", 0) == 0; });
    ASSERT_NE(lastNote, lines.rend());
    const std::string frame = lastNote->text.substr(0, lastNote->text.find(' ', 6) + 1);
    std::vector<std::string> phases;
    for (auto it = lines.begin(); it != drawn; ++it)
        if (it->text.rfind(frame, 0) == 0 &&
            (phases.empty() || phases.back() != it->text.substr(frame.size())))
            phases.push_back(it->text.substr(frame.size()));
    phases.push_back("drawing");
    EXPECT_EQ(phases, documented);
}

}  // namespace
}  // namespace desktop::testing
