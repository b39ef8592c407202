#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "engine/core/World.h"
#include "frontends/headless/EventStream.h"
#include "frontends/web/WebRunner.h"

namespace aqueduct {

// The game of the browser page: its world with the page's services, the built-in content, the
// event lines on the page's console when the page is opened with ?events, and the page's loop.
// It lives as long as the page.
class PageGame {
  public:
    // Where the save file and the preferences live in the page's file system (kept in
    // IndexedDB).
    static constexpr const char* kDataDir = "/aqueduct";

    // Starts the game; false when the page cannot show it (no WebGL2).
    static bool Start(const CommandLine& options);
    // The running game, or none before it has started.
    static PageGame* Running();

    // Another tab stored one of the data folder's files: the preferences are read again, the
    // save file's progress is merged with the progress here.
    void FileChanged(const std::filesystem::path& file);

    engine::World& world() { return world_; }
    const web::WebRunner& runner() const { return runner_; }
    web::WebRunner& runner() { return runner_; }

  private:
    explicit PageGame(const CommandLine& options);
    void Configure(const CommandLine& options);

    engine::World world_;
    std::optional<EventStream> events_;
    web::WebRunner runner_;
};

}  // namespace aqueduct
