// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The form fitted to the text as the reader's browser draws it: the
// coefficients' font size, their digits on their letter's baseline, and, where
// the reader's settings (a minimum font size, text spacing, a zoom of the text
// alone) make a text larger than its designed box, the whole form grown by one
// factor, so the formula keeps its shape and no text is cut. Measured with the
// controls' own computed style, and made again whenever the text's size may
// have changed: a zoom, the text's size or spacing, a font that arrives.
"use strict";

// The box a line of text takes in the element's computed font and spacing, as
// a span beside it draws it (the browser's minimum font size and a zoom of the
// text alone apply there as in the element), at the pixel size given or the
// element's own. Sizes are the style's, before those settings change them.
function textMeasure(element) {
  const style = getComputedStyle(element);
  const ownSize = element.style.fontSize || designedFontSize(element);
  const line = document.createElement("span");
  for (const property of ["fontStyle", "fontWeight", "fontFamily", "letterSpacing", "wordSpacing",
    "lineHeight", "fontKerning", "textTransform"]) {
    line.style[property] = style[property];
  }
  line.style.whiteSpace = "pre";
  line.style.position = "absolute";
  line.style.visibility = "hidden";
  element.after(line);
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
    // The same text as the font alone draws it, without the reader's spacing,
    // minimum size or text zoom (a canvas knows none of them).
    plain(text) {
      const context = plainCanvas.getContext("2d");
      context.font = `${style.fontStyle} ${style.fontWeight} ${ownSize} ${style.fontFamily}`;
      const metrics = context.measureText(text);
      return { width: metrics.width, height: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent };
    },
    remove: () => line.remove(),
  };
}

const plainCanvas = document.createElement("canvas");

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

// The coefficient's font size: the largest, at most the designed one, at which
// its widest typed text fits the field, by the command's rule, measured as the
// field draws its text.
function fitCoefficient(orvantel, field, designed) {
  const style = getComputedStyle(field);
  const room = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const measure = textMeasure(field);
  const width = (pixelSize, text) => measure.box(text, pixelSize).width;
  const size = orvantel.fittedPixelSize(orvantel.FieldKind.Coefficient, designed, room, width);
  measure.remove();
  field.style.fontSize = `${size}px`;
}

// The texts a control must show whole: a field's longest of each character it
// takes (the result field scrolls, so only its line's height counts), a
// label's or a button's own.
function textsOf(orvantel, control, kinds) {
  if (control.id === "edres") return [""];
  if (!control.matches("input")) return [control.textContent];
  const longest = orvantel.fieldMaxLength(kinds.get(control));
  return [..."0123456789-"].map((character) => character.repeat(longest));
}

// How much larger than its box the control's texts need it in the reader's
// settings: 1 where they fit. A text the design lets stand a little over its
// box (a letter, a bracket) may go on doing so by as much, no more.
function growthFor(control, texts) {
  const style = getComputedStyle(control);
  const edges = (a, b) =>
    parseFloat(style[`padding${a}`]) + parseFloat(style[`padding${b}`]) +
    parseFloat(style[`border${a}Width`]) + parseFloat(style[`border${b}Width`]);
  const measure = textMeasure(control);
  const drawn = texts.map((text) => measure.box(text));
  const plain = texts.map((text) => measure.plain(text));
  measure.remove();
  const widest = (boxes) => Math.max(...boxes.map((box) => box.width)) + edges("Left", "Right");
  const tallest = (boxes) => Math.max(...boxes.map((box) => box.height)) + edges("Top", "Bottom");
  const room = [
    Math.max(parseFloat(style.width), widest(plain)),
    Math.max(parseFloat(style.height), tallest(plain)),
  ];
  // A pixel of the engines' rounding is no reason to grow.
  return Math.max(1, ...[widest(drawn), tallest(drawn)].map((size, i) => (size > room[i] + 1 ? size / room[i] : 1)));
}

const boxProperties = ["left", "top", "width", "height"];
const fittedProperties = ["fontSize", "paddingTop", "paddingBottom"];

// Every control's box, and the form's size, grown by the factor from the
// designed ones.
function growForm(form, factor) {
  const controls = [...form.children];
  const designed = controls.map((control) => {
    const style = getComputedStyle(control);
    return boxProperties.map((property) => parseFloat(style[property]));
  });
  const size = ["width", "height"].map((property) => parseFloat(getComputedStyle(form)[property]));
  controls.forEach((control, i) => {
    boxProperties.forEach((property, j) => (control.style[property] = `${designed[i][j] * factor}px`));
  });
  ["width", "height"].forEach((property, j) => (form.style[property] = `${size[j] * factor}px`));
}

function fitForm(orvantel, form, kinds, coefficients) {
  const controls = [...form.children];
  for (const element of [form, ...controls]) {
    for (const property of [...boxProperties, ...fittedProperties]) element.style[property] = "";
  }
  const designed = coefficients.map((field) => Math.round(parseFloat(designedFontSize(field))));
  coefficients.forEach((field, i) => fitCoefficient(orvantel, field, designed[i]));
  const factor = Math.max(
    ...controls.map((control) => growthFor(control, textsOf(orvantel, control, kinds))),
  );
  if (factor > 1) {
    // At the designed sizes once more, so the boxes grow from the design.
    for (const field of coefficients) field.style.fontSize = "";
    growForm(form, factor);
    coefficients.forEach((field, i) => fitCoefficient(orvantel, field, designed[i]));
  }
  for (const field of coefficients) standOnBaseline(field, field.nextElementSibling);
}

// Fits the form now, and again after anything that may change the size its
// text is drawn at: a zoom (the pixel ratio or the window's size changes), a
// change of the text's size or spacing (a hidden sample of text changes its
// size: a text zoom, a minimum font size, a user style) or a font that arrives.
function keepFormFitted(orvantel, form, kinds, coefficients) {
  let pending = false;
  const refit = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      fitForm(orvantel, form, kinds, coefficients);
    });
  };
  fitForm(orvantel, form, kinds, coefficients);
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
  const sample = document.createElement("span");
  sample.textContent = "0 0";
  sample.setAttribute("aria-hidden", "true");
  Object.assign(sample.style, { position: "absolute", left: "0", top: "0", visibility: "hidden" });
  document.body.append(sample);
  new ResizeObserver(refit).observe(sample);
}
