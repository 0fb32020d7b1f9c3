// A cover over the whole page with a message and one button, in the
// device's language, for what stops the game that the player can act on:
// the save open in another tab, the picture lost. index.html loads this
// first; pawdo_tab.js and pawdo_graphics.js use it.
'use strict';

var pawdoCover = (function () {
  var cover = null;

  function build() {
    cover = document.createElement('div');
    cover.id = 'pawdo-cover';
    cover.setAttribute('role', 'dialog');
    cover.style.cssText = 'position:fixed;inset:0;z-index:5;display:none;flex-direction:column;align-items:center;' +
      'justify-content:center;gap:1.2em;padding:2em;background:rgba(0,0,0,0.88);color:#fff;' +
      'font:20px sans-serif;text-align:center;touch-action:none';
    var text = document.createElement('p');
    text.id = 'pawdo-cover-text';
    text.style.margin = '0';
    var button = document.createElement('button');
    button.id = 'pawdo-cover-button';
    button.type = 'button';
    button.style.cssText = 'min-height:48px;padding:0.6em 1.6em;font:bold 20px sans-serif;border:0;' +
      'border-radius:8px;background:#fa9e33;color:#000';
    cover.appendChild(text);
    cover.appendChild(button);
    document.body.appendChild(cover);
  }

  // Shows `words` ({ en: [text, button], ja: [text, button] }); a press on
  // the button calls `pressed` once.
  function show(words, pressed) {
    if (!cover) build();
    var chosen = /^ja\b/i.test(navigator.language || '') ? words.ja : words.en;
    document.getElementById('pawdo-cover-text').textContent = chosen[0];
    var button = document.getElementById('pawdo-cover-button');
    button.textContent = chosen[1];
    button.disabled = false;
    button.onclick = function () {
      button.disabled = true;
      pressed();
    };
    cover.style.display = 'flex';
  }

  function hide() {
    if (cover) cover.style.display = 'none';
  }

  return { show: show, hide: hide };
})();
