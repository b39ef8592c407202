#pragma once

#include <string>

namespace aqueduct {

// The protocol of the native advertising layer: the command numbers, the success flag of the
// messages it sends back, the publisher's settings and the feature switches.
class Const {
  public:
    // Commands to the native layer (and, for 8 and 9, messages from it).
    static constexpr int NATIVE_CMD_INIT = 1;
    static constexpr int NATIVE_CMD_INIT_AD = 2;
    static constexpr int NATIVE_CMD_HIDE_COVER = 3;
    static constexpr int NATIVE_CMD_VIBRATE = 4;
    static constexpr int NATIVE_CMD_SHOW_MORE = 5;
    static constexpr int CMD_SHOW_VIEDO = 6;
    static constexpr int CMD_SHOW_INTERSTITIAL = 7;
    static constexpr int CMD_CLOSE_VIEDO = 8;
    static constexpr int CMD_CLOSE_INTERSTITIAL = 9;
    static constexpr int CMD_SHOW_BANNER = 10;
    static constexpr int CMD_HIDE_BANNER = 11;
    static constexpr int CMD_CLICK_YINSI = 30;

    // The success flag of a close message.
    static constexpr const char* FLAG = "flag";
    static constexpr const char* FLAG_TRUE = "1";
    static constexpr const char* FLAG_FALSE = "0";

    // The publisher's account settings; they belong to a release and are read from its
    // settings file (ReleaseSettings), so they start empty.
    static inline int GAME_ID = 0;
    static inline int PLAT_ID = 0;
    static inline int VERSION_CODE = 0;
    static inline std::string SERVER_URL;

    // Feature switches. The first four are written by the server switch.
    static inline bool adShow = false;
    static inline bool permanent_banner = false;
    static inline bool forceToExit = false;
    static inline bool autoVedio = false;
    static inline bool inference_status = false;
    static inline bool little_native_ad = false;
    static inline bool box_status = false;
    static inline bool table_screen = false;
    static inline int table_screen_rate = 50;
    static inline int interstitialRate = 0;
    static inline int notchHeight = 0;
    static inline bool excludeForce = true;
};

}  // namespace aqueduct
