// When the browser cannot draw the game, said in the player's words in the
// device's language (the technical reason goes to the console): no WebGL 2
// at start (the game's window cannot be made: pawdoCannotDraw), or the
// WebGL context lost while playing, which would leave the canvas blank.
// Then the game stops, commits and stores its save, and offers a reload:
// the renderer's GL objects are not made again in place.
'use strict';

var pawdoGraphicsWords = {
  none: {
    en: 'This browser cannot draw the game: it needs WebGL 2. Try another browser or turn on hardware acceleration.',
    ja: 'このブラウザではゲームを表示できません。WebGL 2 が必要です。別のブラウザを使うか、ハードウェアアクセラレーションをオンにしてください。'
  },
  lost: {
    en: ['The game\'s picture was lost. Reload the page to play on.', 'Reload'],
    ja: ['ゲームの画面が失われました。ページを再読み込みして続けてください。', '再読み込み']
  }
};

function pawdoCannotDraw(why) {
  console.error('pawdo: the game cannot draw here: ' + why);
  var words = pawdoGraphicsWords.none;
  pawdoSay(/^ja\b/i.test(navigator.language || '') ? words.ja : words.en);
}

document.getElementById('canvas').addEventListener('webglcontextlost', function (event) {
  event.preventDefault();
  console.error('pawdo: the WebGL context was lost');
  if (Module.calledRun && Module._pawdo_page_covered) Module._pawdo_page_covered();
  pawdoSyncSaves();
  pawdoCover.show(pawdoGraphicsWords.lost, function () { location.reload(); });
});
