// Debian's chromium, headless, driven through its DevTools protocol on a pipe
// (--remote-debugging-pipe: one JSON message after another, each ended by a zero byte), so that the
// web test and the measurement need no package of their own and no WebSocket.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Browser {
  static async launch({ executable = '/usr/bin/chromium', args = [] } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'vantrobel-chromium-'));  // a fresh profile: empty storage
    // Nothing of its own goes to the network (the network here reaches only package archives), and
    // the sandbox is left out only where it cannot run: as root.
    const quiet = ['--disable-gpu', '--disable-quic', '--no-first-run', '--no-default-browser-check',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    const asRoot = typeof process.getuid === 'function' && process.getuid() === 0 ? ['--no-sandbox'] : [];
    const child = spawn(executable, ['--headless', '--remote-debugging-pipe', '--user-data-dir=' + profile,
      ...quiet, ...asRoot, '--mute-audio', '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows', ...args, 'about:blank'],
    // A process group of its own: its helpers go with it when it is closed.
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    const browser = new Browser(child, profile);
    // The browser answers its first call once it is up.
    await browser.send('Browser.getVersion');
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = '';
    let buffered = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
        const message = JSON.parse(buffered.subarray(0, end).toString('utf8'));
        buffered = buffered.subarray(end + 1);
        this.receive(message);
      }
    });
    child.stderr.on('data', (chunk) => { this.stderr = (this.stderr + chunk).slice(-4000); });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    child.on('exit', (code) => {
      for (const { reject } of this.waiting.values()) reject(new Error('chromium stopped (' + code + '): ' + this.stderr));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.waiting.get(message.id);
      if (!waiting) return;
      this.waiting.delete(message.id);
      if (message.error) waiting.reject(new Error(waiting.method + ': ' + message.error.message));
      else waiting.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // Every event of the session: listener(method, params).
  on(sessionId, listener) {
    this.listeners.push((message) => { if (message.sessionId === sessionId) listener(message.method, message.params); });
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId);
    for (const domain of ['Page', 'Runtime', 'Network', 'Log']) await page.send(domain + '.enable');
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), sleep(5000)]);
    } catch (error) {
      // Closing is all that is left to do.
    }
    // The profile goes once the browser and its helpers have let go of it.
    if (this.child.exitCode === null && this.child.signalCode === null) this.child.kill();
    await Promise.race([this.exited, sleep(10000)]);
    try {
      process.kill(-this.child.pid, 'SIGKILL');
    } catch (error) {
      // None of them is left.
    }
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    // What went wrong in the page: uncaught exceptions, console errors, failed loads.
    this.errors = [];
    this.warnings = [];
    browser.on(sessionId, (method, params) => {
      if (method === 'Runtime.exceptionThrown') this.errors.push(params.exceptionDetails.exception?.description ||
        params.exceptionDetails.text);
      if (method === 'Runtime.consoleAPICalled') {
        const text = params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        if (params.type === 'error') this.errors.push(text);
        if (params.type === 'warning') this.warnings.push(text);
      }
      if (method === 'Log.entryAdded' && params.entry.level === 'error') this.errors.push(params.entry.text +
        (params.entry.url ? ' (' + params.entry.url + ')' : ''));
      if (method === 'Network.responseReceived' && params.response.status >= 400)
        this.errors.push(params.response.status + ' ' + params.response.url);
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  // The value of `fn(...args)` in the page (awaited when it is a promise).
  async evaluate(fn, ...args) {
    const expression = '(' + fn.toString() + ')(...' + JSON.stringify(args) + ')';
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error('in the page: ' + (exceptionDetails.exception?.description || exceptionDetails.text));
    return result.value;
  }

  // Polls `fn(...args)` (awaited when it is a promise) until it is true; a fault the game shows ends
  // the wait at once. The budget is
  // generous because the machine is shared and nothing here measures speed.
  async waitFor(what, fn, seconds = 240, ...args) {
    const check = 'async function (...args) { return window.vantrobelFault !== undefined || !!(await (' + fn.toString() +
      ')(...args)); }';
    const until = Date.now() + seconds * 1000;
    for (;;) {
      let done = false;
      try {
        done = await this.evaluate(check, ...args);
      } catch (error) {
        // A page that is still loading has no game to ask yet.
      }
      if (done) break;
      if (Date.now() > until) throw new Error('waiting for ' + what + ': no sign after ' + seconds + ' s');
      await sleep(100);
    }
    const fault = await this.evaluate(() => window.vantrobelFault);
    if (fault !== undefined && fault !== null) throw new Error('waiting for ' + what + ', the page showed: ' + fault);
  }

  async goto(url) {
    await this.send('Page.navigate', { url });
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(file, Buffer.from(data, 'base64'));
    return data;
  }

  // A phone held in landscape: `width` x `height` CSS pixels at `scale` device pixels each, touch only.
  async emulatePhone({ width, height, scale }) {
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true,
      screenOrientation: { type: width > height ? 'landscapePrimary' : 'portraitPrimary', angle: width > height ? 90 : 0 } });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  // A finger: down at the first point, through the others, up at the last; CSS pixels.
  async touchPath(points, msBetween = 50) {
    const point = ([x, y]) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(points[0]) });
    for (const at of points.slice(1)) {
      await sleep(msBetween);
      await this.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
    }
    await sleep(msBetween);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  tap(x, y) { return this.touchPath([[x, y]]); }

  // The mouse moved to a point, and its left button pressed and let go there; CSS pixels. (A press
  // alone would leave SDL's pointer where the last move or touch left it.)
  async click(x, y) {
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    for (const type of ['mousePressed', 'mouseReleased'])
      await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
  }
}
