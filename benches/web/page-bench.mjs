// Benchmarks of the browser page (not tests): the compressed size of what a visitor
// downloads, the time from the page's start to the first menu frame on loopback, and how long
// a drawn frame takes in Chromium at 450 x 800 (the game's own work in each animation frame:
// the step and the drawing calls, measured by the page around each frame).
//
//   bash benches/web/run.sh [LOADS]
//
// Prints one JSON object on standard output.
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

import {serve} from '../../scripts/web-server.mjs';

const pageFolder = process.env.LUDO_WEB_PAGE;
const loads = Number(process.argv[2] || 5);
const {chromium} = await import(join(process.env.LUDO_PLAYWRIGHT, 'playwright-core/index.mjs'));
const chromiumPath = process.env.LUDO_CHROMIUM ||
    execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}
function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const round = (v) => Math.round(v * 100) / 100;
  return {n: sorted.length, median: round(quantile(sorted, 0.5)), p99: round(quantile(sorted, 0.99)),
    max: round(sorted[sorted.length - 1])};
}

const sizes = {};
for (const file of ['ludo.wasm', 'ludo.js', 'ludo.data']) {
  const bytes = readFileSync(join(pageFolder, file));
  sizes[file] = {
    bytes: bytes.length,
    gzip: gzipSync(bytes, {level: 9}).length,
    brotli: brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}}).length,
  };
}

const {server, url} = await serve(pageFolder);
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic'],
});
const viewport = {width: 450, height: 800};

const firstFrames = [];
for (let i = 0; i < loads; ++i) {
  const context = await browser.newContext({viewport});
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ludoPage && window.ludoPage.firstFrameAt !== null);
  firstFrames.push(await page.evaluate(() => window.ludoPage.firstFrameAt));
  await context.close();
}

// Frames of the menu at rest, then of a match against the computer while the die is tapped.
const context = await browser.newContext({viewport});
const page = await context.newPage();
await page.goto(url);
await page.waitForFunction(() => window.ludoPage && window.ludoPage.firstFrameAt !== null);
const frames = () => page.evaluate(() => window.ludoPage.frameMs.splice(0));
const point = (name) => page.evaluate((n) => Module.ludoFindPoint(n), name);
await page.waitForTimeout(1000);
await frames();
await page.waitForTimeout(5000);
const menu = await frames();
for (const name of ['ComputerButton', 'StartButton']) {
  await page.waitForFunction((n) => Module.ludoFindPoint(n) !== null, name);
  const [x, y] = await point(name);
  await page.mouse.click(x, y);
  await page.waitForTimeout(600);
}
await page.waitForFunction(() => Module.ludoFindPoint('Dice') !== null);
await frames();
for (let i = 0; i < 12; ++i) {
  const at = await point('Dice');
  if (at) await page.mouse.click(at[0], at[1]);
  await page.waitForTimeout(800);
}
const match = await frames();
await browser.close();
server.close();

console.log(JSON.stringify({
  sizes,
  firstMenuFrameMs: summary(firstFrames),
  menuFrameMs: summary(menu),
  matchFrameMs: summary(match),
}, null, 2));
