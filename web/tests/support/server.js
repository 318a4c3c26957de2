// A static server for the built site on 127.0.0.1, mounted under a sub-path as
// a course page's folder would be, with the MIME types the site needs.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = path.resolve(here, '../../../build-web/site');

// Serves `root` under `mount` (e.g. "/kurs/kestrav/"), and `extra` files given
// by their path under the mount and their content (text or bytes); resolves to { url, close }.
export function serve(root = siteDir, mount = '/kurs/kestrav/', extra = {}) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    if (!url.pathname.startsWith(mount)) {
      res.writeHead(404).end();
      return;
    }
    const name = decodeURIComponent(url.pathname.slice(mount.length)) || 'index.html';
    if (name in extra) {
      res.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'text/plain' }).end(extra[name]);
      return;
    }
    let file = path.join(root, decodeURIComponent(url.pathname.slice(mount.length)));
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    if (file.endsWith(path.sep) || file === root) file = path.join(file, 'index.html');
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      res.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}${mount}`, close: () => new Promise((r) => server.close(r)) });
    });
  });
}
