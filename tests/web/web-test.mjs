// The web build in Debian's chromium, headless, in two parts.
// On a desktop-sized page: the page starts as a player's does, at the loading screen; a scripted
// path of taps leads through the main menu, the theme selector and the map select into battle 1-1
// and gives the same trace as the desktop program for the same script and seed; the menu and the
// battle are on the screen; after a reload the page still has what the menus stored; the mouse and
// the finger reach the game where they point; a page asked for what cannot run says so.
// As a phone (phone.mjs): a new player's phone in landscape, touch only, taps through the menus into
// a battle, builds, drags a prop, reloads mid-battle and resumes exactly, installs, goes offline and
// plays, is offered a new version, and asks to be turned when held upright.
// Run by run-web-test.sh, which finds the tools and skips without them.
//
//   node web-test.mjs --site DIR --desktop BIN --script FILE --reload-script FILE --seed N --frames N
//                     --hold N --out DIR [--chromium BIN]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { Browser } from '../../scripts/web/chromium.mjs';
import { runAsPhone } from './phone.mjs';
import { serve } from './serve.mjs';
import { compareTraces, parseTrace } from './trace-compare.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['site', 'desktop', 'script', 'reload-script', 'seed', 'frames', 'hold', 'out'])
  if (!options[name]) throw new Error('web-test.mjs needs --' + name);

const failures = [];
const check = (ok, what) => {
  console.log((ok ? 'ok    ' : 'FAIL  ') + what);
  if (!ok) failures.push(what);
};

