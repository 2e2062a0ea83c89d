// The web page as phones, a tablet and a laptop show it, by touch only and
// under the browser's own autoplay policy: at each of five page shapes the
// canvas's pixels are the page's CSS size times the device's pixel ratio,
// the menu's moon is drawn round, the first tap (on "New game") starts the
// sound, and the map follows; screenshots of the menu and the map at each.
// A bad argument in the page's address shows the error on the page, in
// English and in Portuguese. The console stays clean on the normal loads.
//
//   node page_test.mjs PAGE_FOLDER WORK_FOLDER PNG_PROBE
import {execFileSync} from 'node:child_process';
import {mkdirSync, rmSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {Browser, serve, sleep} from './browser.mjs';

const [pageFolder, work, probe] = process.argv.slice(2);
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
    fail(`${path.basename(probe)} ${args.join(' ')}: ${error.stdout || ''}${error.stderr || ''}`);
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
  console.log('web page_shapes_sound_errors passed');
} catch (error) {
  console.error(`web page test failed: ${error.message}\n(the page's log: ${file('page.log')}; screenshots beside it)`);
  process.exitCode = 1;
} finally {
  writeFileSync(file('page.log'), logLines.join('\n') + '\n');
  await browser.close();
  server.close();
}
