// Measures the browser edition in headless Chromium (software drawing, as on a machine without a
// GPU): what a phone downloads (gzip and brotli), the time from navigation to the first frame over
// fresh profiles, and what a frame costs on the main thread while nothing moves and while the
// player walks. Prints one line per figure. Usage: node bench.mjs [LOADS]
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { firstFrame, firstFrameOnly, hook, openPhone, pageFolder, serve, tap, tapWidget, until } from "./harness.mjs";

const loads = Number(process.argv[2] || 5);
const folder = pageFolder();
const kb = (bytes) => (bytes / 1024).toFixed(1) + " KiB";

let raw = 0, gzip = 0, brotli = 0;
for (const name of readdirSync(folder).filter((n) => !/\.(br|gz)$/.test(n))) {
  const body = readFileSync(join(folder, name));
  raw += body.length;
  gzip += gzipSync(body, { level: 9 }).length;
  brotli += brotliCompressSync(body).length;
}
console.log(`page files: ${kb(raw)} as stored, ${kb(gzip)} gzip, ${kb(brotli)} brotli`);

const server = await serve(folder);
// A link of `mbits` Mbit/s down with 20 ms of latency each way, or the loopback as it is.
async function firstFrames(what, mbits) {
  const times = [];
  for (let i = 0; i < loads; i++) {
    const phone = await openPhone();
    if (mbits) {
      await phone.cdp.send("Network.enable");
      await phone.cdp.send("Network.emulateNetworkConditions", {
        offline: false, latency: 40, downloadThroughput: mbits * 1e6 / 8, uploadThroughput: mbits * 1e6 / 16 });
    }
    await phone.page.goto(server.url);
    times.push(await firstFrameOnly(phone.page));
    await phone.close();
  }
  times.sort((a, b) => a - b);
  console.log(`navigation to first frame, ${what}: median ${times[times.length >> 1].toFixed(0)} ms ` +
              `(min ${times[0].toFixed(0)}, max ${times[times.length - 1].toFixed(0)}, ${loads} fresh loads)`);
}
await firstFrames("loopback", 0);
await firstFrames("10 Mbit/s", 10);

// Main-thread busy time per second of wall time, and per presented frame, over `seconds`.
async function cost(phone, seconds, during = async () => phone.page.waitForTimeout(seconds * 1000)) {
  const metrics = async () => Object.fromEntries(
    (await phone.cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const before = await metrics(), framesBefore = (await hook(phone.page, "status")).frames;
  const start = Date.now();
  await during();
  const after = await metrics(), framesAfter = (await hook(phone.page, "status")).frames;
  const wall = (Date.now() - start) / 1000;
  const busy = after.TaskDuration - before.TaskDuration;
  const frames = framesAfter - framesBefore;
  return `${(100 * busy / wall).toFixed(1)}% of a core, ${(frames / wall).toFixed(1)} frames/s drawn` +
         (frames > 0 ? `, ${(1000 * busy / frames).toFixed(2)} ms a drawn frame` : "");
}

const phone = await openPhone();
await phone.cdp.send("Performance.enable");
await phone.page.goto(server.url);
await firstFrame(phone.page);
console.log(`main menu, its figure walking: ${await cost(phone, 5)}`);
await phone.page.waitForTimeout(9000); // the figure stops about 12 s after the start
console.log(`main menu, idle: ${await cost(phone, 5)}`);
await tap(phone.page, phone.cdp, 540, 1460);
await until(phone.page, "widgets", (ws) => ws.some((w) => w.name === "TutorialNoButton" && w.shown), "the offer");
await tapWidget(phone.page, phone.cdp, "TutorialNoButton");
await until(phone.page, "status", (s) => s.screen === 5, "the collections");
await tapWidget(phone.page, phone.cdp, "Entry1Button");
await until(phone.page, "status", (s) => s.screen === 2, "level selection");
await tapWidget(phone.page, phone.cdp, "Level1Button");
await until(phone.page, "state", (s) => s && s.level === 1, "level 1");
await phone.page.waitForTimeout(1000);
console.log(`level, idle: ${await cost(phone, 5)}`);
console.log(`level, walking: ${await cost(phone, 5, async () => {
  for (let i = 0; i < 10; i++) {
    await phone.page.keyboard.down(i % 2 ? "ArrowLeft" : "ArrowRight");
    await phone.page.waitForTimeout(250);
    await phone.page.keyboard.up(i % 2 ? "ArrowLeft" : "ArrowRight");
    await phone.page.waitForTimeout(250);
  }
})}`);
await phone.close();
await server.close();
