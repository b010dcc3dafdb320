// Drives the game's browser page (build/web/page) in the system's Chromium through
// playwright-core, as a newcomer would: the menu, a match against the computer, a reload.
//
//   node page-test.mjs SCENARIO
//
// Scenarios: desktop (450 x 800, mouse), phone (390 x 844, touch, pixel ratio 3),
// damaged-save, two-tabs. Reads LUDO_WEB_PAGE (the page folder), LUDO_PLAYWRIGHT (the
// node_modules folder holding playwright-core), LUDO_CHROMIUM (else chromium on PATH) and
// LUDO_WEB_SHOTS (where the screenshots go). Exits 0 when the scenario passes.
import {execFileSync} from 'node:child_process';
import {createDecipheriv} from 'node:crypto';
import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {serve} from '../../scripts/web-server.mjs';

const scenario = process.argv[2];
const pageFolder = process.env.LUDO_WEB_PAGE;
const shots = process.env.LUDO_WEB_SHOTS || '.';
const {chromium} = await import(join(process.env.LUDO_PLAYWRIGHT, 'playwright-core/index.mjs'));
const chromiumPath =
    process.env.LUDO_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();

// The save file's cipher: the build's default key and IV texts (README, "Save file").
const kSaveKey = Buffer.from('LudoQVSaveFile-Key-32-characters', 'ascii');
const kSaveIv = Buffer.from('LudoQVSaveFileIV', 'ascii');
const kSaveFolder = '/ludo-save';
const kSaveFile = `${kSaveFolder}/GameData.QVSF`;

// A switch stored as off ("False", the store's text of a bool).
const isOff = (value) => /^(0|false)$/i.test(value ?? '');

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function waitFor(what, probe, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Every page opened, for the log of a failure.
const pages = [];

// A page of the game with its console lines kept; resolves once the first frame is drawn.
async function openGame(context, url) {
  const page = await context.newPage();
  pages.push(page);
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push(`page error: ${error.message}`));
  await page.goto(url);
  await page.waitForFunction(() => window.ludoPage && window.ludoPage.firstFrameAt !== null,
      null, {timeout: 60000});
  return page;
}

// Where a named widget or object is, in the page's CSS pixels; waits until it is shown.
async function find(page, name, seconds = 20) {
  return waitFor(`'${name}' on screen`, () => page.evaluate((n) => {
    const point = Module.ludoFindPoint(n);
    if (point === null) return null;
    const canvas = document.getElementById('canvas');
    const scale = canvas.width / canvas.clientWidth;
    return {x: point[0] / scale, y: point[1] / scale};
  }, name), seconds);
}

async function tap(page, name, touch) {
  const {x, y} = await find(page, name);
  if (touch) {
    await page.touchscreen.tap(x, y);
  } else {
    await page.mouse.click(x, y);
  }
  await page.waitForTimeout(400);  // the panel's animation
}

// Taps a widget until it is gone (a button that closes its panel, which may not take a tap
// while the panel is still coming in).
async function tapUntilGone(page, name, touch, seconds = 30) {
  await find(page, name, seconds);
  await waitFor(`'${name}' to close its panel`, async () => {
    const shown = await page.evaluate((n) => Module.ludoFindPoint(n) !== null, name);
    if (shown) await tap(page, name, touch);
    return !shown;
  }, seconds);
}

// Saves a screenshot and returns what it shows: the number of distinct colours, and the
// pixels of the given CSS rectangles (for comparing two shots).
async function screenshot(page, name, rects = []) {
  const png = await page.screenshot();
  writeFileSync(join(shots, `${scenario}-${name}.png`), png);
  return page.evaluate(async ({base64, rects}) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const all = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let i = 0; i < all.length; i += 4 * 7) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
    const scale = bitmap.width / window.innerWidth;
    const regions = rects.map((r) => {
      const data = context.getImageData(Math.round(r.x * scale), Math.round(r.y * scale),
          Math.round(r.w * scale), Math.round(r.h * scale)).data;
      const distinct = new Set();
      for (let i = 0; i < data.length; i += 4) distinct.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return {pixels: Array.from(data), colours: distinct.size};
    });
    return {colours: colours.size, regions};
  }, {base64: png.toString('base64'), rects});
}

// Whether two regions of screenshots show the same: under 3 % of the pixels differ by more than
// a little (drawn animations, such as a shimmering coin, move a few).
function samePicture(a, b) {
  if (a.pixels.length !== b.pixels.length) return false;
  let differing = 0;
  for (let i = 0; i < a.pixels.length; i += 4) {
    const d = Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1]) +
        Math.abs(a.pixels[i + 2] - b.pixels[i + 2]);
    if (d > 24) ++differing;
  }
  return differing < 0.03 * (a.pixels.length / 4);
}

