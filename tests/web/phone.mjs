// The web test's phone: a new player's 20:9 phone held in landscape (915 x 412 CSS pixels at 2.625
// device pixels each, 2401 x 1081 on the screen), touch only. It taps through the menus into battle
// 1-1, builds and upgrades the tutorial's turret, drags the bomb onto the map, and is held at a frame
// of the battle: the batched copy puts the journal into the browser's storage with no other save, and
// the page going away brings it up to the held frame at once; reloaded, the main menu offers the
// battle and the page plays it again to the frame it had, event for event. Then the page is checked
// for installability, plays a battle with the server gone and the network off, is offered a new
// version and restarts into it, asks to be turned upright, and keeps its canvas clear of a notch.
import { cpSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Browser } from '../../scripts/web/chromium.mjs';
import { serve } from './serve.mjs';
import { parseTrace } from './trace-compare.mjs';

const PHONE = { width: 915, height: 412, scale: 2.625 };
// The frame the battle is held at: well after every touch below (they wait for the frames they need).
const HOLD = 2100;
// Taps where the menus put their buttons on a 20:9 screen (CSS pixels).
const PLAY = [190, 122];
const CARD = [457, 206];
const RESUME_YES = [355, 296];
// The bomb is dragged from its button in the props bar, which sits on the visible bottom (design
// points), onto the map.
const BOMB = [695, 25];
const DROP = [448, 300];
// The battle's own points (design points, y up, as the input scripts give them) of the tutorial:
// the spot, the selector's icon, the turret, its upgrade button.
const TUTORIAL = [[350, 160], [357, 240], [350, 160], [350, 240]];
// What belongs to the page's start rather than to the battle: a resumed battle must do all the rest
// again, frame for frame (sounds are numbered from the start, so their numbers are left out).
const NOT_THE_BATTLE = new Set(['battle_journal', 'battle_resumed', 'scene', 'host-call', 'music', 'transition-end']);

// A design point to the CSS pixel under it on the phone: the game fills the wide screen (its fit
// policy's no-border), scaled by the width and cropped equally top and bottom.
const SCALE = PHONE.width / 896;
const CROP = (512 * SCALE - PHONE.height) / 2;
function onScreen([x, y]) {
  return [x * SCALE, (512 - y) * SCALE - CROP];
}
// A point given from the visible bottom of the screen.
const fromBottom = ([x, y]) => onScreen([x, y + CROP / SCALE]);

// The battle's events with their frames counted from the battle's first frame, up to `last`.
function battleCourse(events, startEvent, last) {
  const start = events.findIndex(startEvent);
  if (start < 0) return [];
  const base = events[start].frame;
  return events.slice(start + 1).filter((e) => !NOT_THE_BATTLE.has(e.event) && e.frame - base <= last)
    .map((e) => JSON.stringify({ ...e, frame: e.frame - base, id: e.event === 'sound' ? undefined : e.id }));
}

