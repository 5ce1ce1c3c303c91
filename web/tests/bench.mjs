// The web half of bench/web_vs_native.sh: the same sandbox runs in headless Chromium from the
// game's server, and this prints what it measured, one "name value" line each:
//   frame_ms         the median engine frame with no drawing (game, physics, animation) of a
//                    --headless run at a fixed 1/60 s, as the game's --timings reports it
//                    (the native side runs the same command), the median of RUNS runs
//   physics_step_ms  the median physics step of those runs, the same way
//   windowed_ms      an engine frame in the page with drawing (WebGL 2 on Chromium's software
//                    renderer here), the mean over FRAMES frames after a warm-up, at 1280x720
//                    and one device pixel per CSS pixel, the native benchmark's size
//   first_frame_ms   from opening the page to the game's first drawn frame, on loopback
//   download_bytes   what the browser downloaded for the page (compressed as served)
//
//   node web/tests/bench.mjs [FRAMES] [RUNS]        (after scripts/web --build-only)
import {gameState, launchBrowser, openGame, sleep, startServer} from "./browser.mjs";

const frames = Number(process.argv[2] || 600);
const runs = Number(process.argv[3] || 3);

const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];

// One --headless --timings run of the sandbox in a fresh page: its medians, in ms.
async function headlessRun(browser, url) {
  const page = await browser.newPage();
  const printed = [];
  page.on("console", (message) => printed.push(message.text()));
  const args = ["--headless", "--scene", "sandbox", "--frames", String(frames), "--dt", "0.0166667", "--settings", ":memory:", "--timings"];
  const query = args.map((a) => "arg=" + encodeURIComponent(a)).join("&");
  await page.goto(url + "?" + query);
  await page.waitForFunction(() => window.ragbox.mainEndedAt !== null, {timeout: 600000, polling: 200});
  await page.close();
  const line = printed.find((text) => text.startsWith("timings:"));
  const match = line && line.match(/frame median ([0-9.]+) ms.*step median ([0-9.]+) ms/);
  if (!match) throw new Error("the headless run printed no timings:\n" + printed.join("\n"));
  return {frameMs: Number(match[1]), stepMs: Number(match[2])};
}

async function windowedRun(browser, url) {
  const desktop = {width: 1280, height: 720, deviceScaleFactor: 1};
  const {page, log} = await openGame(browser, url + "?arg=--scene&arg=sandbox&arg=--settings&arg=:memory:", 90000, desktop);
  const firstFrameMs = await page.evaluate(() => window.ragbox.firstFrameMs);
  const state = await gameState(page);
  if (!state || state.scene !== "sandbox") throw new Error("the sandbox did not load:\n" + log.join("\n"));
  await sleep(1000);
  await page.evaluate(() => Module._ragbox_mean_frame_ms(1));
  const until = state.frame + frames;
  await page.waitForFunction((end) => window.ragbox.state().frame >= end, {timeout: 600000, polling: 1000}, until);
  const windowedMs = await page.evaluate(() => Module._ragbox_mean_frame_ms(0));
  const downloadBytes = await page.evaluate(() =>
    performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
      .reduce((sum, entry) => sum + (entry.transferSize || entry.encodedBodySize || 0), 0));
  await page.close();
  return {firstFrameMs, windowedMs, downloadBytes};
}

const server = await startServer();
const chromium = await launchBrowser();
try {
  const measured = [];
  for (let i = 0; i < runs; i++) measured.push(await headlessRun(chromium.browser, server.url));
  console.log("frame_ms " + median(measured.map((m) => m.frameMs)).toFixed(3));
  console.log("physics_step_ms " + median(measured.map((m) => m.stepMs)).toFixed(3));
  const windowed = await windowedRun(chromium.browser, server.url);
  console.log("windowed_ms " + windowed.windowedMs.toFixed(3));
  console.log("first_frame_ms " + Math.round(windowed.firstFrameMs));
  console.log("download_bytes " + windowed.downloadBytes);
} finally {
  await chromium.close();
  server.stop();
}
