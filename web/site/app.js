// The page's binding of DOM events to the calculator's gestures, as the
// desktop window binds Qt's events: every typed character passes the key
// filter before the field takes it, a press moves the focus and runs its
// enter event, a click counts only while its control keeps the focus and
// its press showed no box, a pasted text runs the change event. After each
// gesture the page copies the calculator's state into the DOM.
import createVorelle from "./vorelle.js";

const settings = JSON.parse(document.body.dataset.settings);
const $ = (id) => document.getElementById(id);

// The browser's decimal separator, as the desktop takes the user's locale.
function decimalSeparator() {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === "decimal");
  return part ? part.value : ".";
}

const vorelle = await createVorelle();
vorelle.setUp();
// The core's key codes and mouse buttons, as numbers: the gestures are kept
// as plain data for a reload.
const KEY = Object.fromEntries(Object.entries(vorelle.KeyCode).filter(([, v]) => v && v.value !== undefined)
  .map(([name, v]) => [name, v.value]));
const BUTTON = Object.fromEntries(Object.entries(vorelle.MouseButton).filter(([, v]) => v && v.value !== undefined)
  .map(([name, v]) => [name, v.value]));
// The windows over the main form, by the ids of their dialogs.
const WINDOWS = ["About", "Shaping", "Yarn"];


// The session lives as long as the tab: every gesture since the start is
// kept in the tab's own storage, and a reload (a phone discards a tab in
// the background) plays them again into a new session, whose boxes were
// seen already and are not shown again. Nothing leaves the device.
const SAVED = "vorelle.session";
let saved = null;
try {
  saved = JSON.parse(sessionStorage.getItem(SAVED) || "null");
} catch {
  saved = null;
}
const separator = saved ? saved.separator : decimalSeparator();
const session = new vorelle.WebSession(separator);
const gestures = saved ? saved.gestures : [];
for (const [method, args] of gestures) session[method](...args);
session.state(false); // the boxes of the replayed gestures
function save() {
  try {
    sessionStorage.setItem(SAVED, JSON.stringify({ separator, gestures }));
  } catch {
    // Storage full or refused: the session goes on, a reload starts afresh.
  }
}
const gesture = new Proxy({}, {
  get: (_, method) => (...args) => {
    const result = session[method](...args);
    gestures.push([method, args]);
    save();
    return result;
  },
});
if (saved && decimalSeparator() !== separator) gesture.settingsChanged(decimalSeparator());
let state = session.state(true); // every control, once
const names = Object.keys(state.controls);
// A page's tab is the form's tab that names that page.
const tabOf = (panel) => document.querySelector(`[role=tab][aria-controls="${panel}"]`);
for (const name of names) if (state.controls[name].page) tabOf(state.controls[name].page).id = name;
let syncing = false;
let appliedMoves = -1;
let appliedAnnouncements = state.announcements; // those before a reload are old news
let pressed = null;      // the control a primary press is on, until its focus arrives
let pressedBy = 0;       // a mouse's primary button, or a finger
let swallowClick = null; // a press that showed a box: its click does not count
const boxes = [];

function widgetOf(name) {
  const e = $(name);
  if (e && e.type === "radio" || e && e.type === "checkbox") return e.closest("label");
  return e;
}

