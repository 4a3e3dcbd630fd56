// The browser build's figures (scripts/web.sh bench), on the built page (build-web/page):
//   - the download: each file the page loads, as it is and gzipped (level 6, a web server's
//     usual), and their sum;
//   - the time from asking for the page to its load event, and to the consent popup's first
//     frame up (consent_up, on a fresh profile each time; the median of GW_WEB_RUNS);
//   - frame times in headless Chromium on software rendering (SwiftShader): the menu
//     (bench_menu) and construction level 1 in play (bench_level), each the frames timed by
//     --bench-frames after the scenario's last line, as the desktop's window build times them.
// Settings: GW_WEB_VIEWPORT (WxH, 1280x720), GW_WEB_FRAMES (300), GW_WEB_RUNS (3), and
// CHROMIUM as for the test. The console logs land in build-web/bench.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { launchChromium, visit } from './browser.mjs';
import { serve } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const pageDir = path.join(root, 'build-web', 'page');
const outDir = path.join(root, 'build-web', 'bench');
const [width, height] = (process.env.GW_WEB_VIEWPORT || '1280x720').split('x').map(Number);
const frames = Number(process.env.GW_WEB_FRAMES || 300);
const runs = Number(process.env.GW_WEB_RUNS || 3);

const mib = (n) => `${(n / (1 << 20)).toFixed(2)} MiB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function downloadSizes() {
  const rows = fs.readdirSync(pageDir).sort().map((name) => {
    const data = fs.readFileSync(path.join(pageDir, name));
    return { name, raw: data.length, gzip: zlib.gzipSync(data, { level: 6 }).length };
  });
  rows.push({ name: 'all', raw: rows.reduce((s, r) => s + r.raw, 0),
              gzip: rows.reduce((s, r) => s + r.gzip, 0) });
  console.log('download            as it is       gzipped');
  for (const r of rows) console.log(`${r.name.padEnd(20)}${mib(r.raw).padStart(10)}  ${mib(r.gzip).padStart(12)}`);
}

fs.mkdirSync(outDir, { recursive: true });
downloadSizes();
const server = await serve(pageDir, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'groundwork-chromium-'));
const browser = await launchChromium(width, height, profile);
let failed = false;
// A visit in a context of its own (its own IndexedDB: a first visit every time).
async function fresh(query, log) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    return await visit(page, `${base}?${query}`, path.join(outDir, log));
  } finally {
    await context.close();
  }
}
try {
  const loads = [];
  const popups = [];
  for (let i = 0; i < runs; i++) {
    const v = await fresh('scenario=consent_up', `consent_up-${i}.log`);
    const up = v.lines.find((l) => l.text.includes('"get":"/Canvas/GDPR_Popup'));
    if (v.code !== 0 || !up) {
      console.log(`FAIL consent_up: exit status ${v.code}`);
      failed = true;
      break;
    }
    loads.push(v.loaded);
    popups.push(up.at);
  }
  if (popups.length) {
    console.log(`page asked for -> load event: median ${median(loads).toFixed(2)} s ` +
                `(${loads.map((s) => s.toFixed(2)).join(', ')})`);
    console.log(`page asked for -> consent popup up: median ${median(popups).toFixed(2)} s ` +
                `(${popups.map((s) => s.toFixed(2)).join(', ')})`);
  }
  for (const scene of ['bench_menu', 'bench_level']) {
    const v = await fresh(`scenario=${scene}&bench-frames=${frames}`, `${scene}.log`);
    const line = v.lines.find((l) => l.text.startsWith('bench:'));
    if (v.code !== 0 || !line) failed = true;
    console.log(`${scene}: ${line ? line.text : `no figures (exit status ${v.code})`}`);
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
