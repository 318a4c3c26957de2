// Writes the site's index.html from the page's template, so that the title
// screen's pictures share the server's few connections with as little as
// possible (a browser opens six to a server over HTTP/1.1):
// - the start screen's pictures, as the start-pictures tool lists them from the
//   start form's layout, become preload links in the head, where the template
//   marks them (before the module's and the faces' links, see there), instead
//   of being asked for once the module has built the screen (binding.js
//   decodes them meanwhile). Each link offers the picture's twin for
//   high-density screens as the page's <img> does, so a screen fetches each
//   file once, at its density, and the element finds it in the cache;
// - the page's own style sheet and scripts are written into it, each where the
//   template links it (a deferred script sits at the end of the body, where it
//   runs once everything above it is parsed, as it would deferred). Each
//   inlined script keeps its file's name in data-from.
//   node index-page.mjs TEMPLATE START_PICTURES_TOOL OUTPUT DIR...
// DIR...: where the linked files are looked for, in turn.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';

const [template, tool, output, ...dirs] = process.argv.slice(2);
const fail = (message) => { throw new Error(`index-page: ${message}`); };

const names = execFileSync(process.execPath, [tool]).toString().split('\n').filter(Boolean);
if (!names.length) fail('the start form names no pictures');
let page = fs.readFileSync(template, 'utf8');
const marker = '<!-- start pictures -->';
const at = page.indexOf(marker);
if (at < 0) fail(`${template} has no "${marker}" line`);
const indent = page.slice(page.lastIndexOf('\n', at) + 1, at);
const links = names.map((name) => `<link rel="preload" as="image" href="pictures/${name}.jpg" `
  + `imagesrcset="pictures/${name}.jpg 1x, pictures/2x/${name}.jpg 2x">`);
page = page.replace(marker, links.join(`\n${indent}`));

function contents(name) {
  const dir = dirs.find((d) => fs.existsSync(path.join(d, name)));
  if (!dir) fail(`${name} is in none of ${dirs.join(', ')}`);
  const text = fs.readFileSync(path.join(dir, name), 'utf8');
  // Inside <script> or <style>, these would end the element or change how it is parsed.
  if (/<\/(script|style)|<!--/i.test(text)) fail(`${name} holds text that cannot stand inside the page`);
  return text.endsWith('\n') ? text : `${text}\n`;
}
let inlined = 0;
page = page.replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => {
  inlined += 1;
  return `<style>\n${contents(name)}</style>`;
});
// Deferred scripts run once the page is parsed: inlined, they stay in their
// order at the very end of the body, where nothing is left to parse after them.
page = page.replace(/((?:[ \t]*<script src="[^"]+" defer><\/script>\n)+)(<\/body>)/, (_, block, end) =>
  block.replace(/<script src="([^"]+)" defer><\/script>/g, (__, name) => {
    inlined += 1;
    return `<script data-from="${name}">\n${contents(name)}</script>`;
  }) + end);
if (/<script src=|<link rel="stylesheet"/.test(page)) fail('a script or style sheet is linked in a way this tool does not inline');
fs.writeFileSync(output, page);
console.log(`index.html: ${names.length} start pictures preloaded, ${inlined} files written in`);
