// A static file server for the web build, as a real host serves it: any
// file of one folder, with its type, and the precompressed copy beside it
// (NAME.br, NAME.gz, made by scripts/web/compress-site.sh) when the browser
// accepts that encoding, with Content-Encoding and Vary: Accept-Encoding.
// Every answer carries an ETag and Cache-Control: no-cache, so a browser
// checks back before it uses what it kept (the service worker does its own
// caching) and a new build is seen at the next load.
//   node static_server.mjs SITE_DIR [--port N] [--host ADDRESS]
// serves on 127.0.0.1:8080 unless told otherwise; web.sh and the browser
// test (through serve()) use it.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.webp': 'image/webp',
  '.ttc': 'font/collection', '.ttf': 'font/ttf', '.otf': 'font/otf', '.woff2': 'font/woff2',
};
// Best first: brotli is smaller, gzip is what every browser takes (and what
// chromium asks for over plain http).
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

// The encodings the request's Accept-Encoding allows ("gzip, br;q=0" allows gzip only).
export function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && (!q || Number(q.slice(2)) > 0)) accepted.add(name);
  }
  return accepted;
}

// The file a URL path names inside root, or null when it would leave root
// (or is not a well-formed path). A folder stands for its index.html.
function fileFor(root, urlPath) {
  let wanted;
  try {
    wanted = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (wanted.includes('\0')) return null;
  let file = path.resolve(root, '.' + path.posix.normalize('/' + wanted));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    if (fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
  } catch {
    // not there: answered as 404 below
  }
  return file;
}

// The copy to send: the compressed one when the browser takes it and it is
// not older than the file (a stale copy never stands in for a rebuilt file).
function pickVariant(file, stat, accepted) {
  for (const [encoding, suffix] of kEncodings) {
    if (!accepted.has(encoding)) continue;
    try {
      const copy = fs.statSync(file + suffix);
      if (copy.isFile() && copy.mtimeMs >= stat.mtimeMs) return { file: file + suffix, stat: copy, encoding };
    } catch {
      // no such copy
    }
  }
  return { file, stat, encoding: null };
}

function answer(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileFor(root, new URL(request.url, 'http://localhost').pathname);
  if (!file) {
    response.writeHead(403).end();
    return;
  }
  let stat;
  try {
    stat = fs.statSync(file);
  } catch {
    response.writeHead(404).end();
    return;
  }
  if (!stat.isFile()) {
    response.writeHead(404).end();
    return;
  }
  const variant = pickVariant(file, stat, acceptedEncodings(request.headers['accept-encoding']));
  const tag = `"${variant.stat.size.toString(36)}-${Math.floor(variant.stat.mtimeMs).toString(36)}${variant.encoding ? '-' + variant.encoding : ''}"`;
  const headers = {
    'Content-Type': kTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
    'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding', 'X-Content-Type-Options': 'nosniff',
  };
  if (request.headers['if-none-match'] === tag) {
    response.writeHead(304, headers).end();
    return;
  }
  if (variant.encoding) headers['Content-Encoding'] = variant.encoding;
  headers['Content-Length'] = variant.stat.size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  fs.createReadStream(variant.file).on('error', () => response.destroy()).pipe(response);
}

// Serves `folder` on host:port (port 0: a free one); resolves to its URL and a close().
export function serve(folder, { port = 0, host = '127.0.0.1' } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => answer(root, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const shown = host === '0.0.0.0' || host === '::' ? '127.0.0.1' : host;
      resolve({ url: `http://${shown}:${server.address().port}/`, close: () => server.close() });
    });
  });
}

function parseArguments(args) {
  const options = { port: 8080, host: '127.0.0.1' };
  let folder = null;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port' || args[i] === '--host') {
      const value = args[++i];
      if (value === undefined) throw new Error(`${args[i - 1]} needs a value`);
      if (args[i - 1] === '--port') {
        options.port = Number(value);
        if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error(`--port ${value}: not a port number`);
      } else {
        options.host = value;
      }
    } else if (folder === null) {
      folder = args[i];
    } else {
      throw new Error(`unexpected argument ${args[i]}`);
    }
  }
  if (folder === null) throw new Error('usage: node static_server.mjs SITE_DIR [--port N] [--host ADDRESS]');
  if (!fs.existsSync(path.join(folder, 'index.html'))) throw new Error(`${folder}: no index.html (build the web preset first)`);
  return { folder, options };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    const { folder, options } = parseArguments(process.argv.slice(2));
    const site = await serve(folder, options);
    console.error(`static server: ${folder} on ${site.url} (listening on ${options.host})`);
  } catch (e) {
    console.error(`static server: ${e.message}`);
    process.exit(2);
  }
}
