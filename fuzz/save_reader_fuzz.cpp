// Fuzz target for the save reader: any bytes must give either a save graph or a reason, never
// a crash, and every graph it accepts must survive a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto saves = NrbfReader::Read(std::span(data, size), error);
    if (!saves) {
        if (error.empty()) {
            std::abort();  // a refusal must say why
        }
        return 0;
    }
    auto again = NrbfReader::Read(NrbfWriter().Write(*saves), error);
    if (!again || !(*again == *saves)) {
        std::abort();
    }
    return 0;
}
