// What the browser tests share: Debian's Chromium launched headless through
// playwright-core, checks that count their failures, screenshots and waits judged by
// colour (screens.js), keys held as a person holds them, and the watch on the console.
'use strict';
const path = require('path');
const { chromium } = require(path.join(process.env.ZORBLAT_PLAYWRIGHT || '', 'playwright-core'));
const { readPng } = require('./png');
const screens = require('./screens');

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) ++failures;
  return ok;
}

const chromiumPath = process.env.ZORBLAT_CHROMIUM || '/usr/bin/chromium';
const chromiumArgs = ['--headless=new', '--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader'];

function launch() {
  return chromium.launch({ executablePath: chromiumPath, args: chromiumArgs });
}

// A browser with a profile of its own in profileFolder (not incognito, as a person's
// browser is: the one where a page can be installed); one context, returned.
function launchWithProfile(profileFolder, options) {
  return chromium.launchPersistentContext(profileFolder, { executablePath: chromiumPath, args: chromiumArgs, ...options });
}

// Errors on a page's console, and WebGL's own warnings, which name a GL call the browser
// refused: as bad as an error here. Collected into errors.
function watchConsole(page, errors, onLine) {
  page.on('console', (m) => {
    if (onLine) onLine(m.text());
    if (m.type() === 'error' || /^WebGL: /.test(m.text())) errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
}

function checkNoErrors(errors) {
  check(errors.length === 0,
        'no errors (nor refused WebGL calls) on the console' + (errors.length ? ': ' + errors.join(' | ') : ''));
}

async function shot(page) {
  return readPng(await page.screenshot());
}

// Screenshots until test passes or seconds run out; the passing shot, or null.
async function shotUntil(page, seconds, test) {
  const end = Date.now() + seconds * 1000;
  do {
    const s = await shot(page);
    if (test(s)) return s;
    await sleep(100);
  } while (Date.now() < end);
  return null;
}

// The title menu once its score panel has stopped sliding in.
async function settledMenu(page, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    const s = await shot(page);
    if (screens.isTitleMenu(s) && last && screens.differencesIn(last, s, 500, 70, 640, 390) === 0) return s;
    last = s;
    await sleep(300);
  }
  return null;
}

// The title menu as it stays after a game: it marks the new entry for its first six
// seconds (kNewEntryUpdates in game/constants.h), so this waits the mark out, with a
// margin for a page whose updates lag, before it waits for the menu to settle.
async function menuAfterGame(page, seconds) {
  await sleep(8000);
  return settledMenu(page, seconds);
}

// A key held as a person holds it, long enough for an update to see it down.
async function key(page, name, holdMs = 80) {
  await page.keyboard.down(name);
  await sleep(holdMs);
  await page.keyboard.up(name);
  await sleep(80);
}

// Runs a test's main and exits 0 when every check passed.
function run(main) {
  main().then(() => {
    console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
    process.exit(failures ? 1 : 0);
  }, (error) => {
    console.log('FAIL ' + error.message);
    process.exit(1);
  });
}

// Bytes each response took on the wire (headers and compressed body), by file name.
function countTransfers(client) {
  const names = new Map(), bytes = new Map();
  client.on('Network.requestWillBeSent', (e) => names.set(e.requestId, new URL(e.request.url).pathname));
  client.on('Network.loadingFinished', (e) => {
    const name = names.get(e.requestId) || '?';
    bytes.set(name, (bytes.get(name) || 0) + e.encodedDataLength);
  });
  return bytes;
}

module.exports = { sleep, countTransfers, check, launch, launchWithProfile, watchConsole, checkNoErrors, shot, shotUntil, settledMenu, menuAfterGame, key, run };
