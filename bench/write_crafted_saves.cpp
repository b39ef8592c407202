// aqueduct-crafted-saves FOLDER BYTES: writes each crafted save stream of bench/CraftedSaves,
// filled to BYTES, as FOLDER/crafted-<name>.sav (the fuzz corpus holds them at 4000 bytes).
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/CraftedSaves.h"

int main(int argc, char** argv) {
    std::size_t bytes = 0;
    const std::string size = argc == 3 ? argv[2] : "";
    const auto parsed = std::from_chars(size.data(), size.data() + size.size(), bytes);
    if (argc != 3 || parsed.ec != std::errc() || bytes == 0) {
        std::fputs("usage: aqueduct-crafted-saves FOLDER BYTES\n", stderr);
        return 2;
    }
    for (const crafted::CraftedSave& save : crafted::All()) {
        const auto stream = save.make(bytes);
        const std::string path = std::string(argv[1]) + "/crafted-" + save.name + ".sav";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(stream.data()),
                  static_cast<std::streamsize>(stream.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
