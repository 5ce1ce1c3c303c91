// The web build played on a phone's screen in headless Chromium: the page loads from the game's
// server and draws its first frame; a finger goes through the first run (profile name,
// confirm) and the menu into the yard, with no play controls over the form and the menu; the
// fire button shoots the human standing ahead and the game's own state shows the hit; a look
// drag turns to the human the money counter is linked to and the fire button hurts him, and
// the counter pays his pain; a thumb on the movement stick walks while a drag looks; the stick
// pushed past its rim runs; the pause button opens the pause menu; a reload finds the profile
// and the money earned kept in IndexedDB. The fingers go where the game says its controls and
// its buttons are (window.ragbox.touchControls, window.ragbox.uiRect).
//
//   cd web/tests && npm install && node --test     (after scripts/web --build-only)
//
// Screenshots go to RAGBOX_WEB_SHOTS (default build/web-shots) for a person to look at.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {mkdirSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {Fingers, gameState, launchBrowser, openGame, phone, repository, sleep, startServer, touchControls, uiCentre, waitForFirstFrame} from "./browser.mjs";

const shots = process.env.RAGBOX_WEB_SHOTS || join(repository, "build/web-shots");
mkdirSync(shots, {recursive: true});

let server;
let chromium;
let page;
let log;
let fingers;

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

const controlsShown = async () => (await page.evaluate(() => window.ragbox.touchControls())).visible;

async function tapUi(path) {
  const at = await uiCentre(page, path);
  await fingers.tap(at.x, at.y);
}

