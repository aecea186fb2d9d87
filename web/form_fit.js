// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The form fitted to the text as the reader's browser draws it: the font size
// of the fields that fit their widest text, a coefficient's digits on its
// letter's baseline, and, where the reader's settings (a minimum font size,
// text spacing, a zoom of the text alone) make a text larger than its designed
// box, the whole form grown by one factor, so the formula keeps its shape and
// no text is cut; which field does what, the form's module says. Measured with
// the controls' own computed style, and made again whenever the text's size
// may have changed: a zoom, the text's size or spacing, a font that arrives.
"use strict";

import { controls, edres, entryFields } from "./page_form.js";

// The box a line of text takes in the element's computed font and spacing, as
// a span beside it draws it (the browser's minimum font size and a zoom of the
// text alone apply there as in the element), at the pixel size given or the
// element's own (its style's, before those settings change it).
function textMeasure(element, ownSize = element.style.fontSize) {
  const style = getComputedStyle(element);
  const line = measuringLine(element, style);
  return {
    box(text, pixelSize = parseFloat(ownSize)) {
      line.style.fontSize = `${pixelSize}px`;
      line.textContent = text;
      return line.getBoundingClientRect();
    },
    // Where the text's baseline lies below the top of its line box.
    ascent(text) {
      const top = this.box(text).top;
      return baselineIn(line) - top;
    },
    remove: () => line.remove(),
  };
}

const plainCanvas = document.createElement("canvas");

// The box of a text as the font alone draws it at the style's own size,
// without the reader's spacing, minimum size or text zoom (a canvas knows none
// of them).
function plainBox(style, ownSize, text) {
  const context = plainCanvas.getContext("2d");
  context.font = `${style.fontStyle} ${style.fontWeight} ${ownSize} ${style.fontFamily}`;
  const metrics = context.measureText(text);
  return { width: metrics.width, height: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent };
}

const lineProperties = ["fontStyle", "fontWeight", "fontFamily", "letterSpacing", "wordSpacing",
  "lineHeight", "fontKerning", "textTransform"];

// A hidden span beside the element that draws a line in its computed font and
// spacing (`style`, read before any span is added: each read after a change
// of the page makes the browser work its style out again).
function measuringLine(element, style = getComputedStyle(element)) {
  const line = document.createElement("span");
  for (const property of lineProperties) line.style[property] = style[property];
  line.style.whiteSpace = "pre";
  line.style.position = "absolute";
  line.style.visibility = "hidden";
  element.after(line);
  return line;
}

// The boxes of many lines, [element, size, text] each, measured as
// textMeasure's box does but in one layout: each measure alone forces one.
function boxesOf(lines) {
  const styles = new Map();
  for (const [element] of lines) {
    if (styles.has(element)) continue;
    const style = getComputedStyle(element);
    styles.set(element, Object.fromEntries(lineProperties.map((property) => [property, style[property]])));
  }
  const spans = lines.map(([element, size, text]) => {
    const span = measuringLine(element, styles.get(element));
    span.style.fontSize = size;
    span.textContent = text;
    return span;
  });
  const boxes = spans.map((span) => span.getBoundingClientRect());
  for (const span of spans) span.remove();
  return boxes;
}

// The font size the page's style gives the element, as its last rule that sets
// one says (the rules of media that apply included): the computed size may be
// the browser's minimum instead (Chromium's).
function designedFontSize(element) {
  let size = getComputedStyle(element).fontSize;
  const visit = (rules) => {
    for (const rule of rules) {
      if (rule.media) {
        if (matchMedia(rule.media.mediaText).matches) visit(rule.cssRules);
      } else if (rule.style?.fontSize && element.matches(rule.selectorText)) {
        size = rule.style.fontSize;
      }
    }
  };
  for (const sheet of document.styleSheets) visit(sheet.cssRules);
  return size;
}

