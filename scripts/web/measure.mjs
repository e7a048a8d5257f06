// Measures the web build in Debian's chromium, headless; prints one JSON object.
//   node measure.mjs URL_OF_VANTROBEL_HTML [RUNS] [FRAMES]
// - load: a first visit (an empty profile) started as a player starts it, at the loading screen: the
//   navigation to the first frame and to the main menu's first frame, RUNS times (median and all),
//   and the bytes that crossed the network until the main menu was up (the first run's);
// - battle: the page's turret bench (bench=turrets): battle 1-1 armed as the desktop's turret
//   benchmark arms it (60 turrets, 31 enemies, 120 frames of fire), then FRAMES frames stepped
//   unpaced in batches of 30, each batch timed, and drawn once a batch, each draw timed; once as
//   the machine is and once with the CPU throttled 4 times (as a mid-range phone).
import { Browser } from './chromium.mjs';

const [url, runsText, framesText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const frames = Number(framesText || 600);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

// A fresh browser: nothing cached, nothing stored.
async function withPage(work) {
  const browser = await Browser.launch({});
  try {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false });
    return await work(page);
  } finally {
    await browser.close();
  }
}

async function firstVisit() {
  return withPage(async (page) => {
    const received = new Map();
    page.browser.on(page.sessionId, (method, params) => {
      if (method === 'Network.loadingFinished') received.set(params.requestId, params.encodedDataLength);
    });
    await page.goto(url + '?seed=7&mute=1');
    await page.waitFor('the main menu', () => Module.vantrobelMenuShownMs !== undefined, 300);
    const bytes = [...received.values()].reduce((a, b) => a + b, 0);
    return { firstFrameMs: await page.evaluate(() => Module.vantrobelFirstFrameMs),
      mainMenuMs: await page.evaluate(() => Module.vantrobelMenuShownMs), bytes,
      renderer: await page.evaluate(() => {
        const gl = document.createElement('canvas').getContext('webgl');
        if (!gl) return 'no webgl';
        const info = gl.getExtension('WEBGL_debug_renderer_info');
        return gl.getParameter(gl.VERSION) + (info ? ', ' + gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : '');
      }) };
  });
}

async function busyBattle(throttle) {
  return withPage(async (page) => {
    // A returning player: the first battle's lesson is over, so the battle opens with its countdown.
    await page.goto(url + '?seed=7&mute=1');
    await page.waitFor('the main menu', () => Module.vantrobelMenuShownMs !== undefined, 300);
    await page.evaluate(() => Module.vantrobel.storeSet('firstshowhelp', '1'));
    await page.waitFor('the store to be saved', () => !Module.vantrobelPersisting && (Module.vantrobelPersisted || 0) > 0, 60);
    await page.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(url + '?seed=12&start=battle:1-1&mute=1&bench=turrets&frames=' + frames);
    await page.waitFor('the measured battle', () => Module.vantrobelFinishedFrames !== undefined, 1200);
    const t = await page.evaluate(() => Module.vantrobel.timings());
    return { throttle, turrets: t.turrets, enemies: t.enemies, bulletsWhenArmed: t.bullets, frames: t.stepped,
      stepMsPerFrame: +(t.stepMs / t.stepped).toFixed(3), drawMsPerDraw: +(t.drawMs / t.draws).toFixed(3),
      frameMs: +((t.stepMs / t.stepped) + (t.drawMs / t.draws)).toFixed(3), draws: t.draws };
  });
}

const visits = [];
for (let i = 0; i < runs; ++i) visits.push(await firstVisit());
const result = {
  firstFrameMs: visits.map((v) => Math.round(v.firstFrameMs)),
  mainMenuMs: visits.map((v) => Math.round(v.mainMenuMs)),
  firstVisitBytes: visits[0].bytes,
  renderer: visits[0].renderer,
};
result.firstFrameMedianMs = median(result.firstFrameMs);
result.mainMenuMedianMs = median(result.mainMenuMs);
result.battle = await busyBattle(1);
result.battleThrottled = await busyBattle(4);
console.log(JSON.stringify(result));
