// A headless Chromium driven through its debugging protocol over a pipe
// (no network port, no extra package), and a small static server for the
// page: what the browser tests and the web benchmark share.
import {spawn} from 'node:child_process';
import {createServer} from 'node:http';
import {readFile, stat, writeFile} from 'node:fs/promises';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// How long a browser may keep a file without asking again: the page's names
// stay the same from one build to the next, so every file is asked after
// (a quick "not modified" while it is the same); its service worker keeps
// the copy it opens offline.
const cacheControl = 'no-cache';

// Serves `folder` on 127.0.0.1 at `port` (0: a free one), as any static
// server can: the folder's own address is its index.html, and a file is sent
// precompressed (FILE.br, FILE.gz beside it) to a browser that takes that
// encoding. Resolves to {url, close}.
export async function serve(folder, port = 0) {
  const server = createServer(async (request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (name.endsWith('/'))
      name += 'index.html';
    const file = path.join(folder, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
    const accepted = (request.headers['accept-encoding'] || '').split(',').map((part) => part.trim().split(';')[0]);
    try {
      const whole = await stat(file);
      let [sent, encoding] = [file, undefined];
      for (const [suffix, kind] of [['.br', 'br'], ['.gz', 'gzip']]) {
        if (accepted.includes(kind) && await stat(file + suffix).then(() => true, () => false)) {
          [sent, encoding] = [file + suffix, kind];
          break;
        }
      }
      const tag = `"${whole.size.toString(16)}-${Math.floor(whole.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
      const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': cacheControl, 'ETag': tag, 'Vary': 'Accept-Encoding'};
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers);
        return response.end();
      }
      const body = await readFile(sent);
      if (encoding)
        headers['Content-Encoding'] = encoding;
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  // Closed, it takes no more requests on the connections it holds either: the network is gone.
  return {url: `http://127.0.0.1:${server.address().port}`, close: () => { server.close(); server.closeAllConnections(); }};
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Browser {
  // Starts Chromium with a profile in `profile` (kept between pages, so
  // IndexedDB outlives a reload) and opens one page of width x height CSS
  // pixels at `scale` device pixels each, a phone's by touch only. The
  // browser's own autoplay policy holds: sound starts only after a gesture.
  static async launch({executable = 'chromium', profile, width = 720, height = 1280, scale = 1, log = () => {}}) {
    // Chromium's sandbox refuses to start as root, and only there is it let go.
    const root = process.getuid && process.getuid() === 0;
    const child = spawn(executable, [
      '--headless', '--disable-gpu', ...(root ? ['--no-sandbox'] : []), '--no-first-run', '--no-default-browser-check',
      '--disable-dev-shm-usage', '--remote-debugging-pipe', '--mute-audio',
      `--user-data-dir=${profile}`, `--window-size=${width},${height}`, 'about:blank',
    ], {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    const browser = new Browser(child, log);
    const {targetInfos} = await browser.send('Target.getTargets');
    const page = targetInfos.find((target) => target.type === 'page');
    const {sessionId} = await browser.send('Target.attachToTarget', {targetId: page.targetId, flatten: true});
    browser.session = sessionId;
    await browser.page('Runtime.enable');
    await browser.page('Page.enable');
    await browser.page('Log.enable');
    await browser.shape(width, height, scale);
    await browser.page('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    return browser;
  }

  // The page as a phone, a tablet or a laptop would show it: touch events
  // and no mouse made of them.
  async shape(width, height, scale = 1) {
    await this.page('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: scale, mobile: true});
  }

  constructor(child, log) {
    this.child = child;
    this.log = log;
    this.next = 1;
    this.waiting = new Map();
    this.buffer = '';
    this.stderr = '';
    // What the console showed as warnings and errors, with the browser's
    // own (a resource not found, a refused sound): {source, text, url}.
    this.problems = [];
    // Handlers of the protocol's events, by method (on()).
    this.handlers = new Map();
    child.stderr.on('data', (chunk) => { this.stderr = (this.stderr + chunk).slice(-4000); });
    child.stdio[4].on('data', (chunk) => this.receive(chunk));
    child.on('exit', (code) => {
      for (const {reject} of this.waiting.values())
        reject(new Error(`Chromium ended (${code}): ${this.stderr}`));
      this.waiting.clear();
    });
  }

  receive(chunk) {
    this.buffer += chunk.toString('utf8');
    let end;
    while ((end = this.buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(this.buffer.slice(0, end));
      this.buffer = this.buffer.slice(end + 1);
      if (message.id && this.waiting.has(message.id)) {
        const {resolve, reject} = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error)
          reject(new Error(`${message.error.message} (${JSON.stringify(message.error.data || '')})`));
        else
          resolve(message.result);
      } else if (message.method === 'Runtime.consoleAPICalled') {
        const text = message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
        this.log(text);
        if (message.params.type === 'warning' || message.params.type === 'error')
          this.problems.push({source: `console.${message.params.type}`, text});
      } else if (message.method === 'Runtime.exceptionThrown') {
        const text = 'page exception: ' + JSON.stringify(message.params.exceptionDetails.exception?.description
          ?? message.params.exceptionDetails.text);
        this.log(text);
        this.problems.push({source: 'exception', text});
      }
      for (const handler of this.handlers.get(message.method) || [])
        handler(message.params);
      if (message.method === 'Log.entryAdded') {
        const {source, level, text, url} = message.params.entry;
        if (level === 'warning' || level === 'error')
          this.problems.push({source, text, url});
      }
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    this.child.stdio[3].write(JSON.stringify({id, method, params, sessionId}) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject}));
  }

  page(method, params = {}) { return this.send(method, params, this.session); }

  // Calls `handler` with the parameters of each event `method` (Network.loadingFinished...).
  on(method, handler) {
    this.handlers.set(method, [...(this.handlers.get(method) || []), handler]);
  }

  async evaluate(expression) {
    const {result, exceptionDetails} = await this.page('Runtime.evaluate',
      {expression, returnByValue: true, awaitPromise: true});
    if (exceptionDetails)
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // Runs `source` in every new document before its own scripts.
  async beforeEachPage(source) {
    if (this.early)
      await this.page('Page.removeScriptToEvaluateOnNewDocument', {identifier: this.early});
    this.early = (await this.page('Page.addScriptToEvaluateOnNewDocument', {source})).identifier;
  }

  async navigate(url) { await this.page('Page.navigate', {url}); }

  // Polls `expression` until it is truthy; throws `what` after `seconds`.
  async waitFor(expression, what, seconds = 60) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.evaluate(expression).catch(() => undefined);
      if (value)
        return value;
      if (Date.now() > until)
        throw new Error(`Timed out after ${seconds} s waiting for ${what}`);
      await sleep(50);
    }
  }

  async screenshot(file) {
    const {data} = await this.page('Page.captureScreenshot', {format: 'png'});
    await writeFile(file, Buffer.from(data, 'base64'));
  }

  // One finger or several: points are [x, y] in CSS pixels, each with its own id.
  async touch(type, points) {
    await this.page('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], id) => ({x, y, id, radiusX: 4, radiusY: 4, force: 1})),
    });
  }

  async tap(x, y) {
    await this.touch('touchStart', [[x, y]]);
    await sleep(80);
    await this.touch('touchEnd', []);
  }

  async close() {
    await this.send('Browser.close').catch(() => {});
    await new Promise((resolve) => {
      if (this.child.exitCode !== null)
        return resolve();
      const timer = setTimeout(() => { this.child.kill('SIGKILL'); }, 5000);
      this.child.on('exit', () => { clearTimeout(timer); resolve(); });
    });
  }
}
