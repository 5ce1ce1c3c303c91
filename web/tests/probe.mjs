import {launchBrowser, openGame, startServer, sleep} from "./browser.mjs";
const server = await startServer();
const chromium = await launchBrowser();
try {
  const {page, log} = await openGame(chromium.browser, server.url + (process.argv[2] || ""), 120000).catch(async (e) => { console.log(String(e)); throw e; });
  console.log("first frame", await page.evaluate(() => window.ragbox.firstFrameMs));
  await sleep(Number(process.argv[3] || 3000));
  await page.screenshot({path: "/tmp/h-probe/shot.png"});
  console.log(log.slice(0, 60).join("\n"));
} finally { await chromium.close(); server.stop(); }
