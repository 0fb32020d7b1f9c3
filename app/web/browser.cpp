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

EM_JS(void, pawdo_vibrate, (const int* milliseconds, int count), {
    if (typeof navigator != 'object' || typeof navigator.vibrate != 'function') return;
    var pattern = [];
    for (var i = 0; i < count; ++i) pattern.push(HEAP32[(milliseconds >> 2) + i]);
    try {
        navigator.vibrate(pattern);
    } catch (e) {
        // A page without a user's touch yet may be refused: nothing to feel then.
    }
});

// The lock the page holds, and whether the game wants one. Re-taken when
// the page shows again, since browsers drop it while hidden.
EM_JS(void, pawdo_hold_screen_awake, (int held), {
    var state = Module.pawdoWakeLock;
    if (!state) {
        state = Module.pawdoWakeLock = { wanted: false, lock: null, asking: false };
        document.addEventListener('visibilitychange', function () {
            if (document.visibilityState === 'visible') Module.pawdoTakeWakeLock();
        });
        Module.pawdoTakeWakeLock = function () {
            var s = Module.pawdoWakeLock;
            if (!s.wanted || s.lock || s.asking || document.visibilityState !== 'visible') return;
            if (!navigator.wakeLock || !navigator.wakeLock.request) {
                if (!s.told) console.log('pawdo: this browser has no screen wake lock; the screen may dim while playing');
                s.told = true;
                return;
            }
            s.asking = true;
            navigator.wakeLock.request('screen').then(function (lock) {
                s.asking = false;
                s.lock = lock;
                lock.addEventListener('release', function () { if (s.lock === lock) s.lock = null; });
                if (!s.wanted) Module.pawdoReleaseWakeLock();
            }).catch(function (error) {
                s.asking = false;
                console.log('pawdo: the screen wake lock was refused (' + error + ')');
            });
        };
        Module.pawdoReleaseWakeLock = function () {
            var s = Module.pawdoWakeLock;
            var lock = s.lock;
            s.lock = null;
            if (lock) lock.release().catch(function () {});
        };
    }
    state.wanted = !!held;
    if (state.wanted) Module.pawdoTakeWakeLock();
    else Module.pawdoReleaseWakeLock();
});

}  // namespace

namespace web {

std::string deviceLanguage() {
    std::unique_ptr<char, decltype(&std::free)> text(pawdo_device_language(), &std::free);
    return text ? std::string(text.get()) : std::string("en");
}

void syncSaves() { pawdo_sync_saves(); }

void frameDrawn() { pawdo_frame_drawn(); }

void vibrate(const std::vector<int>& milliseconds) {
    pawdo_vibrate(milliseconds.data(), static_cast<int>(milliseconds.size()));
}

void holdScreenAwake(bool held) { pawdo_hold_screen_awake(held ? 1 : 0); }

}  // namespace web