// `everything`: every control, not only those that may have changed.
function sync(everything = false) {
  syncing = true;
  state = session.state(everything);
  for (const name of names) {
    const c = state.controls[name];
    const e = $(name);
    if (!c || !e || e.tagName === "DIALOG") continue; // only what may have changed is sent
    if (e.tagName === "INPUT" && e.type === "text" || e.tagName === "TEXTAREA") {
      const value = c.shownText ?? c.text; // a plan keeps each number with its unit
      if (e.value !== value) e.value = value;
      if (e.tagName === "INPUT") {
        // A phone's keyboard: a numeric keypad for whole numbers, Enter labelled for where it goes.
        const mode = c.digitsOnly ? "numeric" : "decimal";
        if (e.inputMode !== mode) e.inputMode = mode;
        if (e.enterKeyHint !== c.enterGoes) e.enterKeyHint = c.enterGoes;
      }
      // A field that cannot be read carries its message for a screen reader.
      if (c.problem) {
        e.setAttribute("aria-invalid", "true");
        e.setAttribute("aria-description", c.problem);
      } else if (e.hasAttribute("aria-invalid")) {
        e.removeAttribute("aria-invalid");
        e.removeAttribute("aria-description");
      }
    } else if (e.tagName === "INPUT") {
      e.checked = c.checked;
      const caption = document.querySelector(`[data-caption="${name}"]`);
      if (caption && caption.textContent !== c.text) caption.textContent = c.text;
    } else if (e.classList.contains("group")) {
      const caption = $(`${name}-title`);
      if (caption.textContent !== c.text) caption.textContent = c.text;
    } else if (e.getAttribute("role") === "tabpanel") {
      const tab = tabOf(name);
      tab.setAttribute("aria-selected", String(c.shown));
      tab.tabIndex = c.shown ? 0 : -1;
    } else if (e.getAttribute("role") === "tab") {
      if (e.textContent !== c.text) e.textContent = c.text;
    } else if (e.textContent !== c.text) {
      e.textContent = c.text;
      // A result is heard by its name alone: what it shows, then its value.
      if (e.dataset.context) {
        e.setAttribute("aria-label", c.text.trim() ? `${e.dataset.context}: ${c.text.trim()}` : e.dataset.context);
      }
    }
    // In a window the form's own shown state counts, so that a window
    // opens with only its current page, from the first frame.
    const w = widgetOf(name);
    if (w && e.getAttribute("role") !== "tab") w.hidden = e.closest("dialog") ? !c.shown : !c.visible;
    if ("disabled" in e) e.disabled = !c.enabled;
  }
  for (const id of WINDOWS) {
    const dialog = $(id);
    if (state.window === id && !dialog.open) {
      dialog.showModal();
      // The phone's back gesture closes the window, as an app's sheet closes.
      if (!history.state || history.state.window !== id) history.pushState({ window: id }, "");
      if (id === "About") {
        $("AboutMemo1").scrollTop = 0;
        $("AboutButton1").focus();
      }
    } else if (state.window !== id && dialog.open) {
      closeQuietly(dialog);
      appliedMoves = -1;
      if (history.state && history.state.window === id) history.back();
    }
  }
  if (state.announcements !== appliedAnnouncements) {
    appliedAnnouncements = state.announcements;
    announce(state.announcement);
  }
  for (const box of state.boxes) boxes.push(box);
  if (boxes.length && !$("Box").open) showBox();
  if (!$("Box").open && state.focusMoves !== appliedMoves) {
    appliedMoves = state.focusMoves;
    const f = $(state.focus);
    if (f && document.activeElement !== f) f.focus();
    if (f && state.controls[state.focus].selectedAll && f.select) f.select();
  }
  syncing = false;
}

// The open window's status line says the text; emptied first, so that the
// same text said again is heard again.
function announce(text) {
  const line = state.window && $(state.window).querySelector(".announcer");
  if (!line) return;
  line.textContent = "";
  setTimeout(() => { line.textContent = text; }, 100);
}

// The two boxes: modal, with the desktop's captions and texts and one OK.
function showBox() {
  const box = boxes.shift();
  const dialog = $("Box");
  dialog.classList.toggle("error", box.kind === "exception");
  $("BoxCaption").textContent = box.caption || settings.title;
  $("BoxText").textContent = box.text;
  dialog.setAttribute("role", "alertdialog");
  dialog.showModal();
  $("BoxOk").focus();
}

// A closing dialog gives the focus back to where it was before it opened;
// that is no move of the user's, and the calculator says where it goes.
function closeQuietly(dialog) {
  syncing = true;
  dialog.close();
  syncing = false;
}

function closeBox() {
  closeQuietly($("Box"));
  if (boxes.length) return showBox();
  appliedMoves = -1; // the focus goes back where the calculator sent it
  sync();
}

