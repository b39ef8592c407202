// SymbolModel: how likely each symbol of a small alphabet is, for the arithmetic coder.

#include "game/codes/SymbolModel.h"

#include <numeric>

namespace aqueduct {

SymbolModel::SymbolModel(int symbols, std::uint32_t step)
    : SymbolModel(std::vector<std::uint32_t>(static_cast<std::size_t>(symbols), 1u), step) {}

SymbolModel::SymbolModel(std::vector<std::uint32_t> counts, std::uint32_t step)
    : counts_(std::move(counts)),
      total_(std::accumulate(counts_.begin(), counts_.end(), 0u)),
      step_(step) {}

std::uint32_t SymbolModel::Low(int symbol) const {
    std::uint32_t low = 0;
    for (int s = 0; s < symbol; ++s)
        low += counts_[static_cast<std::size_t>(s)];
    return low;
}

int SymbolModel::Find(std::uint32_t target) const {
    std::uint32_t high = 0;
    for (std::size_t s = 0; s < counts_.size(); ++s) {
        high += counts_[s];
        if (target < high)
            return static_cast<int>(s);
    }
    return size() - 1;
}

// Past the cap every count is halved, none below one, so that no symbol becomes impossible.
void SymbolModel::Seen(int symbol) {
    if (step_ == 0)
        return;
    counts_[static_cast<std::size_t>(symbol)] += step_;
    total_ += step_;
    if (total_ <= kMaxTotal)
        return;
    total_ = 0;
    for (std::uint32_t& count : counts_) {
        count = (count + 1) / 2;
        total_ += count;
    }
}

}  // namespace aqueduct
