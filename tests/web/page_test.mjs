// The web page as phones, a tablet and a laptop show it, by touch only and
// under the browser's own autoplay policy: at each of five page shapes the
// canvas's pixels are the page's CSS size times the device's pixel ratio,
// the menu's moon is drawn round, the first tap (on "New game") starts the
// sound, and the map follows; screenshots of the menu and the map at each.
// A bad argument in the page's address shows the error on the page, in
// English and in Portuguese. The console stays clean on the normal loads.
// The menu's privacy-policy control opens the page shipped beside the game's.
// The page is installable (no installability errors, its manifest read
// whole), and with the network gone a reload opens it from its service
// worker's copy and continues the game saved before.
//
//   node page_test.mjs PAGE_FOLDER WORK_FOLDER PNG_PROBE SAVE_STATE_CHECK
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {Browser, serve, sleep} from './browser.mjs';

const [pageFolder, work, probe, stateCheck] = process.argv.slice(2);
rmSync(work, {recursive: true, force: true});
mkdirSync(work, {recursive: true});
const logLines = [];
const file = (name) => path.join(work, name);

function fail(message) {
  throw new Error(message);
}

// A check of fb_png_probe's: its line, or the failure with it.
function probeSays(args) {
  try {
    return execFileSync(probe, args, {encoding: 'utf8', stdio: 'pipe'}).trim();
  } catch (error) {
    fail(`${path.basename(probe)} ${args.join(' ')}: ${error.stdout || ''}${error.stderr || ''}${error.stdout ? '' : `${error.message} (status ${error.status}, signal ${error.signal})`}`);
  }
}

function differs(a, b) {
  try {
    execFileSync(probe, [a, 'same', b], {encoding: 'utf8', stdio: 'pipe'});
    return false;
  } catch (error) {
    if (error.status !== 1)
      fail(`${path.basename(probe)} ${a} same ${b}: ${error.stdout}${error.stderr}`);
    return true;
  }
}

// A screenshot once the screen has settled (two in a row alike): a large
// canvas drawn in software takes seconds over the menu's fades.
async function settledShot(name) {
  const [shot, before] = [file(name), file(`settling-${name}`)];
  await browser.screenshot(before);
  for (let tries = 0; tries < 20; ++tries) {
    await sleep(600);
    await browser.screenshot(shot);
    if (!differs(before, shot))
      return rmSync(before), shot;
    execFileSync('cp', [shot, before]);
  }
  fail(`the screen did not settle for ${name}`);
}

// Portrait phone, tall phone, tablet, landscape phone, laptop: CSS pixels and device pixels to each.
const shapes = [[390, 844, 3], [412, 915, 2.625], [820, 1180, 2], [844, 390, 3], [1280, 720, 1]];
// The menu's moon, anchored at the screen's centre (content/ui/menu-backdrop.json): its
// offset, its picture's size and the face's diameter in reference pixels, and the face's
// darkest colour (assets/ui/menu/moon.svg).
const moon = ['262', '-152', '170', '78', 'd7be8c'];
// The main menu's "New game" below the screen's centre (content/ui/main-menu.json).
const newGameBelowCentre = 96;

const server = await serve(pageFolder);
const browser = await Browser.launch({profile: file('profile'), log: (line) => logLines.push(line)});
const page = (args = []) => `${server.url}/fivebanners.html` + (args.length ? '?' : '')
  + args.map((arg) => 'arg=' + encodeURIComponent(arg)).join('&');

// Headless Chromium draws WebGL in software and says so, and SDL's sound
// runs on a processor node the browser calls deprecated: neither is the page's.
const ownProblems = (from) => browser.problems.slice(from).filter((problem) => problem.source !== 'rendering'
  && problem.source !== 'deprecation');
const loadProblems = [];

