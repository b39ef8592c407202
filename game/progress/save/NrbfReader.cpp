// NrbfReader: decodes a save file written by the .NET binary formatter.

#include "game/progress/save/NrbfReader.h"

#include <new>

#include "game/progress/save/NrbfError.h"
#include "game/progress/save/NrbfGraphBuilder.h"
#include "game/progress/save/NrbfRecordParser.h"

// Decodes in two stages, bytes into an object table and then the table into a Saves; an oversized
// stream, an NrbfError or a failed allocation gives an empty result with the reason in `error`,
// which success leaves untouched.
std::optional<Saves> NrbfReader::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > kMaxStreamBytes) {
        error = "save stream of " + std::to_string(bytes.size()) + " bytes is too large";
        return std::nullopt;
    }
    try {
        NrbfObjectTable table = NrbfRecordParser(bytes).Parse();
        return NrbfGraphBuilder(table).Build();
    } catch (const NrbfError& damaged) {
        error = damaged.what();
    } catch (const std::bad_alloc&) {
        error = "out of memory while decoding the save stream";
    }
    return std::nullopt;
}
