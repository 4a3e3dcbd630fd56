// What the browser test (test.mjs) and the figures (bench.mjs) share: Debian's Chromium
// started headless on software rendering (SwiftShader) through puppeteer-core, and one page
// visit that collects the console and waits for the scenario's exit status.
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// CHROMIUM, else chromium on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to the browser to use)');
}

export function launchChromium(width, height, userDataDir) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', `--window-size=${width},${height}`,
  ];
  // Chromium refuses to start as root with its sandbox; nobody else needs it turned off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    userDataDir,
    defaultViewport: { width, height },
  });
}

// One page load: the console collected (each line with its time since the page was asked
// for), the scenario's exit status awaited, the console written to LOGFILE. Resolves with the
// status (or 'timeout'), the lines, when the page's load event came and the whole time.
export async function visit(page, url, logFile, timeoutMs = 600_000) {
  const lines = [];
  const start = Date.now();
  let resolveStatus;
  const status = new Promise((resolve) => (resolveStatus = resolve));
  const onConsole = (msg) => {
    const text = msg.text();
    lines.push({ at: (Date.now() - start) / 1000, type: msg.type(), text });
    const m = /^scenario: exit status (\d+)$/.exec(text);
    if (m) resolveStatus(Number(m[1]));
  };
  const onError = (err) => {
    lines.push({ at: (Date.now() - start) / 1000, type: 'pageerror', text: String(err) });
    resolveStatus(-1);
  };
  page.on('console', onConsole);
  page.on('pageerror', onError);
  await page.goto(url, { waitUntil: 'load' });
  const loaded = (Date.now() - start) / 1000;
  let timer;
  const code = await Promise.race([
    status,
    new Promise((resolve) => (timer = setTimeout(() => resolve('timeout'), timeoutMs))),
  ]);
  clearTimeout(timer);
  page.off('console', onConsole);
  page.off('pageerror', onError);
  fs.writeFileSync(logFile,
                   lines.map((l) => `${l.at.toFixed(2)} ${l.type} ${l.text}`).join('\n') + '\n');
  return { code, lines, loaded, seconds: (Date.now() - start) / 1000 };
}
