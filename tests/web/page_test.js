// The game's web page in a real browser (headless Chromium through playwright-core):
// the loading screen and then the title menu; saves kept in IndexedDB across reloads;
// a game started with a key, driven by a touch drag, ended through the pause menu by
// keys, its score among the recent ones and still there after a reload; a lost WebGL
// context waited out and the menu drawn again when it returns; and not one error on the
// console throughout.
//   node tests/web/page_test.js URL
'use strict';
const screens = require('./screens');
const { sleep, check, launch, watchConsole, checkNoErrors, shot, shotUntil, settledMenu, menuAfterGame, key, run } =
    require('./harness');

const url = process.argv[2];
const stateFile = '/persist/zorblat/.corvidstate';

// The state text's sections: settings (26 parts), badges (9), then three tables of ten
// best and ten recent scores, interleaved, and a checksum. The menu shows the second.
const shownTableAt = 26 + 9 + 21;
const fields = (count, value) => (value + '|').repeat(count);
// The shown table holds best 90 and recent 70, 60, with its checksum.
const seededState = '0|0|0|0|0|1|0|0|0|0|64|64|10|' + fields(12, '0') + '1469|' + fields(9, '0') +
    fields(21, '0') + '90|70|0|60|' + fields(16, '0') + (4 * 90 + 4 * 70 + 5 * 60) + '|' + fields(21, '0');
const numbers = (text) => text.split('|').filter((s) => s !== '').map(Number);

const readState = (page) => page.evaluate((file) => {
  try { return FS.readFile(file, { encoding: 'utf8' }); } catch (e) { return ''; }
}, stateFile);

// What the page's IndexedDB holds for the state file: what the next visit will read.
const storedState = (page) => page.evaluate((file) => new Promise((done) => {
  const open = indexedDB.open('/persist');
  open.onerror = () => done('');
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) return done('');
    const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(file);
    get.onsuccess = () => done(get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : '');
    get.onerror = () => done('');
  };
}), stateFile);

async function waitForStored(page, text, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if ((await storedState(page)) === text) return true;
    await sleep(100);
  }
  return false;
}

