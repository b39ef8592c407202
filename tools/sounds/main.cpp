// aqueduct-sounds: lists the game's synthesized sounds or renders them all as WAV files.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/SoundLibrary.h"
#include "content/audio/WavWriter.h"

namespace {

// Prints the sound library's names or synthesizes each sound into a WAV file under a chosen
// directory. main matches the exact argument count and command, then calls List or Render;
// anything else falls through to Usage. Exit codes are 0 for success, 1 for an exception while
// rendering and 2 for wrong usage.
constexpr int kUsageError = 2;

int Usage() {
    std::cerr << "usage: aqueduct-sounds list\n"
                 "       aqueduct-sounds render DIR\n"
                 "  list          print the name of every sound, one a line\n"
                 "  render DIR    write every sound as a 16-bit WAV file below DIR\n"
                 "                (\"Music/main\" becomes DIR/Music/main.wav)\n";
    return kUsageError;
}

int List() {
    for (std::string_view name : content::SoundLibrary::Names()) {
        std::cout << name << (content::SoundLibrary::IsLoop(name) ? "\tloop" : "\tone-shot")
                  << '\n';
    }
    return 0;
}

int Render(const std::filesystem::path& directory) {
    // An exception ends the run at the sound that raised it; files finished before it stay on
    // disk.
    try {
        for (std::string_view name : content::SoundLibrary::Names()) {
            const auto clip = content::SynthesizeSound(name);
            const std::filesystem::path path = directory / (std::string(name) + ".wav");
            // Names can contain slashes, so the parent folder may lie deeper than DIR and is made
            // per sound; an existing one is fine.
            std::filesystem::create_directories(path.parent_path());
            content::WavWriter::Write(*clip, path);
            std::cout << path.string() << "\t" << clip->LengthSeconds() << " s\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "aqueduct-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "list") {
        return List();
    }
    // An empty DIR is refused, since joining to it would put the files relative to the current
    // directory.
    if (args.size() == 2 && args[0] == "render" && !args[1].empty()) {
        return Render(std::filesystem::path(args[1]));
    }
    return Usage();
}
