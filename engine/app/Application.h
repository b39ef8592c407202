#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/PlatformChannel.h"
#include "engine/app/WriteHealth.h"

namespace engine {

struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

enum class ShadowQuality { Disable, HardOnly, All };

// What the game runs on: a desktop window (or headless), a browser page, or a phone's app.
enum class Platform { Desktop, Web, Phone };

// Application services as the game sees them: the data directory, the target frame rate,
// quitting and pausing, opening a link, files for the player, the device's date, language and
// region, the screen size, the shadow quality and the channel to the platform's advertising
// layer. Front ends fill these in and act on them.
class Application {
  public:
    std::filesystem::path persistentDataPath;
    // How the writes of the player's files there are going (told to the player when they fail).
    WriteHealth writes;
    // Where the desktop game service keeps the player's cloud saved games; empty: no cloud.
    std::filesystem::path cloudFolder;
    int targetFrameRate = 60;
    Platform platform = Platform::Desktop;
    int screenWidth = 1280;
    int screenHeight = 720;
    CalendarDate localDate = TodayFromSystem();
    std::string language = "en";
    std::string region = "US";
    ShadowQuality shadowQuality = ShadowQuality::All;
    // What the game was asked to open when it was launched (an app link, a notification, an
    // option of the command line); empty for the usual start.
    std::string launchLink;
    // What the command line asks of the game when it starts, by name ("level" -> "2:3").
    std::map<std::string, std::string, std::less<>> launchOptions;
    // Whether the game wants the whole screen; the window front end follows it. Where the
    // platform may leave the whole screen by itself (the browser's Esc), the front end sets it
    // back, and the game's setting follows.
    bool fullScreen = false;
    // The publisher's advertising layer, where the platform brings one (the browser page's ad
    // hook); none in the desktop and headless builds, where the game stands in for it.
    std::shared_ptr<PlatformChannel> adLayer;
    // The share of the screen's resolution the 3D scene is drawn at (the screen layer stays
    // sharp); the frame-rate governor lowers it on a slow device.
    float renderScale = 1.0f;
    // The smallest square, in screen pixels, that a screen button takes touches in, however
    // small it is drawn (a finger is wider than a mouse pointer); 0 where the platform does not
    // ask for one.
    float minTouchTarget = 0.0f;
    // Whether the game takes the back key itself now (in a level, where it leads back to the
    // menu). Where it does not, a platform with a back of its own (the browser's history)
    // lets that have it.
    bool gameTakesBackKey = false;
    // Whether the game may end itself (the menu's back key asks and quits). A page has no quit:
    // the player leaves it with the browser's tab or back.
    bool canQuit = true;

    // Asks the platform to keep the player's data where it might otherwise clear it to make
    // room (the browser's persistent storage); the game asks once it holds progress. Empty
    // where files stay anyway.
    std::function<void()> keepData;
    void KeepData() const {
        if (keepData)
            keepData();
    }
    // What the platform says about keeping the data: none where it says nothing (files on a
    // disk), true when the browser keeps it, false while it may clear it.
    std::optional<bool> dataKept;

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // While the application is paused (its page hidden) the world stands still: a step does
    // nothing, no time passes, and front ends hold their sound.
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // Opens a link with the platform's opener; false when there is none or it failed.
    std::function<bool(const std::string& url)> openUrl;
    bool OpenURL(const std::string& url) const { return openUrl ? openUrl(url) : false; }

    // Files between the player and the game, where the platform has a way (the browser's
    // download and file chooser); empty where it has none.
    using PickedFile =
        std::function<void(std::optional<std::vector<std::uint8_t>> bytes, std::string error)>;
    // Hands `bytes` to the player as a file named `fileName`; false when it could not.
    std::function<bool(const std::string& fileName, const std::vector<std::uint8_t>& bytes)>
        offerFile;
    // Asks the player for a file of at most `maxBytes`; its bytes (or none and the reason) come
    // later, between frames, or never if the player chooses none. False when it cannot ask.
    std::function<bool(std::size_t maxBytes, PickedFile picked)> pickFile;

    // Puts a text on the platform's clipboard (the desktop's, the browser's); false where there
    // is none.
    std::function<bool(const std::string& text)> copyText;
    // Offers a text to the platform's share sheet (a phone's browser); false where there is
    // none, and the game copies it instead.
    std::function<bool(const std::string& text)> shareText;
    // The address of the page the game runs in, for the links a player shares; empty outside a
    // browser.
    std::string pageAddress;

    static CalendarDate TodayFromSystem();

  private:
    bool quitRequested_ = false;
    bool paused_ = false;
};

}  // namespace engine
