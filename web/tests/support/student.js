// A student's hands and eyes on the page: real pointer clicks at a control's
// centre (the exercise decides what is hit, so a covered picture is clicked as
// on the desktop), real keys into text boxes, and what the boxes show.
import { execFile } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const control = (form, name) => `[data-form="${form}"] [data-control="${name}"]`;

// Waits until the control is shown (its element carries no `off`).
export async function shown(page, form, name, timeout = 10_000) {
  await page.locator(`${control(form, name)}:not(.off)`).waitFor({ state: 'attached', timeout });
}

export async function gone(page, selector, timeout = 10_000) {
  await page.locator(selector).waitFor({ state: 'detached', timeout });
}

// A left click with the mouse at the centre of the control's box.
export async function click(page, form, name) {
  await shown(page, form, name);
  const box = await page.locator(control(form, name)).boundingBox();
  if (!box) throw new Error(`${form}.${name} has no box on the page`);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// Clicks into the box, goes to the end of what it holds and types the text.
export async function typeInto(page, form, name, text) {
  await click(page, form, name);
  await page.keyboard.press('End');
  await page.keyboard.type(text, { delay: 30 });
}

// Every text box of every form on the page: { Form7: { 'Text30(3)': { text, visible } } }.
export function boxes(page) {
  return page.evaluate(() => {
    const forms = {};
    for (const form of document.querySelectorAll('[data-form]')) {
      const shown = (forms[form.dataset.form] = {});
      for (const input of form.querySelectorAll('input[type="text"][data-control]'))
        shown[input.dataset.control] = { text: input.value, visible: !input.classList.contains('off') };
    }
    return forms;
  });
}

// The centres of the diagram's points as the page draws them, in pixels of the form.
export function pointCentres(page) {
  return page.evaluate(() => Array.from({ length: 10 }, (_, row) => {
    const e = document.querySelector(`[data-form="Form8"] [data-control="Shape1(${row})"]`);
    const at = (name) => parseFloat(e.style[name]);
    return { x: at('left') + at('width') / 2, y: at('top') + at('height') / 2 };
  }));
}

// The same student's run, headless in virtual time (tests/web/expected_run.cpp).
const expectedRunTool = process.env.KESTRAV_EXPECTED_RUN
  || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../build/tests/web/kestrav-expected-run');

export async function expectedRun(number, decimal, group) {
  try {
    const { stdout } = await promisify(execFile)(expectedRunTool, [number, decimal, group]);
    return JSON.parse(stdout);
  } catch (e) {
    if (e.code === 'ENOENT') throw new Error(`${expectedRunTool} is missing: build the native build first`);
    throw e;
  }
}