test("the first run with a finger: a name, confirm, then the menu's Play into the yard", async () => {
  await tapUi("Canvas/Agreement/NameField");
  await page.keyboard.type("Tester", {delay: 40});
  await sleep(300);
  await shot("2-name-typed");
  assert.equal(await controlsShown(), false, "no play controls over the first-run form, though a finger touched it");
  await tapUi("Canvas/Agreement/Confirm");
  await waitForScene("menu", 30000);
  await sleep(500);
  await shot("3-menu");
  assert.equal(await controlsShown(), false, "no play controls over the menu");
  await tapUi("Canvas/Play");
  await waitForScene("sandbox", 30000);
  await sleep(1000);
  assert.equal(await controlsShown(), true, "the play controls in the yard");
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

// Where the view looks: the main camera's forward axis, rotated from +Z by its quaternion.
function forwardOf([x, y, z, w]) {
  return [2 * (w * y + x * z), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)];
}

const degrees = (radians) => (radians * 180) / Math.PI;
const headingOf = (d) => degrees(Math.atan2(d[0], d[2]));
const elevationOf = (d) => degrees(Math.asin(d[1] / Math.hypot(d[0], d[1], d[2])));
const wrapped = (angle) => ((((angle + 180) % 360) + 360) % 360) - 180;

// How far the view is off the trunk of the human at `path`, in degrees across and up.
function aimError(state, path) {
  const eye = state.objects.find((o) => o.path === "FPSController/MainCamera");
  const parts = state.objects.filter((o) => o.path.startsWith(path + "/") && component(o, "DamageSystem"));
  assert.ok(eye && parts.length > 0, "the yard has the view and " + path + "'s body parts");
  // The middle of the trunk, the widest mark; else the middle of every part.
  const trunk = parts.filter((p) => p.path.endsWith("/Spine"));
  const aimed = trunk.length > 0 ? trunk : parts;
  const middle = [0, 1, 2].map((i) => aimed.reduce((sum, p) => sum + p.position[i], 0) / aimed.length);
  const toward = middle.map((v, i) => v - eye.position[i]);
  const looking = forwardOf(eye.rotation);
  return {across: wrapped(headingOf(toward) - headingOf(looking)), up: elevationOf(toward) - elevationOf(looking)};
}

// A look drag from a spot clear of the controls and the HUD (checked by the walking test).
const lookFrom = {x: phone.width * 0.53, y: phone.height * 0.52};

// The finger first leaves the tap slop (10 dp) and then goes to where it ends: the look turns by
// where it ends less where it landed, so a small turn is not taken for a tap (a tap would pick
// whatever lies under it).
const pastSlop = 24;

async function lookDrag(dx, dy) {
  await fingers.press(2, lookFrom.x, lookFrom.y);
  await fingers.move(2, lookFrom.x, lookFrom.y - pastSlop);
  await sleep(40);
  for (let i = 1; i <= 10; i++) {
    await fingers.move(2, lookFrom.x + (dx * i) / 10, lookFrom.y - pastSlop + ((dy + pastSlop) * i) / 10);
    await sleep(40);
  }
  await fingers.lift(2);
  await sleep(500);
}

// Turns the view onto the human at `path` with look drags, learning from each drag how many
// degrees a pixel turns (the look's speed is the player's setting, and the frame rate here is
// whatever the software renderer manages).
async function aimAt(path) {
  const gain = {across: null, up: null};
  let error = aimError(await gameState(page), path);
  for (let i = 0; i < 10 && (Math.abs(error.across) > 0.8 || Math.abs(error.up) > 0.8); i++) {
    const step = (axis) => {
      if (gain[axis] === null) return Math.abs(error[axis]) > 0.8 ? 40 : 0;
      return Math.max(-260, Math.min(260, error[axis] / gain[axis]));
    };
    const dx = step("across"), dy = step("up");
    await lookDrag(dx, dy);
    const after = aimError(await gameState(page), path);
    // The error falls by what the drag turned.
    if (Math.abs(dx) >= 20 && Math.abs(error.across - after.across) > 0.3) gain.across = (error.across - after.across) / dx;
    if (Math.abs(dy) >= 20 && Math.abs(error.up - after.up) > 0.3) gain.up = (error.up - after.up) / dy;
    console.log(`look drag ${dx.toFixed(0)}, ${dy.toFixed(0)} px: ${after.across.toFixed(2)} degrees across, ${after.up.toFixed(2)} up`);
    error = after;
  }
  return error;
}

const humanNamed = (state, path) => humans(state).find((h) => h.name === path);
const moneyOf = (state) => component(objectsNamed(state, "MoneyCounter")[0], "MoneySystem").fields.money;
let earned = null;

test("the money counter pays the pain of its human, hit with the fire button", async () => {
  const start = await gameState(page);
  const linked = component(objectsNamed(start, "MoneyCounter")[0], "MoneySystem").fields.character;
  assert.ok(linked, "the money counter is linked to a human");
  const path = String(linked).split(":")[0];  // "MoneyHuman:Character": the object, then the type
  const startMoney = moneyOf(start);
  const fire = (await touchControls(page)).button.FIRE;
  let hit = false;
  for (let shotCount = 0; shotCount < 5 && !hit; shotCount++) {
    const off = await aimAt(path);
    console.log(`aimed at ${path}: ${off.across.toFixed(2)} degrees across, ${off.up.toFixed(2)} up`);
    await fingers.press(3, fire.x, fire.y);
    await sleep(120);
    await fingers.lift(3);
    await sleep(600);
    const human = humanNamed(await gameState(page), path);
    hit = human.pain > 0 || human.health < 100 || human.dead || human.ragdoll;
  }
  await shot("6b-money-human-hit");
  assert.ok(hit, path + " was hit");
  // The counter pays every second of game time.
  let money = startMoney;
  for (let waited = 0; waited < 15000 && money <= startMoney; waited += 500) {
    await sleep(500);
    money = moneyOf(await gameState(page));
  }
  console.log(`money ${startMoney} -> ${money}`);
  assert.ok(money > startMoney, "the counter paid the human's pain (" + startMoney + " -> " + money + ")");
  earned = {start: startMoney};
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
  // slop: just right of the middle, under the crosshair and the inspector's bar (lookFrom).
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

test("the pause button opens the pause menu; a reload keeps the profile and the money earned", async () => {
  assert.ok(earned, "the money was earned first");
  await tapUi("PauseMenu/PauseButton");
  await sleep(800);
  await shot("9-pause-menu");
  const paused = await gameState(page);
  assert.equal(paused.objects.find((o) => o.path === "PauseMenu/Panel").active, true, "the pause menu shows");
  assert.equal(await controlsShown(), false, "no play controls over the pause menu");
  // Paused, game time stands still and the counter pays no more: its sum is the one to keep.
  const money = moneyOf(paused);
  assert.ok(money > earned.start, "money earned by play (" + earned.start + " -> " + money + ")");
  await page.evaluate(() => window.ragbox.persisted());
  const storedBefore = await page.evaluate(() => window.ragbox.setting("Money", "float"));
  assert.ok(Math.abs(storedBefore - money) < 1e-3, "the counter stored its sum (" + storedBefore + ", shown " + money + ")");
  await page.reload();
  await waitForFirstFrame(page, log);
  // A stored profile skips the first-run screen and goes on to the menu.
  await waitForScene("menu", 30000);
  await sleep(500);
  await shot("10-menu-after-reload");
  const stored = await page.evaluate(() => {
    const read = (key, kind) => window.ragbox.setting(key, kind);
    return {name: read("Name", "string"), license: read("License", "int"), money: read("Money", "float")};
  });
  console.log(`after the reload: ${JSON.stringify(stored)}`);
  assert.equal(stored.name, "tester");
  assert.equal(stored.license, 1);
  assert.equal(stored.money, storedBefore, "the money earned is kept");
  assert.ok(stored.money > earned.start);
});
