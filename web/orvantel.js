// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The page's behaviour. What a field accepts, how long it may grow, the result
// and the error box's text all come from the C++ module; this file only hands
// the browser's events to it; which control is which, and the rules each
// follows, come from the form's module, which the build writes from the form's
// description.
"use strict";

import { keepFormFitted } from "./form_fit.js";
import { btncalc, edres, entryFields, inputs, tabOrder } from "./page_form.js";

// Said in the page, where a screen reader announces it, when the module cannot
// load: the cause the page saw, and the one remedy that applies to it.
const cannotType = "O Orvantel não pôde carregar o seu módulo de cálculo, por isso os campos não aceitam digitação: ";
const loadFailures = {
  noWebAssembly:
    cannotType + "este navegador não executa WebAssembly, ou o tem desligado. Abra a página num " +
    "navegador que execute WebAssembly (as versões atuais de Chrome, Edge, Firefox e Safari).",
  fromDisk:
    cannotType + "o navegador não lê o módulo ao lado de uma página aberta direto do disco. Abra o " +
    "arquivo orvantel.html, que funciona direto do disco e sem internet, ou sirva esta pasta por " +
    "um servidor web (por exemplo, python3 -m http.server dentro dela) e abra no navegador o " +
    "endereço que ele mostrar.",
  notSent: (file) =>
    cannotType + `o servidor não enviou o arquivo ${file}. Ponha na pasta que o servidor serve ` +
    "todos os arquivos da página, como a compilação os deixa, e recarregue a página.",
};

function loadFailureText() {
  if (typeof WebAssembly !== "object") return loadFailures.noWebAssembly;
  if (location.protocol === "file:") return loadFailures.fromDisk;
  const file = typeof createOrvantelModule === "function" ? "orvantel_module.wasm" : "orvantel_module.js";
  return loadFailures.notSent(file);
}

// The build's mark on the addresses of the served page's files ("?v=..."),
// which the module's WebAssembly file takes too, so that it comes from the same
// build as the page; the single file has none.
const buildMark = document.currentScript.src ? new URL(document.currentScript.src).search : "";

function loadModule() {
  if (typeof WebAssembly !== "object" || typeof createOrvantelModule !== "function") {
    return Promise.reject(new Error("no WebAssembly module"));
  }
  return createOrvantelModule({ locateFile: (name, folder) => folder + name + buildMark });
}

// Without the module nothing can be typed or calculated: the fields and the
// button say so by being disabled.
function showLoadFailure() {
  document.getElementById("loadFailure").textContent = loadFailureText();
  const form = document.getElementById("Form1");
  for (const control of tabOrder) {
    if (control !== edres) document.getElementById(control.id).disabled = true;
  }
  form.removeAttribute("aria-busy");
}

// Served, the page keeps its files for use without a network and can be
// installed; the single file has no manifest and needs neither.
if (document.querySelector("link[rel=manifest]") && "serviceWorker" in navigator &&
    location.protocol !== "file:") {
  // A new build's worker is looked for at once, not when the browser would get
  // round to it (Chromium waits a while after the page loads).
  navigator.serviceWorker
    .register("sw.js")
    .then((registration) => registration.update())
    .catch(() => {});
  // Said quietly once the worker has kept this build's files.
  navigator.serviceWorker.ready.then(() => {
    document.getElementById("offlineStatus").textContent = "Funciona sem rede.";
  });
}

