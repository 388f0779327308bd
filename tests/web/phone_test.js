// The page on a phone as Chromium emulates one (393 x 851 CSS px at 2.75 device pixels
// per CSS pixel, touch, the CPU slowed 4 times, 1.6 Mbit/s down with 150 ms latency):
// a first visit transfers at most 2 MB (compressed, as served) before the title menu and
// no file of the page is over 1 MiB; the loading bar tells the bytes; the page itself
// reads no pixels back from WebGL; the service worker keeps what the visit fetched. The
// title menu's time from navigation, first and repeat visit, is measured and printed as
// a figure (targets 5 s and 1 s), not checked: the machine is shared and noisy.
//   node tests/web/phone_test.js URL
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const screens = require('./screens');
const { sleep, check, countTransfers, launchWithProfile, watchConsole, checkNoErrors, run } = require('./harness');
const { readPng } = require('./png');

const url = process.argv[2];
const kFirstVisitBytes = 2e6;
const kLargestFile = 1 << 20;

// Milliseconds from `started` until a screenshot shows the title menu (the time the
// shot was taken by: an upper bound); null when it did not within `seconds`.
async function timeToMenu(page, started, seconds) {
  const end = started + seconds * 1000;
  while (Date.now() < end) {
    const shot = readPng(await page.screenshot({ scale: 'css' }));
    const at = Date.now();
    if (screens.isTitleMenu(shot)) return at - started;
    await sleep(20);
  }
  return null;
}

async function phone(context) {
  const page = context.pages()[0] || await context.newPage();
  const client = await context.newCDPSession(page);
  await client.send('Network.enable');
  await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await client.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
  });
  return { page, client };
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorblat-phone-'));
  const context = await launchWithProfile(profile, {
    viewport: { width: 393, height: 851 }, deviceScaleFactor: 2.75, isMobile: true, hasTouch: true,
  });
  // Every text the loading line shows, kept from the page's first moment on; every
  // readPixels call counted.
  await context.addInitScript(() => {
    window.testPixelReads = 0;
    const readPixels = WebGLRenderingContext.prototype.readPixels;
    WebGLRenderingContext.prototype.readPixels = function (...args) {
      window.testPixelReads += 1;
      return readPixels.apply(this, args);
    };
    window.seenLoadingTexts = [];
    document.addEventListener('DOMContentLoaded', () => {
      const line = document.getElementById('loading-text');
      if (!line) return;
      new MutationObserver(() => window.seenLoadingTexts.push(line.textContent))
        .observe(line, { childList: true, characterData: true, subtree: true });
    });
  });
  const { page, client } = await phone(context);
  const errors = [];
  watchConsole(page, errors);
  const transfers = countTransfers(client);

  let started = Date.now();
  await page.goto(url, { waitUntil: 'commit' });
  const first = await timeToMenu(page, started, 90);
  if (!check(first !== null, 'on the phone, a first visit reaches the title menu')) throw new Error('no menu');
  console.log(`info phone, first visit: title menu ${first} ms after navigation`);
  const firstMarks = await page.evaluate(() => performance.getEntriesByType('mark')
    .map((m) => `${m.name} ${Math.round(m.startTime)} ms`).join(', '));
  console.log(`info phone, first visit: ${firstMarks}`);

  const sizes = [...transfers.entries()].sort((a, b) => b[1] - a[1]);
  const total = sizes.reduce((sum, [, n]) => sum + n, 0);
  console.log(`info phone, first visit: ${total} bytes transferred before the title menu`);
  for (const [name, n] of sizes) console.log(`info   ${name}: ${n}`);
  check(total <= kFirstVisitBytes, `a first visit transfers at most ${kFirstVisitBytes} bytes (${total})`);
  const largest = sizes.length ? sizes[0] : ['-', 0];
  check(largest[1] <= kLargestFile, `no transfer is over 1 MiB (largest ${largest[0]}: ${largest[1]})`);
  // The packs this screen did not fetch are held to the same size.
  const index = await (await page.request.get(url + 'zorblat-packs.json')).json();
  const parts = Object.values(index.groups).flatMap((group) => group.parts);
  const over = parts.filter(([, size]) => size > kLargestFile);
  check(parts.length > 0 && over.length === 0,
        `every pack part, of every level and the music, is at most 1 MiB (${parts.length} parts${over.length ? '; over: ' + over.map((p) => p[0]).join(' ') : ''})`);

  const texts = await page.evaluate(() => window.seenLoadingTexts);
  const told = texts.filter((t) => /\d+\.\d \/ \d+\.\d MB/.test(t));
  check(told.length >= 2 && told[0] !== told[told.length - 1],
        `the loading bar tells the bytes as they arrive (${told.length} steps, last "${told[told.length - 1]}")`);

  // The service worker keeps what this visit fetched; then a repeat visit.
  const kept = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 600; ++i) {
      const names = await caches.keys();
      if (names.length === 1) {
        const cache = await caches.open(names[0]);
        const keys = (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
        const wanted = performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1))
          .filter((name) => /\.pack$/.test(name));
        if (navigator.serviceWorker.controller && wanted.every((name) => keys.includes(name))) return wanted;
      }
      await new Promise((done) => setTimeout(done, 100));
    }
    return null;
  });
  check(kept !== null, `the service worker keeps the packs this visit fetched (${kept})`);
  started = Date.now();
  await page.goto(url, { waitUntil: 'commit' });
  const repeat = await timeToMenu(page, started, 60);
  if (!check(repeat !== null, 'on the phone, a repeat visit reaches the title menu')) throw new Error('no menu');
  console.log(`info phone, repeat visit: title menu ${repeat} ms after navigation`);
  const marks = await page.evaluate(() => performance.getEntriesByType('mark')
    .map((m) => `${m.name} ${Math.round(m.startTime)} ms`).join(', '));
  console.log(`info phone, repeat visit: ${marks}`);
  const reads = await page.evaluate(() => window.testPixelReads);
  check(reads === 0, `the page reads no pixels back from WebGL (${reads} reads)`);

  await sleep(500);
  checkNoErrors(errors);
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

run(main);
