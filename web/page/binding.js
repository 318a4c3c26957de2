// The page side of the web binding. The module (kestrav.js, built from the
// same C++ screens and runtime as the desktop) calls Module.page.* to build,
// change and remove elements; this file turns the student's pointer, keys and
// typing into the module's kestrav_* calls. It draws and reports input only:
// every rule of the exercise stays in the module.
'use strict';

(() => {
  const desk = document.getElementById('desk');
  const errorBox = document.getElementById('error-box');
  const endPage = document.getElementById('ended');
  const windows = new Map(); // form id -> { frame, client, width, height, elements, name }
  let module = null;
  let raised = 0;
  let pending = null; // the press whose release the pressed element gets: { id, index, target }
  let reportedError = false;

  // ---- regional settings: the browser's language, as the desktop's system locale ----
  // The module asks once its start screen is up: the first Intl call sets up
  // the browser's locale data, tens of ms the screen need not wait for.
  function separators() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
    const single = (type, fallback) => {
      const part = parts.find((p) => p.type === type);
      return part && part.value.length === 1 ? part.value.charCodeAt(0) : fallback;
    };
    return [single('decimal', 46), single('group', 44)];
  }

  // ---- geometry ----
  const px = (n) => `${n}px`;
  function place(element, left, top, width, height) {
    Object.assign(element.style, { left: px(left), top: px(top), width: px(width), height: px(height) });
  }

  function fontFamily(font) {
    if (font.width !== 100) return '"Kestrav Sans Narrow", "Kestrav Sans", sans-serif';
    return font.family === 'Kestrav Serif' ? '"Kestrav Serif", serif' : '"Kestrav Sans", sans-serif';
  }

  function applyFont(element, font) {
    Object.assign(element.style, {
      fontFamily: fontFamily(font),
      fontSize: px(font.px),
      fontWeight: font.bold ? '700' : '400',
      fontStyle: font.italic ? 'italic' : 'normal',
    });
  }

  // The whole desk scales down to fit a small window; the layout never changes.
  // Measured at the next frame, once whatever the module builds meanwhile has
  // its place: reading sizes in the middle of building a screen makes the
  // browser lay it out once more.
  let fitting = false;
  function fit() {
    if (fitting) return;
    fitting = true;
    requestAnimationFrame(() => {
      fitting = false;
      fitNow();
    });
  }
  function fitNow() {
    let right = 0;
    let bottom = 0;
    for (const w of windows.values()) {
      right = Math.max(right, w.frame.offsetLeft + w.frame.offsetWidth);
      bottom = Math.max(bottom, w.frame.offsetTop + w.frame.offsetHeight);
    }
    const margin = 8;
    const scale = right && bottom
      ? Math.min(1, (window.innerWidth - margin) / right, (window.innerHeight - margin) / bottom) : 1;
    desk.style.transform = scale < 1 ? `scale(${scale})` : '';
    desk.style.width = px(right);
    desk.style.height = px(bottom);
  }
  window.addEventListener('resize', fit);

  // A position in the form's own pixels, whatever the scale.
  function within(element, event, width) {
    const r = element.getBoundingClientRect();
    const scale = r.width / width || 1;
    return [(event.clientX - r.left) / scale, (event.clientY - r.top) / scale];
  }

  const buttonCode = (button) => ({ 0: 1, 1: 4, 2: 2 })[button] || 0;
  const shiftCode = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);

  // ---- elements ----
  // A picture, with its twin at twice the size for high-density screens; where
  // the twin cannot be had (offline, never fetched), the picture itself.
  function pictureElement(name, className) {
    const img = document.createElement('img');
    img.src = `pictures/${name}.jpg`;
    img.srcset = `pictures/${name}.jpg 1x, pictures/2x/${name}.jpg 2x`;
    img.addEventListener('error', () => { if (img.hasAttribute('srcset')) img.removeAttribute('srcset'); });
    img.alt = '';
    img.draggable = false;
    img.className = className;
    return img;
  }

  // A picture that acts as a button is one for the keyboard and for a screen
  // reader too: a focus stop while the exercise says it can be clicked, and
  // Enter or Space clicks it through the same press and release as the mouse.
  function makeImage(id, index, d) {
    const img = pictureElement(d.picture, 'picture');
    img.alt = d.role === 'decorative' ? '' : d.spoken;
    if (d.role === 'button') {
      img.setAttribute('role', 'button');
      img.addEventListener('keydown', (e) => {
        if (e.key !== 'Enter' && e.key !== ' ') return;
        e.preventDefault();
        if (e.key === 'Enter' && !e.repeat && module) module._kestrav_key_click(id, index);
      });
      img.addEventListener('keyup', (e) => {
        if (e.key !== ' ') return;
        e.preventDefault();
        if (module) module._kestrav_key_click(id, index);
      });
    }
    return img;
  }

  function makeTextBox(id, index, d) {
    const input = document.createElement('input');
    input.type = 'text';
    input.className = `box appearance-${d.appearance}`;
    input.spellcheck = false;
    input.autocomplete = 'off';
    input.setAttribute('autocapitalize', 'off');
    input.setAttribute('aria-label', d.spoken);
    input.readOnly = d.locked;
    input.maxLength = d.maxLength;
    applyFont(input, d.font);
    Object.assign(input.style, {
      color: d.fore,
      backgroundColor: d.back,
      textAlign: ['left', 'right', 'center'][d.align] || 'left',
    });
    const send = () => {
      if (!module) return;
      const text = input.value;
      const bytes = 2 * text.length + 2;
      const at = module._malloc(bytes);
      module.stringToUTF16(text, at, bytes);
      module._kestrav_type(id, index, at, text.length);
      module._free(at);
    };
    // Text being composed (IME) reaches the model when it is committed.
    input.addEventListener('input', (e) => { if (!e.isComposing) send(); });
    input.addEventListener('compositionend', send);
    input.addEventListener('pointerdown', (e) => {
      const code = buttonCode(e.button);
      if (!code || !module) return;
      const [x, y] = within(input, e, input.offsetWidth);
      pending = { id, index, target: input, code };
      module._kestrav_box_mouse(id, index, 1, x, y, code, shiftCode(e));
    });
    return input;
  }

  function makeOption(id, index, d) {
    const label = document.createElement('label');
    label.className = 'option';
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = `form${id}`;
    radio.setAttribute('aria-label', d.spoken);
    label.append(radio);
    label.style.backgroundColor = d.back;
    // A click, Space or an arrow key selects it, as a click does on the desktop.
    radio.addEventListener('click', () => { if (module) module._kestrav_select(id, index); });
    return label;
  }

  function makeShape(d) {
    const div = document.createElement('div');
    div.className = `shape shape-${d.shape}`;
    div.style.borderWidth = px(d.borderWidth);
    div.style.borderColor = d.borderColor;
    div.dataset.back = d.backStyle === 1 ? d.backColor : '';
    div.dataset.fillColor = d.fillColor;
    return div;
  }

  function makeLine(d, form) {
    const ns = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(ns, 'svg');
    svg.setAttribute('class', 'line');
    svg.setAttribute('width', form.width);
    svg.setAttribute('height', form.height);
    const line = document.createElementNS(ns, 'line');
    // A one-pixel line covers the pixels from its first point to its last, as on the desktop.
    const half = d.width % 2 ? 0.5 : 0;
    line.setAttribute('x1', d.x1 + half);
    line.setAttribute('y1', d.y1 + half);
    line.setAttribute('x2', d.x2 + half);
    line.setAttribute('y2', d.y2 + half);
    line.setAttribute('stroke', d.color);
    line.setAttribute('stroke-width', d.width);
    line.setAttribute('stroke-linecap', d.width > 1 ? 'round' : 'square');
    line.setAttribute('shape-rendering', 'crispEdges');
    svg.append(line);
    return svg;
  }

  function makeElement(form, index, d) {
    switch (d.kind) {
      case 'image': return makeImage(form.id, index, d);
      case 'text': return makeTextBox(form.id, index, d);
      case 'option': return makeOption(form.id, index, d);
      case 'shape': return makeShape(d);
      case 'line': return makeLine(d, form);
      default: return null;
    }
  }

  function placeControl(e, c) {
    if (e.classList.contains('shape-3')) {
      // A circle: the largest one that fits, centred in the bounds.
      const d = Math.min(c.width, c.height);
      place(e, c.left + Math.floor((c.width - d) / 2), c.top + Math.floor((c.height - d) / 2), d, d);
      return;
    }
    place(e, c.left, c.top, c.width, c.height);
    if (e.classList.contains('shape-4')) e.style.borderRadius = px(Math.min(c.width, c.height) / 6);
  }

  // The form's table for a screen reader: rows of cells that own the boxes and
  // headings where they stand, so the table reads as a table while every
  // element keeps its place on the screen.
  function describeTable(form, elements) {
    const rows = new Map();
    form.controls.forEach((d, i) => {
      if (d.row < 0 || !elements[i]) return;
      elements[i].id = `f${form.id}c${i}`;
      if (!rows.has(d.row)) rows.set(d.row, []);
      rows.get(d.row).push({ column: d.column, id: elements[i].id });
    });
    if (!rows.size) return null;
    const table = document.createElement('div');
    table.className = 'spoken-table';
    table.setAttribute('role', 'table');
    table.setAttribute('aria-label', form.tableName);
    for (const row of [...rows.keys()].sort((a, b) => a - b)) {
      const tr = document.createElement('div');
      tr.setAttribute('role', 'row');
      for (const cell of rows.get(row).sort((a, b) => a.column - b.column)) {
        const td = document.createElement('div');
        td.setAttribute('role', row === 0 ? 'columnheader' : 'cell');
        td.setAttribute('aria-owns', cell.id);
        tr.append(td);
      }
      table.append(tr);
    }
    return table;
  }

  const announcer = document.getElementById('announcer');
  function announce(text) {
    // Emptied first, so the same words said twice are spoken twice.
    announcer.textContent = '';
    setTimeout(() => { announcer.textContent = text; }, 50);
  }

  function raise(w) {
    w.frame.style.zIndex = String(++raised);
  }

  // ---- the module's calls ----
  const page = {
    separators,

    formLoaded(form) {
      const frame = document.createElement('section');
      frame.className = 'window';
      const bar = document.createElement('header');
      bar.className = 'caption';
      const title = document.createElement('span');
      title.textContent = form.caption;
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.textContent = '×';
      close.setAttribute('aria-label', 'Затвори');
      close.addEventListener('click', () => { if (module) module._kestrav_close(form.id); });
      bar.append(title, close);

      const client = document.createElement('div');
      client.className = 'client';
      client.dataset.form = form.name;
      place(client, 0, 0, form.width, form.height);
      client.style.position = 'relative';
      if (form.background) {
        client.append(pictureElement(form.background, 'background'));
      }

      const count = form.controls.length;
      const elements = form.controls.map((d, i) => {
        const element = makeElement(form, i, d);
        if (!element) return null;
        element.dataset.control = d.name;
        element.classList.add('control');
        element.style.zIndex = String(count - i); // the front of the list is on top
        element.classList.add('off'); // until its first state arrives
        return element;
      });
      // Document order is tab order for the controls that take the focus.
      for (const i of form.tabOrder) if (elements[i]) client.append(elements[i]);
      elements.forEach((e) => { if (e && !e.parentNode) client.append(e); });

      client.addEventListener('pointerdown', (e) => {
        if (e.target.closest('input, label.option') || !module) return;
        const code = buttonCode(e.button);
        if (!code) return;
        const [x, y] = within(client, e, form.width);
        pending = { id: form.id, index: -1, target: client, code, width: form.width };
        module._kestrav_mouse(form.id, 1, x, y, code, shiftCode(e));
      });
      client.addEventListener('contextmenu', (e) => {
        if (e.target.closest('input')) return;
        e.preventDefault();
        if (form.commands.length) openMenu(form.id, form.commands, e.clientX, e.clientY);
      });
      frame.addEventListener('pointerdown', () => raise(windows.get(form.id)), true);

      frame.setAttribute('aria-label', form.accessName || form.caption);
      const table = describeTable(form, elements);
      if (table) frame.append(table);
      client.addEventListener('focusin', (e) => {
        const index = elements.indexOf(e.target.closest('.control'));
        if (index >= 0 && module) module._kestrav_focus(form.id, index);
      });

      frame.append(bar, client);
      const step = 28 * windows.size;
      frame.style.left = px(16 + step);
      frame.style.top = px(16 + step);
      desk.append(frame);
      const w = { frame, client, elements, width: form.width, height: form.height, name: form.name, commands: form.commands };
      windows.set(form.id, w);
      raise(w);
      fit();
    },

    formShown(id, focusControl) {
      const w = windows.get(id);
      if (!w) return;
      raise(w);
      page.focus(id, focusControl);
    },

    formUnloaded(id) {
      const w = windows.get(id);
      if (!w) return;
      windows.delete(id);
      if (pending && pending.id === id) pending = null;
      w.frame.remove();
      fit();
    },

    // Each change carries only the properties that differ from what the element shows.
    update(changes) {
      for (const c of changes) {
        const w = windows.get(c.form);
        const e = w && w.elements[c.control];
        if (!e) continue;
        if ('visible' in c) e.classList.toggle('off', !c.visible);
        // A line's element spans the form and draws in the form's own coordinates.
        if ('left' in c && e.tagName !== 'svg') placeControl(e, c);
        if ('border' in c) e.classList.toggle('bordered', c.border === 1);
        const radio = e.tagName === 'LABEL' ? e.querySelector('input') : null;
        if ('enabled' in c) {
          e.classList.toggle('disabled', !c.enabled);
          if (e.tagName === 'INPUT') e.disabled = !c.enabled;
          if (radio) radio.disabled = !c.enabled;
        }
        if ('checked' in c && radio) radio.checked = c.checked;
        if ('stop' in c) {
          if (c.stop) e.tabIndex = 0;
          else e.removeAttribute('tabindex');
        }
        if ('fill' in c && e.classList.contains('shape')) {
          e.style.backgroundColor = c.fill === 0 ? e.dataset.fillColor : e.dataset.back || 'transparent';
        }
      }
    },

    // The exercise moves the focus where the student's next step is.
    focus(id, index) {
      const w = windows.get(id);
      const target = w && w.elements[index];
      if (target) (target.querySelector('input') || target).focus({ preventScroll: true });
    },

    announce(text) {
      announce(text);
    },

    setText(id, index, text) {
      const w = windows.get(id);
      const input = w && w.elements[index];
      if (!input) return;
      input.value = text;
      // A text set by the exercise shows from its start, even when wider than its box.
      if (document.activeElement === input) input.setSelectionRange(0, 0);
      input.scrollLeft = 0;
    },

    // A document a command made: saved as a file, or printed (where the
    // browser's print dialog also saves it as PDF).
    document(action, fileName, mimeType, content) {
      if (action === 'download') {
        const url = URL.createObjectURL(new Blob([content], { type: mimeType }));
        const link = Object.assign(document.createElement('a'), { href: url, download: fileName });
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60_000);
        return;
      }
      const sheet = document.getElementById('print-page');
      sheet.innerHTML = content.replace(/^<\?xml[^>]*>\s*/, '');
      window.addEventListener('afterprint', () => sheet.replaceChildren(), { once: true });
      window.print();
    },

    errorRaised(message) {
      reportedError = true;
      document.getElementById('error-message').textContent = message;
      errorBox.showModal();
    },

    ended() {
      module = null;
      const finish = () => {
        for (const w of windows.values()) w.frame.remove();
        windows.clear();
        desk.hidden = true;
        document.getElementById(reportedError ? 'ended-error' : 'ended-normal').hidden = false;
        endPage.hidden = false;
        endPage.querySelector('a').focus();
      };
      if (errorBox.open) errorBox.addEventListener('close', finish, { once: true });
      else finish();
    },
  };

  // ---- the program's commands on a form's window: context menu and shortcuts ----
  function today() {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${two(d.getDate())}.${two(d.getMonth() + 1)}.${d.getFullYear()}`;
  }

  function runCommand(id, index) {
    if (!module) return;
    const text = today();
    const bytes = module.lengthBytesUTF8(text) + 1;
    const date = module._malloc(bytes);
    module.stringToUTF8(text, date, bytes);
    module._kestrav_command(id, index, date);
    module._free(date);
  }

  const menu = document.getElementById('menu');
  function closeMenu() {
    menu.hidden = true;
    menu.replaceChildren();
  }
  function openMenu(id, commands, x, y) {
    closeMenu();
    commands.forEach((command, index) => {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.textContent = command.label;
      item.addEventListener('click', () => {
        closeMenu();
        runCommand(id, index);
      });
      menu.append(item);
    });
    Object.assign(menu.style, { left: px(x), top: px(y) });
    menu.hidden = false;
    menu.firstChild.focus();
  }
  document.addEventListener('pointerdown', (e) => { if (!menu.hidden && !menu.contains(e.target)) closeMenu(); }, true);
  menu.addEventListener('keydown', (e) => {
    const items = [...menu.children];
    const at = items.indexOf(document.activeElement);
    if (e.key === 'Escape') closeMenu();
    else if (e.key === 'ArrowDown') items[(at + 1) % items.length].focus();
    else if (e.key === 'ArrowUp') items[(at + items.length - 1) % items.length].focus();
    else return;
    e.preventDefault();
  });

  // Ctrl+S and Ctrl+P (Cmd on a Mac) run the commands of the window the student works in.
  document.addEventListener('keydown', (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || e.shiftKey) return;
    const open = [...windows.entries()].filter(([, w]) => w.commands.length);
    const [entry] = open.filter(([, w]) => w.frame.contains(document.activeElement))
      .concat(open.sort((a, b) => Number(b[1].frame.style.zIndex) - Number(a[1].frame.style.zIndex)));
    if (!entry) return;
    const index = entry[1].commands.findIndex((c) => c.key === e.key.toLowerCase());
    if (index < 0) return;
    e.preventDefault();
    runCommand(entry[0], index);
  });

  // Releases go to the element that took the press, wherever the pointer is then.
  document.addEventListener('pointerup', (e) => {
    const p = pending;
    if (!p || buttonCode(e.button) !== p.code || !module) return;
    pending = null;
    if (p.index < 0) {
      const [x, y] = within(p.target, e, p.width);
      module._kestrav_mouse(p.id, 0, x, y, p.code, shiftCode(e));
    } else {
      const [x, y] = within(p.target, e, p.target.offsetWidth);
      module._kestrav_box_mouse(p.id, p.index, 0, x, y, p.code, shiftCode(e));
    }
  });

  endPage.querySelector('a').href = window.location.pathname;

  // The start screen's pictures, preloaded by the page's links, are decoded as
  // they arrive, while the module compiles: its <img> elements then find them
  // ready. Each is asked for the way those elements ask, at the screen's
  // density. The page's scripts run once it is parsed (they end its body): the
  // links are there.
  const early = [];
  const decoded = [];
  for (const link of document.querySelectorAll('link[rel="preload"][as="image"]')) {
    const img = new Image();
    img.src = link.href;
    img.srcset = link.imageSrcset;
    decoded.push(img.decode().catch(() => {}));
    early.push(img);
  }

  // Once the start screen is drawn with its pictures, the page says so
  // (offline.js then makes the offline copy: a download of every file that
  // would otherwise compete with the screen's own start).
  const shown = () => Promise.all(decoded).then(() => requestAnimationFrame(() => setTimeout(() => {
    document.dispatchEvent(new Event('kestrav-shown'));
  })));

  createKestrav({ page }).then((instance) => {
    module = instance;
    module._kestrav_start();
    early.length = 0; // the screen's own elements hold the pictures now
    shown();
  });
})();
