#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace aqueduct::menu {

// The menu's pictures, drawn by code: the level-number badges in their three looks, the star
// rows, the path segments between levels and the icons of the menu buttons. Each is found in the
// resource store by its name (see Named). There is one of each per process, shared read-only by
// every world, and its pixels are painted when first read.
class MenuSprites {
  public:
    enum class BadgeLook { Open, Passed, Locked };
    enum class Icon {
        Prev,
        Next,
        MusicOn,
        MusicOff,
        Rate,
        Cloud,
        Privacy,
        Undo,
        Restart,
        Hint,
        Settings
    };
    // The symbols of the counters' signs.
    enum class Sign { Water, Turns };

    // World sizes.
    static constexpr float kBadgeSize = 1.3f;
    static constexpr float kStarsWidth = 1.2f;
    static constexpr float kIconSize = 1.1f;
    static constexpr float kSignWidth = 0.9f;
    static constexpr float kLineLength = 1.0f;

    static std::shared_ptr<engine::Sprite> LevelBadge(int level, BadgeLook look);
    static std::shared_ptr<engine::Sprite> Stars(int count);
    // One large golden star, for the level-end dialog.
    static std::shared_ptr<engine::Sprite> DialogStar();
    static std::shared_ptr<engine::Sprite> PathLine(bool walked);
    static std::shared_ptr<engine::Sprite> IconPicture(Icon icon, bool pressed);
    // The keyboard cursor's frame around a piece, one unit wide.
    static std::shared_ptr<engine::Sprite> CursorFrame();
    // A sign's symbol on a clear ground, kSignWidth units wide.
    static std::shared_ptr<engine::Sprite> SignSymbol(Sign sign);

    // A picture by resource name: "Menu/Level/<Open|Passed|Locked>_<level>", "Menu/Stars_<1..3>",
    // "Menu/Line_<0|1>", "Dialog/Star", "Menu/Icon/<name>", "Menu/Icon/<name>_Pressed",
    // "Cursor/Frame" and "Signs/<Drop|Turn>". None for others.
    static std::shared_ptr<engine::Sprite> Named(std::string_view path);
    static std::string BadgeName(int level, BadgeLook look);
    static std::string IconName(Icon icon, bool pressed);
};

}  // namespace aqueduct::menu