// The rectangle of w x h CSS pixels centred on a widget.
async function around(page, name, w, h) {
  const {x, y} = await find(page, name);
  return {x: x - w / 2, y: y - h / 2, w, h};
}

// The save folder's files as IndexedDB holds them (IDBFS: one database named after the mount
// point, one record a path).
async function storedFiles(page) {
  return page.evaluate((folder) => new Promise((resolve, reject) => {
    const open = indexedDB.open(folder);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve({});
      const files = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(files);
        if (at.value.contents) files[at.key] = Array.from(at.value.contents);
        at.continue();
      };
    };
  }), kSaveFolder);
}

// The stored preferences, decoded: key -> value text.
async function storedPrefs(page) {
  const files = await storedFiles(page);
  check(files[kSaveFile], `no ${kSaveFile} in browser storage`);
  const text = Buffer.from(files[kSaveFile]).toString('ascii').trim();
  const decipher = createDecipheriv('aes-256-cbc', kSaveKey, kSaveIv);
  const json = Buffer.concat([decipher.update(Buffer.from(text, 'base64')), decipher.final()]).toString('utf8');
  const prefs = {};
  for (const entry of JSON.parse(json).playerPrefs) prefs[entry.key] = String(entry.value);
  return prefs;
}

async function waitForPrefs(page, what, wanted) {
  let last = null;
  try {
    return await waitFor(what, async () => {
      await page.evaluate(() => Module.ludoSaveFolder.flushed());
      last = await storedPrefs(page).catch((error) => error.message);
      return typeof last === 'object' && wanted(last) ? last : null;
    });
  } catch (error) {
    throw new Error(`${error.message}; storage holds ${JSON.stringify(last)}`);
  }
}

async function menuShown(page, label) {
  const buttons = ['QuickGameButton', 'ComputerButton', 'BlitzButton', 'SettingsButton'];
  const rects = await Promise.all(buttons.map((b) => around(page, b, 120, 30)));
  await page.waitForTimeout(300);
  const shot = await screenshot(page, label, rects);
  check(shot.colours > 40, `${label}: the screenshot is blank (${shot.colours} colours)`);
  shot.regions.forEach((r, i) =>
    check(r.colours > 3, `${label}: nothing drawn at ${buttons[i]} (${r.colours} colours)`));
}

