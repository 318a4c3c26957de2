// The whole exercise as a student does it in the browser, from the title
// screen's number to the filled diagram, and a record of the pictures the
// page shows, in order, to compare one run with another.
import { click, shown, typeInto } from './student.js';

// Installed before the page's own scripts: each picture of a form that becomes
// visible is noted with the moment (one observer call, so one task of the
// page) in which it did. A picture shown and hidden again within one task
// counts too: the class changes are replayed from their old values.
export function recordPictures(context) {
  return context.addInitScript(() => {
    const pictures = (window.kestravPictures = []);
    const visible = (classes) => !/(^|\s)off(\s|$)/.test(classes || '');
    let moment = 0;
    new MutationObserver((records) => {
      moment += 1;
      const at = performance.now();
      const byElement = new Map();
      for (const r of records) {
        if (!(r.target instanceof HTMLImageElement) || !r.target.dataset.control) continue;
        if (!byElement.has(r.target)) byElement.set(r.target, []);
        byElement.get(r.target).push(r.oldValue);
      }
      for (const [element, olds] of byElement) {
        const form = element.closest('[data-form]');
        const states = [...olds.map(visible), visible(element.className)];
        for (let i = 1; i < states.length; i++) {
          if (!states[i - 1] && states[i])
            pictures.push({ form: form ? form.dataset.form : '', name: element.dataset.control, at, moment });
        }
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['class'], attributeOldValue: true });
  });
}

export function picturesShown(page, form) {
  return page.evaluate((f) => window.kestravPictures.filter((p) => p.form === f), form);
}

// The photographs of the measurement screen's four sequences, in playing order.
const range = (from, to) => Array.from({ length: Math.abs(to - from) + 1 }, (_, i) => `Image${from < to ? from + i : from - i}`);
const mounting = ['Image29', ...range(31, 40)];
const loading = [...range(54, 43), 'Image41'];
const zeroing = ['Image56', 'Image64', 'Image65', 'Image66'];
const reading = range(14, 24);
export const photographs = new Set([...mounting, ...loading, ...zeroing, ...reading]);
// Every frame the ten rows show, once each: the first row plays all four
// sequences, every later row the reading.
export const allFrames = [...mounting, ...loading, ...zeroing, ...reading, ...Array(9).fill(reading).flat()];

// How long each row's sequences played, in the page's own clock: from the
// first frame, shown by the click on the row's button, to the row's check
// button, shown at the end of the reading.
export function sequenceDurations(pictures) {
  return Array.from({ length: 10 }, (_, row) => {
    const end = pictures.find((p) => p.name === `Image27(${row})`);
    const first = row === 0 ? 'Image29' : 'Image14';
    const start = pictures.filter((p) => p.name === first && p.at <= end.at).at(-1);
    return end.at - start.at;
  });
}

// Drives the page from the title screen to the filled diagram with the
// answers of `expected` (kestrav-expected-run's output). `duringSequence(row)`
// runs right after each row's button is clicked.
export async function doExercise(page, expected, { duringSequence } = {}) {
  const { number, answers } = expected;
  await typeInto(page, 'Form1', 'Text1', number);
  await click(page, 'Form4', 'Option1(0)'); // yes, the number is mine

  await typeInto(page, 'Form5', 'Text4', String(answers.area));
  await click(page, 'Form5', 'Image8');
  await shown(page, 'Form5', 'Image6');
  await typeInto(page, 'Form5', 'Text8', String(answers.force));
  await click(page, 'Form5', 'Image9');
  await shown(page, 'Form5', 'Image10');
  await typeInto(page, 'Form5', 'Text9', String(answers.stress));
  await click(page, 'Form5', 'Image16');
  await shown(page, 'Form5', 'Image17');
  await click(page, 'Form5', 'Image12');

  for (let row = 0; row < 10; row++) {
    await click(page, 'Form7', `Image${4 + row}`);
    if (duringSequence) await duringSequence(row);
    await shown(page, 'Form7', `Image27(${row})`, 60_000);
    await typeInto(page, 'Form7', `Text30(${row})`, String(answers.elongations[row]));
    await click(page, 'Form7', `Image27(${row})`);
    await shown(page, 'Form7', `Image30(${row})`);
  }
  // The diagram fills all its boxes in one tick; its student number box shows it has.
  await page.waitForFunction(() => {
    const box = document.querySelector('[data-form="Form8"] [data-control="Text2"]');
    return box && box.value !== '';
  }, null, { timeout: 10_000 });
}
