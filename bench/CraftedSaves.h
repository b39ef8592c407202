#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Crafted save streams, each the shape that costs the reader the most time or memory per byte
// for one kind of record: they fill the size they are given (the reader's cap for the
// worst-case benchmark, a few kilobytes for the fuzz corpus). Some are valid saves, most are
// refused; either way the reader must end quickly.
namespace crafted {

struct CraftedSave {
    const char* name;
    std::vector<std::uint8_t> (*make)(std::size_t bytes);
};

// Every crafted stream, by name.
const std::vector<CraftedSave>& All();
const CraftedSave& Named(std::string_view name);

}  // namespace crafted