export async function runAsPhone({ site, chromium, out, scratch, check }) {
  let served = await serve(site);
  const origin = served.url;
  const browser = await Browser.launch({ executable: chromium });
  try {
    const page = await browser.newPage();
    await page.emulatePhone(PHONE);
    const trace = async () => parseTrace(await page.evaluate(() => Module.vantrobel.trace()));
    const frames = () => page.evaluate(() => Module.vantrobel.timings().frames);
    const settle = async (count) => {
      const from = await frames();
      await page.waitFor(count + ' frames', (until) => Module.vantrobel.timings().frames >= until, 120, from + count);
    };
    const sceneUp = async (name) => {
      await page.waitFor('the scene ' + name, (scene) => Module.vantrobel.trace().includes('"name":"' + scene + '"'),
        120, name);
      await settle(75);  // faded in
    };

    await page.goto(origin + '?seed=7&trace=1&mute=1&hold=' + HOLD);
    await page.waitFor('the main menu', () => Module.vantrobelMenuShownMs !== undefined);
    await settle(75);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, css: [c.clientWidth, c.clientHeight] };
    });
    check(canvas.width >= 2400 && canvas.height >= 1080 && canvas.css[0] === PHONE.width,
      'on the phone the canvas draws at device pixels (' + canvas.width + ' x ' + canvas.height + ' for ' +
      canvas.css.join(' x ') + ' CSS pixels)');
    await page.screenshot(join(out, 'phone-main-menu.png'));

    await page.tap(...PLAY);
    await sceneUp('LayerThemeSelect');
    const fullscreen = await page.evaluate(() => ({ asked: Module.vantrobelFullscreenAsked === true,
      now: document.fullscreenElement !== null }));
    check(fullscreen.asked, 'the first tap asked for the whole screen (granted: ' + fullscreen.now + ')');
    await page.tap(...CARD);
    await sceneUp('LayerMapSelect');
    await page.tap(...CARD);
    await sceneUp('LayerGamePlay');
    for (const point of TUTORIAL) {
      await page.tap(...onScreen(point));
      await settle(30);
    }
    // Props are used once the countdown after the lesson has run out.
    await page.waitFor('the battle to begin', () => Module.vantrobel.trace().includes('"what":"start"'), 120);
    await page.touchPath([fromBottom(BOMB), onScreen([650, 150]), onScreen([550, 250]), onScreen(DROP)], 60);
    await settle(30);
    await page.screenshot(join(out, 'phone-battle.png'));
    const played = await trace();
    const touches = played.filter((e) => e.event === 'touch' && e.phase === 'began').length;
    check(touches === 3 + TUTORIAL.length + 1, 'every touch reached the game once, and nothing else did (' + touches +
      ' touches began, ' + played.filter((e) => e.event === 'mouse').length + ' mouse events)');
    check(played.some((e) => e.event === 'turret_built') && played.some((e) => e.event === 'turret_upgraded'),
      'taps built and upgraded the tutorial\'s turret');
    check(played.some((e) => e.event === 'prop_used'), 'a drag put the bomb on the map (' +
      JSON.stringify(played.filter((e) => e.event === 'prop_used')) + ')');

    // Held in the battle: nothing but the journal has been written since the battle began, and the
    // page copies it out on its own.
    await page.waitFor('the battle to be held at ' + HOLD, (frame) => Module.vantrobelHeldAt === frame, 240, HOLD);
    // The journal in memory and its copy in the browser's storage, as text.
    const journals = () => page.evaluate(async () => {
      const path = '/data/vantrobel/battle.journal';
      const database = await new Promise((resolve, reject) => {
        const request = indexedDB.open('vantrobel-data', 1);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      const copy = await new Promise((resolve, reject) => {
        const request = database.transaction('files', 'readonly').objectStore('files').get(path);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      database.close();
      const text = (bytes) => (bytes ? new TextDecoder().decode(bytes) : null);
      return { memory: FS.analyzePath(path).exists ? text(FS.readFile(path)) : null, stored: text(copy) };
    });
    const caughtUp = async (what) => {
      const until = Date.now() + 60000;
      for (;;) {
        const now = await journals();
        if (now.memory && now.memory === now.stored) return now;
        if (Date.now() > until) throw new Error(what + ': the stored journal never caught up');
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    };
    // Nothing but the journal is written in the battle, and the page copies it out on its own.
    const batched = await caughtUp('the batched copy');
    check(batched.stored.length > 0, 'the journal reached the browser\'s storage on its own (' + batched.stored.length +
      ' bytes)');
    // Hidden or closed, the page brings the journal up to the held frame and copies it at once.
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })));
    const hidden = await caughtUp('the copy when the page went');
    // (It may have nothing to add where the last batch ended at the held frame; the resume below
    // shows that the copy holds every frame.)
    check(hidden.stored.startsWith(batched.stored), 'going away, the page copied the journal at once (' +
      batched.stored.length + ' then ' + hidden.stored.length + ' bytes)');
    const before = await trace();
    writeFileSync(join(out, 'phone-before-reload.jsonl'), before.map((e) => JSON.stringify(e)).join('\n'));
    const started = before.find((e) => e.event === 'battle_journal' && e.state === 'started');
    const heldAt = HOLD - (started ? started.frame : HOLD);

    await page.goto(origin + '?seed=8&trace=1&mute=1');
    await page.waitFor('the main menu after the reload', () => Module.vantrobelMenuShownMs !== undefined);
    await settle(75);
    const stored = await page.evaluate(() => Module.vantrobelStoredAtStart);
    check(stored.some((path) => path.endsWith('/battle.journal')), 'the reloaded page found the journal in the ' +
      'browser\'s storage (' + stored.join(', ') + ')');
    await page.screenshot(join(out, 'phone-resume-offer.png'));
    await page.tap(...RESUME_YES);
    await page.waitFor('the battle to resume', () => Module.vantrobel.trace().includes('"event":"battle_resumed"'), 120);
    const after = await trace();
    writeFileSync(join(out, 'phone-after-reload.jsonl'), after.map((e) => JSON.stringify(e)).join('\n'));
    const resumed = after.find((e) => e.event === 'battle_resumed');
    // The held frame itself had not ended when the page went: the journal has every frame before it.
    check(resumed && resumed.battle_frame >= heldAt - 1 && resumed.battle_frame <= heldAt,
      'the battle resumed at the frame it was held at (' + heldAt + '; resumed at ' + (resumed && resumed.battle_frame) + ')');
    const last = resumed ? resumed.battle_frame : 0;
    const first = battleCourse(before, (e) => e === started, last);
    const again = battleCourse(after, (e) => e.event === 'battle_journal' && e.state === 'continued', last);
    const differs = first.findIndex((line, i) => line !== again[i]);
    check(first.length > 20 && first.length === again.length && differs < 0,
      'the resumed battle went the same way, event for event (' + first.length + ' events before the reload, ' +
      again.length + ' again' + (differs >= 0 ? '; first difference: ' + first[differs] + ' / ' + again[differs] : '') + ')');

    // Installable: a manifest with its icons, a service worker that controls the page.
    await page.waitFor('the service worker', () => navigator.serviceWorker.controller !== null, 120);
    const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, 'chromium finds no installability error (' +
      JSON.stringify(installabilityErrors) + ')');

    // Offline: the server gone and the network off, the page starts from the worker's cache and plays.
    await served.stop();
    await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1,
      uploadThroughput: -1 });
    await page.goto(origin + '?seed=9&start=battle:1-1&trace=1&mute=1');
    await page.waitFor('the battle offline', () => Module.vantrobelFirstFrameMs !== undefined, 120);
    await settle(120);
    const tapAt = onScreen([448, 256]);
    await page.tap(...tapAt);
    await settle(10);
    const offline = await trace();
    check(offline.some((e) => e.event === 'battle_started') && offline.some((e) => e.event === 'touch'),
      'offline, the page started a battle and took a tap (' + offline.filter((e) => e.event === 'scene')
        .map((e) => e.name).join(' > ') + ')');
    await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1,
      uploadThroughput: -1 });

    // A new version on the server (the same origin): offered in the game, and restarting takes it.
    const next = join(scratch, 'site-next');
    cpSync(site, next, { recursive: true });
    for (const copy of ['sw.js.br', 'sw.js.gz']) rmSync(join(next, copy), { force: true });
    const worker = readFileSync(join(next, 'sw.js'), 'utf8');
    const version = worker.match(/const VERSION = '([^']+)'/)[1];
    writeFileSync(join(next, 'sw.js'), worker.replace(version, version + '-next'));
    served = await serve(next, {}, new URL(origin).port);
    await page.evaluate(() => Module.vantrobelWorker.update());
    await page.waitFor('the offer of the new version', () => getComputedStyle(document.getElementById('update'))
      .display !== 'none', 120);
    const offerText = await page.evaluate(() => document.getElementById('update').firstElementChild.textContent);
    const button = await page.evaluate(() => {
      const box = document.getElementById('restart').getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    });
    await page.screenshot(join(out, 'phone-update-offer.png'));
    await page.tap(...button);
    await page.waitFor('the restart into the new version', async (v) => {
      const names = await caches.keys();
      return names.includes('vantrobel-' + v + '-next') && !names.includes('vantrobel-' + v) &&
        Module.vantrobelUpdateOffered === undefined && Module.vantrobelFirstFrameMs !== undefined;
    }, 120, version);
    check(offerText === 'A new version is ready — restart?', 'the new version was offered ("' + offerText +
      '") and the restart took it');

    // Upright: a picture asks to turn the phone, the game is not squeezed.
    await page.emulatePhone({ width: PHONE.height, height: PHONE.width, scale: PHONE.scale });
    const upright = await page.evaluate(() => [getComputedStyle(document.getElementById('turn')).display,
      getComputedStyle(document.getElementById('canvas')).visibility]);
    await page.screenshot(join(out, 'phone-upright.png'));
    await page.emulatePhone(PHONE);
    const turnedBack = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
    check(upright[0] === 'flex' && upright[1] === 'hidden' && turnedBack === 'none',
      'held upright the page asks to turn the phone, and in landscape it shows the game (' + upright.join(', ') + ')');

    // A notch on the left and a gesture bar below: the canvas keeps clear of them, still draws at
    // device pixels, and a tap in its middle reaches the middle of the game.
    await page.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 48, right: 0, top: 0, bottom: 21 } });
    await page.waitFor('the canvas to keep clear of the notch', (scale) => {
      const c = document.getElementById('canvas');
      const box = c.getBoundingClientRect();
      return box.left === 48 && Math.abs(c.width - box.width * scale) < 1 && Math.abs(c.height - box.height * scale) < 1;
    }, 30, PHONE.scale);
    const box = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const b = c.getBoundingClientRect();
      return { left: b.left, top: b.top, width: b.width, height: b.height, pixels: [c.width, c.height] };
    });
    await settle(3);
    const beforeTap = (await trace()).length;
    await page.tap(box.left + box.width / 2, box.top + box.height / 2);
    await settle(10);
    const middle = (await trace()).slice(beforeTap).find((e) => e.event === 'touch' && e.phase === 'began');
    check(box.width === PHONE.width - 48 && box.height === PHONE.height - 21 && middle &&
      Math.abs(middle.x - 448) <= 1.5 && Math.abs(middle.y - 256) <= 1.5,
    'beside a notch the canvas keeps to the safe area at device pixels (' + JSON.stringify(box) +
      ') and a tap in its middle is the game\'s middle (' + JSON.stringify(middle) + ')');
    await page.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });

    const saveWarnings = page.warnings.filter((line) => line.includes('storage'));
    check(page.errors.length === 0 && saveWarnings.length === 0, 'no errors in the phone\'s page' +
      (page.errors.length || saveWarnings.length ? ': ' + [...page.errors, ...saveWarnings].join(' | ') : ''));
  } finally {
    await browser.close();
    await served.stop();
  }
}
