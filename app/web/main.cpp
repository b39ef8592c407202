// The game in a browser page: the page's options, its stored progress, then the game.
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/PageQuery.h"
#include "app/web/PageGame.h"
#include "engine/log/Log.h"
#include "frontends/web/PageServices.h"
#include "frontends/web/PageStorage.h"
#include "game/codes/PuzzleCode.h"

namespace {

// The options in the page's address; a bad one is reported and the page starts without any.
aqueduct::CommandLine PageOptions() {
    std::string error;
    const auto arguments = aqueduct::PageQuery::Arguments(web::PageServices::Query(), error);
    auto options = error.empty() ? aqueduct::CommandLine::Parse(arguments, error) : std::nullopt;
    // A puzzle code the game cannot open is told as the command tells it; the page then opens
    // as usual.
    if (options && options->puzzle && !aqueduct::PuzzleCode::Open(*options->puzzle, error)) {
        std::cerr << "aqueduct: --puzzle " << *options->puzzle << ": " << error << "\n";
        options->puzzle.reset();
    }
    if (options)
        return *options;
    std::cerr << "aqueduct: " << error << "; the page starts without options\n";
    return {};
}

}  // namespace

int main() {
    engine::Log::AddSink([](std::string_view text, bool isError) {
        if (isError)
            std::cerr << text << '\n';
    });
    const aqueduct::CommandLine options = PageOptions();
    // The game starts once the stored save file and preferences are back in their folder. The
    // page keeps running after main returns.
    // Files another tab stored are read again by the running game.
    web::PageStorage::Mount(
        aqueduct::PageGame::kDataDir, [options] { aqueduct::PageGame::Start(options); },
        [](const std::filesystem::path& file) {
            if (aqueduct::PageGame* game = aqueduct::PageGame::Running())
                game->FileChanged(file);
        });
    return 0;
}
