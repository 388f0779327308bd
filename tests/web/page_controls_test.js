// The page's own controls and what it does for a phone's player, in headless Chromium:
// the full screen and saves buttons are at least 48 CSS px; a scripted gamepad in the
// browser's standard layout starts a game with A and pauses it with Start, as the
// desktop's pad does, and hides the touch controls while it is used; a canvas grown
// past its picture level gets that level's pictures; the first tap starts the sound;
// the page asks for persistent storage; the saves exported to a file come back on a new
// profile, and a bad file is refused with a message and changes nothing. Not one error
// on the console throughout. With the music on, no pixel is read back from WebGL.
//   node tests/web/page_controls_test.js URL
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const screens = require('./screens');
const { sleep, check, launch, watchConsole, checkNoErrors, shotUntil, settledMenu, run } = require('./harness');

const url = process.argv[2];
const stateFile = '/persist/zorblat/.corvidstate';

// Before any page script: a gamepad the test presses (window.testPad), audio contexts
// that start suspended as a browser's autoplay rule keeps them (headless Chromium lets
// them run), and every readPixels and storage.persist() call counted.
function pageProbes() {
  const button = () => ({ pressed: false, touched: false, value: 0 });
  window.testPad = {
    id: 'Test pad (standard)', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, button),
  };
  window.testPadConnected = false;
  navigator.getGamepads = () => (window.testPadConnected ? [window.testPad, null, null, null] : [null, null, null, null]);
  window.testPress = (index, down) => {
    window.testPad.buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 };
    window.testPad.timestamp += 1;
  };

  const Real = AudioContext;
  window.AudioContext = class extends Real {
    constructor(options) {
      super(options);
      this.suspend();
    }
  };
  window.testPixelReads = 0;
  const readPixels = WebGLRenderingContext.prototype.readPixels;
  WebGLRenderingContext.prototype.readPixels = function (...args) {
    window.testPixelReads += 1;
    return readPixels.apply(this, args);
  };
  window.testPersistAsked = 0;
  const persist = navigator.storage.persist.bind(navigator.storage);
  navigator.storage.persist = () => { window.testPersistAsked += 1; return persist(); };
}

async function padPress(page, index) {
  await page.evaluate((i) => window.testPress(i, true), index);
  await sleep(150);
  await page.evaluate((i) => window.testPress(i, false), index);
  await sleep(100);
}

const audioStates = (page) => page.evaluate(() => Object.values(AL.contexts).filter(Boolean).map((c) => c.audioCtx.state));
const readState = (page) => page.evaluate((file) => {
  try { return FS.readFile(file, { encoding: 'utf8' }); } catch (e) { return ''; }
}, stateFile);

async function newPage(browser) {
  const context = await browser.newContext({ viewport: { width: 640, height: 480 }, hasTouch: true, acceptDownloads: true });
  await context.addInitScript(pageProbes);
  const page = await context.newPage();
  return { context, page };
}

async function controls(browser, errors) {
  const { context, page } = await newPage(browser);
  watchConsole(page, errors);
  await page.goto(url);
  if (!check(await settledMenu(page, 60) !== null, 'the title menu settles')) throw new Error('no menu');

  const boxes = await page.evaluate(() => [...document.querySelectorAll('#page-controls .page-button')]
    .map((b) => ({ id: b.id, w: b.getBoundingClientRect().width, h: b.getBoundingClientRect().height })));
  check(boxes.length === 2 && boxes.every((b) => b.w >= 48 && b.h >= 48),
        `the full screen and saves buttons are at least 48 CSS px (${JSON.stringify(boxes)})`);
  check(await page.evaluate(() => window.testPersistAsked) >= 1, 'the page asks the browser to keep its storage');
  check((await audioStates(page)).every((s) => s === 'suspended'), 'before a gesture the sound waits');

  // The pad: A starts a game, Start pauses it; meanwhile the touch controls hide.
  await page.evaluate(() => { window.testPadConnected = true; window.dispatchEvent(new Event('gamepadconnected')); });
  await padPress(page, 0);
  check(await shotUntil(page, 15, (s) => screens.isPlayfield(s) && screens.playerTank(s).pixels > 30) !== null,
        'the pad\'s A button starts a game');
  await padPress(page, 9);
  check(await shotUntil(page, 10, screens.isPauseMenu) !== null, 'the pad\'s Start button pauses it');
  check(await page.evaluate(() => getComputedStyle(document.getElementById('page-controls')).display === 'none'),
        'the touch controls hide while the pad is used');

  // The first tap: the touch controls come back and the sound starts.
  await page.touchscreen.tap(20, 460);
  await sleep(1000);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('page-controls')).display !== 'none'),
        'a touch shows the touch controls again');
  const states = await audioStates(page);
  check(states.length > 0 && states.every((s) => s === 'running'), `the first tap starts the sound (${states})`);

  // Full screen from the page's button.
  await page.click('#fullscreen-button');
  check(await page.evaluate(async () => {
    for (let i = 0; i < 20 && !document.fullscreenElement; ++i) await new Promise((done) => setTimeout(done, 100));
    return !!document.fullscreenElement;
  }), 'the full screen button puts the page in full screen');
  await page.evaluate(() => document.exitFullscreen());

  // A canvas grown past its picture level gets that level's pictures, fetched then.
  const hasLevel4 = () => page.evaluate(() => FS.analyzePath('/usr/share/zorblat/data/menu-hd2.png').exists);
  check(!(await hasLevel4()), 'at 640 x 480 the largest pictures are not fetched');
  await page.setViewportSize({ width: 1300, height: 800 });
  let grown = false;
  for (let i = 0; i < 100 && !grown; ++i) {
    await sleep(100);
    grown = await hasLevel4();
  }
  check(grown, 'grown to 1300 x 800, the page fetches the largest pictures into the game\'s data folder');
  await context.close();
}

