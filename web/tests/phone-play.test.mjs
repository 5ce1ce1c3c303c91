// The web build played on a phone's screen in headless Chromium: the page loads from the game's
// server and draws its first frame; a finger goes through the first run (profile name,
// confirm) and the menu into the yard; a thumb on the movement stick walks, a drag looks, the
// fire button shoots the human standing ahead; the game's own state shows the hit; the stick
// pushed past its rim runs; a reload finds the profile and the money kept in IndexedDB. The
// fingers go where the game says its controls are (window.ragbox.touchControls).
//
//   cd web/tests && npm install && node --test     (after scripts/web --build-only)
//
// Screenshots go to RAGBOX_WEB_SHOTS (default build/web-shots) for a person to look at.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {mkdirSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {Fingers, gameState, launchBrowser, openGame, phone, repository, sleep, startServer, touchControls, waitForFirstFrame} from "./browser.mjs";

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

// The angle between two rotations given as quaternions [x, y, z, w], in degrees.
function rotationAngle(a, b) {
  const dot = Math.abs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]);
  return (2 * Math.acos(Math.min(1, dot)) * 180) / Math.PI;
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

const playerOf = (state) => objectsNamed(state, "FPSController")[0];
const controllerOf = (state) => component(playerOf(state), "FirstPersonController").fields;

test("the fire button hits the human standing ahead", async () => {
  // The yard starts with a human 7 m ahead under the crosshair; each shot kicks the view up,
  // so two quick shots are enough and the second still goes near the first.
  const fire = (await touchControls(page)).button.FIRE;
  assert.ok(fire, "the controls have a fire button");
  const hurtBefore = humans(await gameState(page)).filter((h) => h.pain > 0 || h.health < 100).length;
  for (let i = 0; i < 2; i++) {
    await fingers.press(3, fire.x, fire.y);
    await sleep(120);
    if (i === 0) await shot("5-firing");
    await fingers.lift(3);
    await sleep(400);
  }
  await sleep(600);
  const hurt = humans(await gameState(page)).filter((h) => h.pain > 0 || h.health < 100 || h.dead || h.ragdoll);
  console.log("humans hit: " + hurt.map((h) => `${h.name} (health ${h.health}, pain ${h.pain})`).join(", "));
  assert.ok(hurt.length > hurtBefore, "a human was hit");
  await shot("6-hit");
});

test("a thumb on the stick walks while a second finger's drag looks around", async () => {
  const start = playerOf(await gameState(page));
  assert.ok(start, "the yard has the player");
  const controls = await touchControls(page);
  // The stick floats: it centres where the thumb lands in its zone (the left half).
  const thumb = {x: controls.stickZone.x + controls.stickZone.width * 0.3, y: controls.stickZone.y + controls.stickZone.height * 0.6};
  await fingers.press(1, thumb.x, thumb.y);
  for (let i = 1; i <= 5; i++) {
    await fingers.move(1, thumb.x, thumb.y - controls.stick.radius * 0.12 * i);
    await sleep(30);
  }
  // Anywhere outside the stick's zone, the buttons and the game's UI looks, once past the tap
  // slop: just right of the middle, under the crosshair and the inspector's bar.
  const lookFrom = {x: phone.width * 0.53, y: phone.height * 0.52};
  for (const [label, button] of Object.entries(controls.button)) {
    assert.ok(Math.hypot(lookFrom.x - button.x, lookFrom.y - button.y) > button.radius + 8, "the look drag starts clear of " + label);
  }
  assert.ok(lookFrom.x > controls.stickZone.x + controls.stickZone.width, "the look drag starts right of the stick's zone");
  await fingers.press(2, lookFrom.x, lookFrom.y);
  for (let i = 1; i <= 10; i++) {
    await fingers.move(2, lookFrom.x + 16 * i, lookFrom.y);
    await sleep(40);
  }
  await fingers.lift(2);
  await sleep(300);
  await shot("7-walking");
  await fingers.lift(1);
  await sleep(300);
  const end = playerOf(await gameState(page));
  const walked = Math.hypot(end.position[0] - start.position[0], end.position[2] - start.position[2]);
  const turned = rotationAngle(start.rotation, end.rotation);
  console.log(`walked ${walked.toFixed(2)} m, turned ${turned.toFixed(1)} degrees`);
  assert.ok(walked > 0.3, "the stick moved the player (" + walked + " m)");
  assert.ok(turned > 2, "the drag turned the player (" + turned + " degrees)");
});

test("the stick pushed past its rim locks running, which spends stamina", async () => {
  const before = controllerOf(await gameState(page));
  const controls = await touchControls(page);
  const thumb = {x: controls.stickZone.x + controls.stickZone.width * 0.3, y: controls.stickZone.y + controls.stickZone.height * 0.6};
  const reach = controls.stick.radius * (controls.runReach + 0.3);
  await fingers.press(1, thumb.x, thumb.y);
  for (let i = 1; i <= 6; i++) {
    await fingers.move(1, thumb.x, thumb.y - (reach * i) / 6);
    await sleep(30);
  }
  await sleep(300);
  const locked = (await touchControls(page)).runLocked;
  await shot("8-running");
  // Stamina is spent by the frame; a second and a half of frames at whatever rate the
  // software renderer manages here.
  await sleep(1500);
  const during = controllerOf(await gameState(page));
  await fingers.lift(1);
  await sleep(300);
  console.log(`run locked ${locked}; stamina ${before.Stamina} -> ${during.Stamina}`);
  assert.equal(locked, true, "the thumb past the rim locked running");
  assert.ok(during.Stamina < before.Stamina, "running spent stamina (" + before.Stamina + " -> " + during.Stamina + ")");
  assert.equal((await touchControls(page)).runLocked, false, "lifting the thumb ends the run");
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
  await shot("9-after-reload");
  console.log(`after the reload: ${JSON.stringify(await page.evaluate(() => ({name: window.ragbox.setting("Name", "string"), money: window.ragbox.setting("Money", "float")})))}`);
  const stored = await page.evaluate(() => {
    const read = (key, kind) => window.ragbox.setting(key, kind);
    return {name: read("Name", "string"), license: read("License", "int"), money: read("Money", "float")};
  });
  assert.equal(stored.name, "tester");
  assert.equal(stored.license, 1);
  assert.equal(stored.money, money);
  assert.ok(reloaded);
});
