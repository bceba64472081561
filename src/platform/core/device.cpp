/*
 * Tells the kind of system and opens web links, through the browser hook if one is set and through
 * SDL otherwise.
 */
#include "platform/device.h"

#include <algorithm>

#include <SDL.h>

#include "platform/log.h"
#include "platform/text.h"

namespace quib {
namespace {

bool IsWebLink(const std::string& url) {
    const std::string lower = ToLower(url);
    // Control characters count as blanks too. The unsigned type keeps the bytes of non-ASCII
    // letters from comparing as negative and being taken for blanks.
    const bool hasBlanks = std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
    return (lower.starts_with("http://") || lower.starts_with("https://")) && !hasBlanks;
}

}  // namespace

Device::System Device::GetSystem() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return System::Android;
    return name == "iOS" ? System::IPhone : System::Desktop;
}

void Device::OpenLink(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("Not a web link: \"{}\"", url);
    } else if (browser) {
        browser(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace quib
