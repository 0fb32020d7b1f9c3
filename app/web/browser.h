// What the web build asks of the page it runs in (browser.cpp holds the
// JavaScript): the device language, the files the page put in place, and
// copying the save folder to the browser's lasting storage.
#pragma once

#include <string>

namespace web {

// Where the page puts things before the game starts (pawdo_page.js).
inline constexpr const char* kContentDir = "/content";
inline constexpr const char* kSaveDir = "/save";  // IndexedDB behind it
inline constexpr const char* kLatinFont = "/fonts/DejaVuSans-Bold.ttf";
inline constexpr const char* kJapaneseFont = "/fonts/NotoSansCJK-Regular.ttc";

// navigator.language, such as "en-US" or "ja".
std::string deviceLanguage();
// Copies the save folder to IndexedDB; a copy asked for while one runs follows it.
void syncSaves();
// Tells the page a frame has been drawn (it times the first one and hides its loading text).
void frameDrawn();

}  // namespace web
