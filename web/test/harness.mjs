// What the browser tests share: the page's own server for the built page on a free loopback port, a
// headless Chromium from the system (CHROMIUM, or chromium on PATH) with a fresh profile, touches
// sent through the browser's debugging protocol as a phone's touch screen would send them, the
// page's own hooks (window.crateswitch) and a PNG reader to tell a picture from a blank screen.
import { chromium } from "playwright-core";
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { inflateSync } from "node:zlib";

// Serves FOLDER with the page's own server (web/serve.py) on 127.0.0.1, at the port in
// CRATESWITCH_TEST_PORT or else a free one, so that several runs on one machine never meet;
// resolves to { url, answers, close }. answers() lists what the server has sent so far, one
// { method, path, status, encoding, bytes } per answer (bytes: the body's length on the wire).
export function serve(folder) {
  const logDir = mkdtempSync(join(tmpdir(), "crateswitch-serve-"));
  const log = join(logDir, "answers.log");
  writeFileSync(log, "");
  const script = resolve(dirname(fileURLToPath(import.meta.url)), "../serve.py");
  const server = spawn("python3", [script, "--port", process.env.CRATESWITCH_TEST_PORT || "0", "--log", log, folder],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const answers = () => readFileSync(log, "utf8").split("\n").filter(Boolean).map((line) => {
    const [method, path, status, encoding, bytes] = line.split(" ");
    return { method, path, status: Number(status), encoding, bytes: Number(bytes) };
  });
  const close = () => new Promise((closed) => {
    server.once("exit", () => {
      rmSync(logDir, { recursive: true, force: true });
      closed();
    });
    server.kill();
  });
  return new Promise((done, failed) => {
    server.once("exit", (code) => failed(new Error(`web/serve.py ended (${code}) before serving`)));
    createInterface({ input: server.stdout }).once("line", (url) => {
      server.removeAllListeners("exit");
      done({ url, answers, close });
    });
  });
}

export function chromiumPath() {
  if (process.env.CHROMIUM)
    return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium on PATH: install Debian's chromium or set CHROMIUM");
}

// A phone-sized page (portrait, two device pixels per CSS pixel, a touch screen) in a fresh profile;
// with desktop, a desktop browser's window instead (one device pixel per CSS pixel, no touch screen).
export async function openPhone({ width = 405, height = 720, desktop = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "crateswitch-chromium-"));
  const args = ["--disable-gpu", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", "--disable-quic", "--mute-audio"];
  if (process.getuid?.() === 0)
    args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args,
    viewport: { width, height }, deviceScaleFactor: desktop ? 1 : 2, hasTouch: !desktop, isMobile: !desktop,
  });
  const page = context.pages()[0] || await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  const cdp = await context.newCDPSession(page);
  return {
    context, page, cdp, problems,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Waits for the page's first frame and the splash's end; resolves to milliseconds from navigation
// start to the first frame. firstFrameOnly does not wait for the splash.
export async function firstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.crateswitch && window.crateswitch.status()?.frames > 0, null,
                             { timeout, polling: 50 });
  const ms = await page.evaluate(() => performance.getEntriesByName("crateswitch-first-frame")[0]?.startTime ?? -1);
  // Touches reach the game once the start-up splash has gone.
  await page.waitForFunction(() => window.crateswitch.status().splashDone, null, { timeout, polling: 50 });
  return ms;
}

export async function firstFrameOnly(page, timeout = 60000) {
  await page.waitForFunction(() => window.crateswitch && window.crateswitch.status()?.frames > 0, null,
                             { timeout, polling: 50 });
  return page.evaluate(() => performance.getEntriesByName("crateswitch-first-frame")[0]?.startTime ?? -1);
}

export const hook = (page, name) => page.evaluate((n) => window.crateswitch[n](), name);

