// The page as the world board's client, served by the board itself (zorblat-scores
// --web): opened with ?board=1&name=..., a game started with a key asks the board for a
// token through the browser's fetch, is ended through the pause menu, and its replay,
// sent at game over, is verified by the server and shows on the free board under the
// player's name; and not one error on the console throughout.
//   node tests/web/board_test.js BOARD_URL
'use strict';
const { sleep, check, launch, watchConsole, checkNoErrors, settledMenu, key, run } = require('./harness');

const base = process.argv[2].replace(/\/$/, '');
const name = 'Web Tester';

async function freeBoard() {
  try {
    const reply = await fetch(base + '/api/board?board=free&limit=10');
    return reply.ok ? await reply.json() : null;
  } catch (e) {
    return null;
  }
}

async function main() {
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 640, height: 480 } });
  const page = await context.newPage();
  const errors = [];
  const asked = [];
  watchConsole(page, errors);
  page.on('request', (r) => { if (r.url().includes('/api/')) asked.push(r.method() + ' ' + new URL(r.url()).pathname); });

  await page.goto(base + '/index.html?board=1&name=' + encodeURIComponent(name));
  check(await settledMenu(page, 90) !== null, 'the title menu, served by the board');
  await key(page, 'Space', 150);  // a token, then the game
  await sleep(4000);
  check(asked.includes('POST /api/runs/start'), 'the game asked the board for a token (' + asked.join(', ') + ')');
  await key(page, 'Escape');
  await sleep(1000);
  await key(page, 'ArrowLeft');
  await key(page, 'Space', 150);  // quit: game over, and the run goes to the board

  let entry = null;
  const end = Date.now() + 120 * 1000;
  while (!entry && Date.now() < end) {
    const board = await freeBoard();
    if (board) entry = board.entries.find((e) => e.name === name) || null;
    if (!entry) await sleep(1000);
  }
  check(asked.includes('POST /api/runs'), 'the page sent its run (' + asked.join(', ') + ')');
  check(entry !== null, 'the run is on the free board under the player\'s name');
  if (entry) {
    const replay = await fetch(base + '/api/runs/' + entry.id + '/replay');
    check(replay.ok && (await replay.arrayBuffer()).byteLength > 0, 'the board keeps the run\'s replay');
  }
  checkNoErrors(errors);
  await browser.close();
}

run(main);
