// Writes the site's index.html from the page's: the start screen's pictures,
// as the start-pictures tool lists them from the start form's layout, become
// preload links after the page's scripts, so the browser asks for them right
// after the module's files instead of once the module has built the screen
// (binding.js decodes them meanwhile). Each link offers the picture's twin for
// high-density screens as the page's <img> does, so a screen fetches each
// file once, at its density, and the element finds it in the cache.
//   node index-page.mjs TEMPLATE START_PICTURES_TOOL OUTPUT
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';

const [template, tool, output] = process.argv.slice(2);
const marker = '<!-- start pictures -->';
const names = execFileSync(process.execPath, [tool]).toString().split('\n').filter(Boolean);
if (!names.length) throw new Error('index-page: the start form names no pictures');
const page = fs.readFileSync(template, 'utf8');
const at = page.indexOf(marker);
if (at < 0) throw new Error(`index-page: ${template} has no "${marker}" line`);
const indent = page.slice(page.lastIndexOf('\n', at) + 1, at);
const links = names.map((name) => `<link rel="preload" as="image" href="pictures/${name}.jpg" `
  + `imagesrcset="pictures/${name}.jpg 1x, pictures/2x/${name}.jpg 2x">`);
fs.writeFileSync(output, page.replace(marker, links.join(`\n${indent}`)));
console.log(`index.html: ${names.length} start pictures preloaded`);
