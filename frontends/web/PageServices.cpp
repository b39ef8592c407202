// The page's own services: its address, the browser's language, links, and start and end.
#include "frontends/web/PageServices.h"

#include <cstdlib>
#include <memory>

// frontends/web/js/page.js
extern "C" {
char* aq_page_query();
char* aq_page_language();
int aq_page_open_url(const char* url);
char* aq_page_address();
int aq_page_copy(const char* text);
int aq_page_share(const char* text);
void aq_page_message(const char* text);
void aq_page_first_frame();
}

namespace web {
namespace {

// A text the page handed over in memory of its own making.
std::string Take(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

std::string PageServices::Query() {
    return Take(aq_page_query());
}

std::string PageServices::Language() {
    return Take(aq_page_language());
}

std::string PageServices::Address() {
    return Take(aq_page_address());
}

bool PageServices::Copy(const std::string& text) {
    return aq_page_copy(text.c_str()) != 0;
}

bool PageServices::Share(const std::string& text) {
    return aq_page_share(text.c_str()) != 0;
}

bool PageServices::OpenUrl(const std::string& url) {
    return aq_page_open_url(url.c_str()) != 0;
}

void PageServices::ShowMessage(const std::string& key) {
    aq_page_message(key.c_str());
}

void PageServices::FirstFrameShown() {
    aq_page_first_frame();
}

}  // namespace web
