#pragma once
// The short forms of a language's glossary terms (the fourth field of
// qml/translations/glossary/<code>.tsv: "Blindw." for "Blindwert") that the
// window shows, in a visible text of its own or inside a longer one.

#include <QStringList>

class QQuickItem;

namespace testsupport {

// "objectName: text" of each visible text under root that holds a short
// form of the language's glossary as a word of its own.
QStringList shortFormsShown(const QQuickItem* root, const char* code);

} // namespace testsupport
