// Serves the built web game (build/web) over HTTP, each file compressed with Brotli or gzip
// as the browser accepts (compressed once, when first asked for). Only files inside the
// served folder are answered; anything else is 404. The page is served cross-origin isolated
// (its own browsing context group, and nothing embedded from elsewhere without consent): the
// browser then gives it its finer clock (performance.now to a few microseconds instead of a
// tenth of a millisecond), which the game's frame timings need.
//
//   node web/serve.mjs [--root DIR] [--host ADDRESS] [--port N]
import {createServer} from "node:http";
import {readFile, stat} from "node:fs/promises";
import {extname, join, normalize, resolve, sep} from "node:path";
import {brotliCompressSync, gzipSync, constants} from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".png": "image/png",
};

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const root = resolve(option("--root", "build/web"));
const host = option("--host", "127.0.0.1");
const port = Number(option("--port", "8080"));
const compressed = new Map();  // path -> {mtime, br, gzip}

async function encoded(path, encoding) {
  const info = await stat(path);
  let entry = compressed.get(path);
  if (!entry || entry.mtime !== info.mtimeMs) {
    const body = await readFile(path);
    entry = {
      mtime: info.mtimeMs,
      identity: body,
      br: brotliCompressSync(body, {params: {[constants.BROTLI_PARAM_QUALITY]: 9}}),
      gzip: gzipSync(body, {level: 9}),
    };
    compressed.set(path, entry);
  }
  return entry[encoding];
}

function inside(path) {
  return path === root || path.startsWith(root + sep);
}

const server = createServer(async (request, response) => {
  try {
    const url = new URL(request.url, "http://localhost");
    let path = normalize(join(root, decodeURIComponent(url.pathname)));
    if (!inside(path)) throw new Error("outside");
    if ((await stat(path)).isDirectory()) path = join(path, "index.html");
    const accepted = request.headers["accept-encoding"] || "";
    const encoding = /\bbr\b/.test(accepted) ? "br" : /\bgzip\b/.test(accepted) ? "gzip" : "identity";
    const body = await encoded(path, encoding);
    response.writeHead(200, {
      "Content-Type": types[extname(path)] || "application/octet-stream",
      "Content-Length": body.length,
      "Cache-Control": "no-cache",
      "Cross-Origin-Opener-Policy": "same-origin",
      "Cross-Origin-Embedder-Policy": "require-corp",
      ...(encoding === "identity" ? {} : {"Content-Encoding": encoding}),
    });
    response.end(request.method === "HEAD" ? undefined : body);
  } catch (e) {
    response.writeHead(404, {"Content-Type": "text/plain"});
    response.end("not found\n");
  }
});

server.listen(port, host, () => {
  const shown = host === "0.0.0.0" ? "every address of this machine" : host;
  console.log(`ragbox: serving ${root} on http://${host}:${port}/ (${shown})`);
});
