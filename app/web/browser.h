// What the web build asks of the page it runs in (browser.cpp holds the
// JavaScript): the device language, the files the page put in place,
// copying the save folder to the browser's lasting storage, vibrations and
// the screen wake lock.
#pragma once

#include <string>
#include <vector>

namespace web {

// Where the page puts things before the game starts (pawdo_page.js).
inline constexpr const char* kContentDir = "/content";
inline constexpr const char* kSaveDir = "/save";  // IndexedDB behind it
inline constexpr const char* kLatinFont = "/fonts/DejaVuSans-Bold.ttf";
inline constexpr const char* kJapaneseFont = "/fonts/NotoSansCJKjp-Game.otf";  // the game's characters only

// navigator.language, such as "en-US" or "ja".
std::string deviceLanguage();
// Copies the save folder to IndexedDB; a copy asked for while one runs follows it.
void syncSaves();
// Tells the page a frame has been drawn (it times the first one and hides its loading text).
void frameDrawn();
// navigator.vibrate with milliseconds on, off, on, ...; nothing where the browser has none.
void vibrate(const std::vector<int>& milliseconds);
// Keeps the screen awake (navigator.wakeLock) while held. The browser lets
// go of the lock when the page is hidden: it is taken again when the page
// shows while still held. A browser without one, or one that refuses,
// writes one console line and the game plays on.
void holdScreenAwake(bool held);

}  // namespace web
