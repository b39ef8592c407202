// DisplayFixture: a hidden window with a GL context and a renderer.

#include "DisplayFixture.h"

#include <cstdlib>

namespace desktop::testing {

// Opens a hidden window with its GL context, then builds the text rasteriser and the renderer on
// it, and takes them down in reverse order.
void DisplayFixture::SetUp() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    SdlWindow::Settings settings;
    settings.width = 320;
    settings.height = 180;
    settings.hidden = true;
    window = SdlWindow::Open(settings, error);
    if (!window)
        GTEST_SKIP() << "no OpenGL window can be opened here: " << error;
    texts = std::make_unique<TtfTextRasteriser>();
    renderer = std::make_unique<Renderer>(*texts);
}

void DisplayFixture::TearDown() {
    renderer.reset();
    texts.reset();
    window.reset();
}

}  // namespace desktop::testing
