import {launchBrowser, startServer, sleep, phone} from "./browser.mjs";
const server = await startServer(process.env.RAGBOX_WEB_ROOT);
const chromium = await launchBrowser();
const page = await chromium.browser.newPage();
page.on("console", (m) => console.log(Date.now() % 100000, m.type() + ": " + m.text()));
page.on("pageerror", (e) => console.log("pageerror: " + e.message));
page.on("error", (e) => console.log("CRASH " + e.message));
page.on("close", () => console.log("CLOSED"));
chromium.browser.on("targetdestroyed", (t) => console.log("target destroyed " + t.url()));
chromium.browser.on("disconnected", () => console.log("browser disconnected"));
await page.emulate({viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile"});
console.log(Date.now() % 100000, "goto");
await page.goto(server.url + (process.argv[2] || ""));
console.log(Date.now() % 100000, "loaded");
await sleep(Number(process.argv[3] || 30000));
console.log(Date.now() % 100000, "shot");
try { await page.screenshot({path: "/tmp/h-probe/shot.png"}); } catch (e) { console.log("shot failed " + e.message); }
await chromium.close(); server.stop();
