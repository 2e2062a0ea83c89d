// The web page's benchmark: its download size (html, js, wasm, data; as
// served and gzip-compressed), and the time from navigation to the first
// frame shown in headless Chromium against the desktop build's time from
// start to its first frame under Xvfb, both on this machine, the median of
// five runs each. Goals: under 10 MB in all, within twice the desktop's time.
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
rmSync(work, {recursive: true, force: true});
mkdirSync(work, {recursive: true});

let total = 0, compressed = 0;
for (const part of ['html', 'js', 'wasm', 'data']) {
  const file = path.join(pageFolder, `fivebanners.${part}`);
  const size = statSync(file).size, packed = gzipSync(readFileSync(file)).length;
  total += size;
  compressed += packed;
  console.log(`${part.padEnd(5)} ${megabytes(size).padStart(9)}  (gzip ${megabytes(packed)})`);
}
console.log(`all   ${megabytes(total).padStart(9)}  (gzip ${megabytes(compressed)}); goal under 10 MB: `
  + (total < 10e6 ? 'met' : 'NOT met'));

const server = await serve(pageFolder);
const browser = await Browser.launch({profile: path.join(work, 'profile')});
const web = [];
for (let run = 0; run < runs; ++run) {
  await browser.navigate(`${server.url}/fivebanners.html?arg=--scene&arg=SampleScene&arg=--seed&arg=7&run=${run}`);
  web.push(await browser.waitFor('Module.firstFrameAt', 'the first frame', 120));
}
await browser.close();
server.close();

// The desktop: from the start of the process to the end of a run of one
// frame (its first frame shown, then a quick exit), in the same window size.
const script = `for i in $(seq ${runs}); do start=$(date +%s%N); `
  + `SDL_AUDIODRIVER=dummy "$0" --scene SampleScene --seed 7 --window 720x1280 --data-dir "$1" --frames 1 > /dev/null 2>&1; `
  + `echo $(( ($(date +%s%N) - start) / 1000000 )); done`;
const desktop = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 800x1400x24', 'bash', '-c', script, desktopGame,
  path.join(work, 'desktop-data')], {encoding: 'utf8'}).trim().split('\n').map(Number);

const webTime = median(web), desktopTime = median(desktop);
console.log(`first frame: web ${webTime.toFixed(0)} ms (runs ${web.map((t) => t.toFixed(0)).join(', ')}), `
  + `desktop ${desktopTime} ms (runs ${desktop.join(', ')}): ${(webTime / desktopTime).toFixed(2)}x; `
  + `goal within 2x: ${webTime <= 2 * desktopTime ? 'met' : 'NOT met'}`);
