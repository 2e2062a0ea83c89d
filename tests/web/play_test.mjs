// The web page played in headless Chromium, as a phone would hold it
// (720x1280, touch): a day played with a scripted input, the game saved and
// the state written, the browser asked once after the save to keep the
// page's storage (and not by runs that save nothing); the page reloaded, the saved game continued from the
// browser's storage and its state compared field by field; then, live at
// 60 frames a second, a property tapped and the upgrade pressed through the
// page's touch events, a two-finger pinch, and no mouse events made of the
// touches; the safe-area insets of the page's CSS taken as the game's safe
// area; last, the options' volumes changed on the main menu and seen kept
// after another reload, and a volume changed with the options left open,
// kept by hiding the page.
//
//   node play_test.mjs PAGE_FOLDER WORK_FOLDER PNG_PROBE MAP_STATE_CHECK SAVE_STATE_CHECK
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {Browser, serve, sleep} from './browser.mjs';

const [pageFolder, work, probe, mapCheck, stateCheck] = process.argv.slice(2);
rmSync(work, {recursive: true, force: true});
mkdirSync(work, {recursive: true});
const logLines = [];
const log = (line) => logLines.push(line);
const file = (name) => path.join(work, name);

function fail(message) {
  throw new Error(message);
}

function run(command, args) {
  try {
    return execFileSync(command, args, {encoding: 'utf8'});
  } catch (error) {
    fail(`${path.basename(command)} ${args.join(' ')}: ${error.stdout || ''}${error.stderr || ''}`);
  }
}

// Pixels that differ by more than 10% between two screenshots.
function changedPixels(a, b) {
  try {
    execFileSync('compare', ['-metric', 'AE', '-fuzz', '10%', a, b, 'null:'], {encoding: 'utf8', stdio: 'pipe'});
    return 0;
  } catch (error) {
    return Number.parseFloat(error.stderr);
  }
}

// One of the player's properties other than the castle, well inside the
// map's part of the screen, and its reference pixel, by a state written.
function propertyOnScreen(name) {
  const state = JSON.parse(readFileSync(file(name), 'utf8'));
  for (const property of state.properties.filter((p) => p.kingdom === state.playerKingdom && p.type !== 'Castle')) {
    const [x, y] = run(mapCheck, [file(name), 'pixel', property.name]).trim().split(/\s+/).map(Number);
    if (x > 80 && x < 640 && y > 300 && y < 1000)
      return [property, x, y];
  }
  fail(`none of the player's properties is on the screen of ${name}`);
}

const server = await serve(pageFolder);
const browser = await Browser.launch({profile: file('profile'), log});
const page = (args) => `${server.url}/fivebanners.html?` + args.map((arg) => 'arg=' + encodeURIComponent(arg)).join('&');
// Straight into the game: no main menu, no tutorial waiting for a finger.
const game = ['--scene', 'SampleScene', '--no-tutorial'];

// A run of the page that ends by itself (--frames): waits for its end, and
// for the browser's storage to have taken what it wrote.
async function runToEnd(args, what) {
  await browser.navigate(page(args));
  await browser.waitFor('Module.firstFrameAt', `the first frame of ${what}`);
  const status = await browser.waitFor('Module.exitStatus !== undefined && Module.persistIdle() && '
    + 'String(Module.exitStatus)', `the end of ${what}`, 120);
  if (status !== '0')
    fail(`${what} ended with status ${status}`);
}

// A run that saved nothing has not asked the browser to keep its storage.
async function neverAskedToKeep(what) {
  if (await browser.evaluate('Module.keepStorageAsked'))
    fail(`${what} saved nothing, yet asked the browser to keep its storage`);
}

async function readPageFile(name) {
  return browser.evaluate(`Module.FS.readFile(${JSON.stringify(name)}, {encoding: 'utf8'})`);
}

// A file of the page's (a screenshot the game wrote) copied into the work folder.
async function copyPageFile(name) {
  const base64 = await browser.evaluate(`(() => {
    const bytes = Module.FS.readFile(${JSON.stringify(name)});
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000)
      text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return btoa(text);
  })()`);
  writeFileSync(file(path.basename(name)), Buffer.from(base64, 'base64'));
  return file(path.basename(name));
}

