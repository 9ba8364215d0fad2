// The browser edition played in headless Chromium as a phone would play it: touches, swipes, keys,
// the back navigation, a reload and going offline. The page's hooks read the game; screenshots are
// checked for real pictures.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import {
  colourSpread, firstFrame, hook, openPhone, readPng, pageFolder, serve, shoot, swipe, tap, tapWidget, twoFingerTap, until,
} from "./harness.mjs";

let server, phone, page, cdp;

before(async () => {
  server = await serve(pageFolder());
  phone = await openPhone();
  ({ page, cdp } = phone);
});

after(async () => {
  await phone?.close();
  await server?.close();
});

const screen = async () => (await hook(page, "status")).screen;
const shown = async (name) => (await hook(page, "widgets")).some((w) => w.name === name && w.shown);
const untilScreen = (index) => until(page, "status", (s) => s.screen === index, `screen ${index}`);
const untilShown = (name) => until(page, "widgets", (ws) => ws.some((w) => w.name === name && w.shown), name);

function assertPicture(spread, what) {
  assert.ok(spread.colours > 20 && spread.commonest < 0.9, `${what} looks blank: ${JSON.stringify(spread)}`);
}

// Walks right along level 1 (the player, one free cell, then the crate to push onto its switch),
// one move at a time, each move waiting for the player to arrive.
async function playLevelOne(move) {
  let state = await until(page, "state", (s) => s && s.level === 1 && !s.completed, "level 1");
  const startX = state.player[0];
  for (let step = 1; step <= 4; step++) {
    await move();
    // A move asked for while the player is still on its way is not taken.
    state = await until(page, "state", (s) => s.player[0] >= startX + step && !s.unsettled, `step ${step}`);
  }
  return until(page, "state", (s) => s.completed, "the level's end");
}

test("the first frame appears with the main menu drawn", async () => {
  await page.goto(server.url);
  const ms = await firstFrame(page);
  assert.ok(ms > 0);
  assert.equal(await screen(), 0);
  assertPicture(await shoot(page, "main-menu"), "the main menu");
  assert.equal((await hook(page, "status")).sound, false, "no sound before the player touches the page");
});

test("a tap starts the game: the tutorial is offered, no opens the collections, ours lead to level selection", async () => {
  await tap(page, cdp, 540, 1460);
  await untilShown("TutorialDialog");
  await until(page, "status", (s) => s.sound, "the sound output opened by the first tap");
  assertPicture(await shoot(page, "tutorial-offer"), "the tutorial offer");
  await tapWidget(page, cdp, "TutorialNoButton");
  await untilScreen(5);
  await page.waitForTimeout(300);
  assertPicture(await shoot(page, "collections"), "the collections");
  await tapWidget(page, cdp, "Entry1Button");
  await untilScreen(2);
  await page.waitForTimeout(300);
  assertPicture(await shoot(page, "level-selection"), "level selection");
});

test("the browser's back navigation is the back key", async () => {
  await page.goBack();
  await untilScreen(5);
  await page.goBack();
  await untilScreen(0);
  assert.equal((await hook(page, "store")).Tutorial, "False");
});