// The newcomer's path: menu, a setting and coins changed, a match against the computer until a
// token moves, then a reload that finds the coins and the setting as they were.
async function newcomer(browser, url, contextOptions, touch) {
  const context = await browser.newContext(contextOptions);
  const page = await openGame(context, url);
  await menuShown(page, 'menu');
  check(await page.evaluate(() => {
    const bar = document.getElementById('loading');
    return bar.classList.contains('done') && parseFloat(document.getElementById('loading-fill').style.width) === 100;
  }), 'the loading bar is not full and out of the way after the first frame');
  // Sound plays once the page has had a tap (headless Chromium lets it play before, so the
  // wait for the first tap itself is not seen here).
  const audio = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
      Module.SDL2.audioContext.state);

  // A setting: music off.
  await tap(page, 'SettingsButton', touch);
  await waitFor('sound after the first tap', async () => await audio() === 'running');
  check(await page.evaluate(() => Module.ludoFindPoint('HostButton') === null &&
      Module.ludoFindPoint('ClientButton') === null), 'the settings show network buttons');
  await tap(page, 'MusicToggle', touch);
  const musicRect = await around(page, 'MusicToggle', 80, 40);
  const settingsShot = await screenshot(page, 'settings', [musicRect]);
  await waitForPrefs(page, 'the music setting in browser storage', (p) => isOff(p.Music));
  await page.keyboard.press('Escape');
  await page.waitForTimeout(400);

  // Coins: the rewarded ad behind the balance pays 250.
  await tap(page, 'CoinBalance', touch);
  await tapUntilGone(page, 'CloseButton', touch);
  const prefs = await waitForPrefs(page, 'the ad\'s coins in browser storage', (p) => Number(p.CurrencyPrefs) === 2250);
  const coinRect = await around(page, 'CoinBalance', 70, 26);
  const coinShot = await screenshot(page, 'coins', [coinRect]);

  // A match against the computer: tap the die until a token moves.
  await tap(page, 'ComputerButton', touch);
  await tap(page, 'StartButton', touch);
  await find(page, 'Dice', 30);
  await screenshot(page, 'match');
  const moved = () => page.lines.find((line) => /match:\s+\d+\s+(out|move)\s/.test(line));
  const until = Date.now() + 150000;
  while (!moved()) {
    check(Date.now() < until, 'no token moved within 150 s of tapping the die');
    const {x, y} = await find(page, 'Dice');
    if (touch) await page.touchscreen.tap(x, y); else await page.mouse.click(x, y);
    await page.waitForTimeout(700);
  }
  console.error(`${scenario}: ${moved()}`);
  await screenshot(page, 'moved');

  // A reload finds them as they were: in storage, and on screen.
  await page.reload();
  await page.waitForFunction(() => window.ludoPage && window.ludoPage.firstFrameAt !== null);
  await menuShown(page, 'reloaded');
  const coinAgain = await screenshot(page, 'coins-again', [coinRect]);
  check(samePicture(coinAgain.regions[0], coinShot.regions[0]), 'the coin balance differs after the reload');
  await tap(page, 'SettingsButton', touch);
  const settingsAgain = await screenshot(page, 'settings-again', [musicRect]);
  check(samePicture(settingsAgain.regions[0], settingsShot.regions[0]), 'the music switch differs after the reload');
  const after = await storedPrefs(page);
  check(after.CurrencyPrefs === prefs.CurrencyPrefs && after.Music === prefs.Music,
      `storage after the reload: coins ${after.CurrencyPrefs}, music ${after.Music}`);

  // Turned to landscape, the canvas follows the window at the device's pixel ratio, and the
  // menu lays itself out again; nothing has zoomed or scrolled the page.
  await page.keyboard.press('Escape');
  const {width, height} = contextOptions.viewport;
  await page.setViewportSize({width: height, height: width});
  await waitFor('the canvas at the new size', () => page.evaluate(({w, h}) => {
    const canvas = document.getElementById('canvas');
    return canvas.width === Math.round(w * devicePixelRatio) &&
        canvas.height === Math.round(h * devicePixelRatio);
  }, {w: height, h: width}));
  await menuShown(page, 'landscape');
  const view = await page.evaluate(() => ({scale: visualViewport.scale, x: scrollX, y: scrollY}));
  check(view.scale === 1 && view.x === 0 && view.y === 0, `the page zoomed or scrolled: ${JSON.stringify(view)}`);

  // Quitting from the menu ends the program, and the page says so.
  await page.keyboard.press('Escape');
  await tap(page, 'QuitButton', touch);
  await waitFor('the game to end', () => page.evaluate(() => window.ludoPage.exitCode === 0));
  await context.close();
}

// A save file that cannot be decoded is kept aside and the game starts with a fresh store.
async function damagedSave(browser, url) {
  const context = await browser.newContext({viewport: {width: 450, height: 800}});
  const page = await openGame(context, url);
  await waitForPrefs(page, 'a first save', (p) => p.CurrencyPrefs !== undefined);
  const garbage = 'this is not a save file\n';
  await page.evaluate(({path, bytes}) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/ludo-save');
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const put = store.put({timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes)}, path);
      put.onsuccess = resolve;
      put.onerror = () => reject(put.error);
    };
  }), {path: kSaveFile, bytes: Array.from(Buffer.from(garbage))});
  await page.reload();
  await page.waitForFunction(() => window.ludoPage && window.ludoPage.firstFrameAt !== null);
  await menuShown(page, 'menu');
  const aside = await waitFor('the damaged file kept aside', async () => {
    await page.evaluate(() => Module.ludoSaveFolder.flushed());
    const files = await storedFiles(page);
    return Object.keys(files).find((name) => name.startsWith(`${kSaveFile}.bad-`) &&
        Buffer.from(files[name]).toString() === garbage);
  });
  const prefs = await storedPrefs(page);
  check(Number(prefs.CurrencyPrefs) === 2000, `a fresh store after the damage: coins ${prefs.CurrencyPrefs}`);
  check(page.lines.some((line) => line.includes('kept as')), 'the log does not say where the copy is');
  console.error(`damaged-save: kept as ${aside}`);
  await context.close();
}