// Whether two screenshots show the same (fb_png_probe's comparison, which
// ignores seams of text and edges).
function same(a, b) {
  try {
    execFileSync(probe, [a, 'same', b], {encoding: 'utf8', stdio: 'pipe'});
    return true;
  } catch (error) {
    if (error.status !== 1)
      fail(`${path.basename(probe)} ${a} same ${b}: ${error.stdout}${error.stderr}`);
    return false;
  }
}

try {
  // Where the properties are on a new game's screen (seed 7).
  await runToEnd([...game, '--seed', '7', '--fixed-dt', '0.016666', '--fast', '--frames', '3',
    '--dump-state', '/tmp/start.json'], 'the first look');
  writeFileSync(file('start.json'), await readPageFile('/tmp/start.json'));
  await neverAskedToKeep('the first look');
  const [village, x, y] = propertyOnScreen('start.json');
  const upgrade = [205, 1071]; // the property window's upgrade button (content/ui)

  // A day played with a scripted input (the same notation as the desktop's
  // --input-script): the property opened, upgraded; then saved.
  const script = `40 tap ${x} ${y}\n80 tap ${upgrade.join(' ')}\n`;
  // Each request for lasting storage is noted with whether the save was
  // already in the data folder: it is asked for once a game has been saved.
  await browser.beforeEachPage(`window.Module = {preRun: [() => Module.FS.writeFile('/tmp/day.txt', ${JSON.stringify(script)})]};
    window.keepRequests = [];
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => {
      keepRequests.push(Module.FS.analyzePath('/data/SaveData.orv').exists ? 'after the save' : 'before any save');
      return persist();
    };`);
  await runToEnd([...game, '--seed', '7', '--fixed-dt', '0.1', '--fast', '--frames', '400',
    '--input-script', '/tmp/day.txt', '--save-on-exit', '--dump-state', '/tmp/saved.json'], 'the scripted day');
  const keepRequests = await browser.evaluate('window.keepRequests');
  if (!await browser.evaluate('Module.keepStorageAsked') || keepRequests.length !== 1 || keepRequests[0] !== 'after the save')
    fail(`the scripted day asked the browser to keep its storage ${JSON.stringify(keepRequests)}, not once after the save`);
  console.log(`lasting storage asked for once, after the save (answer: ${await browser.evaluate('String(Module.keptStorage)')})`);
  await browser.beforeEachPage('');
  const savedText = await readPageFile('/tmp/saved.json');
  writeFileSync(file('saved.json'), savedText);
  const saved = JSON.parse(savedText);
  if (saved.day < 2)
    fail(`the scripted run ended on day ${saved.day}, before a day had passed`);
  if (!logLines.some((line) => line.includes('Upgraded')))
    fail('the scripted taps did not upgrade the property');

  // The page reloaded: only the browser's storage has the save.
  await runToEnd([...game, '--seed', '99', '--continue', '--fixed-dt', '0.016666', '--fast', '--frames', '3',
    '--dump-state', '/tmp/continued.json'], 'the continued game');
  writeFileSync(file('continued.json'), await readPageFile('/tmp/continued.json'));
  await neverAskedToKeep('the continued game');
  if (logLines.some((line) => line.includes('could not be read')))
    fail('the continued game says its save could not be read');
  const kept = await browser.evaluate("Module.FS.readdir('/data').filter((name) => !name.startsWith('.'))");
  if (!kept.includes('SaveData.orv'))
    fail(`the browser's storage gave back ${JSON.stringify(kept)}, without the save`);
  console.log(run(stateCheck, [file('saved.json'), file('continued.json')]).trim());

  // Live: the continued game at 60 frames a second, touched through the page
  // where the continued state has the property.
  const [live, liveX, liveY] = propertyOnScreen('continued.json');
  await browser.navigate(page([...game, '--continue']));
  await browser.waitFor('Module.firstFrameAt', 'the first frame of the live game');
  await browser.evaluate(`window.mouseEvents = 0;
    for (const type of ['mousedown', 'mouseup', 'click'])
      document.addEventListener(type, () => { window.mouseEvents++; }, true);`);
  await sleep(500);
  await browser.screenshot(file('live-map.png'));
  run(probe, [file('live-map.png'), 'size', '720', '1280']);
  const before = logLines.filter((line) => line.includes('Upgraded')).length;
  await browser.tap(liveX, liveY);
  await sleep(1200);
  await browser.screenshot(file('live-window.png'));
  const opened = changedPixels(file('live-map.png'), file('live-window.png'));
  if (opened < 720 * 1280 * 0.15)
    fail(`a tap on ${live.name} at ${liveX},${liveY} changed only ${opened} pixels: no window opened`);
  await browser.tap(...upgrade);
  await browser.waitFor('true', 'nothing', 1);
  const until = Date.now() + 5000;
  while (logLines.filter((line) => line.includes('Upgraded')).length === before && Date.now() < until)
    await sleep(50);
  if (logLines.filter((line) => line.includes('Upgraded')).length === before)
    fail('the tap on the upgrade button did not upgrade the property');
  // A tap on open land beside the window closes it.
  await browser.tap(200, 300);
  await sleep(1500);

  // Two fingers moving apart zoom the map in.
  await browser.screenshot(file('live-before-pinch.png'));
  const [cx, cy] = [360, 500];
  await browser.touch('touchStart', [[cx - 60, cy], [cx + 60, cy]]);
  for (let step = 1; step <= 10; ++step) {
    await browser.touch('touchMove', [[cx - 60 - step * 15, cy], [cx + 60 + step * 15, cy]]);
    await sleep(30);
  }
  await browser.touch('touchEnd', []);
  await sleep(800);
  await browser.screenshot(file('live-pinched.png'));
  const pinched = changedPixels(file('live-before-pinch.png'), file('live-pinched.png'));
  if (pinched < 720 * 1280 * 0.2)
    fail(`a pinch changed only ${pinched} pixels: the map did not zoom`);
  const mice = await browser.evaluate('window.mouseEvents');
  if (mice !== 0)
    fail(`the browser made ${mice} mouse events of the touches, which the game would take twice`);
  console.log(`window opened (${opened} pixels changed), upgrade pressed, pinch (${pinched} pixels), no mouse events`);

  // The phone's safe area: insets that the page's CSS reports (as under a
  // notch and over a gesture bar) keep the top bar clear of them, exactly as
  // the same insets given on the command line do.
  const shot = async (name, args, what) => {
    await runToEnd([...game, '--seed', '7', '--fixed-dt', '0.016666', '--fast', '--frames', '3', ...args,
      '--screenshot', `3:/tmp/${name}`], what);
    return copyPageFile(`/tmp/${name}`);
  };
  const insets = {left: 0, top: 64, right: 0, bottom: 40};
  const unsafe = await shot('no-insets.png', [], 'the game without insets');
  await browser.page('Emulation.setSafeAreaInsetsOverride', {insets});
  const fromCss = await shot('css-insets.png', [], "the game under the page's insets");
  await browser.page('Emulation.setSafeAreaInsetsOverride', {insets: {left: 0, top: 0, right: 0, bottom: 0}});
  const fromOption = await shot('option-insets.png', ['--safe-area', `0,${insets.top},0,${insets.bottom}`],
    'the game given insets on its command line');
  if (same(unsafe, fromCss))
    fail(`the page's safe-area insets moved nothing (${fromCss})`);
  if (!same(fromCss, fromOption))
    fail(`the page's safe-area insets do not place the game as --safe-area does (${fromCss} against ${fromOption})`);

  // The settings: on the main menu's options, the sound effects' slider
  // tapped at a third and the game music muted, the options closed and a new
  // game started over the saved game, which asks first (its question's red
  // button goes ahead), stores the levels as the menu goes and deletes the
  // save, so this comes last; after a reload the options open with both as
  // they were left (content/ui/main-menu.json, options.json, confirmation.json).
  const [optionsButton, sfxAtAThird, musicMute, back, newGame, goAhead] = [[360, 872], [340, 406], [134, 562],
    [360, 1036], [360, 736], [211, 776]];
  const optionsScript = (taps) => `window.Module = {preRun: [() => Module.FS.writeFile('/tmp/options.txt', ${
    JSON.stringify(taps.map(([frame, [tapX, tapY]]) => `${frame} tap ${tapX} ${tapY}\n`).join(''))})]};`;
  await browser.beforeEachPage(optionsScript([[100, optionsButton], [180, sfxAtAThird], [190, musicMute], [220, back],
    [300, newGame], [330, goAhead]]));
  await runToEnd(['--seed', '5', '--no-tutorial', '--fixed-dt', '0.016666', '--fast', '--frames', '420', '--input-script',
    '/tmp/options.txt',
    '--screenshot', '170:/tmp/options-at-first.png', '--screenshot', '210:/tmp/options-changed.png'], 'the options changed');
  const [atFirst, changed] = [await copyPageFile('/tmp/options-at-first.png'), await copyPageFile('/tmp/options-changed.png')];
  await browser.beforeEachPage(optionsScript([[100, optionsButton]]));
  await runToEnd(['--seed', '5', '--fixed-dt', '0.016666', '--fast', '--frames', '180', '--input-script', '/tmp/options.txt',
    '--screenshot', '170:/tmp/options-kept.png'], 'the options after a reload');
  await browser.beforeEachPage('');
  const keptShot = await copyPageFile('/tmp/options-kept.png');
  if (same(atFirst, changed))
    fail(`the taps on the options' slider and mute button changed nothing on the screen (${changed})`);
  if (!same(changed, keptShot))
    fail(`after a reload the options do not show the volumes as they were left (${changed} against ${keptShot})`);
  const settings = JSON.parse(await readPageFile('/data/settings.json'));
  if (!(settings.volumeSFX > 0.2 && settings.volumeSFX < 0.5) || settings.volumeGameplayMusic !== 0)
    fail(`the browser's storage kept the settings ${JSON.stringify(settings)}`);
  console.log(`volumes kept: ${JSON.stringify(settings)}`);

  // A phone leaving the browser may end the page without quitting the game:
  // the options left open on the main menu with the sound effects' slider
  // tapped higher (which stores nothing yet), then the page hidden behind
  // another tab, which stores the level and hands it to the browser's
  // storage; after a reload, with no game started, the options show it.
  const sfxHigher = [500, 406];
  await browser.beforeEachPage(optionsScript([[100, optionsButton], [180, sfxHigher]]));
  await browser.navigate(page(['--seed', '5', '--fixed-dt', '0.016666', '--input-script', '/tmp/options.txt',
    '--screenshot', '220:/tmp/options-live.png']));
  await browser.waitFor("Module.FS.analyzePath('/tmp/options-live.png').exists && Module.persistIdle()",
    'the options changed on the live main menu');
  const liveOptions = await copyPageFile('/tmp/options-live.png');
  const whileShown = JSON.parse(await readPageFile('/data/settings.json'));
  if (whileShown.volumeSFX !== settings.volumeSFX)
    fail(`moving the slider stored ${JSON.stringify(whileShown)} already`);
  const handedOver = await browser.evaluate('Module.persisted');
  const {targetId: front} = await browser.send('Target.createTarget', {url: 'about:blank'});
  await browser.send('Target.activateTarget', {targetId: front});
  await browser.waitFor(`document.visibilityState === 'hidden' && Module.persisted > ${handedOver} && Module.persistIdle()`,
    "the hidden page's settings handed to the browser's storage", 20);
  const whenHidden = JSON.parse(await readPageFile('/data/settings.json'));
  if (!(whenHidden.volumeSFX > 0.55))
    fail(`the hidden page stored ${JSON.stringify(whenHidden)}, not the level shown`);
  await browser.send('Target.closeTarget', {targetId: front});
  await browser.beforeEachPage(optionsScript([[100, optionsButton]]));
  await runToEnd(['--seed', '5', '--fixed-dt', '0.016666', '--fast', '--frames', '180', '--input-script', '/tmp/options.txt',
    '--screenshot', '170:/tmp/options-after-hiding.png'], 'the options after the hidden page was reloaded');
  await browser.beforeEachPage('');
  const afterHiding = await copyPageFile('/tmp/options-after-hiding.png');
  if (same(keptShot, liveOptions))
    fail(`the tap on the options' slider changed nothing on the screen (${liveOptions})`);
  if (!same(liveOptions, afterHiding))
    fail(`after the hidden page was reloaded the options do not show the level as it was left (${liveOptions} against ${afterHiding})`);
  console.log(`volume kept through a hidden page: ${JSON.stringify(whenHidden)}`);
  console.log('web play_save_continue passed');
} catch (error) {
  console.error(`web test failed: ${error.message}\n(the page's log: ${file('page.log')}; screenshots beside it)`);
  process.exitCode = 1;
} finally {
  writeFileSync(file('page.log'), logLines.join('\n') + '\n');
  await browser.close();
  server.close();
}
