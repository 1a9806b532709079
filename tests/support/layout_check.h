#pragma once
// What a person would see wrong on a grabbed window, found by walking the
// visible item tree (the window's content and the popups in its overlay).
//
// An item takes part when it is visible, its opacity down the tree is above
// zero and some part of it lies inside the window and inside every clipping
// ancestor; a scroll bar takes part only while its view has something to
// scroll (else it shows nothing). The page and each open popup are layers; a popup is meant to lie
// over the page, so items of different layers do not overlap, but for what a
// popup shows bare (below). An item that a later-painted opaque rectangle (a
// popup's face, a screen over another) covers whole is not seen and takes no
// further part. Each problem names the items by object name, else by type,
// with the text they show and the nearest named ancestor.
//
// What the items draw: a text its ink (its content box placed by its
// alignment; from its highest glyph to its lowest, the lines of a plain text
// laid out as the item lays them out, with its line height; the lines of
// styled text from the top of the capitals down), a text field the ink of its text inside
// it, a picture the part of its file that is not transparent as painted, a
// rectangle with a colour or a border its box. Controls are the Qt Quick
// Controls but the containers (panes, pages, popups, stack views).
//
// Problems:
// - a Text wider than its item (an elided one fits) or whose ink reaches
//   above or below it;
// - two texts whose inks cross; a text and a control that cross, unless the
//   text lies inside the control (its label); a picture painted over a text
//   (a text painted over a picture is its caption); two pictures of
//   different parents that partly cover each other (a spinner over a
//   button; an icon on a background lies inside it, a badge on an icon
//   shares its parent);
// - a text or picture of a popup that lies on no opaque face of its popup
//   (a bare spinner) over an undimmed text below it;
// - an opaque rectangle that hides a text, control or picture of its layer
//   without hiding the whole branch it belongs to (a strip over one row of
//   a list, where a screen over another hides the other whole);
// - a drawn item (a control's parts, not its touch area) lying partly
//   outside the window or partly outside a clipping ancestor (a row cut in
//   half at a list's edge); a window of another size than the screen;
// - a chart whose axis (the scales on one side) shows one label twice; the
//   texts a painted item draws (a chart's titles and axis labels) take part
//   as texts of its layer, so a title over an axis label, a label over a
//   page text or one cut by the chart's edge are found as above; two texts
//   of one painted item, one above the other less than two pixels apart,
//   run together (the first label of one axis at the corner over the
//   other's);
// - within one control (a table cell, a button), two texts, or a text and a
//   picture, one above the other less than two pixels apart: they run
//   together (a name's second line on its value or its yes/no picture).

#include <QSize>
#include <QStringList>

class QQuickWindow;

namespace testsupport {

// The instrument's screen.
inline constexpr QSize kScreenSize{480, 272};

// The problems of the window as rendered last, one line each; empty when a
// person would see nothing wrong. The window must have been laid out (a grab
// renders it).
QStringList layoutProblems(QQuickWindow* window, const QSize& screen = kScreenSize);

} // namespace testsupport
