#pragma once
// What a shown page does with input that is not meant for anything below it
// or that comes from outside, checked on every grab of a page test.
//
// Taps: the page on top of the home page's page stack takes every tap over
// its area. Each spot of the page that no enabled item of the page takes (an
// empty spot, a greyed button, a plain text) is pressed and released once per
// item the page shows there; the item that takes the press must belong to
// the page stack (the page, the stack or its tap guard), never to the home
// content drawn below. Skipped while something shows in the window's overlay
// (a popup or keyboard takes the taps then) or no page is stacked.
//
// Texts: every text item of the application's pages and popups shows its
// text as plain text, so that markup in a file name, a barcode or a text
// from the PC is shown as it is, never applied.

#include <QStringList>

class QQuickWindow;

namespace testsupport {

// One line per tap that reached something below the page; empty when none did.
QStringList tapsBelowPage(QQuickWindow* window);
// One line per shown text item of the application that is not plain text.
QStringList richTexts(QQuickWindow* window);

} // namespace testsupport
