#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace content {

// Splits `count` items starting at `start` on a loop of `length` into runs that do not cross
// the loop's end, calling `run(position, done, size)` for each: the run begins at `position`
// on the loop and at item `done` of the source. Negative and far-off starts wrap too.
template <class Run>
void ForEachWrappedRun(std::int64_t length, std::int64_t start, std::size_t count, Run&& run) {
    if (length <= 0) {
        return;
    }
    std::int64_t position = ((start % length) + length) % length;
    std::size_t done = 0;
    while (done < count) {
        const auto size = std::min(count - done, static_cast<std::size_t>(length - position));
        run(static_cast<std::size_t>(position), done, size);
        done += size;
        position = 0;
    }
}

}  // namespace content
