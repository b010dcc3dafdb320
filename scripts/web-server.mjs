// Serves a folder on loopback for the browser page: its files only (no listing, nothing
// outside the folder), with the types a browser needs for WebAssembly.
//
//   node scripts/web-server.mjs FOLDER [PORT] [--open]
//
// Prints the page's address on standard output; PORT 0 (the default) takes a free port.
// --open also opens the address in the desktop's browser (xdg-open), when there is one.
import {spawn} from 'node:child_process';
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Starts the server; resolves to {server, url}.
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    let stat = null;
    try {
      stat = statSync(file);
    } catch {
      // missing: answered below
    }
    if (!file.startsWith(root + sep) || stat === null || !stat.isFile() ||
        !(extname(file) in kTypes)) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[extname(file)],
      'Content-Length': stat.size,
      'Cache-Control': 'no-cache',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () =>
      done({server, url: `http://127.0.0.1:${server.address().port}/`}));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '0', ...flags] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node scripts/web-server.mjs FOLDER [PORT] [--open]');
    process.exit(2);
  }
  const {url} = await serve(folder, Number(port));
  console.log(url);
  console.error(`Serving ${folder} at ${url} (Ctrl+C stops)`);
  if (flags.includes('--open')) {
    spawn('xdg-open', [url], {stdio: 'ignore', detached: true})
        .on('error', () => console.error('No desktop browser found; open the address yourself.'))
        .unref();
  }
}
