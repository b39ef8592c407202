#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace web {

// Keeps the game's data directory (the save file, the preferences) in the browser's
// IndexedDB. Mount brings the stored files into the page's file system; from then on, every
// change that completes a write there (the rename that ends an atomic write, a deletion) is
// stored once the frame that made it is over: the changed files only, in one IndexedDB
// transaction. A reload at any moment thus finds the files as they were before that frame or
// after it, never a file half written. The game's own file code stays as it is on the desktop.
//
// Other tabs of the page store into the same database. When one of them has stored a file this
// tab holds, the file is put in place here (the preferences with this tab's own changes laid
// over the other's) and `changed` is called with its path, between frames, for the game to read
// it again; a game that holds more than the file (its own wins) writes the best of both, which
// is stored in turn. Stores of the tabs never overlap (the page's storage lock).
class PageStorage {
  public:
    using Changed = std::function<void(const std::filesystem::path& file)>;

    // Calls `ready` once the stored files are in place (also when the browser keeps nothing:
    // the game then starts afresh, with the reason in the page's console).
    static void Mount(const std::filesystem::path& folder, std::function<void()> ready,
                      Changed changed);
};

}  // namespace web