function strokeOf(event) {
  const ctrl = event.ctrlKey || event.metaKey;
  switch (event.key) {
    case "Enter": return { code: KEY.Enter, ctrl };
    case "Backspace": return { code: KEY.Backspace, ctrl };
    case "Escape": return { code: KEY.Escape, ctrl };
    case "Tab": return { code: event.shiftKey ? KEY.Backtab : KEY.Tab, ctrl };
    case "PageUp": return ctrl ? { code: KEY.PageUp, ctrl } : null;
    case "PageDown": return ctrl ? { code: KEY.PageDown, ctrl } : null;
    default:
      if (ctrl && /^[a-z]$/i.test(event.key)) return { code: KEY.Text, ctrl, letter: event.key.toUpperCase().charCodeAt(0) };
      return null;
  }
}

function bindField(name, e) {
  e.addEventListener("keydown", (event) => {
    if (/^F[1-3]$/.test(event.key) || event.isComposing) return;
    const stroke = strokeOf(event);
    if (!stroke) return;
    const out = (gesture.key(name, stroke.code, "", stroke.ctrl, stroke.letter || 0));
    if (out.consumed) event.preventDefault();
    sync();
  });
  e.addEventListener("beforeinput", (event) => {
    if (event.inputType !== "insertText" || event.data === null) return;
    // A phone's keypad often has only one of "." and ",": either is the
    // decimal key, which types the calculator's separator.
    const decimal = event.data === "." || event.data === ",";
    const out = (gesture.key(name, decimal ? KEY.Decimal : KEY.Text, decimal ? "" : event.data, false, 0));
    if (!out.consumed) return; // the field inserts the one character itself
    event.preventDefault();
    if (out.passed) {
      e.setRangeText(out.passed, e.selectionStart, e.selectionEnd, "end");
      gesture.textReplaced(name, e.value);
    }
    sync();
  });
  e.addEventListener("input", () => {
    gesture.textReplaced(name, e.value);
    sync();
  });
}

function bindFocusable(name, e) {
  e.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) {
      // Another mouse button: the calculator says whether it presses this control.
      const button = event.button === 1 ? BUTTON.Middle : BUTTON.Secondary;
      if (!session.presses(name, button)) event.preventDefault();
      return;
    }
    pressed = name;
    pressedBy = event.pointerType === "touch" ? BUTTON.Touch : BUTTON.Primary;
    if (document.activeElement === e) {
      // Already focused: no focus event follows; the press runs nothing.
      if (!gesture.press(name, pressedBy)) swallowClick = name;
      pressed = null;
      if (pressedBy === BUTTON.Touch) {
        appliedMoves = -1; // a tap selects the whole text again
        sync();
      }
    }
  });
  e.addEventListener("focus", () => {
    if (syncing) return;
    if (pressed === name) {
      if (!gesture.press(name, pressedBy)) swallowClick = name;
    } else {
      gesture.tabTo(name);
    }
    pressed = null;
    sync();
  });
  if (e.tagName === "INPUT" && e.type === "text") return;
  // Keys on a button, radio button, check box, tab or plan: what the
  // calculator does with them (Tab, Enter and Space on a button, the arrows
  // on a tab bar), the browser does not do again.
  e.addEventListener("keydown", (event) => {
    if (event.altKey || event.metaKey) return;
    const ctrl = event.ctrlKey;
    const keys = { Enter: [KEY.Enter, ""], " ": [KEY.Text, " "], Escape: [KEY.Escape, ""], ArrowLeft: [KEY.Left, ""],
                   ArrowRight: [KEY.Right, ""], Tab: [event.shiftKey ? KEY.Backtab : KEY.Tab, ""],
                   PageUp: [KEY.PageUp, ""], PageDown: [KEY.PageDown, ""] };
    const stroke = keys[event.key];
    if (!stroke || (ctrl && !["Tab", "PageUp", "PageDown"].includes(event.key))) return;
    const out = (gesture.key(name, stroke[0], stroke[1], ctrl, 0));
    if (out.consumed) event.preventDefault();
    sync();
  });
  if (e.tagName === "TEXTAREA") {
    e.addEventListener("copy", (event) => {
      event.preventDefault();
      event.clipboardData.setData("text/plain", vorelle.copiedText(e.value.slice(e.selectionStart, e.selectionEnd)));
    });
    return;
  }
  e.addEventListener("click", (event) => {
    // The browser has toggled a radio button or check box already; sync
    // shows what the calculator decided.
    if (swallowClick === name) {
      swallowClick = null;
      return;
    }
    // An arrow key in a radio group clicks the next button before its focus.
    if (e.type === "radio") gesture.tabTo(name);
    const before = results().map((r) => r.value ?? r.textContent);
    gesture.release(name);
    sync();
    if (e.classList.contains("push")) showChangedResults(before);
  });
}

