// The web build in Debian's chromium, headless: a scripted run into battle 1-1 gives the same trace
// as the desktop program for the same script and seed; the battle is on the screen; what the page
// stored survives a reload. Run by run-web-test.sh, which finds the tools and skips without them.
//
//   node web-test.mjs --site DIR --desktop BIN --script FILE --seed N --frames N --out DIR
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { compareTraces, parseTrace } from './trace-compare.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['site', 'desktop', 'script', 'seed', 'frames', 'out', 'modules'])
  if (!options[name]) throw new Error('web-test.mjs needs --' + name);

const puppeteer = createRequire(join(options.modules, 'package.json'))('puppeteer-core');
const failures = [];
const check = (ok, what) => {
  console.log((ok ? 'ok    ' : 'FAIL  ') + what);
  if (!ok) failures.push(what);
};

// The server prints its address first; it is stopped with the test.
function serve() {
  const server = spawn('python3', [join(here, '../../scripts/web/serve.py'), options.site, '--port', '0', '--quiet',
    '--also', 'run=' + dirname(options.script)], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const line = text.split('\n')[0];
      if (text.includes('\n')) resolve({ server, url: line.trim() });
    });
    server.on('exit', (code) => reject(new Error('serve.py stopped (' + code + ')')));
  });
}

function desktopTrace(scratch) {
  const trace = join(scratch, 'desktop.jsonl');
  const run = spawnSync(options.desktop, ['--headless', '--frames', options.frames, '--seed', options.seed,
    '--start', 'battle:1-1', '--script', options.script, '--trace', trace, '--data-dir', join(scratch, 'data')],
  { encoding: 'utf8' });
  if (run.status !== 0) throw new Error('the desktop run failed: ' + run.stderr);
  return readFileSync(trace, 'utf8');
}

// Waits for `condition` in the page, polling; the budget is generous because the machine is shared
// and nothing here measures speed.
async function waitInPage(page, condition, what, seconds = 240, ...args) {
  // A fault shown by the page ends the wait at once.
  const orFault = new Function('...args', 'return window.vantrobelFault !== undefined || (' + condition + ')(...args);');
  try {
    await page.waitForFunction(orFault, { timeout: seconds * 1000, polling: 100 }, ...args);
  } catch (error) {
    throw new Error('waiting for ' + what + ': ' + error.message);
  }
  const fault = await page.evaluate(() => window.vantrobelFault);
  if (fault !== undefined) throw new Error('waiting for ' + what + ', the page showed: ' + fault);
}