// Where the baseline of a line of text in the element's font lies: the bottom
// of an empty inline block, which stands on it.
function baselineIn(element) {
  const mark = document.createElement("span");
  mark.style.display = "inline-block";
  element.append(mark);
  const baseline = mark.getBoundingClientRect().bottom;
  mark.remove();
  return baseline;
}

// Puts a field's line of text where its baseline meets the letter's: the line
// box, measured in the field's font, at the top of the field's content, which
// is as high as that line, so no engine centres it in its own way.
function standOnBaseline(field, letter) {
  const measure = textMeasure(field);
  const box = measure.box(field.value);
  const ascent = measure.ascent(field.value);
  measure.remove();
  let top = baselineIn(letter) - ascent - field.getBoundingClientRect().top;
  // A line taller than the design's (a text zoomed alone) may need to start
  // above the field: the letter comes down to the field's line instead.
  if (top < 0) {
    letter.style.paddingTop = `${-top}px`;
    top = 0;
  }
  field.style.paddingTop = `${top}px`;
  field.style.paddingBottom = `${Math.max(field.clientHeight - top - box.height, 0)}px`;
}

// The field's font size: the largest, at most the designed one, at which its
// widest typed text fits the field, by the command's rule for its kind,
// measured as the field draws its text. Each measure forces a layout, so the
// widths are kept in `widths` for the fields of the same font and the same fit.
function fitField(orvantel, field, kind, designed, widths) {
  const style = getComputedStyle(field);
  const room = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const measure = textMeasure(field, `${designed}px`);
  const font = [style.font, style.letterSpacing, style.wordSpacing].join();
  // The command first measures each printable character at the designed size.
  const characters = Array.from({ length: 95 }, (_, i) => String.fromCharCode(32 + i));
  const unmeasured = characters.filter((text) => !widths.has(`${font} ${designed} ${text}`));
  boxesOf(unmeasured.map((text) => [field, `${designed}px`, text])).forEach((box, i) => {
    widths.set(`${font} ${designed} ${unmeasured[i]}`, box.width);
  });
  const width = (pixelSize, text) => {
    const key = `${font} ${pixelSize} ${text}`;
    if (!widths.has(key)) widths.set(key, measure.box(text, pixelSize).width);
    return widths.get(key);
  };
  const size = orvantel.fittedPixelSize(kind, designed, room, width);
  measure.remove();
  field.style.fontSize = `${size}px`;
}

// The texts a control must show whole: a field's longest of each character it
// takes (the result field scrolls, so only its line's height counts), a
// label's or a button's own.
function textsOf(orvantel, control, kinds) {
  if (control.id === edres.id) return [""];
  if (!kinds.has(control)) return [control.textContent];
  const longest = orvantel.fieldMaxLength(kinds.get(control));
  return [..."0123456789-"].map((character) => character.repeat(longest));
}

// How much larger than its box the control's texts need it in the reader's
// settings: 1 where they fit. A text the design lets stand a little over its
// box (a letter, a bracket) may go on doing so by as much, no more.
// `drawn` is the box of the texts as the lines of one measure: the widest
// line's width, and their height.
function growthFor(control, texts, ownSize, all) {
  const style = getComputedStyle(control);
  const edges = (a, b) =>
    parseFloat(style[`padding${a}`]) + parseFloat(style[`padding${b}`]) +
    parseFloat(style[`border${a}Width`]) + parseFloat(style[`border${b}Width`]);
  const drawn = [{ width: all.width, height: all.height / texts.length }];
  const plain = texts.map((text) => plainBox(style, ownSize, text));
  const widest = (boxes) => Math.max(...boxes.map((box) => box.width)) + edges("Left", "Right");
  const tallest = (boxes) => Math.max(...boxes.map((box) => box.height)) + edges("Top", "Bottom");
  const room = [
    Math.max(parseFloat(style.width), widest(plain)),
    Math.max(parseFloat(style.height), tallest(plain)),
  ];
  const needed = [widest(drawn), tallest(drawn)];
  // A pixel of the engines' rounding is no reason to grow.
  return Math.max(1, ...needed.map((size, i) => (size > room[i] + 1 ? size / room[i] : 1)));
}

