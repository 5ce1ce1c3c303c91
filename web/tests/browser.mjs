// What the browser test and the web benchmark share: the game's server, Debian's Chromium
// driven over the DevTools protocol (puppeteer-core), a phone's screen with touch, fingers,
// and the game's own state read from the page.
import {spawn, execFileSync} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {createServer} from "node:net";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), "../..");

/// A phone held sideways: 915 x 412 CSS pixels at 2.6 device pixels each, with touch.
export const phone = {width: 915, height: 412, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true, isLandscape: true};

function freePort() {
  return new Promise((done, failed) => {
    const probe = createServer();
    probe.once("error", failed);
    probe.listen(0, "127.0.0.1", () => {
      const {port} = probe.address();
      probe.close(() => done(port));
    });
  });
}

/// Serves build/web (as scripts/web does) on a free loopback port.
export async function startServer(root = join(repository, "build/web")) {
  const port = await freePort();
  const server = spawn(process.execPath, [join(repository, "web/serve.mjs"), "--root", root, "--host", "127.0.0.1", "--port", String(port)], {stdio: ["ignore", "pipe", "inherit"]});
  await new Promise((done, failed) => {
    server.once("exit", (code) => failed(new Error("the server ended at once (" + code + ")")));
    server.stdout.once("data", done);
  });
  return {url: `http://127.0.0.1:${port}/`, stop: () => server.kill()};
}

function chromiumPath() {
  if (process.env.RAGBOX_CHROMIUM) return process.env.RAGBOX_CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], {encoding: "utf8"}).trim();
  } catch (e) {
    throw new Error("no chromium on PATH (install Debian's chromium, or set RAGBOX_CHROMIUM)");
  }
}

/// Headless Chromium with a fresh profile; WebGL 2 comes from its software renderer, as there
/// is no GPU here.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "ragbox-chromium-"));
  const args = [
    "--headless=new", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--ignore-gpu-blocklist", "--autoplay-policy=no-user-gesture-required",
  ];
  // Chromium refuses to start as root with its sandbox; users are never root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  if (process.env.RAGBOX_CHROMIUM_ARGS) args.push(...process.env.RAGBOX_CHROMIUM_ARGS.split(" "));
  const browser = await puppeteer.launch({executablePath: chromiumPath(), userDataDir: profile, args, protocolTimeout: 240000, dumpio: !!process.env.RAGBOX_CHROMIUM_LOG});
  return {browser, close: async () => { await browser.close(); rmSync(profile, {recursive: true, force: true}); }};
}

/// Opens the game on the phone's screen; resolves once the game has drawn its first frame.
export async function openGame(browser, url, timeoutMs = 90000, viewport = phone) {
  const page = await browser.newPage();
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push("page error: " + error.message));
  await page.emulate({viewport, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36"});
  await page.goto(url);
  await waitForFirstFrame(page, log, timeoutMs);
  return {page, log};
}

export async function waitForFirstFrame(page, log, timeoutMs = 90000) {
  try {
    // An aborted game draws no frame: say so at once rather than at the time limit.
    await page.waitForFunction(() => window.ragbox && (window.ragbox.firstFrameMs !== null || window.ragbox.stopped !== null), {timeout: timeoutMs, polling: 100});
  } catch (e) {
    throw new Error("no first frame within " + timeoutMs + " ms; the page said:\n" + log.join("\n"));
  }
  const stopped = await page.evaluate(() => window.ragbox.stopped);
  if (stopped !== null) throw new Error("the game stopped before its first frame: " + stopped + "\nthe page said:\n" + log.join("\n"));
}

/// The game's state, as --dump-state writes it.
export function gameState(page) {
  return page.evaluate(() => window.ragbox.state());
}

/// Fingers on the screen, in CSS pixels from the top left; each finger keeps its id while
/// it is down, so two can move at once (a stick and a look drag).
export class Fingers {
  constructor(session) {
    this.session = session;
    this.down = new Map();
  }

  static async on(page) {
    return new Fingers(await page.createCDPSession());
  }

  send(type) {
    const touchPoints = [...this.down.entries()].map(([id, p]) => ({x: p.x, y: p.y, id, radiusX: 6, radiusY: 6, force: 1}));
    return this.session.send("Input.dispatchTouchEvent", {type, touchPoints});
  }

  async press(id, x, y) {
    this.down.set(id, {x, y});
    await this.send("touchStart");
  }

  async move(id, x, y) {
    this.down.set(id, {x, y});
    await this.send("touchMove");
  }

  async lift(id) {
    const point = this.down.get(id);
    this.down.delete(id);
    // touchEnd lists the fingers that stay down; the lifted one is told by its absence.
    await this.session.send("Input.dispatchTouchEvent", {
      type: "touchEnd",
      touchPoints: [...this.down.entries()].map(([i, p]) => ({x: p.x, y: p.y, id: i})),
    });
    return point;
  }

  async tap(x, y, holdMs = 120) {
    await this.press(99, x, y);
    await sleep(holdMs);
    await this.lift(99);
  }
}

export function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

/// Where the game's on-screen controls lie now, in CSS pixels from the top left: the stick's
/// zone and ring, and each button by its label, each with its radius.
export async function touchControls(page) {
  const placed = await page.evaluate(() => window.ragbox.touchControls());
  if (!placed) throw new Error("the game reports no touch controls");
  const perPixel = phone.width / placed.width;
  const point = (x, y) => ({x: x * perPixel, y: phone.height - y * perPixel});
  const circle = (c) => ({...point(c.x, c.y), radius: c.radius * perPixel});
  const zone = placed.stickZone;
  return {
    stickZone: {...point(zone.x, zone.y + zone.height), width: zone.width * perPixel, height: zone.height * perPixel},
    stick: circle(placed.stick),
    runReach: placed.runReach,
    runLocked: placed.runLocked,
    button: Object.fromEntries(placed.buttons.map((b) => [b.label, circle(b)])),
  };
}

/// A point of the layout's screen shares (origin bottom left) in CSS pixels (origin top left).
export function atShare(x, y) {
  return {x: x * phone.width, y: (1 - y) * phone.height};
}

/// The centre of the game's UI object at `path` ("Canvas/Play") as the game lays it out now, in
/// CSS pixels from the top left: where a finger taps that button.
export async function uiCentre(page, path) {
  const rect = await page.evaluate((p) => window.ragbox.uiRect(p), path);
  if (!rect) throw new Error("the game has no UI object " + path);
  const perPixel = phone.width / rect.screenWidth;
  return {x: (rect.x + rect.width / 2) * perPixel, y: phone.height - (rect.y + rect.height / 2) * perPixel};
}