Promise.all([loadModule(), document.fonts.ready]).then(([orvantel]) => {
  const { FieldKind, KeyVerdict } = orvantel;
  const byId = (id) => document.getElementById(id);
  const form = byId("Form1");

  // Each entry field's kind, as the module names it.
  const kinds = new Map(entryFields.map((field) => [byId(field.id), FieldKind[field.fieldKind]]));
  const order = tabOrder.map((control) => byId(control.id));
  // The fields whose whole text is selected when Enter brings the focus to
  // them; the others keep their caret.
  const selectOnEntry = new Set(
    tabOrder.filter((control) => control.selectsOnEntry).map((control) => byId(control.id)),
  );
  const result = byId(edres.id);
  const errorBox = byId("errorBox");
  const errorOk = byId("errorOk");

  // The character a key press gives, as the window's key filter sees it: Enter,
  // Backspace, the control code of Ctrl+letter (Ctrl+V is 22), or the printed
  // character; null for keys that give none (arrows, Delete, Shift+Insert).
  function keyCharacter(event) {
    if (event.isComposing) return null;
    if (event.key === "Enter") return 13;
    if (event.key === "Backspace") return 8;
    const letter = /^Key([A-Z])$/.exec(event.code);
    if (event.ctrlKey && !event.altKey && letter) return letter[1].charCodeAt(0) - 64;
    if (event.ctrlKey || event.metaKey) return null;
    const characters = [...event.key];
    return characters.length === 1 ? characters[0].codePointAt(0) : null;
  }

  // Enter moves the focus as a key does, so the control shows its ring (WebKit
  // takes a focus a script gives for a pointer's, and draws none).
  function focusNext(control) {
    const next = order[(order.indexOf(control) + 1) % order.length];
    next.classList.add("keyed");
    next.addEventListener("blur", () => next.classList.remove("keyed"), { once: true });
    next.focus();
    if (selectOnEntry.has(next)) next.select();
  }

  function onKeyDown(event) {
    const key = keyCharacter(event);
    if (key === null) return;
    const verdict = orvantel.judgeKey(kinds.get(event.target), key);
    if (verdict === KeyVerdict.Accept) return;
    event.preventDefault();
    if (verdict === KeyVerdict.NextField) focusNext(event.target);
  }

  // Whether every character of text passes the field's rules as a key press.
  function passes(field, text) {
    const kind = kinds.get(field);
    return [...(text ?? "")].every(
      (character) => orvantel.judgeKey(kind, character.codePointAt(0)) === KeyVerdict.Accept,
    );
  }

  // Text that arrives without a key press of its own (an on-screen keyboard, a
  // drop, an autofill) passes the same rules; only pasting may bring in other
  // characters, and the length limit bounds it. A composition is judged when
  // it ends, since it cannot be cancelled while it runs.
  function onBeforeInput(event) {
    const type = event.inputType;
    if (!type.startsWith("insert") || type === "insertFromPaste") return;
    if (event.isComposing || type.endsWith("Composition") || type === "insertCompositionText") {
      return;
    }
    if (!(type === "insertText" && passes(event.target, event.data))) event.preventDefault();
  }

  // The fields that keep their caret (the coefficients) keep it when the
  // keyboard brings the focus back
  // (the browser would select their whole text); a click places it itself
  // (Firefox before the focus event). WebKit selects the text after the focus
  // event, so the caret is put back once more when the event is over.
  const caretAtBlur = new Map();
  let pressed = null;
  function onCoefficientFocus(event) {
    const field = event.target;
    if (pressed === field) return;
    const end = field.value.length;
    const caret = caretAtBlur.get(field) ?? [end, end];
    field.setSelectionRange(...caret);
    setTimeout(() => {
      if (document.activeElement === field && pressed !== field) field.setSelectionRange(...caret);
    });
  }
  function onCoefficientBlur(event) {
    const field = event.target;
    if (pressed === field) pressed = null;
    caretAtBlur.set(field, [field.selectionStart, field.selectionEnd, field.selectionDirection]);
  }

  // An input method's composition (many on-screen keyboards type so) stays
  // when it ends if every character passes and the field keeps its length
  // limit; otherwise the field gets back the text and selection it had when
  // the composition began.
  const beforeComposition = new Map();
  function onCompositionStart(event) {
    const field = event.target;
    beforeComposition.set(field, [field.value, field.selectionStart, field.selectionEnd]);
  }
  function onCompositionEnd(event) {
    const field = event.target;
    const [value, start, end] = beforeComposition.get(field) ?? [field.value, 0, 0];
    if (passes(field, event.data) && field.value.length <= field.maxLength) return;
    field.value = value;
    field.setSelectionRange(start, end);
  }

  // The decimal separator of the browser's locale, as it writes 1.1.
  function decimalSeparator() {
    const parts = new Intl.NumberFormat().formatToParts(1.1);
    return parts.find((part) => part.type === "decimal")?.value ?? ".";
  }

  function showError(text) {
    const returnTo = document.activeElement;
    byId("errorText").textContent = text;
    errorBox.addEventListener("close", () => returnTo?.focus(), { once: true });
    errorBox.showModal();
    errorOk.focus();
  }

  // As the window's box: the focus stays on OK until the box closes, wherever a
  // click goes (its text, its title, the backdrop) or a key sends it, so Enter,
  // Space and Escape close it. A press on anything but OK would move the focus
  // to the dialog or the page; Tab and Shift+Tab from OK, the box's one control,
  // to the browser's toolbar, where the next keys would reload the page.
  document.addEventListener(
    "mousedown",
    (event) => {
      if (errorBox.open && event.target !== errorOk) event.preventDefault();
    },
    true,
  );
  document.addEventListener("focusin", (event) => {
    if (errorBox.open && event.target !== errorOk) errorOk.focus();
  });
  document.addEventListener(
    "keydown",
    (event) => {
      if (!errorBox.open) return;
      if (event.key === "Tab") {
        event.preventDefault();
        errorOk.focus();
      } else if (event.target !== errorOk && ["Enter", " ", "Escape"].includes(event.key)) {
        event.preventDefault();
        errorBox.close();
      }
    },
    true,
  );

  function calculate() {
    const [a, b, xa, xb, p] = inputs.map((input) => byId(input.id).value);
    const outcome = orvantel.calculate(a, b, xa, xb, p, decimalSeparator());
    if (outcome.isError) {
      showError(outcome.text);
      return;
    }
    result.value = outcome.text;
    // A long result opens at its first term, not scrolled to its last.
    result.setSelectionRange(0, 0);
    result.scrollLeft = 0;
  }

  keepFormFitted(orvantel, form, kinds);
  for (const field of kinds.keys()) {
    field.addEventListener("keydown", onKeyDown);
    field.addEventListener("beforeinput", onBeforeInput);
    field.addEventListener("drop", (event) => event.preventDefault());
    field.addEventListener("compositionstart", onCompositionStart);
    field.addEventListener("compositionend", onCompositionEnd);
    if (!selectOnEntry.has(field)) {
      field.addEventListener("mousedown", () => (pressed = field));
      field.addEventListener("focus", onCoefficientFocus);
      field.addEventListener("blur", onCoefficientBlur);
    }
    field.readOnly = false;
    // The caret waits after the text, where typing goes on.
    field.setSelectionRange(field.value.length, field.value.length);
  }
  byId(btncalc.id).addEventListener("click", calculate);
  errorOk.addEventListener("click", () => errorBox.close());

  order[0].focus();
  form.removeAttribute("aria-busy");
}, showLoadFailure);
