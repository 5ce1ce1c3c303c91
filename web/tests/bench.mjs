// The web half of bench/web_vs_native.sh: the same sandbox runs in headless Chromium from the
// game's server, and this prints what it measured, one "name value" line each:
//   headless_ms     an engine frame with no drawing (game, physics, animation), from two
//                   runs of --headless with fixed frame time that differ only in frame count,
//                   so start-up does not count (as the native side does it)
//   windowed_ms     an engine frame in the page with drawing (WebGL 2 on Chromium's software
//                   renderer here), the mean over FRAMES frames after a warm-up, at 1280x720
//                   and one device pixel per CSS pixel, the native benchmark's size
//   first_frame_ms  from opening the page to the game's first drawn frame, on loopback
//   download_bytes  what the browser downloaded for the page (compressed as served)
//
//   node web/tests/bench.mjs [FRAMES]        (after scripts/web --build-only)
import {gameState, launchBrowser, openGame, sleep, startServer} from "./browser.mjs";

const frames = Number(process.argv[2] || 600);
const warmUp = 30;

// Milliseconds of main() for a headless run of `count` frames (the run ends with main).
async function headlessRun(browser, url, count) {
  const page = await browser.newPage();
  const args = ["--headless", "--scene", "sandbox", "--frames", String(count), "--dt", "0.0166667", "--settings", ":memory:"];
  const query = args.map((a) => "arg=" + encodeURIComponent(a)).join("&");
  await page.goto(url + "?" + query);
  await page.waitForFunction(() => window.ragbox.mainEndedAt !== null, {timeout: 600000, polling: 200});
  const ms = await page.evaluate(() => window.ragbox.mainEndedAt - window.ragbox.mainStartedAt);
  await page.close();
  return ms;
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
  const short = await headlessRun(chromium.browser, server.url, warmUp);
  const long = await headlessRun(chromium.browser, server.url, warmUp + frames);
  console.log("headless_ms " + ((long - short) / frames).toFixed(3));
  const windowed = await windowedRun(chromium.browser, server.url);
  console.log("windowed_ms " + windowed.windowedMs.toFixed(3));
  console.log("first_frame_ms " + Math.round(windowed.firstFrameMs));
  console.log("download_bytes " + windowed.downloadBytes);
} finally {
  await chromium.close();
  server.stop();
}
