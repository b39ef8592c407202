#pragma once

namespace engine {
class Application;
}

namespace web {

// The browser's persistent storage for the page's data: without it the browser may clear the
// stored progress when the device runs short of space. At start the page learns whether the
// browser keeps its data (Application::dataKept); once the game holds progress it asks the
// browser to keep it (Application::keepData), once a page, and the answer becomes what the game
// knows. A browser without the storage manager says nothing, and nothing is asked.
class PersistentStorage {
  public:
    // `app` outlives the page's game.
    static void Attach(engine::Application& app);
};

}  // namespace web
