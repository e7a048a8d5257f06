// Measures the web build in Debian's chromium, headless: the page load to the first scene, and the
// cost of a long battle (the page's bench mode: unpaced, batches of frames stepped and timed
// together, each batch drawn once and timed apart). Prints one JSON object.
//   node measure.mjs URL_OF_VANTROBEL_HTML MODULES_DIR [FRAMES]
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [url, modules, framesText] = process.argv.slice(2);
const frames = Number(framesText || 3600);
const puppeteer = createRequire(join(modules, 'package.json'))('puppeteer-core');
const profile = mkdtempSync(join(tmpdir(), 'vantrobel-measure-'));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
  protocolTimeout: 600000, args: ['--no-sandbox', '--mute-audio', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding'] });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  const result = {};
  await page.goto(url + '?seed=7&start=battle:1-1&mute=1');
  await page.waitForFunction(() => Module.vantrobelFirstFrameMs !== undefined, { timeout: 120000 });
  result.firstSceneMs = await page.evaluate(() => Module.vantrobelFirstFrameMs);
  result.renderer = await page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl');
    return gl ? 'webgl ' + gl.getParameter(gl.VERSION) : 'no webgl';
  });
  await page.goto(url + '?seed=7&start=battle:1-1&mute=1&bench=1&frames=' + frames);
  await page.waitForFunction(() => Module.vantrobelFinishedFrames !== undefined, { timeout: 600000, polling: 500 });
  const t = await page.evaluate(() => Module.vantrobel.timings());
  result.frames = t.frames;
  result.stepMsPerFrame = t.stepMs / t.frames;
  result.drawMsPerDraw = t.drawMs / t.draws;
  result.slowestTurnMs = t.slowestTurnMs;
  console.log(JSON.stringify(result));
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
