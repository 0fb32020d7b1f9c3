/*
 * Wraps small JavaScript functions as plain C++ calls; the two notices do nothing when the page
 * has set no handler on Module.
 */
#include "app/web/browser.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// The caller owns the text and must free it. lengthBytesUTF8 leaves out the closing zero, hence
// the 1.
EM_JS(char*, pawdo_device_language, (), {
    var language = (typeof navigator == 'object' && navigator.language) || 'en';
    var size = lengthBytesUTF8(language) + 1;
    var text = _malloc(size);
    stringToUTF8(language, text, size);
    return text;
});

EM_JS(void, pawdo_sync_saves, (), {
    if (Module.pawdoSyncSaves) Module.pawdoSyncSaves();
});

EM_JS(void, pawdo_frame_drawn, (), {
    if (Module.pawdoFrameDrawn) Module.pawdoFrameDrawn();
});

}  // namespace

namespace web {

std::string deviceLanguage() {
    std::unique_ptr<char, decltype(&std::free)> text(pawdo_device_language(), &std::free);
    return text ? std::string(text.get()) : std::string("en");
}

void syncSaves() { pawdo_sync_saves(); }

void frameDrawn() { pawdo_frame_drawn(); }

}  // namespace web
