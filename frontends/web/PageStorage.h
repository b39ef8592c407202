#pragma once

#include <filesystem>
#include <functional>

namespace web {

// Keeps the game's data directory (the save file, the preferences) in the browser's
// IndexedDB. Mount brings the stored files into the page's file system; from then on, every
// change that completes a write there (the rename that ends an atomic write, a deletion) is
// stored once the frame that made it is over, all changed files in one IndexedDB transaction.
// A reload at any moment thus finds the files as they were before that frame or after it,
// never a file half written. The game's own file code stays as it is on the desktop.
class PageStorage {
  public:
    // Calls `ready` once the stored files are in place (also when the browser keeps nothing:
    // the game then starts afresh, with the reason in the page's console).
    static void Mount(const std::filesystem::path& folder, std::function<void()> ready);
};

}  // namespace web