const boxProperties = ["left", "top", "width", "height"];
const fittedProperties = ["fontSize", "paddingTop", "paddingBottom"];

// Every control's box, and the form's size, grown by the factor from the
// designed ones.
function growForm(form, elements, factor) {
  const designed = elements.map((control) => {
    const style = getComputedStyle(control);
    return boxProperties.map((property) => parseFloat(style[property]));
  });
  const size = ["width", "height"].map((property) => parseFloat(getComputedStyle(form)[property]));
  elements.forEach((control, i) => {
    boxProperties.forEach((property, j) => {
      control.style[property] = `${designed[i][j] * factor}px`;
    });
  });
  ["width", "height"].forEach((property, j) => (form.style[property] = `${size[j] * factor}px`));
}

// From the designed form: the fields fitted, the form grown where a text needs
// it and the fields fitted to the grown boxes, the coefficients' digits on
// their letters' baseline. `kinds` holds each entry field's kind.
function fitForm(orvantel, form, kinds) {
  const byId = (id) => document.getElementById(id);
  const elements = controls.map((control) => byId(control.id));
  const fitted = entryFields.filter((field) => field.fitsWidestText).map((field) => byId(field.id));
  for (const element of [form, ...elements]) {
    for (const property of [...boxProperties, ...fittedProperties]) element.style[property] = "";
  }
  const sizes = new Map(elements.map((element) => [element, designedFontSize(element)]));
  const designed = fitted.map((field) => Math.round(parseFloat(sizes.get(field))));
  const widths = new Map();
  const fitAll = () =>
    fitted.forEach((field, i) => fitField(orvantel, field, kinds.get(field), designed[i], widths));
  fitAll();
  const own = elements.map((element) => element.style.fontSize || sizes.get(element));
  const texts = elements.map((element) => textsOf(orvantel, element, kinds));
  const drawn = boxesOf(elements.map((element, i) => [element, own[i], texts[i].join("\n")]));
  const factor = Math.max(
    ...elements.map((element, i) => growthFor(element, texts[i], own[i], drawn[i])),
  );
  if (factor > 1) {
    growForm(form, elements, factor);
    fitAll();
  }
  for (const field of entryFields.filter((field) => field.sitsOn)) {
    standOnBaseline(byId(field.id), byId(field.sitsOn));
  }
}

// Fits the form now, and again after anything that may change the size its
// text is drawn at: a zoom (the pixel ratio or the window's size changes), a
// change of the text's size or spacing (a hidden sample of text changes its
// size: a text zoom, a minimum font size, a user style) or a font that arrives.
export function keepFormFitted(orvantel, form, kinds) {
  const sample = document.createElement("span");
  sample.textContent = "0 0";
  sample.setAttribute("aria-hidden", "true");
  Object.assign(sample.style, { position: "absolute", left: "0", top: "0", visibility: "hidden" });
  document.body.append(sample);
  const sampleSize = () => {
    const box = sample.getBoundingClientRect();
    return `${box.width} ${box.height}`;
  };
  // The sample's size the form was last fitted at.
  let fittedAt = "";
  const fit = () => {
    fitForm(orvantel, form, kinds);
    fittedAt = sampleSize();
  };
  let pending = false;
  const refit = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      fit();
    });
  };
  fit();
  window.addEventListener("resize", refit);
  const watchRatio = () => {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener(
      "change",
      () => {
        refit();
        watchRatio();
      },
      { once: true },
    );
  };
  watchRatio();
  document.fonts.addEventListener("loadingdone", refit);
  new ResizeObserver(() => {
    if (sampleSize() !== fittedAt) refit();
  }).observe(sample);
}