// Scores written to the state file, exported, imported on a new profile; bad files refused.
async function savesFile(browser, errors) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorblat-saves-'));
  const seeded = '0|0|0|0|0|1|0|0|0|0|64|64|10|' + '0|'.repeat(12) + '1469|' + '0|'.repeat(9) +
      '0|'.repeat(21) + '90|70|0|60|' + '0|'.repeat(16) + (4 * 90 + 4 * 70 + 5 * 60) + '|' + '0|'.repeat(21);
  let { context, page } = await newPage(browser);
  watchConsole(page, errors);
  await page.goto(url);
  if (!check(await settledMenu(page, 60) !== null, 'the title menu settles')) throw new Error('no menu');
  await page.evaluate(([file, text]) => {
    FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    FS.writeFile(file, text);
    FS.mkdirTree('/persist/zorblat/replays');
    FS.writeFile('/persist/zorblat/replays/best.replay', new Uint8Array([0, 1, 2, 250, 251, 255]));
  }, [stateFile, seeded]);
  await page.click('#saves-button');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export-button')]);
  const exported = path.join(folder, 'zorblat-saves.json');
  await download.saveAs(exported);
  const content = JSON.parse(fs.readFileSync(exported, 'utf8'));
  check(content.files && Object.keys(content.files).includes('.corvidstate') &&
        Object.keys(content.files).includes('replays/best.replay'),
        `the export holds the state file and the replays (${Object.keys(content.files || {})})`);
  await context.close();

  // A bad file on a new profile: refused with a message, nothing changed, no restart.
  const bad = [
    ['not-json.json', 'hello', /not a Zorblat saves file/],
    ['escapes.json', JSON.stringify({ format: 'zorblat-saves', version: 1, files: { '.corvidstate': btoaNode('x'), '../etc/x': btoaNode('y') } }), /outside the saves/],
    ['damaged.json', JSON.stringify({ format: 'zorblat-saves', version: 1, files: { '.corvidstate': 7 } }), /damaged/],
    ['newer.json', JSON.stringify({ format: 'zorblat-saves', version: 2, files: {} }), /another version/],
  ];
  ({ context, page } = await newPage(browser));
  watchConsole(page, errors);
  await page.goto(url);
  if (!check(await settledMenu(page, 60) !== null, 'a new profile shows the title menu')) throw new Error('no menu');
  const before = await readState(page);
  await page.click('#saves-button');
  for (const [name, text, said] of bad) {
    const file = path.join(folder, name);
    fs.writeFileSync(file, text);
    await page.setInputFiles('#saves-panel input[type=file]', file);
    await sleep(500);
    const note = await page.textContent('#saves-note');
    check(/^Nothing imported/.test(note) && said.test(note) && (await readState(page)) === before &&
          !(await page.evaluate(() => FS.analyzePath('/persist/zorblat/replays').exists)),
          `${name} is refused with a message, changing nothing ("${note}")`);
  }

  // The good file: the page starts again with the scores and the replay.
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await Promise.all([page.waitForNavigation({ timeout: 20000 }), page.setInputFiles('#saves-panel input[type=file]', exported)]);
  check(await settledMenu(page, 60) !== null, 'after the import the title menu settles again');
  check(await readState(page) === seeded && lines.includes('Highscore 1 Loaded'),
        'the imported scores are the game\'s after the import');
  const replay = await page.evaluate(() => Array.from(FS.readFile('/persist/zorblat/replays/best.replay')).join());
  check(replay === '0,1,2,250,251,255', `the imported replay is back byte for byte (${replay})`);
  await context.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

// With the music on, its loader decodes the song without reading pixels back from WebGL.
async function musicReadsNoPixels(browser, errors) {
  const { context, page } = await newPage(browser);
  watchConsole(page, errors);
  await page.goto(url + '?music=1');
  if (!check(await settledMenu(page, 60) !== null, 'with ?music=1 the title menu settles')) throw new Error('no menu');
  await page.keyboard.press('q');  // a gesture, for the sound; q does nothing on the menu
  // The song plays only once the loader has decoded every pattern.
  let song = false;
  for (let i = 0; i < 100 && !song; ++i) {
    await sleep(100);
    song = await page.evaluate(() => Object.values(AL.currentCtx.sources).some((s) => s.state === 0x1012));  // AL_PLAYING
  }
  const reads = await page.evaluate(() => window.testPixelReads);
  check(song && reads === 0, `the song plays, decoded without reading pixels back (${reads} reads)`);
  await context.close();
}

function btoaNode(text) { return Buffer.from(text).toString('base64'); }

async function main() {
  const browser = await launch();
  const errors = [];
  await controls(browser, errors);
  await savesFile(browser, errors);
  await musicReadsNoPixels(browser, errors);
  await sleep(200);
  checkNoErrors(errors);
  await browser.close();
}

run(main);
