// Measures the web page: its download (each file raw and gzipped), the time from
// navigation to the title menu on this machine, and the main-thread time per frame in
// headless Chromium on the title menu and under the fullest field the game can hold
// (the zorblat_full_load build of the program). Figures only; nothing is judged.
//   node bench/web/page_bench.js URL BUILD_WEB_FOLDER   (ZORBLAT_PLAYWRIGHT as for the test)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require(path.join(process.env.ZORBLAT_PLAYWRIGHT || '', 'playwright-core'));
const { readPng } = require('../../tests/web/png');
const screens = require('../../tests/web/screens');

const [url, folder] = process.argv.slice(2);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kib = (n) => (n / 1024).toFixed(0) + ' KiB';

function sizes() {
  let raw = 0, packed = 0;
  const packs = fs.readdirSync(folder).filter((name) => /\.pack$/.test(name)).sort();
  for (const name of ['index.html', 'page.css', 'page.js', 'packs.js', 'page_controls.js', 'zorblat.js', 'zorblat.wasm',
                      'zorblat-packs.json', ...packs]) {
    const bytes = fs.readFileSync(path.join(folder, name));
    const gz = zlib.gzipSync(bytes).length;
    raw += bytes.length;
    packed += gz;
    console.log(`${name.padEnd(22)} ${kib(bytes.length).padStart(9)}  gzip ${kib(gz).padStart(9)}`);
  }
  console.log(`${'total (every level)'.padEnd(22)} ${kib(raw).padStart(9)}  gzip ${kib(packed).padStart(9)}`);
}

async function untilTitle(page, started) {
  for (;;) {
    if (screens.isTitleMenu(readPng(await page.screenshot()))) return Date.now() - started;
    await sleep(20);
  }
}

// Main-thread task time and animation frames over `seconds`.
async function frameCost(page, client, seconds) {
  await page.evaluate(() => {
    window.benchFrames = 0;
    const count = () => { ++window.benchFrames; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const metric = async () => (await client.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = await metric();
  const f0 = await page.evaluate(() => window.benchFrames);
  await sleep(seconds * 1000);
  const t1 = await metric();
  const f1 = await page.evaluate(() => window.benchFrames);
  const frames = f1 - f0;
  return `${frames} frames in ${seconds} s (${(frames / seconds).toFixed(1)} fps), ` +
         `main thread ${((t1 - t0) * 1000 / frames).toFixed(2)} ms per frame`;
}

async function main() {
  sizes();
  const browser = await chromium.launch({
    executablePath: process.env.ZORBLAT_CHROMIUM || '/usr/bin/chromium',
    args: ['--headless=new', '--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader'],
  });
  for (let run = 1; run <= 3; ++run) {
    const context = await browser.newContext({ viewport: { width: 640, height: 480 } });
    const page = await context.newPage();
    const started = Date.now();
    await page.goto(url);
    console.log(`navigation to title menu, run ${run}: ${await untilTitle(page, started)} ms`);
    await context.close();
  }

  const context = await browser.newContext({ viewport: { width: 640, height: 480 } });
  const page = await context.newPage();
  // The same page running the program with the bench hook.
  await page.route('**/zorblat.js', (route) => route.fulfill({
    contentType: 'text/javascript', body: fs.readFileSync(path.join(folder, 'zorblat_full_load.js')) }));
  const client = await context.newCDPSession(page);
  await client.send('Performance.enable');
  await page.goto(url);
  await untilTitle(page, Date.now());
  await sleep(2000);
  console.log('title menu: ' + await frameCost(page, client, 10));
  await page.evaluate(() => Module._zorblat_bench_fill());
  await sleep(2000);
  console.log('full field (101 tanks, 401 bags in flight): ' + await frameCost(page, client, 10));
  await page.screenshot({ path: path.join(folder, 'bench-full-load.png') });
  await browser.close();
}

main().catch((error) => { console.error(error); process.exit(1); });
