// What SDL2's own JavaScript for sound calls, which emscripten's SDL2 port
// would bring in: the game links SDL2 built from Debian's sources instead,
// so web_game.cpp names this function once to pull them in.
mergeInto(LibraryManager.library, {
  pawdo_sdl_audio_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  pawdo_sdl_audio_needs: function () {}
});
