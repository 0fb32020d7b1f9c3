// The game's downloads (index.html loads this after pawdo_page.js): pawdo.js,
// pawdo.wasm, pawdo.data and, on a Japanese device, the Japanese font, all
// fetched at once under one progress bar over every byte the first frame
// needs. The wasm compiles while it downloads. The game starts once all
// are in: a download that fails says which and offers to try again, and
// only what failed is fetched again.
'use strict';

var pawdoDownload = (function () {
  var japanese = pawdoJapanese();
  var words = japanese ? {
    loading: '読み込み中…', starting: '起動中…',
    failed: 'ゲームをダウンロードできませんでした（{what}）。接続を確認して、もう一度お試しください。',
    retry: 'もう一度'
  } : {
    loading: 'Loading…', starting: 'Starting…',
    failed: 'The game could not be downloaded ({what}). Check the connection and try again.',
    retry: 'Try again'
  };
  var kFont = 'fonts/NotoSansCJKjp-Game.otf';
  var kFontInGame = '/' + kFont;  // web::kJapaneseFont
  var kDownloads = ['pawdo.js', 'pawdo.wasm', 'pawdo.data', kFont];

  var files = kDownloads.filter(function (name) { return japanese || name !== kFont; }).map(function (name) {
    return { name: name, loaded: 0, size: 0, result: null, error: null, running: false };
  });
  var sizes = null;  // download-sizes.json, once read
  // The page's own files (index.html and its scripts, listed in the sizes
  // with the downloads) are here already; they count toward the bar.
  function pageFiles() {
    return Object.keys(sizes || {}).filter(function (name) { return kDownloads.indexOf(name) < 0; });
  }
  var started = false;
  var bar = document.getElementById('progress');
  var track = document.getElementById('progress-track');
  var fill = document.getElementById('progress-fill');
  var retryButton = document.getElementById('retry');
  retryButton.textContent = words.retry;

  // The body as a stream that counts its bytes as they arrive (decoded, as
  // the sizes list has them).
  function counted(response, file) {
    var reader = response.body.getReader();
    return new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            controller.close();
            return;
          }
          file.loaded += chunk.value.byteLength;
          show();
          controller.enqueue(chunk.value);
        });
      },
      cancel: function (why) { return reader.cancel(why); }
    });
  }

  function fetched(file) {
    return fetch(file.name).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      if (!response.body) return response;  // no streams here: counted when it is all in
      return new Response(counted(response, file), { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
    });
  }

  // What each file becomes: the compiled module, the script's text, bytes.
  function take(file, response) {
    if (file.name === 'pawdo.wasm') {
      if (WebAssembly.compileStreaming && response.headers.get('Content-Type') === 'application/wasm')
        return WebAssembly.compileStreaming(response);
      return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    }
    return file.name === 'pawdo.js' ? response.text() : response.arrayBuffer();
  }

  function download(file) {
    file.loaded = 0;
    file.error = null;
    file.running = true;
    fetched(file).then(function (response) {
      return take(file, response);
    }).then(function (result) {
      file.result = result;
      file.loaded = Math.max(file.loaded, file.size);
    }, function (error) {
      file.error = error;
      console.error('pawdo: ' + file.name + ' did not download: ' + error);
    }).then(function () {
      file.running = false;
      settle();
    });
  }

  function sizeOf(name) { return sizes && sizes[name] > 0 ? sizes[name] : 0; }

  // The bar and its percentage over the page's files and the downloads.
  function show() {
    if (started || files.some(function (f) { return f.error; })) return;
    var total = 0, loaded = 0, known = !!sizes;
    pageFiles().forEach(function (name) {
      total += sizeOf(name);
      loaded += sizeOf(name);
    });
    files.forEach(function (f) {
      f.size = sizeOf(f.name);
      if (!f.size) known = false;
      total += f.size;
      loaded += Math.min(f.loaded, f.size || f.loaded);
    });
    var share = known && total > 0 ? Math.min(1, loaded / total) : 0;
    bar.style.display = 'block';
    fill.style.width = (share * 100).toFixed(1) + '%';
    pawdoSay(words.loading + (known ? ' ' + Math.floor(share * 100) + '%' : ''));
  }

  function settle() {
    if (files.some(function (f) { return f.running; })) return;
    var failed = files.filter(function (f) { return f.error; });
    if (failed.length) {
      var what = failed.map(function (f) { return f.name + ': ' + f.error.message; }).join(', ');
      pawdoSay(words.failed.replace('{what}', what));
      track.style.visibility = 'hidden';  // the message and the button alone
      retryButton.hidden = false;
      return;
    }
    start();
  }

  function retry() {
    retryButton.hidden = true;
    track.style.visibility = 'visible';
    files.forEach(function (f) { if (f.error) download(f); });
    show();
  }

  // Everything is in: the game's script runs with the compiled module, the
  // data and the font handed to it instead of fetching them again.
  function start() {
    started = true;
    bar.style.display = 'none';
    pawdoSay(words.starting);
    var byName = {};
    files.forEach(function (f) { byName[f.name] = f; });
    Module.instantiateWasm = function (imports, receive) {
      var compiled = byName['pawdo.wasm'].result;
      WebAssembly.instantiate(compiled, imports).then(function (instance) {
        receive(instance, compiled);
      }, function (error) {
        Module.pawdoFailed('the game could not start: ' + error);
      });
      return {};
    };
    Module.getPreloadedPackage = function (name) {
      if (!/pawdo\.data$/.test(name)) return null;
      var bytes = byName['pawdo.data'].result;
      byName['pawdo.data'].result = null;  // the file system keeps its own copy
      return bytes;
    };
    if (japanese) {
      Module.preRun.push(function () {
        Module.FS_createPath('/', 'fonts', true, true);
        Module.FS.writeFile(kFontInGame, new Uint8Array(byName[kFont].result));
        byName[kFont].result = null;
      });
    }
    var script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([byName['pawdo.js'].result], { type: 'text/javascript' }));
    script.onload = function () { URL.revokeObjectURL(script.src); };
    byName['pawdo.js'].result = null;
    document.body.appendChild(script);
  }

  retryButton.addEventListener('click', retry);
  fetch('download-sizes.json').then(function (response) {
    return response.ok ? response.json() : null;
  }).then(function (list) {
    sizes = list;
    show();
  }).catch(function () {
    // Without the list the bar shows no percentage; the game still loads.
  });
  files.forEach(download);
  show();
  return { files: files };
})();