try {
  for (const [width, height, scale] of shapes) {
    const shape = `${width}x${height}@${scale}`;
    await browser.shape(width, height, scale);
    const problemsBefore = browser.problems.length;
    await browser.navigate(page());
    await browser.waitFor('Module.firstFrameAt', `the first frame at ${shape}`);
    const canvas = await browser.evaluate('[canvas.width, canvas.height]');
    const wanted = [width * scale, height * scale];
    if (canvas.some((side, at) => Math.abs(side - wanted[at]) > 1))
      fail(`at ${shape} the canvas has ${canvas.join('x')} pixels, not ${wanted.join('x')}`);
    const menu = await settledShot(`menu-${width}x${height}.png`);
    console.log(probeSays([menu, 'round', ...moon]));
    loadProblems.push(...ownProblems(problemsBefore));
    if (await browser.evaluate("Module.audioContext.state === 'running'"))
      fail(`at ${shape} the sound ran before any tap`);

    const reference = Math.min(width / 720, height / 1280);
    await browser.tap(width / 2, height / 2 + newGameBelowCentre * reference);
    await browser.waitFor("Module.audioContext.state === 'running'", `the sound after the first tap at ${shape}`, 5);
    await sleep(1500);
    const map = await settledShot(`map-${width}x${height}.png`);
    probeSays([map, 'size', String(Math.round(width * scale)), String(Math.round(height * scale))]);
    if (!differs(menu, map))
      fail(`at ${shape} the tap on "New game" left the menu on the screen (${map})`);
    console.log(`${shape}: canvas ${canvas.join('x')}, sound running after the first tap, the map shown`);
  }
  if (loadProblems.length)
    fail(`the console was not clean on a normal load:\n${loadProblems.map((p) => `  ${p.source}: ${p.text} ${p.url || ''}`).join('\n')}`);

  // A bad argument, as the page's reader would see it in either language.
  await browser.shape(720, 1280);
  for (const [language, wanted] of [['en-GB', 'could not start'], ['pt-PT', 'não pôde começar']]) {
    await browser.beforeEachPage(`Object.defineProperty(Navigator.prototype, 'language', {get: () => '${language}'});`);
    await browser.navigate(page(['--scene']));
    const shown = await browser.waitFor("document.getElementById('problem').offsetParent !== null && "
      + "document.getElementById('problem').textContent + '\\n' + document.getElementById('detail').textContent",
    `the error of a bad argument in ${language}`, 30);
    if (!shown.includes(wanted) || !shown.includes('--scene'))
      fail(`a bad argument in the address shows, in ${language}: ${shown}`);
    await browser.screenshot(file(`bad-argument-${language}.png`));
  }
  await browser.beforeEachPage('');

  // The privacy policy, at the menu's foot: a tab of its own on the page shipped beside the game.
  await browser.navigate(page());
  await browser.waitFor('Module.firstFrameAt', 'the menu for the privacy policy');
  await settledShot('menu-for-privacy.png');
  await browser.tap(360, 1223);
  const policy = await browser.waitFor(`(async () => true)()`, 'nothing', 1).then(async () => {
    const until = Date.now() + 10000;
    for (;;) {
      const {targetInfos} = await browser.send('Target.getTargets');
      const found = targetInfos.find((target) => target.type === 'page' && target.url.endsWith('/privacy-policy.html'));
      if (found)
        return found;
      if (Date.now() > until)
        fail(`the privacy-policy control opened no tab on privacy-policy.html (${targetInfos.map((t) => t.url).join(', ')})`);
      await sleep(100);
    }
  });
  await browser.send('Target.closeTarget', {targetId: policy.targetId});
  console.log(`privacy policy opened at ${policy.url}`);

  // A game saved, while the page's service worker keeps its files.
  await browser.navigate(page(['--scene', 'SampleScene', '--no-tutorial', '--seed', '7', '--fixed-dt', '0.1', '--fast',
    '--frames', '200', '--save-on-exit', '--dump-state', '/tmp/saved.json']));
  await browser.waitFor("Module.exitStatus === 0 && Module.persistIdle()", 'the saved game', 120);
  writeFileSync(file('saved.json'), await browser.evaluate("Module.FS.readFile('/tmp/saved.json', {encoding: 'utf8'})"));
  const kept = await browser.waitFor(`(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cache = names.length === 1 && await caches.open(names[0]);
    const keys = cache ? await cache.keys() : [];
    return keys.length >= ${Object.keys(JSON.parse(/\/\*FB_PAGE_FILES\*\/(.*?)\/\*FB_PAGE_FILES\*\//s
      .exec(readFileSync(path.join(pageFolder, 'fivebanners.html'), 'utf8'))[1]).sizes).length}
      && names[0] + ': ' + keys.map((key) => new URL(key.url).pathname.slice(1)).join(' ');
  })()`, "the service worker's copy of every file", 30);
  console.log(`kept offline: ${kept}`);

  const {installabilityErrors} = await browser.page('Page.getInstallabilityErrors');
  if (installabilityErrors.length)
    fail(`the page is not installable: ${JSON.stringify(installabilityErrors)}`);
  const manifest = await browser.page('Page.getAppManifest');
  if (manifest.errors.length || !manifest.data)
    fail(`the page's manifest: ${JSON.stringify(manifest.errors)}`);
  console.log('installable: no installability errors, the manifest read whole');

  // The network gone: the browser offline and the server closed.
  await browser.page('Network.enable');
  await browser.page('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1,
    uploadThroughput: -1});
  server.close();
  const offlineProblems = browser.problems.length;
  await browser.navigate(page(['--continue', '--fixed-dt', '0.016666', '--fast', '--frames', '3', '--dump-state',
    '/tmp/continued.json']));
  await browser.waitFor('Module.exitStatus === 0', 'the game continued offline', 60);
  writeFileSync(file('continued.json'), await browser.evaluate("Module.FS.readFile('/tmp/continued.json', {encoding: 'utf8'})"));
  console.log(execFileSync(stateCheck, [file('saved.json'), file('continued.json')], {encoding: 'utf8'}).trim());
  await browser.screenshot(file('offline.png'));
  if (ownProblems(offlineProblems).length)
    fail(`offline, the console showed: ${JSON.stringify(ownProblems(offlineProblems))}`);
  console.log('web page_shapes_sound_offline passed');
} catch (error) {
  console.error(`web page test failed: ${error.message}\n(the page's log: ${file('page.log')}; screenshots beside it)`);
  process.exitCode = 1;
} finally {
  writeFileSync(file('page.log'), logLines.join('\n') + '\n');
  await browser.close();
  server.close();
}