// The desktop program on the page's screen size, on the data directory `data`, kept between runs
// as the browser keeps its storage between loads.
function desktopTrace(scratch, name, script, frames, data) {
  const trace = join(scratch, name + '.jsonl');
  const run = spawnSync(options.desktop, ['--headless', '--frames', String(frames), '--seed', options.seed,
    '--window', '1280x720', '--script', script, '--trace', trace, '--data-dir', data], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error('the desktop run failed: ' + run.stderr);
  return readFileSync(trace, 'utf8');
}

// How many colours (4 bits a channel) a screenshot shows: a screen of the game has many, a blank
// or half-faded one few. (The canvas's WebGL buffer cannot be read back once shown, so the
// screenshot is what is counted.)
async function colourCount(page, file) {
  const picture = readFileSync(file).toString('base64');
  return page.evaluate(async (base64) => {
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
}

// Waits for `condition` in the page (see Page.waitFor).
const waitInPage = (page, condition, what, seconds = 240, ...args) => page.waitFor(what, condition, seconds, ...args);

const scratch = mkdtempSync(join(tmpdir(), 'vantrobel-web-'));
let served, browser;
try {
  const desktopData = join(scratch, 'desktop-data');
  const expected = desktopTrace(scratch, 'desktop', options.script, options.frames, desktopData);
  // The desktop's second start, on what its first one stored: what the reloaded page must match.
  const reloadFrames = 200;
  const expectedAfterReload = desktopTrace(scratch, 'desktop-again', options['reload-script'], reloadFrames, desktopData);
  served = await serve(options.site, { run: dirname(options.script) });
  browser = await Browser.launch({ executable: options.chromium });
  const page = await browser.newPage();
  const setViewport = (width, height) => page.send('Emulation.setDeviceMetricsOverride',
    { width, height, deviceScaleFactor: 1, mobile: false });
  await setViewport(1280, 720);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  const pageErrors = page.errors;

  // No start parameter: the page starts where a player's does, at the loading screen. The run
  // waits at the hold frame, on the main menu, for its screenshot.
  const url = served.url + '?seed=' + options.seed + '&frames=' + options.frames + '&hold=' + options.hold +
    '&trace=1&script=/run/' + basename(options.script);
  await page.goto(url);
  await waitInPage(page, () => Module.vantrobelMenuShownMs !== undefined, 'the main menu');
  const menuShownMs = await page.evaluate(() => Module.vantrobelMenuShownMs);
  await waitInPage(page, (frame) => Module.vantrobelHeldAt === frame, 'the run to wait at frame ' + options.hold, 240,
    Number(options.hold));
  const atHold = parseTrace(await page.evaluate(() => Module.vantrobel.trace()));
  const lastScene = atHold.filter((e) => e.event === 'scene').pop();
  check(lastScene && lastScene.name === 'LayerWelcome' && atHold.some((e) => e.event === 'sound-switch'),
    'at frame ' + options.hold + ' the main menu is up and its sound switch was tapped (last scene ' +
    JSON.stringify(lastScene) + ')');
  const menuShot = join(options.out, 'web-main-menu.png');
  await page.screenshot(menuShot);
  const menuColours = await colourCount(page, menuShot);
  check(menuColours > 20, 'the canvas shows the main menu (' + menuColours + ' colours; screenshot ' + menuShot + ')');
  await page.evaluate(() => Module.vantrobel.release());

  await waitInPage(page, () => Module.vantrobelFinishedFrames !== undefined, 'the scripted run to end');
  const firstFrameMs = await page.evaluate(() => Module.vantrobelFirstFrameMs);
  const timings = await page.evaluate(() => Module.vantrobel.timings());
  console.log('info  first frame ' + firstFrameMs.toFixed(0) + ' ms, main menu ' + menuShownMs.toFixed(0) +
    ' ms after the navigation began; ' + JSON.stringify(timings));

  const webTrace = await page.evaluate(() => Module.vantrobel.trace());
  writeFileSync(join(options.out, 'web.jsonl'), webTrace);
  writeFileSync(join(options.out, 'desktop.jsonl'), expected);
  const difference = compareTraces(parseTrace(expected), parseTrace(webTrace));
  check(difference === null, 'the page\'s trace equals the desktop\'s for the same script and seed' +
    (difference ? ': ' + difference : ''));
  const scenes = parseTrace(webTrace).filter((e) => e.event === 'scene').map((e) => e.name);
  const path = ['LayerLoading', 'LayerWelcome', 'LayerThemeSelect', 'LayerMapSelect', 'LayerGamePlay'];
  check(JSON.stringify(scenes) === JSON.stringify(path), 'the taps led through the menus into the battle (' + scenes.join(' > ') + ')');
  check(parseTrace(webTrace).some((e) => e.event === 'map-start' && e.theme === 1 && e.map === 1) &&
    parseTrace(webTrace).some((e) => e.event === 'enemy_spawned'), 'battle 1-1 started from map select and ran (enemies came)');
  // The comparison itself sees a change of one field of one event.
  const moved = parseTrace(webTrace).map((e) => (e.event === 'touch' ? { ...e, x: e.x + 1 } : e));
  check(compareTraces(parseTrace(expected), moved) !== null, 'a touch moved by one point is reported as a difference');

  // Browsers hold a page's sound until its first touch (headless chromium lets a page it opened
  // through its remote control play at once, so the hold is put on by hand): the first click frees it.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  const soundBefore = await page.evaluate(() => Module.SDL2.audioContext.state);
  await page.click(5, 5);
  await waitInPage(page, () => Module.SDL2.audioContext.state === 'running', 'the sound to start after a click', 30);
  check(soundBefore === 'suspended', 'the held sound device plays after the first click');

  const shot = join(options.out, 'web-battle-1-1.png');
  await page.screenshot(shot);
  const colours = await colourCount(page, shot);
  check(colours > 20, 'the canvas shows the battle (' + colours + ' colours; screenshot ' + shot + ')');

  // What the menus stored must be there after a reload; a value set through the store as well.
  const mark = 'mark-' + Date.now();
  const saves = await page.evaluate(() => Module.vantrobelPersisted || 0);
  await page.evaluate((value) => Module.vantrobel.storeSet('web-test-mark', value), mark);
  await waitInPage(page, (before) => (Module.vantrobelPersisted || 0) > before && !Module.vantrobelPersisting,
    'the store to reach the browser\'s storage', 60, saves);
  await page.goto(served.url + '?seed=' + options.seed + '&frames=' + reloadFrames + '&trace=1&script=/run/' +
    basename(options['reload-script']));
  await waitInPage(page, () => Module.vantrobelFinishedFrames !== undefined, 'the reloaded page\'s run to end');
  const storedAtStart = await page.evaluate(() => Module.vantrobelStoredAtStart);
  check(storedAtStart.some((path) => path.endsWith('/userdefault.sqlite')),
    'the reloaded page found the store in the browser\'s storage (' + storedAtStart.join(', ') + ')');
  const readBack = await page.evaluate(() => Module.vantrobel.storeGet('web-test-mark'));
  check(readBack === mark, 'the value stored before the reload is there after it (' + readBack + ')');
  // The switch turned off before the reload is off after it: tapped again it turns the sound on,
  // as on the desktop's second start on its first start's data.
  const reloadTrace = await page.evaluate(() => Module.vantrobel.trace());
  writeFileSync(join(options.out, 'web-after-reload.jsonl'), reloadTrace);
  const switched = parseTrace(reloadTrace).filter((e) => e.event === 'sound-switch');
  check(switched.length === 1 && switched[0].sound === true,
    'after the reload the main menu\'s sound switch was still off: tapped, it turned the sound on (' + JSON.stringify(switched) + ')');
  const reloadDifference = compareTraces(parseTrace(expectedAfterReload), parseTrace(reloadTrace));
  check(reloadDifference === null, 'the reloaded page\'s trace equals the desktop\'s second start on its stored data' +
    (reloadDifference ? ': ' + reloadDifference : ''));
  await page.goto(served.url + '?seed=' + options.seed + '&start=battle:1-1&mute=1&trace=1');
  await waitInPage(page, () => Module.vantrobelFirstFrameMs !== undefined, 'the battle page\'s first frame');

  // The mouse and the finger reach the game at the design point under them, by the fit policy of
  // the canvas's shape: 1280 x 720 is wide enough to fill (cropped 5.7 pixels top and bottom, 1.43
  // pixels a point), 800 x 600 is letterboxed (0.89 pixels a point, 71.4 pixels of bar top and bottom).
  const inputs = [
    { name: 'a click at 320,180 of 1280 x 720', size: [1280, 720], act: () => page.click(320, 180), at: [224, 382] },
    { name: 'a tap at 960,540 of 1280 x 720', size: [1280, 720], act: () => page.tap(960, 540), at: [672, 130] },
    { name: 'a click at 200,150 after resizing to 800 x 600', size: [800, 600], act: () => page.click(200, 150), at: [224, 424] },
  ];
  for (const input of inputs) {
    await setViewport(input.size[0], input.size[1]);
    // The canvas follows the window before the input comes.
    await waitInPage(page, (w, h) => document.getElementById('canvas').width === w && document.getElementById('canvas').height === h,
      'the canvas to fit ' + input.size.join(' x '), 30, ...input.size);
    // SDL queues the new size with the canvas's change; the game takes it at the start of its next
    // turn (one turn may run several frames, or none): three turns and two frames later it has.
    const { frames: frame, turns } = await page.evaluate(() => Module.vantrobel.timings());
    await waitInPage(page, (f, t) => Module.vantrobel.timings().frames >= f + 2 && Module.vantrobel.timings().turns >= t + 3,
      'two frames at the new size', 30, frame, turns);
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
    { query: '?hold=180,x', line: "--hold needs frames from 1 on, not '180,x'" },
    { query: '?start=battle:1-1&script=/run/no-such.script', line: 'cannot fetch the script /run/no-such.script (HTTP 404)' },
  ];
  const errorsBefore = pageErrors.length;
  for (const refusal of refusals) {
    await page.goto(served.url + refusal.query);
    await page.waitFor('the refusal of ' + refusal.query, () => window.vantrobelFault !== undefined, 60).catch(() => {});
    const shown = await page.evaluate(() => window.vantrobelFault);
    const frames = await page.evaluate(() => (typeof Module.vantrobelFirstFrameMs));
    check(shown === refusal.line && frames === 'undefined', refusal.query + ' shows "' + refusal.line + '" (got "' + shown + '")');
  }
  // There, the missing script's 404 (and the console's line about it) is expected.
  const duringRefusals = pageErrors.splice(errorsBefore);
  pageErrors.push(...duringRefusals.filter((e) => !e.endsWith('/run/no-such.script') && !e.includes('404 (File not found)')));
  check(pageErrors.length === 0, 'no errors in the page' + (pageErrors.length ? ': ' + pageErrors.join(' | ') : ''));
  await browser.close();
  browser = null;
  await served.stop();
  served = null;

  // A new player on a phone, in a browser of its own (its storage starts empty).
  await runAsPhone({ site: options.site, chromium: options.chromium, out: options.out, scratch, check });
} catch (error) {
  check(false, String(error.stack || error));
} finally {
  if (browser) await browser.close();
  if (served) await served.stop();
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failures.length ? 1 : 0);
