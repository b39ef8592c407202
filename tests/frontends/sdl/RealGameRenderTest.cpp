// The real first level and menu rendered in a window: neither blank nor one flat colour.

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "frontends/sdl/DesktopRunner.h"
#include "frontends/sdl/SdlWindow.h"
#include "support/TempFolder.h"

#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace desktop::testing {
namespace {

// Renders the real game in a hidden window and checks the picture: the first launch's first
// level with its water running, and the menu on the next launch.
class RealGameRender : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        if (!SdlWindow::Open({"probe", 64, 64, true}, error))
            GTEST_SKIP() << "no OpenGL window can be opened here: " << error;
        data_ = testing_support::TempFolder("real-game-render");
    }

    // Launches the game once and returns the number of distinct colours of the frame at `at`.
    std::size_t DistinctColoursAt(double at, const std::string& name) {
        engine::World world;
        world.app().persistentDataPath = data_;
        world.app().screenWidth = 640;
        world.app().screenHeight = 360;
        world.prefs().Open(data_);
        aqueduct::ContentRegistry::Register(world, std::nullopt);
        world.scenes().LoadSceneAsync("MainScene");
        DesktopOptions options;
        options.width = 640;
        options.height = 360;
        options.hidden = true;
        options.screenshotPath = (data_ / (name + ".png")).string();
        options.screenshotAt = at;
        EXPECT_EQ(RunDesktop(world, options), 0);
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels = stbi_load(options.screenshotPath.c_str(), &w, &h, &n, 4);
        if (!pixels)
            return 0;
        std::set<unsigned> colours;
        for (int i = 0; i < w * h; ++i)
            colours.insert(pixels[i * 4] << 16 | pixels[i * 4 + 1] << 8 | pixels[i * 4 + 2]);
        stbi_image_free(pixels);
        return colours.size();
    }

    std::filesystem::path data_;
};

TEST_F(RealGameRender, TheFirstLevelAndTheMenuAreNeitherBlankNorFlat) {
    EXPECT_GT(DistinctColoursAt(4.0, "first-level"), 50u)
        << "the first level with its water running";
    EXPECT_GT(DistinctColoursAt(3.0, "menu"), 50u) << "the menu on the second launch";
}

}  // namespace
}  // namespace desktop::testing
