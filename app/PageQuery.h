#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace aqueduct {

// The browser page's address query as the command's options: "?events&lang=zh-Hans" reads
// as {"--events", "--lang", "zh-Hans"}, so the page takes the options the command takes,
// parsed and checked by the same code. Only the options that mean something in a page pass.
class PageQuery {
  public:
    static constexpr const char* kOptions =
        "events, lang=CODE, date=YYYY-MM-DD, daily and puzzle=CODE";

    // The arguments, or nothing (and the reason in `error`) for a field the page does not take.
    static std::vector<std::string> Arguments(std::string_view query, std::string& error);
};

}  // namespace aqueduct
