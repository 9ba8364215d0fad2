// The page as it is served to phones: what a first visit downloads, how the next version replaces
// what the phone keeps, the back navigation once the game has ended, the page's colours and icons,
// and what it says on the console. Each test opens a phone of its own.
import { test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { firstFrame, openPhone, pageFolder, readPng, serve } from "./harness.mjs";

// The files of the page the service worker keeps, as the page's build lists them.
function offlineFiles(folder) {
  const worker = readFileSync(join(folder, "sw.js"), "utf8");
  return JSON.parse(worker.match(/const FILES = (\[.*\]);/)[1].replace(/, \]$/, "]"))
    .map((file) => file.replace(/^\./, "").replace(/^\/$/, "/"));
}

// Polls an async check inside the page until it holds.
async function untilInPage(page, check, what, timeout = 20000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(check))) {
    if (Date.now() > end)
      throw new Error("timed out waiting for " + what);
    await page.waitForTimeout(100);
  }
}

// Opens the page on a fresh phone and waits until its worker keeps every file for offline play.
async function visit(server, setup = async () => {}) {
  const phone = await openPhone();
  const lines = [];
  phone.page.on("console", (message) => lines.push({ type: message.type(), text: message.text() }));
  await setup(phone);
  await phone.page.goto(server.url);
  await firstFrame(phone.page);
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  await untilInPage(phone.page, async () => {
    const version = await (await fetch("version.txt", { cache: "no-store" })).text();
    return (await caches.keys()).includes("crateswitch-" + version.trim());
  }, "the files kept for offline play");
  return { phone, lines };
}

test("a first visit downloads each file once, compressed where it shrinks", async () => {
  const folder = pageFolder();
  const server = await serve(folder);
  const { phone } = await visit(server);
  try {
    const sent = server.answers().filter((a) => a.status === 200);
    for (const file of offlineFiles(folder)) {
      const full = sent.filter((a) => a.path === file);
      assert.equal(full.length, 1, `${file} was sent ${full.length} times in full: ${JSON.stringify(full)}`);
    }
    for (const file of ["/crateswitch.wasm", "/crateswitch.data", "/crateswitch.js"]) {
      const answer = sent.find((a) => a.path === file);
      assert.equal(answer.encoding, "br", `${file} is sent compressed`);
      assert.ok(answer.bytes < statSync(join(folder, file)).size / 2, `${file}: ${answer.bytes} bytes sent`);
    }
    const bytes = sent.reduce((sum, a) => sum + a.bytes, 0);
    const stored = offlineFiles(folder).filter((f) => f !== "/")
      .reduce((sum, f) => sum + statSync(join(folder, f)).size, 0);
    assert.ok(bytes < stored / 2, `${bytes} bytes sent for ${stored} bytes of files`);
  } finally {
    await phone.close();
    await server.close();
  }
});