// The phone's home button or another app: the page is hidden, then shown again.
const setHidden = (hidden) => page.evaluate((h) => {
  Object.defineProperty(document, "hidden", { value: h, configurable: true });
  Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden);

test("a hidden page pauses the game and stops its time; shown again, it resumes", async () => {
  const before = (await hook(page, "store")).Game_Rate_Countdown;
  await setHidden(true);
  // Pausing stores what is left of the rate countdown.
  const paused = await until(page, "store", (s) => s.Game_Rate_Countdown !== before, "the countdown stored");
  const stopped = (await hook(page, "status")).seconds;
  await page.waitForTimeout(500);
  assert.equal((await hook(page, "status")).seconds, stopped, "no game time passes while hidden");
  assert.equal((await hook(page, "store")).Game_Rate_Countdown, paused.Game_Rate_Countdown);
  await setHidden(false);
  await until(page, "status", (s) => s.seconds > stopped + 0.2, "game time running again");
});

test("a second finger does not disturb the first", async () => {
  await twoFingerTap(page, cdp, { x: 540, y: 1460 }, { x: 100, y: 100 });
  await untilScreen(5);
  await page.keyboard.press("Escape");
  await untilScreen(0);
});

test("level 1 is won with swipes", async () => {
  await tapWidget(page, cdp, "OptionsButton");
  await untilShown("SwipeOptionButton");
  assertPicture(await shoot(page, "options"), "the options");
  await tapWidget(page, cdp, "SwipeOptionButton");
  await tapWidget(page, cdp, "OptionsDoneButton");
  assert.equal((await hook(page, "store")).SwipeControl, "True");
  await tap(page, cdp, 540, 1460);
  await untilScreen(5);
  await tapWidget(page, cdp, "Entry1Button");
  await untilScreen(2);
  await tapWidget(page, cdp, "Level1Button");
  await untilScreen(3);
  await page.waitForTimeout(300);
  assertPicture(await shoot(page, "level"), "the level");
  const won = await playLevelOne(() => swipe(page, cdp, "right"));
  assert.equal(won.pushes, 3);
  assert.equal(won.stars, 3);
  await untilShown("SucceedPanel");
  await page.waitForTimeout(500);
  assertPicture(await shoot(page, "success"), "the success panel");
});

test("level 1 is won again with the arrow keys", async () => {
  await tapWidget(page, cdp, "SucceedReloadButton");
  await until(page, "state", (s) => s && s.level === 1 && !s.completed && s.pushes === 0, "a fresh level 1");
  // Held a moment, as a finger on a key is: a press and release inside one frame is no press.
  const won = await playLevelOne(() => page.keyboard.press("ArrowRight", { delay: 100 }));
  assert.equal(won.pushes, 3);
  await untilShown("SucceedPanel");
});

test("progress survives a reload", async () => {
  await until(page, "status", (s) => s.saving === 0, "the settings written back");
  await page.reload();
  await firstFrame(page);
  const store = await hook(page, "store");
  assert.equal(store.Level_1_StarCount, 3);
  assert.equal(store.MaxLevel, 2);
  assert.equal(store.SwipeControl, "True");
  await tap(page, cdp, 540, 1460);
  await untilScreen(5);
  await tapWidget(page, cdp, "Entry1Button");
  await untilScreen(2);
  const level2 = (await hook(page, "widgets")).find((w) => w.name === "Level2Button");
  assert.ok(level2 && level2.interactable, "level 2 is open after the reload");
});

test("the page is an installable app whose icons are the game's own", async () => {
  const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
  assert.equal(manifest.name, "Crate Switch");
  assert.equal(manifest.orientation, "any", "an installed game turns with the phone");
  for (const icon of manifest.icons) {
    const bytes = Buffer.from(await page.evaluate(async (src) =>
      Array.from(new Uint8Array(await (await fetch(src)).arrayBuffer())), icon.src));
    const { width, height } = readPng(bytes);
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    assertPicture(colourSpread(bytes), icon.src);
  }
});

test("the page works offline once loaded", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await phone.context.setOffline(true);
  try {
    await page.reload();
    await firstFrame(page);
    assert.equal(await screen(), 0);
    assert.equal((await hook(page, "store")).MaxLevel, 2);
  } finally {
    await phone.context.setOffline(false);
  }
  assert.deepEqual(phone.problems, []);
});

// How many colours (every fourth pixel) a screenshot holds between columns x0 and x1.
function spreadOf(png, x0, x1) {
  const colours = new Set();
  for (let y = 0; y < png.height; y += 4)
    for (let x = x0; x < x1; x += 4) {
      const o = (y * png.width + x) * png.channels;
      colours.add(png.pixels[o] << 16 | png.pixels[o + 1] << 8 | png.pixels[o + 2]);
    }
  return colours.size;
}

// The game reaches both sides of the page: an eighth of its width at either side is no plain bar.
function assertFillsTheWidth(png, what) {
  const eighth = Math.floor(png.width / 8);
  assert.ok(spreadOf(png, 0, eighth) > 8, `${what}: the left of the page is a plain bar`);
  assert.ok(spreadOf(png, png.width - eighth, png.width) > 8, `${what}: the right of the page is a plain bar`);
}

