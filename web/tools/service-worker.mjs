// Writes SITE/sw.js from the page's service worker: the list of every file in
// the site (the high-density pictures apart) and a version that changes
// whenever any of them changes.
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
// Pictures for high-density screens are cached only where the page asks for them.
const highDensity = (f) => f.startsWith('pictures/2x/');
const list = (fs_) => JSON.stringify(fs_.map((f) => `./${f}`), null, 2);
const worker = fs.readFileSync(template, 'utf8')
  .replace('__VERSION__', version)
  .replace('__FILES__', list(files.filter((f) => !highDensity(f))))
  .replace('__HIGH_DENSITY_FILES__', list(files.filter(highDensity)));
fs.writeFileSync(path.join(site, 'sw.js'), worker);
console.log(`sw.js: version ${version}, ${files.length} files`);