test("the next version of the page replaces the one the phone keeps", async () => {
  const copy = mkdtempSync(join(tmpdir(), "crateswitch-page-"));
  cpSync(pageFolder(), copy, { recursive: true });
  const server = await serve(copy);
  const { phone } = await visit(server);
  try {
    // A new build: another loader and another version in the worker, as the page's build writes.
    for (const changed of ["loader.js", "sw.js", "version.txt"])
      for (const copyOfOld of [".br", ".gz"])
        rmSync(join(copy, changed + copyOfOld), { force: true });
    writeFileSync(join(copy, "loader.js"), readFileSync(join(copy, "loader.js"), "utf8") + "\n// the next version\n");
    const worker = readFileSync(join(copy, "sw.js"), "utf8");
    writeFileSync(join(copy, "sw.js"), worker.replace(/const VERSION = "[^"]*"/, 'const VERSION = "next"'));
    writeFileSync(join(copy, "version.txt"), "next\n");
    const page = phone.page;
    await page.reload();
    await firstFrame(page);
    await untilInPage(page, async () => {
      const keys = await caches.keys();
      return keys.includes("crateswitch-next") && keys.length === 1;
    }, "the next version in place of the old");
    await page.reload();
    await firstFrame(page);
    const loader = await page.evaluate(async () => (await fetch("loader.js")).text());
    assert.ok(loader.includes("// the next version"), "the new loader is served");
  } finally {
    await phone.close();
    await server.close();
    rmSync(copy, { recursive: true, force: true });
  }
});

test("once the game has ended, back leaves the page; the storage is asked to last", async () => {
  const server = await serve(pageFolder());
  const { phone, lines } = await visit(server, (p) => p.page.addInitScript(() => {
    window.persistAsked = 0;
    navigator.storage.persist = async () => ++window.persistAsked > 0;
  }));
  const page = phone.page;
  try {
    assert.equal(await page.evaluate(() => window.persistAsked), 1, "navigator.storage.persist() asked once");
    // On the main menu the back key ends the game.
    await page.goBack();
    await page.waitForSelector("#message:not([hidden])");
    await page.goBack();
    await page.waitForURL("about:blank");
    // The game's information lines are information, not warnings.
    assert.ok(lines.some((l) => l.type === "info" && l.text.startsWith("info: ")), "information lines");
    assert.deepEqual(lines.filter((l) => l.type === "warning" && l.text.startsWith("info: ")), []);
  } finally {
    await phone.close();
    await server.close();
  }
});

// The game fills phones up to its tallest shape (2.4 to 1); a taller one shows bars above and below.
test("on a phone taller than the game the bars, the page and the browser's bar are one shade", async () => {
  const server = await serve(pageFolder());
  const phone = await openPhone({ width: 360, height: 900 });
  try {
    await phone.page.goto(server.url);
    await firstFrame(phone.page);
    const png = readPng(await phone.page.screenshot());
    const at = (x, y) => {
      const o = (y * png.width + x) * png.channels;
      return `rgb(${png.pixels[o]}, ${png.pixels[o + 1]}, ${png.pixels[o + 2]})`;
    };
    const shade = await phone.page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    assert.equal(at(png.width >> 1, 4), shade, "the bar above the game");
    assert.equal(at(png.width >> 1, png.height - 4), shade, "the bar below the game");
    const theme = await phone.page.evaluate(() => document.querySelector('meta[name="theme-color"]').content);
    const manifest = await phone.page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
    const hex = (rgb) => "#" + rgb.match(/\d+/g).map((n) => Number(n).toString(16).padStart(2, "0")).join("");
    assert.equal(theme, hex(shade));
    assert.equal(manifest.theme_color, hex(shade));
    assert.equal(manifest.background_color, hex(shade));
  } finally {
    await phone.close();
    await server.close();
  }
});

// The desktop's icon as export-art paints it, from a desktop build in this tree, if there is one.
function desktopIcon(size) {
  const builds = resolve(dirname(fileURLToPath(import.meta.url)), "../../build");
  for (const build of existsSync(builds) ? readdirSync(builds) : []) {
    const folder = join(builds, build, "exported-art/icons/hicolor", `${size}x${size}`, "apps");
    if (existsSync(folder))
      for (const file of readdirSync(folder))
        return readFileSync(join(folder, file));
  }
  return null;
}

test("the home-screen icons are the desktop's icon, with a maskable one", async (t) => {
  const folder = pageFolder();
  const manifest = JSON.parse(readFileSync(join(folder, "manifest.webmanifest"), "utf8"));
  const sizes = manifest.icons.filter((i) => i.purpose === "any").map((i) => i.sizes);
  assert.deepEqual(sizes, ["192x192", "512x512"]);
  const maskable = manifest.icons.find((i) => i.purpose === "maskable");
  assert.ok(maskable, "a maskable icon");
  // A maskable icon fills its whole square: no see-through corners for the launcher's shape.
  const mask = readPng(readFileSync(join(folder, maskable.src)));
  assert.equal(mask.pixels[3], 255, "its corner is opaque");
  const desktop = desktopIcon(192);
  if (!desktop) {
    t.skip("no desktop build with exported icons in build/");
    return;
  }
  const page = readPng(readFileSync(join(folder, "icon-192.png")));
  const painted = readPng(desktop);
  assert.equal(`${page.width}x${page.height}`, `${painted.width}x${painted.height}`);
  let difference = 0;
  for (let i = 0; i < page.pixels.length; i++)
    difference += Math.abs(page.pixels[i] - painted.pixels[i]);
  assert.ok(difference / page.pixels.length < 2, `the page's icon differs from the desktop's by ${difference}`);
});
