// The web page's benchmark: its size (each file as built, and as sent on the
// wire by the page's server, precompressed), and the time from navigation to
// the first frame in headless Chromium, with the browser's cache and the
// page's service worker left out so that each run fetches everything: on
// this machine's own line, against the desktop build's time from start to
// its first frame under Xvfb in the same run, and on an emulated 9 Mbit/s
// line with 170 ms of latency; the median of five runs each.
// Goals: the page at most 1.6 MB on the wire, its first frame at most 1.3
// times the desktop's, and at most 2.5 s on the emulated line.
//
//   node bench.mjs PAGE_FOLDER DESKTOP_GAME WORK_FOLDER
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, rmSync, statSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';
import {Browser, serve} from './browser.mjs';

const [pageFolder, desktopGame, work] = process.argv.slice(2);
const runs = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const megabytes = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const verdict = (met) => (met ? 'met' : 'NOT met');
rmSync(work, {recursive: true, force: true});
mkdirSync(work, {recursive: true});

for (const part of ['html', 'js', 'wasm', 'data']) {
  const file = path.join(pageFolder, `fivebanners.${part}`);
  const size = statSync(file).size, packed = gzipSync(readFileSync(file)).length;
  const brotli = statSync(file + '.br').size;
  console.log(`${part.padEnd(5)} ${megabytes(size).padStart(9)}  (gzip ${megabytes(packed)}, brotli ${megabytes(brotli)})`);
}

const server = await serve(pageFolder);
const browser = await Browser.launch({profile: path.join(work, 'profile')});
await browser.page('Network.enable');
await browser.page('Network.setCacheDisabled', {cacheDisabled: true});
await browser.page('Network.setBypassServiceWorker', {bypass: true});
let wire = 0;
browser.on('Network.loadingFinished', ({encodedDataLength}) => { wire += encodedDataLength; });

// Five loads on the line as it is set; the first frames' times and the bytes of the last load.
async function loads(what) {
  const times = [];
  let bytes = 0;
  for (let run = 0; run < runs; ++run) {
    wire = 0;
    await browser.navigate(`${server.url}/fivebanners.html?arg=--scene&arg=SampleScene&arg=--seed&arg=7&run=${what}${run}`);
    times.push(await browser.waitFor('Module.firstFrameAt', `the first frame (${what})`, 120));
    bytes = wire;
  }
  return {times, bytes};
}
const local = await loads('local');
await browser.page('Network.emulateNetworkConditions', {offline: false, latency: 170,
  downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8});
const line = await loads('line');
await browser.close();
server.close();

// The desktop: from the start of the process to the end of a run of one
// frame (its first frame shown, then a quick exit), in the same window size.
const script = `for i in $(seq ${runs}); do start=$(date +%s%N); `
  + `SDL_AUDIODRIVER=dummy "$0" --scene SampleScene --seed 7 --window 720x1280 --data-dir "$1" --frames 1 > /dev/null 2>&1; `
  + `echo $(( ($(date +%s%N) - start) / 1000000 )); done`;
const desktop = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 800x1400x24', 'bash', '-c', script, desktopGame,
  path.join(work, 'desktop-data')], {encoding: 'utf8'}).trim().split('\n').map(Number);

const ms = (values) => values.map((t) => t.toFixed(0)).join(', ');
const [webTime, lineTime, desktopTime] = [median(local.times), median(line.times), median(desktop)];
console.log(`on the wire: ${megabytes(local.bytes)} a load; goal at most 1.6 MB: ${verdict(local.bytes <= 1.6e6)}`);
console.log(`first frame: web ${webTime.toFixed(0)} ms (runs ${ms(local.times)}), desktop ${desktopTime} ms `
  + `(runs ${desktop.join(', ')}): ${(webTime / desktopTime).toFixed(2)}x; goal at most 1.3x: `
  + verdict(webTime <= 1.3 * desktopTime));
console.log(`first frame on a 9 Mbit/s line with 170 ms of latency: ${lineTime.toFixed(0)} ms (runs ${ms(line.times)}); `
  + `goal at most 2.5 s: ${verdict(lineTime <= 2500)}`);
