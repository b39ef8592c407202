/*
 * Decodes the bytes of a save in two stages: the record parser fills an object table, and the
 * graph builder makes the Saves object from it. A damaged stream, an oversized one or a lack of
 * memory gives an empty result with the reason in error.
 */
#include "game/rules/save/NrbfReader.h"

#include <new>

#include "game/rules/save/NrbfError.h"
#include "game/rules/save/NrbfGraphBuilder.h"
#include "game/rules/save/NrbfRecordParser.h"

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
