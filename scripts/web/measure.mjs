// Measures the web build in Debian's chromium, headless; prints one JSON object.
//   node measure.mjs URL_OF_VANTROBEL_HTML MODULES_DIR [RUNS] [FRAMES]
// - load: the page started as a player starts it (at the loading screen), from the navigation to
//   its first frame and to the main menu's first frame, RUNS times (median and all);
// - battle: the page's turret bench (bench=turrets): battle 1-1 armed as the desktop's turret
//   benchmark arms it (60 turrets, 31 enemies, 120 frames of fire), then FRAMES frames stepped
//   unpaced in batches of 30, each batch timed, and drawn once a batch, each draw timed.
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [url, modules, runsText, framesText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const frames = Number(framesText || 600);
const puppeteer = createRequire(join(modules, 'package.json'))('puppeteer-core');
const profile = mkdtempSync(join(tmpdir(), 'vantrobel-measure-'));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
  protocolTimeout: 600000, args: ['--no-sandbox', '--mute-audio', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding'] });
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const fault = async (page) => page.evaluate(() => window.vantrobelFault);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  const result = { firstFrameMs: [], mainMenuMs: [] };
  for (let i = 0; i < runs; ++i) {
    await page.goto(url + '?seed=7&mute=1');
    await page.waitForFunction(() => Module.vantrobelMenuShownMs !== undefined || window.vantrobelFault !== undefined,
      { timeout: 120000 });
    if (await fault(page)) throw new Error('the page showed: ' + (await fault(page)));
    result.firstFrameMs.push(Math.round(await page.evaluate(() => Module.vantrobelFirstFrameMs)));
    result.mainMenuMs.push(Math.round(await page.evaluate(() => Module.vantrobelMenuShownMs)));
  }
  result.firstFrameMedianMs = median(result.firstFrameMs);
  result.mainMenuMedianMs = median(result.mainMenuMs);
  result.renderer = await page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return 'no webgl';
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    return gl.getParameter(gl.VERSION) + (info ? ', ' + gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : '');
  });
  await page.goto(url + '?seed=12&start=battle:1-1&mute=1&bench=turrets&frames=' + frames);
  await page.waitForFunction(() => Module.vantrobelFinishedFrames !== undefined, { timeout: 600000, polling: 500 });
  if (await fault(page)) throw new Error('the page showed: ' + (await fault(page)));
  const t = await page.evaluate(() => Module.vantrobel.timings());
  result.battle = { turrets: t.turrets, enemies: t.enemies, bulletsWhenArmed: t.bullets, frames: t.stepped,
    stepMsPerFrame: +(t.stepMs / t.stepped).toFixed(3), drawMsPerDraw: +(t.drawMs / t.draws).toFixed(3),
    draws: t.draws };
  console.log(JSON.stringify(result));
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
