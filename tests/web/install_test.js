// The page as an installed game (headless Chromium through playwright-core): the browser
// finds nothing that keeps it from being installed (manifest, icons, service worker);
// once the service worker has cached the game, a reload without a network shows the
// title menu, and an earlier build's cache is gone; the server sends the compressed copies with their Content-Encoding and
// Vary. Prints what a first visit transfers before the title menu, file by file.
// Not one error on the console throughout.
//   node tests/web/install_test.js URL
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const screens = require('./screens');
const { sleep, check, countTransfers, launchWithProfile, watchConsole, checkNoErrors, shotUntil, run } = require('./harness');

const url = process.argv[2];

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorblat-install-'));
  const context = await launchWithProfile(profile, { viewport: { width: 640, height: 480 } });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  watchConsole(page, errors);
  // What an earlier build left on this origin: its cache, which the new worker must
  // delete once active. Put there from a file of the origin that registers no worker.
  await page.route('**/favicon.ico', (route) => route.fulfill({ status: 204 }));  // asked for by an image's page
  await page.goto(url + 'icon-192.png');
  const staleMade = await page.evaluate(async () => {
    await (await caches.open('zorblat-0000000000000000')).put('stale', new Response('old build'));
    return (await caches.keys()).join();
  });
  check(staleMade === 'zorblat-0000000000000000', 'an earlier build\'s cache stands on the origin');
  const client = await context.newCDPSession(page);
  await client.send('Network.enable');
  await client.send('Network.setCacheDisabled', { cacheDisabled: true });  // a first visit
  const transfers = countTransfers(client);

  await page.goto(url);
  const menu = await shotUntil(page, 60, screens.isTitleMenu);
  if (!check(menu !== null, 'the title menu shows')) throw new Error('no menu');
  const sizes = [...transfers.entries()].sort((a, b) => b[1] - a[1]);
  const total = sizes.reduce((sum, [, n]) => sum + n, 0);
  console.log(`info first visit: ${total} bytes transferred before the title menu`);
  for (const [name, n] of sizes) console.log(`info   ${name}: ${n}`);
  check(![...transfers.keys()].some((name) => /^\/zorblat-music-/.test(name)),
        'without ?music=1 the music is not fetched');
  await client.send('Network.setCacheDisabled', { cacheDisabled: false });

  // What the server sends a browser that takes brotli, and one that takes gzip only.
  for (const [accept, expected] of [['br, gzip', 'br'], ['gzip', 'gzip'], ['identity', undefined]]) {
    const response = await page.request.get(url + 'zorblat.wasm', { headers: { 'Accept-Encoding': accept } });
    const headers = response.headers();
    check(headers['content-encoding'] === expected && /Accept-Encoding/i.test(headers['vary'] || '') &&
          headers['content-type'] === 'application/wasm' && /no-cache/.test(headers['cache-control'] || ''),
          `asked with "${accept}", the program comes ${expected || 'uncompressed'}, typed, with Vary and Cache-Control`);
  }

  const installability = await client.send('Page.getInstallabilityErrors');
  check(installability.installabilityErrors.length === 0,
        'the browser finds the page installable' +
        (installability.installabilityErrors.length ? ': ' + JSON.stringify(installability.installabilityErrors) : ''));
  const manifest = await client.send('Page.getAppManifest');
  check(manifest.errors.length === 0, 'the manifest has no errors' +
        (manifest.errors.length ? ': ' + JSON.stringify(manifest.errors) : ''));
  const icons = await page.evaluate(async () => {
    const sizes = [];
    for (const name of ['icon-192.png', 'icon-512.png']) {
      const image = new Image();
      image.src = name;
      await image.decode();
      sizes.push(image.naturalWidth + 'x' + image.naturalHeight);
    }
    return sizes.join(' ');
  });
  check(icons === '192x192 512x512', `the icons are drawn at their sizes (${icons})`);

  // The service worker has cached the game: without a network, a reload plays.
  const cached = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    for (let i = 0; i < 300 && !navigator.serviceWorker.controller; ++i) await new Promise((done) => setTimeout(done, 100));
    const names = await caches.keys();
    return { active: !!registration.active, controlled: !!navigator.serviceWorker.controller, names };
  });
  check(cached.active && cached.controlled, 'a service worker controls the page');
  check(cached.names.length === 1 && /^zorblat-[0-9a-f]{16}$/.test(cached.names[0]) &&
        cached.names[0] !== 'zorblat-0000000000000000',
        `one cache, named after the build's content; an earlier build's is gone (${cached.names})`);
  await context.setOffline(true);
  await page.reload();
  check(await shotUntil(page, 60, screens.isTitleMenu) !== null, 'offline, a reload shows the title menu');
  await context.setOffline(false);

  await sleep(500);
  checkNoErrors(errors);
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

run(main);
