// aqueduct-save: look into and write the game's save file.
//
//   aqueduct-save show FILE        print the chapter list as cloud text, or null when absent
//   aqueduct-save write FILE TEXT  write a save file from cloud text (or null)
#include <filesystem>
#include <iostream>
#include <string>

#include "game/progress/cloud/JsonHelper.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"

namespace {

constexpr int kDamaged = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: aqueduct-save show FILE\n"
                 "       aqueduct-save write FILE TEXT   (TEXT: cloud text or null)\n";
    return kUsage;
}

int Show(const std::filesystem::path& file) {
    std::string error;
    auto bytes = SaveFile::ReadAt(file, error);
    if (!bytes) {
        std::cerr << "aqueduct-save: " << error << "\n";
        return kDamaged;
    }
    auto saves = NrbfReader::Read(*bytes, error);
    if (!saves) {
        std::cerr << "aqueduct-save: " << file.string() << ": " << error << "\n";
        return kDamaged;
    }
    std::cout << (saves->ChaptersData ? JsonHelper::ToJson(*saves->ChaptersData) : "null") << "\n";
    return 0;
}

int Write(const std::filesystem::path& file, const std::string& text) {
    Saves saves;
    if (text != "null") {
        std::string error;
        saves.ChaptersData = JsonHelper::FromJson(text, error);
        if (!saves.ChaptersData) {
            std::cerr << "aqueduct-save: " << error << "\n";
            return kUsage;
        }
    }
    if (auto failure = SaveFile::WriteAt(file, NrbfWriter().Write(saves))) {
        std::cerr << "aqueduct-save: " << *failure << "\n";
        return kDamaged;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "show" && argc == 3) {
        return Show(argv[2]);
    }
    if (command == "write" && argc == 4) {
        return Write(argv[2], argv[3]);
    }
    return Usage();
}