// What the browser tells a page when its tab is switched away from and back.
const setHidden = (page, hidden) => page.evaluate((hide) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hide ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

async function touchDrag(client, from, to, holdMs) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= 5; ++i) {
    const p = { x: from.x + (to.x - from.x) * i / 5, y: from.y + (to.y - from.y) * i / 5 };
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await sleep(30);
  }
  await sleep(holdMs);
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function main() {
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 640, height: 480 }, hasTouch: true });
  const page = await context.newPage();
  const errors = [], lines = [];
  watchConsole(page, errors, (line) => lines.push(line));
  // The first visit, with the core asset pack held back a moment so the loading screen shows.
  let release;
  const held = new Promise((done) => { release = done; });
  await page.route('**/zorblat-core-*.pack', async (route) => { await held; await route.fallback(); });
  await page.goto(url);
  const loadingShot = await shotUntil(page, 10, screens.isPageLoading);
  check(loadingShot !== null, 'the loading screen shows while the data downloads');
  release();
  check(await shotUntil(page, 60, screens.isTitleMenu) !== null, 'the title menu follows');

  // A state file with known scores, flushed to IndexedDB, then a reload: the game reads it.
  await page.evaluate(([file, text]) => {
    FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    FS.writeFile(file, text);
    Module.zorblatFlushSaves();
  }, [stateFile, seededState]);
  check(await waitForStored(page, seededState, 10), 'a flushed file reaches IndexedDB');
  lines.length = 0;
  await page.reload();
  const menu = await settledMenu(page, 60);
  if (!check(menu !== null, 'after a reload the title menu settles')) throw new Error('no menu');
  check(lines.includes('Highscore 1 Loaded'), 'the reloaded page reads the saved scores');
  check(await readState(page) === seededState, 'the state file came back from IndexedDB unchanged');

  // The browser takes the WebGL context away and gives it back: the page waits meanwhile
  // and then draws the same menu again, every picture uploaded anew.
  const loseContext = (lose) => page.evaluate((doLose) => {
    const gl = Module.canvas.getContext('webgl') || Module.canvas.getContext('experimental-webgl');
    // A lost context offers no extensions: the one that took it gives it back. Each
    // call only where it applies (a busy machine's GPU process may lose the context on
    // its own), since the browser warns of either call out of turn.
    if (doLose) window.testLoseContext = gl.getExtension('WEBGL_lose_context');
    if (doLose && !gl.isContextLost()) window.testLoseContext.loseContext();
    if (!doLose && gl.isContextLost() && window.testLoseContext) window.testLoseContext.restoreContext();
    return gl.isContextLost();
  }, lose);
  check(await loseContext(true) === true, 'the WebGL context is lost');
  await sleep(1000);
  const gone = await shot(page);
  check(!screens.isTitleMenu(gone), 'while the context is lost the menu is not drawn');
  await loseContext(false);  // given back a moment later, as a browser does
  const back = await settledMenu(page, 20);
  check(back !== null && screens.differencesIn(menu, back, 0, 0, back.width, back.height) === 0,
        'after the context returns the same title menu is drawn again' +
        (back ? ` (${screens.differencesIn(menu, back, 0, 0, back.width, back.height)} pixels differ)` : ''));

  // A key starts a game: the green field with the player's tank.
  await key(page, 'Space');
  const field = await shotUntil(page, 15, (s) => screens.isPlayfield(s) && screens.playerTank(s).pixels > 30);
  if (!check(field !== null, 'Space starts a game and the field appears')) throw new Error('no field');
  await sleep(2500);  // the tank drops in and settles
  const landed = screens.playerTank(await shot(page));

  // A touch drag across the field drives the tank towards where the finger is.
  const client = await context.newCDPSession(page);
  const target = { x: landed.x > 320 ? 140 : 500, y: landed.y > 240 ? 140 : 360 };
  const start = { x: (landed.x + target.x) / 2, y: target.y };
  await touchDrag(client, start, target, 1500);
  await sleep(1500);
  const driven = screens.playerTank(await shot(page));
  const before = Math.hypot(landed.x - target.x, landed.y - target.y);
  const after = Math.hypot(driven.x - target.x, driven.y - target.y);
  check(driven.pixels > 0 && after < before - 40,
        `a touch drag drives the tank (from ${before.toFixed(0)} to ${after.toFixed(0)} px off the finger)`);

  // The page hidden (another tab) suspends the game as iconifying does: shown again,
  // it waits in the pause menu. Escape resumes it, and Escape pauses it again.
  await setHidden(page, true);
  await sleep(500);
  await setHidden(page, false);
  check(await shotUntil(page, 10, screens.isPauseMenu) !== null, 'a hidden page comes back paused');
  await key(page, 'Escape');
  check(await shotUntil(page, 10, (s) => screens.isPlayfield(s) && !screens.isPauseMenu(s)) !== null,
        'Escape resumes the game');
  await key(page, 'Escape');
  check(await shotUntil(page, 10, screens.isPauseMenu) !== null, 'Escape opens the pause menu');

  // Left moves to quit and Space confirms: game over, then the menu.
  await key(page, 'ArrowLeft');
  await key(page, 'Space');
  check(await shotUntil(page, 10, screens.isGameOver) !== null, 'quitting shows the game-over overlay');
  await shotUntil(page, 20, screens.isTitleMenu);
  const menuAgain = await menuAfterGame(page, 30);
  if (!check(menuAgain !== null, 'the title menu comes back')) throw new Error('no menu');
  check(screens.recentListChanges(menu, menuAgain) > 0, 'the recent scores list changed');
  const saved = await readState(page);
  const table = numbers(saved).slice(shownTableAt, shownTableAt + 6);
  const recent = [table[1], table[3], table[5]];
  check(recent[1] === 70 && recent[2] === 60, `the game's score ${recent[0]} leads the recent scores ${recent}`);
  check(await waitForStored(page, saved, 10), 'the save was flushed to IndexedDB without a reload');

  // A reload shows the same lists, read back from IndexedDB.
  await page.reload();
  const restarted = await settledMenu(page, 60);
  if (!check(restarted !== null, 'after another reload the title menu settles')) throw new Error('no menu');
  check(screens.recentListChanges(menuAgain, restarted) === 0 && screens.bestListChanges(menuAgain, restarted) === 0,
        'the score lists are the same after the reload');
  check(await readState(page) === saved, 'the state file is the one saved before the reload');

  // With ?music=1 the song plays on the title menu once the first key press has let the
  // page sound; without it the menu is silent. (q does nothing on the menu.)
  for (const music of [true, false]) {
    await page.goto(url + (music ? '?music=1' : ''));
    check(await settledMenu(page, 60) !== null, `${music ? 'with' : 'without'} ?music=1 the title menu settles`);
    // Headless Chromium lets any page sound at once, so the test holds the sound back
    // itself, as a browser does until a gesture.
    const soundHeld = await page.evaluate(async () => {
      await AL.currentCtx.audioCtx.suspend();
      return AL.currentCtx.audioCtx.state;
    });
    check(soundHeld === 'suspended', 'the sound is held back before any key press');
    await key(page, 'q');
    const sounding = await page.evaluate(async () => {
      const running = () => AL.currentCtx.audioCtx.state === 'running';
      const playing = () => Object.values(AL.currentCtx.sources).some((source) => source.state === 0x1012 /* AL_PLAYING */);
      for (let i = 0; i < 30 && !(running() && playing()); ++i) await new Promise((done) => setTimeout(done, 100));
      return { running: running(), playing: playing() };
    });
    check(sounding.running, 'a key press lets the page sound');
    check(sounding.playing === music, `${music ? 'the song plays' : 'nothing plays'} on the title menu`);
  }

  // A browser that keeps no storage for the page (IndexedDB blocked): one console line
  // says so, and a whole game is still played and its score shown.
  const blocked = await browser.newContext({ viewport: { width: 640, height: 480 } });
  await blocked.addInitScript(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
  const noStorage = await blocked.newPage();
  const storageLines = [];
  watchConsole(noStorage, errors, (line) => {
    if (/keeps no saved games/.test(line)) storageLines.push(line);
  });
  await noStorage.goto(url);
  const emptyMenu = await settledMenu(noStorage, 60);
  if (!check(emptyMenu !== null, 'without storage the title menu settles')) throw new Error('no menu');
  await key(noStorage, 'Space');
  check(await shotUntil(noStorage, 15, screens.isPlayfield) !== null, 'without storage a game starts');
  await sleep(1500);
  await key(noStorage, 'Escape');
  await shotUntil(noStorage, 10, screens.isPauseMenu);
  await key(noStorage, 'ArrowLeft');
  await key(noStorage, 'Space');
  await shotUntil(noStorage, 20, screens.isGameOver);
  await shotUntil(noStorage, 20, screens.isTitleMenu);
  const scoredMenu = await menuAfterGame(noStorage, 30);
  check(scoredMenu !== null && screens.recentListChanges(emptyMenu, scoredMenu) === 0 &&
        (await readState(noStorage)).length > 0, 'without storage the game ends, saves in memory and the menu returns');
  check(storageLines.length === 1, `one console line says the scores are not kept (${storageLines.length})`);
  await blocked.close();

  checkNoErrors(errors);
  await browser.close();
}

run(main);