const scratch = mkdtempSync(join(tmpdir(), 'vantrobel-web-'));
let served, browser;
try {
  const expected = desktopTrace(scratch);
  served = await serve();
  browser = await puppeteer.launch({
    executablePath: options.chromium || '/usr/bin/chromium',
    headless: true,
    userDataDir: join(scratch, 'profile'),  // a fresh profile: the storage starts empty
    protocolTimeout: 300000,
    args: ['--no-sandbox', '--disable-gpu', '--mute-audio',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows'],
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, hasTouch: true });
  const pageErrors = [];
  page.on('pageerror', (error) => pageErrors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') pageErrors.push(message.text()); });
  page.on('response', (response) => { if (response.status() >= 400) pageErrors.push(response.status() + ' ' + response.url()); });

  const url = served.url + '?seed=' + options.seed + '&start=battle:1-1&frames=' + options.frames +
    '&trace=1&script=/run/' + basename(options.script);
  await page.goto(url);
  await waitInPage(page, () => Module.vantrobelFinishedFrames !== undefined, 'the scripted run to end');
  const firstFrameMs = await page.evaluate(() => Module.vantrobelFirstFrameMs);
  const timings = await page.evaluate(() => Module.vantrobel.timings());
  console.log('info  first frame ' + firstFrameMs.toFixed(0) + ' ms after the navigation began; ' + JSON.stringify(timings));

  const webTrace = await page.evaluate(() => Module.vantrobel.trace());
  writeFileSync(join(options.out, 'web.jsonl'), webTrace);
  writeFileSync(join(options.out, 'desktop.jsonl'), expected);
  const difference = compareTraces(parseTrace(expected), parseTrace(webTrace));
  check(difference === null, 'the page\'s trace equals the desktop\'s for the same script and seed' +
    (difference ? ': ' + difference : ''));
  check(parseTrace(webTrace).some((e) => e.event === 'enemy_spawned'), 'the battle ran (enemies came)');
  // The comparison itself sees a change of one field of one event.
  const moved = parseTrace(webTrace).map((e) => (e.event === 'touch' ? { ...e, x: e.x + 1 } : e));
  check(compareTraces(parseTrace(expected), moved) !== null, 'a touch moved by one point is reported as a difference');

  // Browsers hold a page's sound until its first touch (headless chromium lets a page it opened
  // through its remote control play at once, so the hold is put on by hand): the first click frees it.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  const soundBefore = await page.evaluate(() => Module.SDL2.audioContext.state);
  await page.mouse.click(5, 5);
  await waitInPage(page, () => Module.SDL2.audioContext.state === 'running', 'the sound to start after a click', 30);
  check(soundBefore === 'suspended', 'the held sound device plays after the first click');

  const shot = join(options.out, 'web-battle-1-1.png');
  await page.screenshot({ path: shot });
  // The battle's map fills the canvas: the picture is far from one flat colour. (The canvas's WebGL
  // buffer cannot be read back once shown, so the screenshot is what is counted.)
  const picture = readFileSync(shot).toString('base64');
  const colours = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const copy = document.createElement('canvas');
    copy.width = 128;
    copy.height = 72;
    const context = copy.getContext('2d');
    context.drawImage(image, 0, 0, 128, 72);
    const pixels = context.getImageData(0, 0, 128, 72).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add((pixels[i] >> 4) + ',' + (pixels[i + 1] >> 4) + ',' + (pixels[i + 2] >> 4));
    return seen.size;
  }, picture);
  check(colours > 20, 'the canvas shows the battle (' + colours + ' colours; screenshot ' + shot + ')');

  // Something stored now must be there after a reload, read back from the browser's storage.
  const mark = 'mark-' + Date.now();
  const saves = await page.evaluate(() => Module.vantrobelPersisted || 0);
  await page.evaluate((value) => Module.vantrobel.storeSet('web-test-mark', value), mark);
  await waitInPage(page, (before) => (Module.vantrobelPersisted || 0) > before && !Module.vantrobelPersisting,
    'the store to reach the browser\'s storage', 60, saves);
  await page.goto(served.url + '?seed=' + options.seed + '&start=battle:1-1&mute=1&trace=1');
  await waitInPage(page, () => Module.vantrobelFirstFrameMs !== undefined, 'the reloaded page\'s first frame');
  const storedAtStart = await page.evaluate(() => Module.vantrobelStoredAtStart);
  check(storedAtStart.some((path) => path.endsWith('/userdefault.sqlite')),
    'the reloaded page found the store in the browser\'s storage (' + storedAtStart.join(', ') + ')');
  const readBack = await page.evaluate(() => Module.vantrobel.storeGet('web-test-mark'));
  check(readBack === mark, 'the value stored before the reload is there after it (' + readBack + ')');

  // The mouse and the finger reach the game at the design point under them, by the fit policy of
  // the canvas's shape: 1280 x 720 is wide enough to fill (cropped 5.7 pixels top and bottom, 1.43
  // pixels a point), 800 x 600 is letterboxed (0.89 pixels a point, 71.4 pixels of bar top and bottom).
  const inputs = [
    { name: 'a click at 320,180 of 1280 x 720', size: [1280, 720], act: () => page.mouse.click(320, 180), at: [224, 382] },
    { name: 'a tap at 960,540 of 1280 x 720', size: [1280, 720], act: () => page.touchscreen.tap(960, 540), at: [672, 130] },
    { name: 'a click at 200,150 after resizing to 800 x 600', size: [800, 600], act: () => page.mouse.click(200, 150), at: [224, 424] },
  ];
  for (const input of inputs) {
    await page.setViewport({ width: input.size[0], height: input.size[1], hasTouch: true });
    // The canvas follows the window before the input comes.
    await waitInPage(page, (w, h) => document.getElementById('canvas').width === w && document.getElementById('canvas').height === h,
      'the canvas to fit ' + input.size.join(' x '), 30, ...input.size);
    // SDL queues the new size with the canvas's change; two frames later the game has taken it.
    const frame = await page.evaluate(() => Module.vantrobel.timings().frames);
    await waitInPage(page, (f) => Module.vantrobel.timings().frames >= f + 2, 'two frames at the new size', 30, frame);
    const before = parseTrace(await page.evaluate(() => Module.vantrobel.trace())).length;
    await input.act();
    await waitInPage(page, (count) => Module.vantrobel.trace().trim().split('\n').slice(count).some((line) => line.includes('"ended"')),
      input.name + ' to reach the game', 30, before);
    const touches = parseTrace(await page.evaluate(() => Module.vantrobel.trace())).slice(before).filter((e) => e.event === 'touch');
    const began = touches.filter((e) => e.phase === 'began');
    const near = began.length === 1 && Math.abs(began[0].x - input.at[0]) <= 1.5 && Math.abs(began[0].y - input.at[1]) <= 1.5;
    check(near, input.name + ' is one touch at ' + input.at.join(',') + ' (got ' + JSON.stringify(touches) + ')');
  }

  // A page asked for what cannot run says so in one line and does not start.
  const refusals = [
    { query: '?seed=abc', line: "--seed needs a whole number, not 'abc'" },
    { query: '?start=battle:1-1&script=/run/no-such.script', line: 'cannot fetch the script /run/no-such.script (HTTP 404)' },
  ];
  const errorsBefore = pageErrors.length;
  for (const refusal of refusals) {
    await page.goto(served.url + refusal.query);
    await page.waitForFunction(() => window.vantrobelFault !== undefined, { timeout: 60000, polling: 100 });
    const shown = await page.evaluate(() => window.vantrobelFault);
    const frames = await page.evaluate(() => (typeof Module.vantrobelFirstFrameMs));
    check(shown === refusal.line && frames === 'undefined', refusal.query + ' shows "' + refusal.line + '" (got "' + shown + '")');
  }
  // There, the missing script's 404 (and the console's line about it) is expected.
  const duringRefusals = pageErrors.splice(errorsBefore);
  pageErrors.push(...duringRefusals.filter((e) => !e.endsWith('/run/no-such.script') && !e.includes('404 (File not found)')));
  check(pageErrors.length === 0, 'no errors in the page' + (pageErrors.length ? ': ' + pageErrors.join(' | ') : ''));
} catch (error) {
  check(false, String(error.stack || error));
} finally {
  if (browser) await browser.close();
  if (served) served.server.kill();
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failures.length ? 1 : 0);