const canvasOf = async (p) => (await hook(p, "status")).canvas;
const untilCanvas = (p, width, height) =>
  until(p, "status", (s) => s.canvas[0] === width && s.canvas[1] === height, `a ${width} x ${height} canvas`);

test("a landscape phone fills the page with the wide layout and turns to the tall one mid-level", async () => {
  const wide = await openPhone({ width: 720, height: 405 });
  try {
    const p = wide.page;
    await p.goto(server.url);
    await firstFrame(p);
    assert.deepEqual(await canvasOf(p), [1920, 1080]);
    assertFillsTheWidth(readPng(await p.screenshot()), "the main menu");
    await tap(p, wide.cdp, 960, 980);
    await until(p, "widgets", (ws) => ws.some((w) => w.name === "TutorialNoButton" && w.shown), "the tutorial question");
    await tapWidget(p, wide.cdp, "TutorialNoButton");
    await until(p, "status", (s) => s.screen === 5, "the collections");
    await tapWidget(p, wide.cdp, "Entry1Button");
    await until(p, "status", (s) => s.screen === 2, "level selection");
    await tapWidget(p, wide.cdp, "Level1Button");
    const start = await until(p, "state", (s) => s && s.level === 1 && !s.unsettled, "level 1");
    assertFillsTheWidth(readPng(await p.screenshot()), "the level");
    await p.keyboard.press("ArrowRight", { delay: 100 });
    const walked = await until(p, "state", (s) => s.player[0] === start.player[0] + 1 && !s.unsettled, "a step");
    await p.setViewportSize({ width: 405, height: 720 });
    await untilCanvas(p, 1080, 1920);
    const turned = await hook(p, "state");
    for (const kept of ["level", "player", "crates", "pushes", "history"])
      assert.deepEqual(turned[kept], walked[kept], kept + " as it was before the turn");
    for (const w of (await hook(p, "widgets")).filter((w) => w.shown)) {
      const [x, y, width, height] = w.rect;
      assert.ok(x >= -1 && y >= -1 && x + width <= 1081 && y + height <= 1921, `${w.name} inside the tall canvas`);
    }
    // A tap lands where the tall layout shows the button.
    await tapWidget(p, wide.cdp, "UndoButton");
    await until(p, "state", (s) => s.player[0] === start.player[0] && !s.unsettled, "the step undone");
    assert.deepEqual(wide.problems, []);
  } finally {
    await wide.close();
  }
});

test("a desktop browser fills its window at its own pixels; beyond the widest shape the bars are the page's shade", async () => {
  const desk = await openPhone({ width: 1280, height: 720, desktop: true });
  try {
    const p = desk.page;
    await p.goto(server.url);
    await firstFrame(p);
    assert.deepEqual(await canvasOf(p), [1920, 1080]);
    assert.deepEqual(await p.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]),
                     [1280, 720], "the game draws at the window's own pixels");
    assertFillsTheWidth(readPng(await p.screenshot()), "the main menu");
    await p.setViewportSize({ width: 1400, height: 400 });
    await until(p, "status", (s) => s.canvas[1] === 1080 && s.canvas[0] / s.canvas[1] > 2.3, "the widest canvas");
    await p.waitForTimeout(200);
    const png = readPng(await p.screenshot());
    const shade = (await p.evaluate(() => getComputedStyle(document.body).backgroundColor)).match(/\d+/g).map(Number);
    const bar = Math.floor((png.width - png.height * 2.4) / 2);
    for (const x of [2, bar - 4, png.width - bar + 4, png.width - 3]) {
      const o = (Math.floor(png.height / 2) * png.width + x) * png.channels;
      assert.deepEqual([png.pixels[o], png.pixels[o + 1], png.pixels[o + 2]], shade, `the bar at x ${x} in the page's shade`);
    }
    assert.ok(spreadOf(png, bar + 16, png.width - bar - 16) > 20, "the game is drawn between the bars");
    assert.deepEqual(desk.problems, []);
  } finally {
    await desk.close();
  }
});
