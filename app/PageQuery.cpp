// The browser page's address query read as the command's options.
#include "app/PageQuery.h"

#include <array>

namespace aqueduct {
namespace {

// The names are compared without their dashes. A name added here also needs an entry in kOptions,
// which the error message shows, and a branch in CommandLine::Parse.
constexpr std::array<std::string_view, 5> kPageOptions{"events", "lang", "date", "daily", "puzzle"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes the address's escapes: "%20" and "+" are spaces; a broken escape stays as it is.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the percent sign, so "%4" at the end of the text
        // stays as written. "%41" gives 4 * 16 + 1 = 65, the letter A. What comes out is not
        // decoded again: "%2541" becomes "%41".
        const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (text[i] == '%' && high >= 0 && low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

bool TakenByThePage(std::string_view name) {
    for (std::string_view option : kPageOptions)
        if (name == option)
            return true;
    return false;
}

}  // namespace

// Fields are cut at "&" and "=" before they are decoded, so an escaped "%26" or "%3D" stays part
// of its value.
std::vector<std::string> PageQuery::Arguments(std::string_view query, std::string& error) {
    if (query.starts_with('?'))
        query.remove_prefix(1);
    std::vector<std::string> arguments;
    while (!query.empty()) {
        const std::string_view field = query.substr(0, query.find('&'));
        // The last field has no "&" after it, and min keeps the cut from going past the end of the
        // query.
        query.remove_prefix(std::min(query.size(), field.size() + 1));
        if (field.empty())
            continue;
        const auto equals = field.find('=');
        const std::string name = Decode(field.substr(0, equals));
        if (!TakenByThePage(name)) {
            // Arguments gathered so far are dropped. An empty query also gives an empty list, so
            // the caller tells the two apart by `error`.
            error = "the page takes " + std::string(kOptions) + ", not \"" + name + "\"";
            return {};
        }
        arguments.push_back("--" + name);
        // "lang=" passes on an empty value, which Parse refuses, and "events=1" passes on a stray
        // "1", which Parse reports as an unknown option.
        if (equals != std::string_view::npos)
            arguments.push_back(Decode(field.substr(equals + 1)));
    }
    return arguments;
}

}  // namespace aqueduct
