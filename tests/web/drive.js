// Plays the browser build in Debian's chromium, as a phone would show it (412 x 915, touch):
//   node drive.js URL OUTDIR
// 1. ?level=1&autopilot=1: the autopilot completes level 1 (#outcome says "complete") and the
//    progress reaches the browser's storage; the first frame came within 3 s of the page load.
// 2. A reload with ?dump-store=1 shows the progress kept (level 2 open).
// 3. ?level=1 by touch alone: the start panel's button starts the countdown, holding the gas
//    pedal drives the car (the picture moves, which it
//    does not while nothing is held), a screenshot of the driving view that is not blank, and a
//    tap on the pause button stops the game behind its panel.
// 4. Turned to landscape, the canvas follows the screen; a browser without IndexedDB starts the
//    game and says across the top that the progress cannot be kept.
// Prints what it measured; exits 1 with the reason at the first check that fails.
'use strict';
const path = require('path');
const { chromium } = require('playwright-core');

const [url, outDir] = process.argv.slice(2);
const kViewport = { width: 412, height: 915 };
// Where the level's own on-screen controls sit on this viewport (the level's layout).
const kStartButton = { x: 206, y: 542 };
const kGasPedal = { x: 350, y: 825 };
const kPauseButton = { x: 371, y: 40 };

function fail(why) {
  console.error('web test: ' + why);
  process.exit(1);
}

async function outcomeOf(page, timeout) {
  await page.waitForFunction(() => document.getElementById('outcome').textContent !== '', null, { timeout });
  return page.evaluate(() => ({
    outcome: document.getElementById('outcome').textContent,
    summary: document.getElementById('summary').textContent,
    log: document.getElementById('log').textContent,
  }));
}

// Two screenshots (PNG buffers of one size), decoded in the page: the share of pixels that differ
// clearly between them, and how many distinct colours the second has (many: not blank).
async function compare(page, a, b) {
  return page.evaluate(async ([pa, pb]) => {
    const load = async (b64) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    const [x, y] = [await load(pa), await load(pb)];
    let changed = 0;
    const seen = new Set();
    for (let i = 0; i < x.length; i += 4) {
      if (Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]) > 60) changed++;
      seen.add((y[i] >> 3) << 10 | (y[i + 1] >> 3) << 5 | (y[i + 2] >> 3));
    }
    return { changed: changed / (x.length / 4), colours: seen.size };
  }, [a.toString('base64'), b.toString('base64')]);
}

async function touch(cdp, type, point) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [point] });
}

async function tap(cdp, point) {
  await touch(cdp, 'touchStart', point);
  await new Promise((r) => setTimeout(r, 100));
  await touch(cdp, 'touchEnd', point);
}

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.SKYRAMP_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=no-user-gesture-required'],
  });
  const context = await browser.newContext({ viewport: kViewport, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error('page error: ' + e.message));

  // 1. The autopilot plays level 1.
  await page.goto(url + '?level=1&autopilot=1&msaa=0');
  const run = await outcomeOf(page, 240000);
  if (run.outcome !== 'complete') fail(`the autopilot's run ended "${run.outcome}": ${run.summary}\n${run.log}`);
  await page.waitForFunction(() => document.body.dataset.storage === 'saved', null, { timeout: 20000 })
    .catch(async () => fail('the progress did not reach the browser storage: ' +
                            await page.evaluate(() => document.getElementById('storage').textContent)));
  const firstFrameMs = Number(await page.evaluate(() => document.body.dataset.firstFrameMs));
  console.log(`level 1 by the autopilot: ${run.summary}; first frame ${firstFrameMs} ms after the page load`);
  if (!(firstFrameMs > 0 && firstFrameMs <= 3000)) fail(`the first frame came ${firstFrameMs} ms after the page load (3000 at most)`);

  // 2. The progress is there after a reload.
  await page.goto(url + '?dump-store=1');
  const dump = await outcomeOf(page, 60000);
  if (!/^Level2 = 1$/m.test(dump.log)) fail('after a reload level 2 is not open; the store holds:\n' + dump.log);
  console.log('after a reload: level 2 open, ' + (dump.log.match(/^GetCoins = .*$/m) || ['no coins'])[0]);

  // 3. Driving by touch.
  await page.goto(url + '?level=1&msaa=0');
  await page.waitForFunction(() => document.body.dataset.firstFrameMs, null, { timeout: 60000 });
  const cdp = await context.newCDPSession(page);
  await page.waitForTimeout(9000);  // the level's intro, then its start panel
  await tap(cdp, kStartButton);
  await page.waitForTimeout(5000);  // the countdown
  const still = await page.screenshot();
  await page.waitForTimeout(1500);
  const idle = (await compare(page, still, await page.screenshot())).changed;
  const before = await page.screenshot();
  await touch(cdp, 'touchStart', kGasPedal);
  await page.waitForTimeout(2500);
  const driving = await page.screenshot({ path: path.join(outDir, 'driving.png') });
  await touch(cdp, 'touchEnd', kGasPedal);
  const { changed: driven, colours } = await compare(page, before, driving);
  console.log(`gas pedal held: ${(driven * 100).toFixed(1)} % of the picture changed (${(idle * 100).toFixed(1)} % with ` +
              `nothing held); the driving view has ${colours} colours (${path.join(outDir, 'driving.png')})`);
  if (colours < 200) fail('the driving view is blank or nearly so');
  if (!(driven > 0.2 && driven > 3 * idle)) fail('holding the gas pedal did not move the car');

  await page.waitForTimeout(3000);  // let the car come to rest
  const beforePause = await page.screenshot();
  await tap(cdp, kPauseButton);
  await page.waitForTimeout(1500);
  const paused = await page.screenshot({ path: path.join(outDir, 'paused.png') });
  const panel = (await compare(page, beforePause, paused)).changed;
  console.log(`pause button tapped: ${(panel * 100).toFixed(1)} % of the picture changed (${path.join(outDir, 'paused.png')})`);
  if (!(panel > 0.15)) fail('tapping the pause button showed no pause panel');

  // 4. The screen turned, and a browser that cannot keep anything.
  await page.setViewportSize({ width: kViewport.height, height: kViewport.width });
  await page.waitForTimeout(1500);
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  if (canvas[0] !== kViewport.height || canvas[1] !== kViewport.width) fail(`turned to landscape, the canvas is ${canvas.join(' x ')}`);
  const forgetful = await browser.newContext({ viewport: kViewport, hasTouch: true, isMobile: true });
  const noStorage = await forgetful.newPage();
  await noStorage.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  await noStorage.goto(url + '?msaa=0');
  await noStorage.waitForFunction(() => document.body.dataset.firstFrameMs, null, { timeout: 60000 });
  const banner = await noStorage.evaluate(() => {
    const b = document.getElementById('storage');
    return b.hidden ? '' : b.textContent;
  });
  if (!banner.startsWith('Progress cannot be kept in this browser')) fail('without IndexedDB the page says nothing: "' + banner + '"');
  console.log('landscape: canvas ' + canvas.join(' x ') + '; without IndexedDB: "' + banner + '"');
  await browser.close();
})().catch((e) => fail(e.stack || String(e)));
