// The browser build's test (scripts/web.sh test): the built page (build-web/page) served on
// 127.0.0.1 and played in headless Chromium through puppeteer-core, on one fresh profile:
//   1. a first visit plays web/scenarios/first_visit: the consent popup answered, the menu,
//      construction level 1 won through the on-screen controls;
//   2. a reload plays saved_after_reload: the consent, the coins and "played0" outlasted it
//      (the settings store lives in IndexedDB); a picture of the menu it ends on must show a
//      drawn game, not a plain background;
//   3. the store is broken on purpose and the page reloaded: the game starts on a new one, as
//      on the desktop, and says so in the console (broken_store).
// Settings: CHROMIUM (the browser, else chromium on PATH), GW_WEB_VIEWPORT (WxH, 800x450),
// GW_WEB_OUT (where the console logs and the pictures go: level.png as the level is won,
// menu.png after the reload; build-web/test).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { launchChromium, visit } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const pageDir = path.join(root, 'build-web', 'page');
const outDir = path.resolve(process.env.GW_WEB_OUT || path.join(root, 'build-web', 'test'));
const [width, height] = (process.env.GW_WEB_VIEWPORT || '800x450').split('x').map(Number);

// Every write the game made is in IndexedDB (web/pre.js copies the data folder after each).
async function savesStored(page) {
  const deadline = Date.now() + 30_000;
  while (Date.now() < deadline) {
    if (await page.evaluate(() => Module.gwSavesStored())) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

// How much of the picture is not its most common colour, and how many colours it has: a
// plain background is one colour, a drawn menu many.
function pictureStats(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  const counts = new Map();
  for (let i = 0; i < png.data.length; i += 4) {
    const key = (png.data[i] << 16) | (png.data[i + 1] << 8) | png.data[i + 2];
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const pixels = png.width * png.height;
  const dominant = Math.max(...counts.values());
  return { colours: counts.size, otherThanDominant: 1 - dominant / pixels };
}

const failures = [];
let passed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) passed++;
  else failures.push(what);
}

fs.mkdirSync(outDir, { recursive: true });
const server = await serve(pageDir, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'groundwork-chromium-'));
const browser = await launchChromium(width, height, profile);
// A visit playing one of the data package's scenarios, its console in OUTDIR/NAME.log.
const play = (page, name) => visit(page, `${base}?scenario=${name}`, path.join(outDir, `${name}.log`));
try {
  const page = await browser.newPage();

  const first = await play(page, 'first_visit');
  const failed = first.lines.filter((l) => l.text.includes('"failed"'));
  check(first.code === 0 && failed.length === 0,
        `first visit: consent, menu, construction level 1 won (exit status ${first.code}` +
        `${failed.length ? '; ' + failed.map((l) => l.text).join(' ') : ''}, ${first.seconds.toFixed(0)} s)`);
  await page.screenshot({ path: path.join(outDir, 'level.png') });
  const popup = first.lines.find((l) => l.text.includes('"get":"/Canvas/GDPR_Popup'));
  if (popup) console.log(`     the consent popup was up ${popup.at.toFixed(2)} s after the page was asked for`);
  check(await savesStored(page), 'the saves were copied to IndexedDB');

  const second = await play(page, 'saved_after_reload');
  check(second.code === 0,
        `after a reload: consent, coins and played0 still saved (exit status ${second.code})`);
  const menu = path.join(outDir, 'menu.png');
  await page.screenshot({ path: menu });
  const stats = pictureStats(menu);
  check(stats.otherThanDominant > 0.5 && stats.colours > 1000,
        `the menu draws: ${stats.colours} colours, ${(stats.otherThanDominant * 100).toFixed(0)}% ` +
        `of it away from its commonest colour (${menu})`);

  await page.evaluate(() => {
    FS.writeFile('/data/prefs.db', 'not a settings store\n'.repeat(200));
    Module.gwPersist();
  });
  check(await savesStored(page), 'the broken store was copied to IndexedDB');
  const third = await play(page, 'broken_store');
  const said = third.lines.some((l) => /prefs: settings store \/data\/prefs\.db is corrupt/.test(l.text));
  check(third.code === 0 && said,
        `a broken store: a new one, the reason in the console (exit status ${third.code})`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

console.log(`web: ${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
