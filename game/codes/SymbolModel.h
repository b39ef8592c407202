#pragma once

#include <cstdint>
#include <vector>

namespace aqueduct {

// How likely each symbol of a small alphabet is, for the arithmetic coder: a count per symbol
// that the symbols seen so far raise, so that a board made mostly of a few kinds of piece costs
// fewer bits for them. Encoder and decoder update their models alike, symbol by symbol. A fixed
// model (step 0) gives every symbol the same share.
class SymbolModel {
  public:
    // Counts stay within what the coder's 32-bit range divides finely.
    static constexpr std::uint32_t kMaxTotal = 1u << 16;

    explicit SymbolModel(int symbols, std::uint32_t step = 0);
    SymbolModel(std::vector<std::uint32_t> counts, std::uint32_t step);

    int size() const { return static_cast<int>(counts_.size()); }
    std::uint32_t total() const { return total_; }
    std::uint32_t Low(int symbol) const;
    std::uint32_t Count(int symbol) const { return counts_[static_cast<std::size_t>(symbol)]; }
    // The symbol whose share holds `target` (0 .. total - 1).
    int Find(std::uint32_t target) const;
    void Seen(int symbol);

  private:
    std::vector<std::uint32_t> counts_;
    std::uint32_t total_ = 0;
    std::uint32_t step_ = 0;
};

}  // namespace aqueduct
