import {launchBrowser, startServer, sleep, phone} from "./browser.mjs";
const server = await startServer(process.env.RAGBOX_WEB_ROOT);
const chromium = await launchBrowser();
const page = await chromium.browser.newPage();
page.on("console", (m) => console.log(m.type() + ": " + m.text()));
await page.emulate({viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile"});
const s = await page.createCDPSession();
await s.send("Debugger.enable");
s.on("Debugger.paused", (e) => { console.log("PAUSED:\n" + e.callFrames.slice(0, 25).map((f) => "  " + f.functionName + " " + f.url.split("/").pop() + ":" + f.location.lineNumber).join("\n")); s.send("Debugger.resume").catch(() => {}); });
await page.goto(server.url + (process.argv[2] || ""));
for (const t of [6000, 4000, 4000]) { await sleep(t); await s.send("Debugger.pause").catch((e) => console.log("pause failed " + e.message)); await sleep(1500); }
await chromium.close(); server.stop();
