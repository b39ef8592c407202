// The live window against the game's own frame: what the X server shows of the game's window is
// the frame the game reads back and writes as its screenshot.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/ShippedLevels.h"
#include "support/TempFolder.h"

#define STBI_ONLY_PNG
#include <stb/stb_image.h>

// Last: Xlib's macros (None, Bool, Status, True) would clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace desktop::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The game in a process of its own, as a player starts it. Ended like a closed window (SDL
// turns SIGTERM into a quit) and reaped when the test lets it go.
class GameProcess {
  public:
    explicit GameProcess(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
    }
    ~GameProcess() { Stop(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Whether it still runs; once it has ended, its exit status is kept.
    bool Running() {
        if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_)
            pid_ = 0;
        return pid_ > 0;
    }
    // Its exit code once ended (-1 for a signal).
    int Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, &status_, 0);
            pid_ = 0;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

  private:
    pid_t pid_ = 0;
    int status_ = 0;
};

// The viewable window that the process of `pid` put on the screen (SDL marks its windows with
// _NET_WM_PID), searched from `from` down; 0 when there is none.
Window WindowOf(Display* display, Window from, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (pidAtom != None &&
        XGetWindowProperty(display, from, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &value) == Success &&
        value) {
        const bool ours = format == 32 && count == 1 &&
                          static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
        XFree(value);
        XWindowAttributes attributes;
        if (ours && XGetWindowAttributes(display, from, &attributes) &&
            attributes.map_state == IsViewable)
            return from;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(display, from, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i)
            found = WindowOf(display, children[i], pid);
        XFree(children);
    }
    return found;
}

int MaskShift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The window's pixels as the X server holds them (not as the game's renderer reads them), as
// 8-bit RGB rows from the top; empty when the server gives none.
std::vector<std::uint8_t> Capture(Display* display, Window window) {
    XImage* image = XGetImage(display, window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    std::vector<std::uint8_t> rgb;
    if (!image)
        return rgb;
    const int shifts[3] = {MaskShift(image->red_mask), MaskShift(image->green_mask),
                           MaskShift(image->blue_mask)};
    rgb.reserve(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            for (int c = 0; c < 3; ++c)
                rgb.push_back(static_cast<std::uint8_t>(pixel >> shifts[c]));
        }
    XDestroyImage(image);
    return rgb;
}

// Once the game's frame is up it no longer changes; two captures alike a moment apart are it.
std::vector<std::uint8_t> SteadyCapture(Display* display, Window window) {
    std::vector<std::uint8_t> last = Capture(display, window);
    for (int tries = 0; tries < 20; ++tries) {
        std::this_thread::sleep_for(250ms);
        std::vector<std::uint8_t> next = Capture(display, window);
        if (next == last)
            break;
        last = std::move(next);
    }
    return last;
}

// The root mean square difference of two RGB pictures, as a share of full scale.
double Rmse(const std::vector<std::uint8_t>& window, const stbi_uc* frame) {
    double sum = 0.0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        const double d = static_cast<double>(window[i]) - frame[(i / 3) * 4 + i % 3];
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(window.size())) / 255.0;
}

int BoardArea(const std::string& file) {
    for (const auto& [name, level] : testing_support::ShippedLevels())
        if (name == file)
            return level->Cols * level->Rows;
    return 0;
}

int LargestBoardArea() {
    int largest = 0;
    for (const auto& [name, level] : testing_support::ShippedLevels())
        largest = std::max(largest, level->Cols * level->Rows);
    return largest;
}

// Windows of other tests come and go while the tree is searched: an X error must not end the
// test program, as Xlib's own handler would.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

bool WaitFor(const std::filesystem::path& file, GameProcess& game) {
    for (auto end = std::chrono::steady_clock::now() + 180s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms))
        if (std::filesystem::exists(file) || !game.Running())
            return std::filesystem::exists(file);
    return false;
}

// The largest board shipped, in a 1280 x 720 window: the game writes its frame at 4 s and holds
// it on screen; the window's pixels, read through the X server, must be that frame. A fault in
// how the frame is laid over the window (a colour order the driver mistakes, a scale, an
// offset) shows here and in no read-back. Needs a display where nothing covers the window, as
// under xvfb-run.
TEST(LiveWindow, ShowsTheGamesOwnFrameOnTheLargestBoard) {
    const std::unique_ptr<Display, DisplayCloser> connection(XOpenDisplay(nullptr));
    if (!connection)
        GTEST_SKIP() << "no X display here (the window tests run under xvfb-run)";
    Display* display = connection.get();
    XSetErrorHandler(&IgnoreXError);
    const Screen* screen = DefaultScreenOfDisplay(display);
    ASSERT_GE(WidthOfScreen(screen), kWidth) << "the screen must hold the whole window";
    ASSERT_GE(HeightOfScreen(screen), kHeight) << "the screen must hold the whole window";
    ASSERT_EQ(BoardArea("Level_11_12.json"), LargestBoardArea()) << "level 11:12 is the largest";
    const auto folder = testing_support::TempFolder("live-window");
    const auto frame = folder / "frame.png";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    GameProcess game({std::string(AQ_BINARY_DIR) + "/app/aqueduct", "--data-dir",
                      (folder / "data").string(), "--level", "11:12", "--size", "1280x720",
                      "--screenshot", frame.string(), "--at", "4", "--hold", "--seconds", "300"});
    ASSERT_GT(game.pid(), 0) << "the game did not start";
    ASSERT_TRUE(WaitFor(frame, game)) << "the game wrote no frame";
    const Window window = WindowOf(display, DefaultRootWindow(display), game.pid());
    ASSERT_NE(window, 0u) << "the game's window is not on the screen";
    const std::vector<std::uint8_t> shown = SteadyCapture(display, window);
    EXPECT_EQ(game.Stop(), 0) << "the held game ends as a closed window does";
    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = stbi_load(frame.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth) * kHeight * 3) << "no capture";
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    if (w == kWidth && h == kHeight) {
        const double rmse = Rmse(shown, pixels);
        RecordProperty("rmse_percent", std::to_string(rmse * 100.0));
        std::cout << "the window against the game's frame: RMSE " << rmse * 100.0 << " %\n";
        EXPECT_LT(rmse, 0.05) << "the window differs from the game's frame by an RMSE of "
                              << rmse * 100.0 << " % of full scale";
    }
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace desktop::testing
