#pragma once

#include <string>

namespace web {

// What the page offers the game besides drawing, sound and input: its address's query, the
// browser's language, opening a link, a message over the canvas, and telling the page that the
// game has shown its first frame.
class PageServices {
  public:
    // The address's query, "?events&lang=zh" (empty when there is none).
    static std::string Query();
    // The browser's preferred language as a tag ("zh-CN").
    static std::string Language();
    // The page's address without its query ("https://host/aqueduct/").
    static std::string Address();
    // The browser's clipboard and share sheet; false where the browser has none.
    static bool Copy(const std::string& text);
    static bool Share(const std::string& text);
    // Opens a link in a new tab; false when the browser refused.
    static bool OpenUrl(const std::string& url);
    // Lays a message over the canvas (the game cannot run here), in the player's language: `key`
    // is a key of the page's texts (the English text), which the page translates.
    static void ShowMessage(const std::string& key);
    static void FirstFrameShown();
};

}  // namespace web
