// The web build played on a phone's screen in headless Chromium: the page loads from the game's
// server and draws its first frame; a finger goes through the first run (profile name,
// confirm) and the menu into the yard; a thumb on the movement stick walks, a drag looks, the
// fire button shoots the human standing ahead; the game's own state shows the hit; a reload
// finds the profile and the money kept in IndexedDB.
//
//   cd web/tests && npm install && node --test     (after scripts/web --build-only)
//
// Screenshots go to RAGBOX_WEB_SHOTS (default build/web-shots) for a person to look at.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {mkdirSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {Fingers, atShare, gameState, launchBrowser, openGame, phone, repository, sleep, startServer, waitForFirstFrame} from "./browser.mjs";

const shots = process.env.RAGBOX_WEB_SHOTS || join(repository, "build/web-shots");
mkdirSync(shots, {recursive: true});

let server;
let chromium;
let page;
let log;
let fingers;

// The UI is laid out in CSS pixels around the screen's centre, y upwards (as the scenes'
// anchored positions): the first-run screen's name field and confirm button, the menu's Play.
const centre = {x: phone.width / 2, y: phone.height / 2};
const ui = (dx, dy) => ({x: centre.x + dx, y: centre.y - dy});
const nameField = ui(0, 0);
const confirmButton = ui(0, -70);
const playButton = ui(0, 150);

async function shot(name) {
  writeFileSync(join(shots, name + ".png"), await page.screenshot());
}

const nameOf = (object) => object.path.split("/").pop();

function objectsNamed(state, name) {
  return (state.objects || []).filter((object) => nameOf(object) === name);
}

function component(object, type) {
  return (object.components || []).find((c) => c.type === type);
}

// Every human's Character with its vitals, by object name.
function humans(state) {
  return (state.objects || []).flatMap((object) => {
    const character = component(object, "Character");
    return character ? [{name: object.path, ...character.fields}] : [];
  });
}

async function waitForScene(name, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const state = await gameState(page);
    if (state && state.scene === name) return state;
    if (Date.now() > until) throw new Error("the scene " + name + " did not load; the page said:\n" + log.join("\n"));
    await sleep(250);
  }
}

before(async () => {
  server = await startServer();
  chromium = await launchBrowser();
  ({page, log} = await openGame(chromium.browser, server.url));
  fingers = await Fingers.on(page);
});

after(async () => {
  if (chromium) await chromium.close();
  if (server) server.stop();
});

test("the first frame is drawn and the page reports it", async () => {
  const firstFrameMs = await page.evaluate(() => window.ragbox.firstFrameMs);
  console.log(`first frame after ${Math.round(firstFrameMs)} ms`);
  assert.ok(firstFrameMs > 0);
  assert.equal(await page.evaluate(() => document.getElementById("loading").classList.contains("hidden")), true);
  await shot("1-first-run");
  const state = await waitForScene("agreement");
  assert.ok(objectsNamed(state, "Canvas").length > 0);
});

test("the first run with a finger: a name, confirm, then the menu's Play into the yard", async () => {
  await fingers.tap(nameField.x, nameField.y);
  await page.keyboard.type("Tester", {delay: 40});
  await sleep(300);
  await shot("2-name-typed");
  await fingers.tap(confirmButton.x, confirmButton.y);
  await waitForScene("menu", 30000);
  await sleep(500);
  await shot("3-menu");
  await fingers.tap(playButton.x, playButton.y);
  await waitForScene("sandbox", 30000);
  await sleep(1000);
  await shot("4-yard");
});

test("a thumb on the stick walks, a drag looks, the fire button hits the human ahead", async () => {
  const before = await gameState(page);
  const player = objectsNamed(before, "FPSController")[0];
  assert.ok(player, "the yard has the player");
  const start = player.position;

  // Walk forward: the stick pushed up for a second, then back, with a look drag meanwhile.
  const stick = atShare(0.14, 0.25);
  await fingers.press(1, stick.x, stick.y);
  for (let i = 1; i <= 10; i++) {
    await fingers.move(1, stick.x, stick.y - 4 * i);
    await sleep(30);
  }
  await sleep(900);
  const lookFrom = atShare(0.6, 0.6);
  await fingers.press(2, lookFrom.x, lookFrom.y);
  for (let i = 1; i <= 5; i++) {
    await fingers.move(2, lookFrom.x + 6 * i, lookFrom.y);
    await sleep(40);
  }
  for (let i = 4; i >= 0; i--) {
    await fingers.move(2, lookFrom.x + 6 * i, lookFrom.y);
    await sleep(40);
  }
  await fingers.lift(2);
  await fingers.lift(1);
  await sleep(300);
  const walked = objectsNamed(await gameState(page), "FPSController")[0].position;
  const distance = Math.hypot(walked[0] - start[0], walked[2] - start[2]);
  console.log(`walked ${distance.toFixed(2)} m`);
  assert.ok(distance > 0.3, "the stick moved the player (" + distance + " m)");
  await shot("5-walked");

  // Fire: the button held while the shots go out at the human standing ahead.
  const fire = atShare(0.88, 0.25);
  const hurtBefore = humans(await gameState(page)).filter((h) => h.pain > 0 || h.health < 100).length;
  for (let i = 0; i < 6; i++) {
    await fingers.press(3, fire.x, fire.y);
    await sleep(150);
    await shot(i === 0 ? "6-firing" : "6-firing-" + i);
    await fingers.lift(3);
    await sleep(350);
  }
  await sleep(500);
  const after = humans(await gameState(page));
  const hurt = after.filter((h) => h.pain > 0 || h.health < 100 || h.dead || h.ragdoll);
  console.log("humans hit: " + hurt.map((h) => `${h.name} (health ${h.health}, pain ${h.pain})`).join(", "));
  assert.ok(hurt.length > hurtBefore, "a human was hit");
  await shot("7-hit");
});

test("a reload keeps the profile and the money", async () => {
  const before = await page.evaluate(() => {
    return window.ragbox.persisted().then(() => true);
  });
  assert.ok(before);
  const money = await page.evaluate(() => window.ragbox.setting("Money", "float"));
  await page.reload();
  await waitForFirstFrame(page, log);
  // A stored profile skips the first-run screen and goes on to the menu.
  const reloaded = await waitForScene("menu", 30000);
  await shot("8-after-reload");
  const stored = await page.evaluate(() => {
    const read = (key, kind) => window.ragbox.setting(key, kind);
    return {name: read("Name", "string"), license: read("License", "int"), money: read("Money", "float")};
  });
  assert.equal(stored.name, "tester");
  assert.equal(stored.license, 1);
  assert.equal(stored.money, money);
  assert.ok(reloaded);
});
