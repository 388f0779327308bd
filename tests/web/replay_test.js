// Replays in a real browser (headless Chromium through playwright-core), the same files
// as the desktop's both ways: a pinned desktop game plays back in the page to its
// recorded score and state hash, as fast as possible and at a set speed; a game played
// by keys on a page with ?record=1 is saved with the page's button, and that file plays
// back to the same end on the desktop (headless) and in the page; files that cannot be
// played are refused on the page in the desktop's words. Not one error on the console
// throughout.
//   node tests/web/replay_test.js URL REPLAY_FOLDER DESKTOP_GAME DATA_FOLDER
// REPLAY_FOLDER is served at URL/test-replays/ and holds the pinned games.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const screens = require('./screens');
const { sleep, check, launch, watchConsole, checkNoErrors, shotUntil, settledMenu, key, run } = require('./harness');

const [url, replayFolder, desktopGame, dataFolder] = process.argv.slice(2);

// The page's outcome box once a playback ends: its status and text (null: none came).
async function outcome(page, seconds) {
  try {
    await page.waitForSelector('#replay-outcome', { timeout: seconds * 1000 });
  } catch (e) {
    return null;
  }
  return page.evaluate(() => {
    const box = document.getElementById('replay-outcome');
    return { status: Number(box.dataset.status), text: box.textContent };
  });
}

// The trailer's figures as the desktop prints them: "final score N, state hash H matched
// after U updates".
const matched = (text) => /final score (\d+), state hash ([0-9a-f]{8}) matched after (\d+) updates/.exec(text);

// The desktop game playing a file headless: its exit status and its line.
function playOnDesktop(file) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorblat-replay-'));
  fs.symlinkSync(dataFolder, path.join(folder, 'data'));
  const played = spawnSync(desktopGame, ['--replay', file, '--headless', '--replay-speed', 'max'],
                           { cwd: folder, encoding: 'utf8', timeout: 120000 });
  fs.rmSync(folder, { recursive: true, force: true });
  return { status: played.status, out: (played.stdout || '') + (played.stderr || '') };
}

async function main() {
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 640, height: 480 }, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  watchConsole(page, errors);

  // Desktop games in the page, each to the figures its own trailer holds (the desktop's
  // playback prints them).
  for (const [name, speed] of [['to-game-over', 'max'], ['resizes', 'max'], ['pauses', '8'], ['iconify', 'max']]) {
    const file = path.join(replayFolder, name + '.replay');
    const desktop = matched(playOnDesktop(file).out);
    await page.goto(`${url}?replay=test-replays/${name}.replay&replay-speed=${speed}`);
    const ended = await outcome(page, 180);
    const browserFigures = ended && matched(ended.text);
    check(desktop && ended && ended.status === 0 && browserFigures && browserFigures[0] === desktop[0],
          `the desktop's ${name} plays back in the page at speed ${speed}: ` +
          (ended ? ended.text : 'no outcome') + (desktop ? '' : ' (the desktop did not match it)'));
  }

  // A game played by keys on a recording page, saved with its button mid-game.
  await page.goto(url + '?record=1');
  check(await settledMenu(page, 60) !== null, 'a recording page shows the title menu');
  await key(page, 'Space');
  check(await shotUntil(page, 15, screens.isPlayfield) !== null, 'Space starts the recorded game');
  await sleep(2500);  // the tank drops in
  for (const [name, hold] of [['ArrowUp', 600], ['ArrowLeft', 300], ['Space', 80], ['ArrowRight', 500],
                              ['ArrowUp', 400], ['Space', 80], ['Escape', 80], ['Escape', 80], ['Space', 80]]) {
    await key(page, name, hold);
  }
  await sleep(1000);
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }),
                                        page.click('#replay-save')]);
  const recorded = path.join(replayFolder, 'browser-recorded.replay');
  await download.saveAs(recorded);
  check(/^zorblat-\d{8}-\d{6}\.replay$/.test(download.suggestedFilename()),
        `the button downloads ${download.suggestedFilename()}`);
  const bytes = fs.readFileSync(recorded);
  check(bytes.length > 100 && bytes.subarray(0, 4).toString() === 'ZRPL', `a replay file of ${bytes.length} bytes`);

  // The page's file on the desktop, then in the page again: the same figures.
  const desktop = playOnDesktop(recorded);
  const desktopFigures = matched(desktop.out);
  check(desktop.status === 0 && desktopFigures, 'the page\'s replay plays back on the desktop: ' + desktop.out.trim());
  await page.goto(`${url}?replay=test-replays/browser-recorded.replay&replay-speed=max`);
  const again = await outcome(page, 120);
  const againFigures = again && matched(again.text);
  check(again && again.status === 0 && againFigures && desktopFigures && againFigures[0] === desktopFigures[0],
        'and in the page: ' + (again ? again.text : 'no outcome'));
  check(againFigures && Number(againFigures[3]) > 200, 'the replay holds the game played (' +
        (againFigures ? againFigures[3] : '?') + ' updates)');

  // A game that fails names its crash replay on the console (the desktop's crash tests
  // make one for real); the page keeps it with the saves and offers it for download.
  const crashBytes = await page.evaluate(() => {
    const file = '/persist/zorblat/zorblat-crash-test.replay';
    FS.mkdirTree('/persist/zorblat');
    FS.writeFile(file, new Uint8Array([90, 82, 80, 76, 1, 2, 3]));
    Module.print('Replay of this game: ' + file);
    return 7;
  });
  const [crashDownload] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }),
                                             page.click('#replay-crash')]);
  const crashCopy = path.join(replayFolder, 'crash-copy.replay');
  await crashDownload.saveAs(crashCopy);
  check(crashDownload.suggestedFilename() === 'zorblat-crash-test.replay' && fs.statSync(crashCopy).size === crashBytes,
        'a crash replay named on the console is offered for download');

  // Files that cannot be played: the page says why, as the desktop does, instead of
  // starting a game.
  const pinned = fs.readFileSync(path.join(replayFolder, 'to-game-over.replay'));
  const broken = [
    ['damaged', Buffer.concat([pinned.subarray(0, 40), Buffer.from([0xee, 0xee, 0xee])])],
    ['other-version', Buffer.concat([Buffer.from('ZRPL'), Buffer.from([99]), pinned.subarray(5)])],
    ['not-a-replay', Buffer.from('<html>not found</html>')],
  ];
  for (const [name, bytes] of broken) {
    const file = path.join(replayFolder, name + '.replay');
    fs.writeFileSync(file, bytes);
    const desktop = playOnDesktop(file);
    const said = desktop.out.trim().replace(file, '/replays/' + name + '.replay');
    await page.goto(`${url}?replay=test-replays/${name}.replay&replay-speed=max`);
    const refused = await outcome(page, 60);
    check(refused && refused.status === desktop.status && desktop.status === 2 && refused.text.startsWith(said + ' '),
          `${name}: the page says "${refused ? refused.text : 'nothing'}", the desktop "${said}" (${desktop.status})`);
  }

  checkNoErrors(errors);
  await browser.close();
}

run(main);