// Two tabs change different settings; each keeps the other's.
async function twoTabs(browser, url) {
  const context = await browser.newContext({viewport: {width: 450, height: 800}});
  const first = await openGame(context, url);
  const second = await openGame(context, url);
  await tap(first, 'SettingsButton', false);
  await tap(second, 'SettingsButton', false);
  await tap(first, 'MusicToggle', false);
  await waitForPrefs(first, 'the first tab\'s setting', (p) => isOff(p.Music));
  await first.waitForTimeout(300);
  await tap(second, 'SoundToggle', false);
  const prefs = await waitForPrefs(second, 'the second tab\'s setting', (p) => isOff(p.SFX));
  check(isOff(prefs.Music), `the second tab's save lost the first tab's key: ${JSON.stringify(prefs)}`);
  const third = await openGame(context, url);
  await tap(third, 'SettingsButton', false);
  const shot = await screenshot(third, 'third-tab');
  check(shot.colours > 40, 'the third tab is blank');
  await third.close();
  await keysOfTwoTabs(first, second);
  await context.close();
}

// Two tabs save keys of their own as fast as they can (the page's test keys, "test.<name>"),
// and both move one counter and set one key: afterwards the storage, and each tab after a
// reload, hold every key; the counter holds both tabs' movements and the shared key the value
// of one tab's last save, as two programs sharing a folder leave them on the desktop.
async function keysOfTwoTabs(first, second) {
  const kKeys = 200;
  const write = (page, tab) => page.evaluate(async ({tab, n}) => {
    for (let i = 0; i < n; ++i) {
      Module.ludoTestKeys.set(`${tab}.${i}`, `${tab}-${i}`);
      Module.ludoTestKeys.add('counter', 1);
      Module.ludoTestKeys.set('both', `${tab}-${i}`);
      Module.ludoTestKeys.save();
      await new Promise((resolve) => setTimeout(resolve, 0));
    }
    await Module.ludoSaveFolder.flushed();
  }, {tab, n: kKeys});
  const started = Date.now();
  await Promise.all([write(first, 'first'), write(second, 'second')]);
  console.error(`two-tabs: ${2 * kKeys} saves in ${Date.now() - started} ms`);
  const lastValues = [`first-${kKeys - 1}`, `second-${kKeys - 1}`];
  const missing = (has) => ['first', 'second'].flatMap((tab) =>
      [...Array(kKeys).keys()].map((i) => `${tab}.${i}`).filter((name) => has(name) !== `${name.replace('.', '-')}`));

  const stored = await storedPrefs(first);
  const storedMissing = missing((name) => stored[`test.${name}`]);
  check(storedMissing.length === 0, `storage lost ${storedMissing.length} keys, such as ${storedMissing.slice(0, 5)}`);
  check(Number(stored['test.counter']) === 2 * kKeys, `the shared counter holds ${stored['test.counter']}, not ${2 * kKeys}`);
  check(lastValues.includes(stored['test.both']), `the key both set holds ${stored['test.both']}`);

  for (const page of [first, second]) {
    await page.reload();
    await page.waitForFunction(() => window.ludoPage && window.ludoPage.firstFrameAt !== null);
    const keys = await page.evaluate(({n}) => {
      const found = {};
      for (const tab of ['first', 'second']) {
        for (let i = 0; i < n; ++i) found[`${tab}.${i}`] = Module.ludoTestKeys.get(`${tab}.${i}`);
      }
      found.counter = Module.ludoTestKeys.get('counter');
      found.both = Module.ludoTestKeys.get('both');
      return found;
    }, {n: kKeys});
    const lost = missing((name) => keys[name]);
    check(lost.length === 0, `a reloaded tab lost ${lost.length} keys, such as ${lost.slice(0, 5)}`);
    check(Number(keys.counter) === 2 * kKeys && keys.both === stored['test.both'],
        `a reloaded tab holds counter ${keys.counter} and ${keys.both}`);
  }
}

const scenarios = {
  desktop: (browser, url) => newcomer(browser, url, {viewport: {width: 450, height: 800}}, false),
  phone: (browser, url) => newcomer(browser, url,
      {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true}, true),
  'damaged-save': damagedSave,
  'two-tabs': twoTabs,
};

check(scenarios[scenario], `unknown scenario '${scenario}' (${Object.keys(scenarios).join(', ')})`);
mkdirSync(shots, {recursive: true});
const {server, url} = await serve(pageFolder);
const browser = await chromium.launch({
  executablePath: chromiumPath,
  // This machine's network is closed: no background connections, no updates.
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic'],
});
let failed = false;
try {
  await scenarios[scenario](browser, `${url}?log=debug`);
  console.error(`${scenario}: passed`);
} catch (error) {
  failed = true;
  console.error(`${scenario}: FAILED: ${error.message}`);
  pages.forEach((page, i) => console.error(`page ${i + 1}, last lines of its console:\n  ` +
      page.lines.slice(-25).join('\n  ')));
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
