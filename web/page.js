// Loads the game's module (ludo.wasm) and its files (ludo.data) with a progress bar, then runs
// the game on the full-window canvas. The canvas follows the window's size and the device
// pixel ratio (the game's window is resizable and high-DPI); taps and clicks reach it as
// pointer input, and nothing else on the page scrolls or zooms.
//
// window.ludoPage tells the page's tests and benchmarks how the run goes: when the first frame
// was drawn, how long the recent frames took, the exit code.
(() => {
  'use strict';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const note = document.getElementById('loading-note');
  const params = new URLSearchParams(location.search);
  const page = (window.ludoPage = {
    firstFrameAt: null,  // performance.now() after the first frame
    frameMs: [],         // the time each recent frame took, newest last
    exitCode: null,
  });
  const kKeptFrames = 3000;

  const received = {wasm: 0, data: 0};
  const expected = {wasm: 0, data: 0};
  function showProgress() {
    const total = expected.wasm + expected.data;
    const part = total > 0 ? Math.min(1, (received.wasm + received.data) / total) : 0;
    fill.style.width = (part * 100).toFixed(1) + '%';
    note.textContent = total > 0 ? `Loading… ${Math.round(part * 100)}%` : 'Loading…';
  }

  function fail(message) {
    loading.classList.remove('done');
    loading.classList.add('failed');
    fill.style.width = '100%';
    note.textContent = message;
  }

  // The whole file, counting its bytes as they come.
  async function download(url, slot) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    expected[slot] = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      size += value.length;
      // A compressed answer's length counts fewer bytes than arrive.
      received[slot] = Math.min(size, expected[slot]);
      showProgress();
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    expected[slot] = received[slot] = Math.max(size, expected[slot]);
    showProgress();
    return bytes;
  }

  // Nothing on the page zooms, scrolls or opens a menu; the game takes every touch.
  for (const type of ['gesturestart', 'dblclick', 'contextmenu']) {
    document.addEventListener(type, (event) => event.preventDefault());
  }
  document.addEventListener('touchmove', (event) => event.preventDefault(), {passive: false});

  let frameStart = 0;
  async function start() {
    const [wasm, data] = await Promise.all([download('ludo.wasm', 'wasm'), download('ludo.data', 'data')]);
    const args = [];
    if (params.has('log')) args.push('--log-level', params.get('log'));
    window.Module = {
      canvas,
      arguments: args,
      wasmBinary: wasm,
      getPreloadedPackage: () => data.buffer,
      print: (line) => console.log(line),
      printErr: (line) => (line.includes('[error]') ? console.error(line) : console.log(line)),
      preMainLoop: () => {
        frameStart = performance.now();
      },
      postMainLoop: () => {
        page.frameMs.push(performance.now() - frameStart);
        if (page.frameMs.length > kKeptFrames) page.frameMs.splice(0, page.frameMs.length - kKeptFrames);
        if (page.firstFrameAt === null) {
          page.firstFrameAt = performance.now();
          loading.classList.add('done');
        }
      },
      onExit: (code) => {
        page.exitCode = code;
        fail('The game has closed. Reload the page to play again.');
      },
      onAbort: (what) => fail(`The game stopped: ${what}`),
    };
    const script = document.createElement('script');
    script.src = 'ludo.js';
    script.onerror = () => fail('The game could not be loaded.');
    document.body.appendChild(script);
  }

  start().catch((error) => {
    console.error(error);
    fail(`The game could not be loaded: ${error.message}`);
  });
})();