for (const name of names) {
  const e = $(name);
  if (!e || e.tagName === "DIALOG" || e.tagName === "OUTPUT" || e.getAttribute("role") === "tabpanel") continue;
  if (e.classList.contains("tool")) {
    e.addEventListener("pointerdown", (event) => event.preventDefault()); // a tool bar keeps the focus
    e.addEventListener("click", () => {
      gesture.press(name, BUTTON.Primary);
      gesture.release(name);
      sync();
    });
    continue;
  }
  if (e.tagName === "INPUT" && e.type === "text") bindField(name, e);
  if (["INPUT", "BUTTON", "TEXTAREA"].includes(e.tagName)) bindFocusable(name, e);
}

// The About window and its two links.
const labels = vorelle.aboutTexts();
$("AboutLabel1").textContent = labels.web;
$("AboutLabel1").href = encodeURI(labels.webTarget);
$("AboutLabel1").target = "_blank";
$("AboutLabel1").rel = "noopener";
$("AboutLabel2").textContent = labels.mail;
$("AboutLabel2").href = encodeURI(labels.mailTarget);
$("AboutLabel4").textContent = labels.payment1;
$("AboutLabel5").textContent = labels.payment2;
$("AboutMemo1").value = labels.lines.join("\n");
$("MakerLine").textContent = settings.makerLine;
document.title = settings.title;
// The About tool button opens About as F1 does.
$("ToolButton2").addEventListener("click", () => {
  if ($("Box").open) return;
  gesture.functionKey(1);
  sync();
});
$("ToolButton2").addEventListener("pointerdown", (event) => event.preventDefault());
$("AboutButton1").addEventListener("click", () => {
  gesture.closeCurrent();
  sync();
});
// Escape on a window: the calculator closes it, as its close box does.
for (const id of WINDOWS) {
  $(id).addEventListener("cancel", (event) => {
    event.preventDefault();
    gesture.closeCurrent();
    sync();
  });
}

window.addEventListener("popstate", () => {
  if (!state.window || $("Box").open) return;
  gesture.closeCurrent();
  sync();
});

// On a phone the results a tap on a button wrote are brought into view when
// they are off the screen: the first result whose text the tap changed.
const phone = window.matchMedia("(max-width: 619px), (pointer: coarse)");
const results = () => [...document.querySelectorAll("output.result, textarea.memo")];
function showChangedResults(before) {
  if (!phone.matches) return;
  const changed = results().find((r, i) => r.offsetParent && (r.value ?? r.textContent) !== before[i]);
  if (changed) changed.scrollIntoView({ block: "nearest" });
}

$("BoxOk").addEventListener("click", closeBox);
$("Box").addEventListener("cancel", (event) => { event.preventDefault(); closeBox(); });

// The function keys anywhere: the calculator says what each one opens.
document.addEventListener("keydown", (event) => {
  const number = { F1: 1, F2: 2, F3: 3 }[event.key];
  if (!number) return;
  event.preventDefault();
  if ($("Box").open) return;
  gesture.functionKey(number);
  sync();
}, true);
window.addEventListener("languagechange", () => {
  gesture.settingsChanged(decimalSeparator());
  sync();
});

sync(true);
document.body.dataset.readyAt = String(performance.now());
document.body.dataset.ready = "true";
if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