// Polls until predicate(value of hook) holds; returns that value.
export async function until(page, name, predicate, what, timeout = 15000) {
  const end = Date.now() + timeout;
  let value;
  while (Date.now() < end) {
    value = await hook(page, name);
    if (predicate(value))
      return value;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last ${name}: ${JSON.stringify(value).slice(0, 400)}`);
}

// A canvas point (y down, in the canvas the game lays out for the page's shape: 1080 x 1920 on a
// 9:16 phone) in CSS pixels of the page, through the bars beyond the widest shape.
export async function toPage(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, canvas: window.crateswitch.status().canvas };
  });
  const [width, height] = box.canvas;
  const scale = Math.min(box.width / width, box.height / height);
  const left = box.left + (box.width - width * scale) / 2;
  const top = box.top + (box.height - height * scale) / 2;
  return { x: left + x * scale, y: top + y * scale };
}

const touch = (cdp, type, points) => cdp.send("Input.dispatchTouchEvent", {
  type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
});

// One finger down and up on a canvas point, with a frame or two between, as a quick tap.
export async function tap(page, cdp, x, y) {
  const at = await toPage(page, x, y);
  await touch(cdp, "touchStart", [at]);
  await page.waitForTimeout(60);
  await touch(cdp, "touchEnd", []);
  await page.waitForTimeout(60);
}

export async function tapWidget(page, cdp, name) {
  const widgets = await hook(page, "widgets");
  const widget = widgets.find((w) => w.name === name && w.shown);
  if (!widget)
    throw new Error(`no widget ${name} on show: ${widgets.filter((w) => w.shown).map((w) => w.name).join(" ")}`);
  const [x, y, w, h] = widget.rect;
  await tap(page, cdp, x + w / 2, y + h / 2);
}

// A quick drag of 300 canvas pixels across the board area, in a few moves, as a thumb flicks.
export async function swipe(page, cdp, direction) {
  const [dx, dy] = { up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0] }[direction];
  const start = { x: 540, y: 1000 };
  await touch(cdp, "touchStart", [await toPage(page, start.x, start.y)]);
  for (let i = 1; i <= 4; i++) {
    await page.waitForTimeout(20);
    await touch(cdp, "touchMove", [await toPage(page, start.x + dx * 75 * i, start.y + dy * 75 * i)]);
  }
  await page.waitForTimeout(20);
  await touch(cdp, "touchEnd", []);
}

// Two fingers at once: only the first may steer, the second must not break the first's touch.
export async function twoFingerTap(page, cdp, a, b) {
  const pa = await toPage(page, a.x, a.y), pb = await toPage(page, b.x, b.y);
  await touch(cdp, "touchStart", [{ ...pa, id: 0 }]);
  await touch(cdp, "touchStart", [{ ...pa, id: 0 }, { ...pb, id: 1 }]);
  await page.waitForTimeout(60);
  await touch(cdp, "touchEnd", [{ ...pa, id: 0 }]);
  await touch(cdp, "touchEnd", []);
  await page.waitForTimeout(60);
}

// Decodes an 8-bit RGB or RGBA, non-interlaced PNG (what Chromium's screenshots are).
export function readPng(buffer) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString("latin1", at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0)
        throw new Error("unexpected PNG layout");
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// How many distinct colours (in steps of 8 per channel) a screenshot holds, and the share of its
// most common colour: a blank or single-colour screen has one colour covering everything.
export function colourSpread(png) {
  const { width, height, channels, pixels } = readPng(png);
  const counts = new Map();
  for (let i = 0; i < width * height; i++) {
    const o = i * channels;
    const key = (pixels[o] >> 3) << 10 | (pixels[o + 1] >> 3) << 5 | pixels[o + 2] >> 3;
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return { colours: counts.size, commonest: Math.max(...counts.values()) / (width * height) };
}

// Keeps a screenshot of the page under SCREENSHOT_DIR (if set) and returns its colour spread.
export async function shoot(page, name) {
  const png = await page.screenshot();
  if (process.env.SCREENSHOT_DIR) {
    mkdirSync(process.env.SCREENSHOT_DIR, { recursive: true });
    writeFileSync(join(process.env.SCREENSHOT_DIR, name + ".png"), png);
  }
  return colourSpread(png);
}

export function pageFolder() {
  const folder = process.env.CRATESWITCH_PAGE || resolve(dirname(fileURLToPath(import.meta.url)), "../../build/web/page");
  statSync(join(folder, "crateswitch.wasm"));
  return folder;
}
