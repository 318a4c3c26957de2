// Writes SITE/sw.js from the page's service worker: the list of every file in
// the site and a version that changes whenever any of them changes.
//   node service-worker.mjs TEMPLATE SITE
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [template, site] = process.argv.slice(2);
const files = [];
(function walk(dir) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(full);
    else if (entry.name !== 'sw.js' && !entry.name.endsWith('.zip')) files.push(path.relative(site, full).split(path.sep).join('/'));
  }
})(site);

const hash = crypto.createHash('sha256');
for (const file of files) hash.update(file).update('\0').update(fs.readFileSync(path.join(site, file)));
const version = hash.digest('hex').slice(0, 16);
const worker = fs.readFileSync(template, 'utf8')
  .replace('__VERSION__', version)
  .replace('__FILES__', JSON.stringify(files.map((f) => `./${f}`), null, 2));
fs.writeFileSync(path.join(site, 'sw.js'), worker);
console.log(`sw.js: version ${version}, ${files.length} files`);
